/*
 * Builds one cell of a scrolling tab strip and binds it to a tab. The button listeners are added
 * once and read the cell's current index and callbacks at the moment of a press, so a recycled
 * cell is bound to another tab by SetTab without touching its listeners. SetLock decides which of
 * two buttons is on show, the tab's own or the lock's. When the cell is disabled it forgets its
 * index, and it must go through SetTab before its tab button reports again.
 */
#include "ui/widgets/tabs/UIScrollRectTabItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/ExtensionSceneObject.h"

void UIScrollRectTabItem::BuildTemplate(engine::SceneObject& root) {
  // Built asleep, so that the components wake with their elements set.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({200.0f, 80.0f});
  auto* cell = root.AddComponent<UIScrollRectTabItem>();
  cell->_sceneObjectInactive = UiParts::Rect(root.transform(), "Inactive");
  cell->_sceneObjectActive = UiParts::Rect(root.transform(), "Active");
  cell->_richTextLabelTitle = UiParts::RichLabel(root.transform(), "Title");
  cell->_sceneObjectLockIcon = UiParts::Rect(root.transform(), "LockIcon");
  cell->_sceneObjectNoticeIcon = UiParts::Rect(root.transform(), "NoticeIcon");
  // Anchors at the parent's corners with no extra size make the child as large as the cell, here
  // 200 by 80, and keep it so when the cell is resized.
  auto stretch = [](engine::SceneObject* o) {
    auto* rt = engine::RectTransform::Of(o);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
  };
  engine::SceneObject* button = UiParts::Rect(root.transform(), "Button");
  stretch(button);
  // The button's face lies under the selection mark and the title.
  button->transform()->SetAsFirstSibling();
  button->AddComponent<engine::Image>()->SetColor(engine::Color(0.16f, 0.18f, 0.24f, 1.0f));
  cell->_buttonButton = button->AddComponent<engine::Button>();
  stretch(cell->_sceneObjectActive.Get());
  auto* mark = cell->_sceneObjectActive->AddComponent<engine::Image>();
  mark->SetColor(engine::Color(0.36f, 0.42f, 0.56f, 1.0f));
  // The mark covers the button while the tab is selected, so it must let presses through as well.
  mark->SetRaycastTarget(false);
  // Presses go through the title to the button under it.
  cell->_richTextLabelTitle->SetRaycastTarget(false);
  // Made last, so it lies over the other children. InitControl hides it until SetLock(true).
  engine::SceneObject* lock = UiParts::Rect(root.transform(), "LockCondition");
  stretch(lock);
  lock->AddComponent<engine::Image>();
  cell->_buttonLockCondition = lock->AddComponent<engine::Button>();
  // A root that was active wakes here, with its elements set; one that was inactive stays asleep.
  root.SetActive(wasActive);
}

engine::SceneObject* UIScrollRectTabItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIScrollRectTabItem");
  BuildTemplate(*cell);
  return cell;
}

// Runs from Awake or from the first SetTab, whichever comes first. The flag keeps a second run
// from adding the listeners twice, which would report each press twice.
void UIScrollRectTabItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UIScrollRectTabItem> self(this);
  if (engine::Button* button = _buttonButton.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [self] {
      // The index is -1 before the first SetTab and after OnDisable, and a press is then dropped.
      if (self && self->_index >= 0 && self->OnClickTabEvent) self->OnClickTabEvent(self->_index);
    }, UISoundType::SelectTab);
  }
  if (engine::Button* lock = _buttonLockCondition.Get()) {
    _isLock = false;
    lock->SetInteractable(false);
    EngineEventExtensions::AddListener(lock->onClick, [self] {
      if (self && self->OnClickLockConditionEvent) self->OnClickLockConditionEvent(self->_index);
    }, UISoundType::ButtonClick);
    Core::ExtensionSceneObject::SetShown(lock->sceneObject(), false);
  }
  Core::ExtensionSceneObject::SetShown(_sceneObjectLockIcon.Get(), false);
}

// Binds the cell to a tab and wires it first if it has not woken yet. The lock is not part of the
// binding: a recycled cell keeps its earlier lock state until SetLock is called.
UIScrollRectTabItem* UIScrollRectTabItem::SetTab(int index, const std::string& name, bool isActive, bool isNotice,
                                                 std::function<void(int)> onClickCallback,
                                                 std::function<void(int)> onClickLockConditionCallback) {
  InitControl();
  // Set before the registration, so the cell already answers the tutorial with its new position.
  _index = index;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _buttonButton ? _buttonButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  if (engine::TextBase* title = _richTextLabelTitle.Get()) title->SetText(name);
  SetTabActive(isActive);
  SetNoticeActive(isNotice);
  SetClickEvent(std::move(onClickCallback));
  SetClickLockCondition(std::move(onClickLockConditionCallback));
  return this;
}

// Swaps the two buttons: when locked, the lock button is shown and takes presses while the tab's
// button is hidden, and the other way round when unlocked. A missing button is skipped.
UIScrollRectTabItem* UIScrollRectTabItem::SetLock(bool isLock) {
  _isLock = isLock;
  Core::ExtensionSceneObject::SetShown(_sceneObjectLockIcon.Get(), isLock);
  if (engine::Button* lock = _buttonLockCondition.Get()) {
    Core::ExtensionSceneObject::SetShown(lock->sceneObject(), isLock);
    lock->SetInteractable(isLock);
  }
  if (engine::Button* button = _buttonButton.Get()) {
    Core::ExtensionSceneObject::SetShown(button->sceneObject(), !isLock);
    button->SetInteractable(!isLock);
  }
  return this;
}

UIScrollRectTabItem* UIScrollRectTabItem::SetTabActive(bool isActive) {
  Core::ExtensionSceneObject::SetShown(_sceneObjectActive.Get(), isActive);
  Core::ExtensionSceneObject::SetShown(_sceneObjectInactive.Get(), !isActive);
  // Entry 0 is the selected colour and 1 the unselected one. BuildTemplate sets no colour element,
  // so cells made by it skip this step.
  if (_elementSaveColorTitle) _elementSaveColorTitle->Set(isActive ? 0 : 1);
  return this;
}

UIScrollRectTabItem* UIScrollRectTabItem::SetNoticeActive(bool isActive) {
  Core::ExtensionSceneObject::SetShown(_sceneObjectNoticeIcon.Get(), isActive);
  return this;
}

UIScrollRectTabItem* UIScrollRectTabItem::SetClickEvent(std::function<void(int)> callback) {
  OnClickTabEvent = std::move(callback);
  return this;
}

UIScrollRectTabItem* UIScrollRectTabItem::SetClickLockCondition(std::function<void(int)> callback) {
  // Without a lock button the callback is dropped, and one set earlier stays.
  if (_buttonLockCondition) OnClickLockConditionEvent = std::move(callback);
  return this;
}

bool UIScrollRectTabItem::IsActive() const { return _sceneObjectActive && _sceneObjectActive->activeSelf(); }

// Answers -1 for a compare kind other than kCompareIndex, and also while the cell is bound to no
// tab.
TutorialDynamicValue UIScrollRectTabItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  return valueType == kCompareIndex ? _index : -1;
}

// Clears the index, the selected look and the notice mark, so a hidden cell is not taken for the
// tab it last showed. The callbacks and the lock state stay until they are set again.
void UIScrollRectTabItem::OnDisable() {
  _index = -1;
  SetTabActive(false);
  SetNoticeActive(false);
}
