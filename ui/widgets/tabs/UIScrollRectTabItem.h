#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class SceneObject;
class TextBase;
class Transform;
}  // namespace engine
namespace Core::UI::View::Element {
class ElementSaveColor;
}

// One cell of the scroll tab strip: a text tab with a selected look, a
// notice mark and a lock that swaps the tab's button for a lock-condition
// button.
class UIScrollRectTabItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a tab by (its position as INDEX).
  static constexpr const char* kTutorialTag = "d_scroll_rect_tab_item";
  // The tutorial's compare kinds this cell answers.
  static constexpr int kCompareIndex = 0;

  engine::Ref<engine::SceneObject> _sceneObjectInactive;
  engine::Ref<engine::SceneObject> _sceneObjectActive;
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _elementSaveColorTitle;
  engine::Ref<engine::TextBase> _richTextLabelTitle;
  engine::Ref<engine::SceneObject> _sceneObjectLockIcon;
  engine::Ref<engine::SceneObject> _sceneObjectNoticeIcon;
  engine::Ref<engine::Button> _buttonButton;
  engine::Ref<engine::Button> _buttonLockCondition;
  std::function<void(int)> OnClickTabEvent;
  std::function<void(int)> OnClickLockConditionEvent;

  // A cell's children, as the cell template makes them.
  static void BuildTemplate(engine::SceneObject& root);
  // A cell made under `parent` from the cell template.
  static engine::SceneObject* Build(engine::Transform* parent);

  UIScrollRectTabItem* SetTab(int index, const std::string& name, bool isActive, bool isNotice,
                              std::function<void(int)> onClickCallback,
                              std::function<void(int)> onClickLockConditionCallback);
  UIScrollRectTabItem* SetLock(bool isLock);
  UIScrollRectTabItem* SetTabActive(bool isActive);
  UIScrollRectTabItem* SetNoticeActive(bool isActive);
  UIScrollRectTabItem* SetClickEvent(std::function<void(int)> callback);
  UIScrollRectTabItem* SetClickLockCondition(std::function<void(int)> callback);
  bool IsActive() const;
  bool IsLock() const { return _isLock; }
  int Index() const { return _index; }
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

 protected:
  void Awake() override { InitControl(); }
  void OnDisable() override;

 private:
  void InitControl();

  bool _isInit = false;
  int _index = -1;
  bool _isLock = false;
};
