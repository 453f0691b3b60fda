/*
 * Runs the view behind the twin tooltip: a right panel for the selected item and a left one for
 * the item it is compared with. Each show method opens the view, copies the context's settings
 * into the reused panels, fills them and keeps the list of objects that count as inside. Update
 * then records each new press and hides the view when the press misses both the tested panel and
 * that list. Hide closes the right panel with Close, while HideOnly uses CloseOnly on both panels.
 */
#include "features/tooltips/twin/UIItemDetailTwinTooltip.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/detail/TooltipTouch.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/TutorialsFace.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/framework/ElementOutsideClick.h"

// With centred rects the divisions span -570 to -10 and 10 to 570, which leaves a gap of 20
// between them; PanelInside, 1160 wide, covers both and the gap.
void UIItemDetailTwinTooltip::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta({1200.0f, 760.0f});
  auto* view = root.AddComponent<UIItemDetailTwinTooltip>();
  view->panelInside = UiParts::Rect(root.transform(), "PanelInside", {1160, 740});
  view->LeftDivision = UiParts::Rect(root.transform(), "LeftDivision", {560, 740}, {-290, 0});
  view->RightDivision = UiParts::Rect(root.transform(), "RightDivision", {560, 740}, {290, 0});
}

void UIItemDetailTwinTooltip::Awake() { InitControl(); }

// Called from Awake and from every Open, whichever comes first; the flag keeps a second pair of
// panels from being made.
void UIItemDetailTwinTooltip::InitControl() {
  if (_isInit) return;
  _isInit = true;
  // Gives an empty Ref when no panel can be instantiated, which is why the other methods test each
  // panel before use. A new panel starts inactive and appears only through a show method.
  const auto make = [](const engine::Ref<engine::SceneObject>& division) {
    UIItemDetailTooltipInvenPanel* panel = UIItemDetailTooltipInvenPanel::Instantiate();
    if (!panel) return engine::Ref<UIItemDetailTooltipInvenPanel>();
    if (engine::SceneObject* parent = division.Get()) panel->transform()->SetParent(parent->transform(), false);
    panel->transform()->SetLocalPosition({0, 0, 0});
    panel->sceneObject()->SetActive(false);
    return engine::Ref<UIItemDetailTooltipInvenPanel>(panel);
  };
  _rightPanel = make(RightDivision);
  _leftPanel = make(LeftDivision);
  if (UIItemDetailTooltipInvenPanel* left = _leftPanel.Get()) left->HideLeftPanelCloseButton();
  _extraInsideArea.reset();
}

// The panels must exist before the show methods read them, so they are made here if Awake has not
// run yet. Moving to the last sibling puts the view after the others under its parent.
void UIItemDetailTwinTooltip::Open() {
  InitControl();
  transform()->SetAsLastSibling();
  sceneObject()->SetActive(true);
}

// Must run before the panel's Show. The panel is reused, so each of these is written every time,
// or the previous item's value would remain; a null item counts as not overflowing.
void UIItemDetailTwinTooltip::PrepareRight(const Item& item, const Context& context) {
  UIItemDetailTooltipInvenPanel* right = _rightPanel.Get();
  if (!right) return;
  right->bShowLockImg = context.bShowLockItemBtn;
  right->lockItemInvenType = context.lockItemInvenType;
  right->bForceDisableBtn = context.bButtonDisable;
  right->bOverFlowItem = item && item->overFlowItem();
  right->bShowRequireLv = context.bShowRequireLv;
}

void UIItemDetailTwinTooltip::ShowRightOnly(const Item& item, const Context& context) {
  Open();
  _extraInsideArea = context.extraInsideAreaList;
  if (UIInvenItem* icon = context.rightUIInvenItem.Get()) {
    // The caller's own list is left as it was: the icon joins a copy.
    auto list = _extraInsideArea ? std::make_shared<ItemDetailTwinTooltip::Objects>(*_extraInsideArea)
                                 : std::make_shared<ItemDetailTwinTooltip::Objects>();
    // With the touched icon listed, a press on it does not close the tooltip.
    list->emplace_back(icon->sceneObject());
    _extraInsideArea = std::move(list);
  }
  if (UIItemDetailTooltipInvenPanel* left = _leftPanel.Get()) left->sceneObject()->SetActive(false);
  UIItemDetailTooltipInvenPanel* right = _rightPanel.Get();
  if (!right) return;
  PrepareRight(item, context);
  right->Show(item, nullptr);
  right->SetUpdateDisassembleLockStateCallback(context.onUpdateDisassembleLockState);
}

