#pragma once

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "world/environment/MirelWeahterBase.h"

// Nine copies of an effect around the local player, in cells of 17.5 units;
// when the player leaves the middle cell the grid moves by whole cells so
// that the player's cell becomes the middle one.
class WeatherNineGrid : public MirelWeahterBase {
 public:
  static constexpr float _gridSize = 17.5f;
  static constexpr int kCells = 9;
  static constexpr int kMiddle = 4;
  static const std::array<engine::Vector3, kCells> _gridPos;

  using MirelWeahterBase::MirelWeahterBase;

  void Start(float weatherVolume, float duration, Completed completed) override;
  void Update() override;
  void End() override;
  void Load(Completed completed) override;
  void Release() override;

  engine::SceneObject* instance(int slot) const { return _nineObjs[static_cast<std::size_t>(slot)].Get(); }
  const engine::Bounds& box(int slot) const { return _bounds[static_cast<std::size_t>(slot)].bounds; }

 private:
  struct Cell {
    int order = 0;
    engine::Bounds bounds;
  };

  void OnLoaded();
  void CheckReposition();

  std::array<engine::Ref<engine::SceneObject>, kCells> _nineObjs;
  std::array<Cell, kCells> _bounds;
  bool _hasActor = false;
  int _arrived = 0;
  // Counts the loads: copies asked for by an earlier load are let go.
  int _loadSeq = 0;
};
