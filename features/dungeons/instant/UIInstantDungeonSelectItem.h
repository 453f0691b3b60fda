#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One row of the instant dungeon window's select list: a group row (its
// name, the arrow and selected look of an expanded group) or a dungeon row
// (its name with the difficulty icon and the selection mark, or for a daily
// dungeon the group look with its day icon); the lock and notice icons. A
// click runs the row's action.
class UIInstantDungeonSelectItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _parentObject, _parentSelect, _arrowGroup, _arrowOpen;
  engine::Ref<engine::RichTextLabel> _parentText;
  engine::Ref<engine::SceneObject> _childObject, _childSelect;
  engine::Ref<engine::RichTextLabel> _childText;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::SceneObject> _lockIcon, _noticeIcon;
  engine::Ref<engine::Button> _button;

  void SetParentItem(const std::string& name, std::function<void()> onClick);
  void SetParentArrow(bool expanded);
  void SetParentSelectItem(bool selected);
  void SetChildItem(const std::string& name, std::function<void()> onClick);
  void SetChildSelectItem(bool selected);
  void SetDifficultyIcon(int level);
  void SetDailyIcon(int viewListGroup);
  void SetLockIcon(bool show);
  void SetNoticeIcon(bool show);
  void ShowArrowGroup(bool show);

  bool IsParentShown() const;
  const std::string& Name() const { return _name; }
  void Click();

 protected:
  void Awake() override;

 private:
  std::function<void()> _onClick;
  std::string _name;
  bool _isInit = false;
};