// The compared item comes first in the parameters, the selected one second. The right panel gets
// both, the left one only the compared item with nothing to set it against.
void UIItemDetailTwinTooltip::ShowDiffItem(const Item& equippedItem, const Item& selectedItem, const Context& context) {
  Open();
  _extraInsideArea = context.extraInsideAreaList;
  UIItemDetailTooltipInvenPanel* right = _rightPanel.Get();
  UIItemDetailTooltipInvenPanel* left = _leftPanel.Get();
  if (right) {
    PrepareRight(selectedItem, context);
    right->bAutoFolding = context.bAutoFolding;
    right->Show(selectedItem, equippedItem);
  }
  if (left) {
    left->bShowRequireLv = context.bShowRequireLv;
    left->Show(equippedItem, nullptr);
  }
  if (!context.bAutoFolding || !left || !right) return;
  // The left panel is filled by Show first and then folded away, because the switch given to the
  // right panel only turns its object on or off and fills nothing.
  left->CloseOnly();
  const engine::Ref<UIItemDetailTooltipInvenPanel> leftRef(left);
  right->SetLeftTooltipActive([leftRef](bool shown) {
    if (UIItemDetailTooltipInvenPanel* panel = leftRef.Get()) panel->sceneObject()->SetActive(shown);
  });
}

// The right panel gets the item alone; the compared item goes only to the left panel, and only
// when there is one.
void UIItemDetailTwinTooltip::ShowForCollection(const Item& item, const Item& diffItem, const Context& context) {
  Open();
  UIItemDetailTooltipInvenPanel* left = _leftPanel.Get();
  UIItemDetailTooltipInvenPanel* right = _rightPanel.Get();
  if (diffItem && left) {
    left->bShowLockImg = context.bShowLockItemBtn;
    left->lockItemInvenType = context.lockItemInvenType;
    left->bShowRequireLv = context.bShowRequireLv;
    left->Show(diffItem, nullptr);
    if (context.bAutoFolding && right) {
      left->CloseOnly();
      const engine::Ref<UIItemDetailTooltipInvenPanel> leftRef(left);
      right->SetLeftTooltipActive([leftRef](bool shown) {
        if (UIItemDetailTooltipInvenPanel* panel = leftRef.Get()) panel->sceneObject()->SetActive(shown);
      });
    }
  }
  _extraInsideArea = context.extraInsideAreaList;
  if (!right) return;
  PrepareRight(item, context);
  // Folding needs a left panel to unfold, so without a compared item this is false even if the
  // context asks for it.
  right->bAutoFolding = diffItem && context.bAutoFolding;
  right->ShowForCollection(item);
}

// Moves the right division alone; the left one is its sibling under the root and is not carried
// along.
void UIItemDetailTwinTooltip::SetTooltipPosition(const engine::Vector3& position) {
  if (engine::SceneObject* division = RightDivision.Get()) division->transform()->SetPosition(position);
}

void UIItemDetailTwinTooltip::SetEventCallBack(ItemDetailTwinTooltip::EventCallBack leftEvent,
                                               ItemDetailTwinTooltip::EventCallBack rightEvent) {
  if (UIItemDetailTooltipInvenPanel* left = _leftPanel.Get()) left->SetEventCallBack(std::move(leftEvent));
  if (UIItemDetailTooltipInvenPanel* right = _rightPanel.Get()) right->SetEventCallBack(std::move(rightEvent));
}

// Only the right panel receives the action, so closing both panels cannot run it once for each.
void UIItemDetailTwinTooltip::SetCloseCallBack(std::function<void()> action) {
  if (UIItemDetailTooltipInvenPanel* right = _rightPanel.Get()) right->SetCloseCallback(std::move(action));
}

