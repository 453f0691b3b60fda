#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/dungeons/instant/DungeonLevelData.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One floor of the maze information screen's floor list: its number,
// open or closed, cleared, and selected; a touch reports the floor.
class UIInstantMazeInfoDungeonLevelItem : public engine::Behaviour {
 public:
  using ClickEvent = std::function<void(const DungeonLevelData&)>;

  static UIInstantMazeInfoDungeonLevelItem* Build(engine::Transform* parent, int index);

  engine::Ref<engine::SceneObject> _inactiveObject, _activeObject, _selectObject, _clearTag, _noticeIcon;
  engine::Ref<engine::RichTextLabel> _clearTitle, _floorLabel;
  engine::Ref<engine::Button> _floorButton;

  void SetData(int selectedDungeonID, const DungeonLevelData& levelData, ClickEvent onClick);
  void SetLevelActiveState(bool active);
  const DungeonLevelData& LevelData() const { return _curLevelData; }

 private:
  bool _isInit = false;
  DungeonLevelData _curLevelData;
  ClickEvent _OnClickEvent;
};
