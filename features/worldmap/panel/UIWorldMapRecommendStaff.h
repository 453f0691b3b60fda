#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The recommended party size of a tower floor, from the floor's tower
// stage row; hidden for a floor without one. It lays its label out again
// the frame after it starts, once its text exists.
class UIWorldMapRecommendStaff : public engine::Behaviour {
 public:
  static UIWorldMapRecommendStaff* Build(engine::SceneObject& object);

  void Show(int ttowerKey, int floor);
  void Hide();
  bool IsShow() const;
  void InitControl();
  int TowerKey() const { return _towerKey; }
  int Floor() const { return _floor; }

  engine::Ref<engine::Text> _recommendStaffTitleText;
  engine::Ref<engine::Text> _recommendStaffText;

 protected:
  void Awake() override { InitControl(); }
  void Start() override;

 private:
  engine::Routine Relayout();

  int _towerKey = 0;
  int _floor = 0;
  bool _isInit = false;
};