// Hands over the items without opening the view, so buttons that depend on the item can be chosen
// before the show.
void UIItemDetailTwinTooltip::SetItem(const Item& selectItem, const Item& equipItem) {
  if (UIItemDetailTooltipInvenPanel* right = _rightPanel.Get()) right->SetItem(selectItem, equipItem);
  if (UIItemDetailTooltipInvenPanel* left = _leftPanel.Get()) left->SetItem(equipItem, nullptr);
}

// Fills the same slot that ShowRightOnly sets from the context, so a later ShowRightOnly replaces
// this action.
void UIItemDetailTwinTooltip::SetDisassembleLockCallback(std::function<void(std::int64_t, int)> action) {
  if (UIItemDetailTooltipInvenPanel* right = _rightPanel.Get()) {
    right->SetUpdateDisassembleLockStateCallback(std::move(action));
  }
}

void UIItemDetailTwinTooltip::Hide() {
  if (!IsShow()) return;
  UIItemDetailTooltipInvenPanel* right = _rightPanel.Get();
  UIItemDetailTooltipInvenPanel* left = _leftPanel.Get();
  if (right && right->IsShow()) right->Close();
  if (left && left->IsShow()) left->CloseOnly();
  _extraInsideArea.reset();
  // Asked again because closing the panels may already have brought the view down; Close is then
  // not run a second time.
  if (IsShow()) Close();
}

void UIItemDetailTwinTooltip::HideOnly() {
  if (!IsShow()) return;
  if (UIItemDetailTooltipInvenPanel* right = _rightPanel.Get()) right->CloseOnly();
  if (UIItemDetailTooltipInvenPanel* left = _leftPanel.Get()) left->CloseOnly();
  Close();
}

bool UIItemDetailTwinTooltip::IsShow() const { return sceneObject()->activeInHierarchy(); }

// With the left panel open, the area around both panels is tested, so a press in the gap between
// them counts as inside. With it closed or folded, only the right panel counts.
const engine::SceneObject* UIItemDetailTwinTooltip::TestedObject() const {
  const UIItemDetailTooltipInvenPanel* left = _leftPanel.Get();
  if (left && left->IsShow()) return panelInside.Get();
  const UIItemDetailTooltipInvenPanel* right = _rightPanel.Get();
  return right ? right->sceneObject() : nullptr;
}

// Without a tested object everything is outside, pressed or not; otherwise the answer is true only
// in a frame whose press began outside it.
bool UIItemDetailTwinTooltip::CheckClickOutSide() const {
  const engine::SceneObject* tested = TestedObject();
  if (!tested) return true;
  return _pressed && tested->activeInHierarchy() && TooltipTouch::IsOutside(tested, _pressPoint, true, false);
}

// False also when there is no list, so it cannot stand in for the list check in Update, where a
// missing list must not keep the view open.
bool UIItemDetailTwinTooltip::OnClickAnyOutside() const {
  return _extraInsideArea && _pressed && TooltipTouch::AllOutside(_extraInsideArea.get(), _pressPoint);
}

void UIItemDetailTwinTooltip::Update() {
  // Recorded before the auto-close checks, so the two outside tests also work for a tooltip that
  // does not close by itself.
  _pressed = Core::UI::View::Element::ElementOutsideClick::PressBegan(_pressPoint);
  if (!_pressed || !isAutoClose || TutorialsFace::Get().IsPlayingNormal()) return;
  const engine::SceneObject* tested = TestedObject();
  // The null check has to come first: CheckClickOutSide answers true without an object, and the
  // view would hide on any press.
  if (!tested || !CheckClickOutSide()) return;
  // A press on a listed icon beside the panel passes the check above but stops here, and the
  // tooltip stays open.
  if (_extraInsideArea && !TooltipTouch::AllOutside(_extraInsideArea.get(), _pressPoint)) return;
  Hide();
}

// The panels go back through the template manager before the base class tears the view down; an
// absent one is skipped.
void UIItemDetailTwinTooltip::OnDestroy() {
  if (UIItemDetailTooltipInvenPanel* right = _rightPanel.Get()) KVUI::UITemplateBehaviourManager::Release(right->sceneObject());
  if (UIItemDetailTooltipInvenPanel* left = _leftPanel.Get()) KVUI::UITemplateBehaviourManager::Release(left->sceneObject());
  BaseUIView<UIItemDetailTwinTooltip>::OnDestroy();
}
