/*
 * Collects the settings of a tooltip that shows one item, or two side by side, and hands them to
 * one reused view. ClearContext starts a context, the item, position and callback setters fill it,
 * the button setters act on the view at once, and Show passes on the rest. Order matters:
 * ClearContext discards most settings, and the button setters need an open view and the items
 * already set. The view may be destroyed in between, so methods look it up again; apart from
 * ClearContext and Show, they do not open a new one.
 */
#include "features/tooltips/twin/ItemDetailTwinTooltip.h"

#include <utility>

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/tooltips/ItemEnable.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/detail/TooltipTouch.h"
#include "features/tooltips/twin/UIItemDetailTwinTooltip.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/PlatformFace.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

namespace {


// Compares the squared length with 1e-10, so a vector shorter than 0.00001 counts as zero; this
// spares a square root and an exact comparison of floats.
bool IsZero(const engine::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

// The world point of a screen point on the popup layer's rectangle.
engine::Vector3 OnPopupLayer(const engine::Vector3& screen) {
  // The fallback result: without a popup layer, or one whose transform is no RectTransform, the
  // screen coordinates are returned unchanged with z 0.
  engine::Vector3 world{screen.x, screen.y, 0.0f};
  Core::UI::LayerCanvas* layer = Core::UI::Manager::GetLayer(Core::UI::Layer::Popup);
  if (const engine::RectTransform* rect = layer ? dynamic_cast<engine::RectTransform*>(layer->transform()) : nullptr) {
    engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {screen.x, screen.y}, nullptr, world);
  }
  return world;
}

// Where the right panel goes: a position never given (zero, as a context
// cleared outside the play scene keeps its zero default) stands for the
// screen centre, as it does for SetTooltipPosition; placed at the world
// origin the panel would hang off the screen's corner.
engine::Vector3 Placed(const engine::Vector3& position) {
  return IsZero(position) ? OnPopupLayer(MirelUtil::ScreenCenterPosition()) : position;
}

}  // namespace

ItemDetailTwinTooltip::ItemDetailTwinTooltip() { context_ = ItemDetailTwinTooltipContext{}; }

// Opens a view only when the held reference is empty, as at first use or after the view was
// destroyed. Opening can fail, so callers check for null.
UIItemDetailTwinTooltip* ItemDetailTwinTooltip::ObtainView() {
  if (!tooltip_) tooltip_ = engine::Ref<UIItemDetailTwinTooltip>(UIItemDetailTwinTooltip::OpenAndGet());
  return tooltip_.Get();
}

// Starts a new set of settings, so it goes first in a chain: items, callbacks, parent and flags
// set before it are lost. The two widget references and the default position survive. The view is
// opened here if needed, because the button setters that follow do not open one.
ItemDetailTwinTooltip& ItemDetailTwinTooltip::ClearContext(bool includeDefaultPosition) {
  if (UIItemDetailTwinTooltip* view = ObtainView()) {
    view->transform()->SetAsLastSibling();
    view->InitControl();
    view->isAutoClose = false;
    if (UIItemDetailTooltipInvenPanel* right = view->RightPanel()) right->Clear();
    if (UIItemDetailTooltipInvenPanel* left = view->LeftPanel()) left->Clear();
  }
  ItemDetailTwinTooltipContext next;
  next.leftUIInvenItem = context_.leftUIInvenItem;
  next.rightUIInvenItem = context_.rightUIInvenItem;
  next.tooltipDefaultPosition = context_.tooltipDefaultPosition;
  // The default is renewed only while a play scene exists; otherwise the earlier one stays, which
  // may still be zero and is then replaced in Placed.
  if (includeDefaultPosition && MirelHelper::mirelPlayScene.Get()) {
    next.tooltipDefaultPosition = OnPopupLayer(MirelUtil::ScreenCenterPosition());
  }
  // Without a later SetTooltipPosition the tooltip goes to the default: with a default of (5, 5,
  // 0), that is where Show places it.
  next.tooltipPosition = next.tooltipDefaultPosition;
  context_ = std::move(next);
  return *this;
}

