#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/dungeons/maze/MazeIconLoader.h"

namespace KVNF {
class InstanceDungeonInfo;
}  // namespace KVNF
namespace engine {
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

// The maze floor's conditions: its difficulty (text and icon), its play
// time and its recommended fighting power with the player's difference
// to it (red below, green at or above).
class UIInstantMazeInfoDungeonConditionInfo : public engine::Behaviour {
 public:
  static UIInstantMazeInfoDungeonConditionInfo* Build(engine::Transform* parent, engine::Vector2 position);

  engine::Ref<engine::Image> _difficultyIcon;
  engine::Ref<engine::RichTextLabel> _difficultyLabel, _recommendPowerLabel, _playTimeTitleLabel, _playTimeLabel;

  // The floor's row is the information screen's; the player's power is
  // the one of the floor's detail answer.
  void SetData(const KVNF::InstanceDungeonInfo& record);
  void Refresh() {}
  const std::string& DifficultyIconPath() const { return _itemImage.Path(); }

 protected:
  void Awake() override;

 private:
  void Init();

  bool _isInit = false;
  MazeIconLoader _itemImage;
};
