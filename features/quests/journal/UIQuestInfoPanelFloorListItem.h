#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/quests/journal/QuestFloorType.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class FloorInfo;

// A cell of the quest journal's floor list: a tower header with its open
// or closed arrow, or a floor with its caption, selection look and the
// in-progress tag. Main thread only.
class UIQuestInfoPanelFloorListItem : public engine::Behaviour {
 public:
  // A new cell's parts under `parent`.
  static UIQuestInfoPanelFloorListItem* Build(engine::Transform* parent);

  void SetFloor(QuestFloorType floorType, const std::string& questTab, const FloorInfo& floorInfo,
                bool isExsitActiveQuest);
  void SetProcessTag(bool isActive);
  void SetSelected(bool isActive);
  void SetOnClickListener(std::function<void()> listener) { _onClickListener = std::move(listener); }
  QuestFloorType FloorType() const { return _floorType; }

  engine::Ref<engine::SceneObject> _normalPanel;
  engine::Ref<engine::SceneObject> _parentPanel;
  engine::Ref<engine::SceneObject> _childPanel;
  // Selection looks: 0 of a normal floor, 1 of a floor under a header.
  std::vector<engine::Ref<engine::SceneObject>> _activePanel;
  engine::Ref<engine::Image> _parentSelectIconImage;
  engine::Ref<engine::Text> _floorText;
  engine::Ref<engine::SceneObject> _tagObject;
  std::vector<engine::Ref<engine::Image>> _tagImage;
  engine::Ref<engine::Text> _tagText;
  // One colour per tag image.
  std::vector<engine::Color> _ProcessTagInColorArray;
  engine::Ref<engine::Button> _button;

 protected:
  void Awake() override;

 private:
  QuestFloorType _floorType = QuestFloorType::Normal;
  bool _isExsitActiveQuest = false;
  std::function<void()> _onClickListener;
};
