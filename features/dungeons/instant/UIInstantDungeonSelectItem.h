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

// One row of the instant dungeon window's select list: a group header (its
// name, the open or closed arrow, the selected or normal look, and for a
// daily dungeon its day icon) or a dungeon row (its name, the selection
// mark and the difficulty icon); the lock and notice icons. A click runs
// the row's action.
class UIInstantDungeonSelectItem : public engine::Behaviour {
 public:
  enum class ShowType : int { LOCK = 0, SELECTED = 1, UNSELECTED = 2 };

  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _noticeIcon, _lockIcon;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _parentTab, _parentSelect, _parentNormal;
  engine::Ref<engine::RichTextLabel> _parentNameText;
  engine::Ref<engine::SceneObject> _arrowObj, _openArrow, _closeArrow;
  engine::Ref<engine::Image> _dailyIcon;
  engine::Ref<engine::SceneObject> _childTab, _childSelect;
  engine::Ref<engine::RichTextLabel> _childNameText;
  engine::Ref<engine::Image> _difficultyIcon;

  void SetParentItem(const std::string& name, std::function<void()> listener);
  void SetChildItem(const std::string& name, std::function<void()> listener);
  void SetParentSelectItem(bool isSelect);
  void SetChildSelectItem(bool isSelect);
  void SetParentArrow(bool isOpen);
  void ShowArrowIcon(bool show);
  void SetLockIcon(bool show);
  void SetNoticeIcon(bool show);
  void SetDailyIcon(int day);
  void SetDifficultyIcon(int lv);
  bool IsLock() const { return _showType == ShowType::LOCK; }

  bool IsParentShown() const;
  const std::string& Name() const { return _name; }
  void Click();

 protected:
  void Awake() override;

 private:
  ShowType _showType = ShowType::LOCK;
  std::function<void()> _onClickItemListener;
  std::string _name;
  bool _isInit = false;
};