// Only stored here; the view gets the item from a button setter or from Show.
ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetLeftInvenItem(Item item) {
  context_.leftInvenItem = std::move(item);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetRightInvenItem(Item item) {
  context_.rightInvenItem = std::move(item);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetLeftUIInvenItem(UIInvenItem* widget) {
  context_.leftUIInvenItem = engine::Ref<UIInvenItem>(widget);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetRightUIInvenItem(UIInvenItem* widget) {
  context_.rightUIInvenItem = engine::Ref<UIInvenItem>(widget);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetLeftEventCallBack(EventCallBack action) {
  context_.leftEventCallBack = std::move(action);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetRightEventCallBack(EventCallBack action) {
  context_.rightEventCallBack = std::move(action);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetCloseEventCallBack(std::function<void()> action) {
  context_.closeEventCallBack = std::move(action);
  return *this;
}

// Takes a screen point and stores a world point on the popup layer. Zero stands for the screen
// centre, so the screen's corner itself cannot be asked for.
ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetTooltipPosition(const engine::Vector3& position) {
  context_.tooltipPosition = OnPopupLayer(IsZero(position) ? MirelUtil::ScreenCenterPosition() : position);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetDefaultPosition(const engine::Vector3& position) {
  // Stored without conversion, unlike SetTooltipPosition, so it has to be a world point already.
  // It takes effect at the next ClearContext, which copies it into the tooltip position.
  context_.tooltipDefaultPosition = position;
  return *this;
}

// Shifts the stored world point, so it has to follow SetTooltipPosition, which would overwrite the
// sum: (100, 50, 0) with an offset of (20, 0, 0) gives (120, 50, 0). Repeated calls add up.
ItemDetailTwinTooltip& ItemDetailTwinTooltip::AddPositionOffset(const engine::Vector3& offset) {
  context_.tooltipPosition = context_.tooltipPosition + offset;
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetParent(engine::Transform* parent) {
  // Read when Show opens the view. If the parent has been destroyed by then, the reference is
  // empty and the view opens in its usual place.
  context_.Parent = engine::Ref<engine::Transform>(parent);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetAutoClose(bool value) {
  // Reaches the view in Show or ShowForCollection, and there only when a right item is set;
  // ClearContext has switched it off on the view until then.
  context_.bAutoClose = value;
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetAutoFolding(bool value) {
  context_.bAutoFolding = value;
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetButtonDisable(bool value) {
  context_.bButtonDisable = value;
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetEnableLockItemBtn(bool value, int invenType) {
  context_.bShowLockItemBtn = value;
  context_.lockItemInvenType = invenType;
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetRequireItemLevel(bool value) {
  context_.bShowRequireLv = value;
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetDisassembleLockCallback(std::function<void(std::int64_t, int)> action) {
  context_.onUpdateDisassembleLockState = std::move(action);
  return *this;
}

// Unlike the plain setters, this also updates the panels of a view that is already open, so the
// level can change while the tooltip shows.
ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetTargetLevel(int level) {
  context_.targetLevel = level;
  if (UIItemDetailTwinTooltip* view = tooltip_.Get()) {
    if (UIItemDetailTooltipInvenPanel* right = view->RightPanel()) right->SetTargetLevel(level);
    if (UIItemDetailTooltipInvenPanel* left = view->LeftPanel()) left->SetTargetLevel(level);
  }
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetExtraInsideArea(std::shared_ptr<Objects> list) {
  // The list is shared with the caller, not copied, so objects that AddExtraInsideArea appends
  // later show up in the caller's list too.
  context_.extraInsideAreaList = std::move(list);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::AddExtraInsideArea(const Objects& objects) {
  if (!context_.extraInsideAreaList) context_.extraInsideAreaList = std::make_shared<Objects>();
  context_.extraInsideAreaList->insert(context_.extraInsideAreaList->end(), objects.begin(), objects.end());
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetExtraInsideComponents(
    std::initializer_list<const engine::Component*> components) {
  TooltipTouch::FillInsideList(context_.extraInsideAreaList, components);
  return *this;
}

// ---- buttons ----

UIItemDetailTwinTooltip* ItemDetailTwinTooltip::ButtonView() {
  // Common start of the button setters. It passes the current items to the view before a button is
  // set, so the item setters have to come earlier in the chain. Without a view or a right panel it
  // returns null and the setter does nothing.
  UIItemDetailTwinTooltip* view = tooltip_.Get();
  if (!view || !view->RightPanel()) return nullptr;
  view->SetItem(context_.rightInvenItem, context_.leftInvenItem);
  return view;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetEquipButton() {
  UIItemDetailTwinTooltip* view = ButtonView();
  const Item& item = context_.rightInvenItem;
  if (!view || !item) return *this;
  // UnEquip is tested first, so an item that allows both gets the un-equip button. An item that
  // allows neither leaves the buttons as they are.
  if (DEZExtensions::IsEnable(item->record(), ItemEnable::UnEquip)) {
    view->RightPanel()->SetUnEquipButton_new();
  } else if (DEZExtensions::IsEnable(item->record(), ItemEnable::Equip)) {
    view->RightPanel()->SetEquipButton_new();
  }
  return *this;
}

// The servant setters do not ask the item what it allows, so the caller has to choose between
// equip and un-equip.
ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetServantEquipButton() {
  if (UIItemDetailTwinTooltip* view = ButtonView()) view->RightPanel()->SetEquipButton_new();
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetServantUnEquipButton() {
  if (UIItemDetailTwinTooltip* view = ButtonView()) view->RightPanel()->SetUnEquipButton_new();
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetChoiceButton(bool isInteractable) {
  if (UIItemDetailTwinTooltip* view = ButtonView()) view->RightPanel()->SetChoiceButton_new(isInteractable);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetCancelButton() {
  if (UIItemDetailTwinTooltip* view = ButtonView()) view->RightPanel()->SetCancelButton();
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetOKButton() {
  if (UIItemDetailTwinTooltip* view = ButtonView()) view->RightPanel()->SetOKButton_new();
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetDisassembleButton(bool isLock) {
  if (UIItemDetailTwinTooltip* view = ButtonView()) view->RightPanel()->SetDisassembleButton(isLock);
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetMoveButton() {
  if (UIItemDetailTwinTooltip* view = ButtonView()) view->RightPanel()->SetMoveButton();
  return *this;
}

ItemDetailTwinTooltip& ItemDetailTwinTooltip::SetShortCutButton(unsigned flag, std::function<void()> clickEvent) {
  // The flag is cast without a check, so it has to be a value or combination the panel knows.
  if (UIItemDetailTwinTooltip* view = ButtonView()) view->RightPanel()->SetShortCutButtons(static_cast<ToolTipShortCutFlags::FLAG_USE_BUTTON_TYPE>(flag), std::move(clickEvent));
  return *this;
}

// ---- showing and hiding ----

UIItemDetailTwinTooltip* ItemDetailTwinTooltip::OpenView() {
  // A live parent makes the view open under it. The held reference is replaced either way, so
  // later calls reach the view opened last.
  engine::Transform* parent = context_.Parent.Get();
  UIItemDetailTwinTooltip* view = parent ? UIItemDetailTwinTooltip::OpenAndGet(parent->sceneObject(), std::string())
                                         : UIItemDetailTwinTooltip::OpenAndGet();
  tooltip_ = engine::Ref<UIItemDetailTwinTooltip>(view);
  return view;
}

void ItemDetailTwinTooltip::Show() {
  // Runs before the view is opened, so the other tooltip is hidden even if this one then fails to
  // open.
  if (hideOther_) hideOther_();
  UIItemDetailTwinTooltip* view = OpenView();
  if (!view) return;
  EngineEventExtensions::Play(UISoundType::WindowOpen);
  // The right item decides: with a left item too the two are compared, alone it is shown by
  // itself. A left item without a right one shows nothing new, though the callbacks below are
  // still set.
  if (context_.rightInvenItem) {
    view->SetTooltipPosition(Placed(context_.tooltipPosition));
    if (context_.leftInvenItem) {
      view->ShowDiffItem(context_.leftInvenItem, context_.rightInvenItem, context_);
    } else {
      view->ShowRightOnly(context_.rightInvenItem, context_);
    }
    view->isAutoClose = context_.bAutoClose;
  }
  AfterShow(*view, true);
}

// Works on the view that is already there, normally from ClearContext, and returns without one; it
// neither opens a view nor plays the opening sound. The right item is passed first here, while
// ShowDiffItem takes the left one first.
void ItemDetailTwinTooltip::ShowForCollection() {
  if (hideOther_) hideOther_();
  UIItemDetailTwinTooltip* view = tooltip_.Get();
  if (!view) return;
  if (context_.rightInvenItem) {
    view->SetTooltipPosition(Placed(context_.tooltipPosition));
    view->ShowForCollection(context_.rightInvenItem, context_.leftInvenItem, context_);
    view->isAutoClose = context_.bAutoClose;
  }
  AfterShow(*view, false);
}

void ItemDetailTwinTooltip::AfterShow(UIItemDetailTwinTooltip& view, bool /*withCloseEvent*/) {
  view.SetEventCallBack(context_.leftEventCallBack, context_.rightEventCallBack);
  // Closing the right panel hides the tooltip, which runs the close
  // callback once.
  view.SetCloseCallBack([this] { Hide(); });
  view.transform()->SetAsLastSibling();
}

// The IsShow test keeps the close callback from running for a tooltip that is not showing. The
// view is hidden before the callback runs, so the callback may set up the next tooltip.
void ItemDetailTwinTooltip::Hide() {
  UIItemDetailTwinTooltip* view = tooltip_.Get();
  if (!view || !view->IsShow() || !Core::UI::Manager::Exists()) return;
  view->HideOnly();
  if (context_.closeEventCallBack) context_.closeEventCallBack();
}

// Hides without the close callback, for callers that replace the tooltip rather than close it.
void ItemDetailTwinTooltip::HideOnly() {
  UIItemDetailTwinTooltip* view = tooltip_.Get();
  if (view && view->IsShow() && Core::UI::Manager::Exists()) view->HideOnly();
}

bool ItemDetailTwinTooltip::IsShow() const {
  const UIItemDetailTwinTooltip* view = tooltip_.Get();
  return view && view->IsShow();
}

// Moves an open tooltip at once. Without a view it returns early and leaves the stored position
// alone; a zero position means the screen centre, as in SetTooltipPosition.
void ItemDetailTwinTooltip::ForceSetTooltipPosition(const engine::Vector3& position) {
  UIItemDetailTwinTooltip* view = tooltip_.Get();
  if (!view) return;
  SetTooltipPosition(position);
  view->SetTooltipPosition(context_.tooltipPosition);
}

void ItemDetailTwinTooltip::InputEquipButton() {
  UIItemDetailTwinTooltip* view = tooltip_.Get();
  UIItemDetailTooltipInvenPanel* right = view ? view->RightPanel() : nullptr;
  const Item& item = context_.rightInvenItem;
  if (!right || !item) return;
  // Tests in the same order as SetEquipButton, so the input triggers the action whose button that
  // method shows.
  if (DEZExtensions::IsEnable(item->record(), ItemEnable::UnEquip)) {
    right->OnClickUnEquipButton();
  } else if (DEZExtensions::IsEnable(item->record(), ItemEnable::Equip)) {
    right->OnClickEquipButton();
  }
}

bool ItemDetailTwinTooltip::CheckClickOutSide() const {
  const UIItemDetailTwinTooltip* view = tooltip_.Get();
  // With no view a click counts as outside here, while OnClickAnyOutside answers false in the same
  // case.
  return !view || view->CheckClickOutSide();
}

bool ItemDetailTwinTooltip::OnClickAnyOutside() const {
  const UIItemDetailTwinTooltip* view = tooltip_.Get();
  return view && view->OnClickAnyOutside();
}
