/*
 * Gathers the settings of an item tooltip in one context and copies them onto a view when Show or
 * SummarizedView opens it. The setters change only the context and return the object for chaining,
 * so an open view keeps its values until the next opening, except for the inside-area list, which
 * view and context may share. The context outlives a showing; a new chain starts with
 * ClearContext, or earlier items and actions carry over. Hide, HideOnly and IsShow act on the view
 * opened last. A flag shared with the view's close callback records whether a summon section is
 * still open beneath it.
 */
#include "features/tooltips/single/ItemSingleTooltip.h"

#include <utility>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/tooltips/detail/TooltipTouch.h"
#include "features/tooltips/single/UIItemSingleTooltip.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/ServantsFace.h"
#include "ui/framework/UIManager.h"
#include "util/MirelUtil.h"

// Counts actions, not labels: a button with text but an empty action adds nothing.
int ItemSingleTooltip::ItemSingleTooltipContext::ButtonCount() const {
  return (UseButtonAction ? 1 : 0) + (EquipButtonAction ? 1 : 0) + (DisassembleAction ? 1 : 0) +
         (MoveButtonAction ? 1 : 0);
}

// Assigning a fresh context resets each field to its declared initial value, so a new field needs
// no line here. The default position is saved first and also becomes the starting position.
void ItemSingleTooltip::ItemSingleTooltipContext::Clear() {
  const engine::Vector2 keep = DefaultPosition;
  *this = ItemSingleTooltipContext{};
  DefaultPosition = keep;
  Position = keep;
}

ItemSingleTooltip::ItemSingleTooltip() { ClearContext(true); }

ItemSingleTooltip& ItemSingleTooltip::ClearContext(bool /*includeDefaultPosition*/) {
  context_.Clear();
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetAutoClose(bool value) {
  context_.isAutoClose = value;
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetRequireItemLevel(bool value) {
  context_.isShowRequireLv = value;
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetInvenItem(std::shared_ptr<KVNFCopyClass::InvenItem> item) {
  context_.invenItem = std::move(item);
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetItemData(std::shared_ptr<const GameItemData> data) {
  context_.itemData = std::move(data);
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetItemType(int type) { return SetItemData(GameItemData::Find(type)); }

// The parent is held as a Ref and looked up when the view opens; if it yields nothing then, the
// view opens without a given parent.
ItemSingleTooltip& ItemSingleTooltip::SetParent(engine::Transform* parent) {
  context_.Parent = engine::Ref<engine::Transform>(parent);
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetPosition(const engine::Vector3& position, bool /*fixPosition*/) {
  // Compares the squared length, so anything shorter than about 0.00001 counts as zero: (0.000001,
  // 0, 0) gives 1e-12 and goes to the screen centre. z counts in this test but is dropped
  // afterwards.
  const bool zero = position.x * position.x + position.y * position.y + position.z * position.z < 1e-10f;
  const engine::Vector3 screen = zero ? MirelUtil::ScreenCenterPosition() : position;
  // Preset to the raw screen point, which stays in use when there is no contents canvas to convert
  // into.
  engine::Vector2 local{screen.x, screen.y};
  engine::SceneObject* contents = UIManager::_ContentsCanvasObject.Get();
  if (const engine::RectTransform* rect = engine::RectTransform::Of(contents)) {
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, nullptr, local);
  }
  context_.Position = local;
  return *this;
}

// Works on the converted canvas point, so it goes after SetPosition, which overwrites the
// position: (100, 50) with offset (0, -20) becomes (100, 30).
ItemSingleTooltip& ItemSingleTooltip::AddPositionOffset(engine::Vector2 offset) {
  context_.Position = context_.Position + offset;
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetCloseCallback(std::function<void()> action) {
  context_.closeCallback = std::move(action);
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetDisassembleButton(std::string buttonText, std::function<void()> action,
                                                           bool isLock) {
  context_.DisassembleText = std::move(buttonText);
  context_.DisassembleAction = std::move(action);
  context_.isDisassembleLock = isLock;
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetEquipButton(std::string buttonText, std::function<void()> action) {
  context_.EquipButtonText = std::move(buttonText);
  context_.EquipButtonAction = std::move(action);
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetUseButton(std::string buttonText, std::function<void()> action) {
  context_.UseButtonText = std::move(buttonText);
  context_.UseButtonAction = std::move(action);
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetMoveButton(std::string buttonText, std::function<void()> action) {
  context_.MoveButtonText = std::move(buttonText);
  context_.MoveButtonAction = std::move(action);
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetExtraInsideArea(std::shared_ptr<Objects> list) {
  context_.extraInsideAreaList = std::move(list);
  return *this;
}

// Refills the list in place, so a view already holding this same list sees the new objects at
// once.
ItemSingleTooltip& ItemSingleTooltip::SetExtraInsideComponents(
    std::initializer_list<const engine::Component*> components) {
  TooltipTouch::FillInsideList(context_.extraInsideAreaList, components);
  return *this;
}

ItemSingleTooltip& ItemSingleTooltip::SetInventoryControlType(int type) {
  context_.InventoryControlType = type;
  return *this;
}

// Switches the shortcut buttons on even with an empty click event; clearing the context switches
// them off again.
ItemSingleTooltip& ItemSingleTooltip::SetShortCutButton(unsigned flag, std::function<void()> clickEvent) {
  context_.shortCutClickEvent = std::move(clickEvent);
  context_.isShowShortCutButton = true;
  context_.shotCutButtonFlag = flag;
  return *this;
}

// Leaves the current position alone; the new default takes effect at the next ClearContext.
void ItemSingleTooltip::SetDefaultPosition(const engine::Vector3& position) {
  context_.DefaultPosition = {position.x, position.y};
}

// Stores the result even when opening fails, so uiPanel_ is then empty and IsShow answers false.
UIItemSingleTooltip* ItemSingleTooltip::OpenView() {
  engine::Transform* parent = context_.Parent.Get();
  UIItemSingleTooltip* view = parent ? UIItemSingleTooltip::OpenAndGet(parent->sceneObject(), std::string())
                                     : UIItemSingleTooltip::OpenAndGet();
  uiPanel_ = engine::Ref<UIItemSingleTooltip>(view);
  return view;
}

void ItemSingleTooltip::Show() {
  UIItemSingleTooltip* view = OpenView();
  if (!view) return;
  // Reached only with a view in hand: if opening fails, the other tooltip stays up.
  if (hideOther_) hideOther_();
  // A tooltip closed without its callback (another tooltip took its place)
  // leaves its summon section under the pooled view; it would show again
  // over this item.
  if (std::exchange(*soulStoneOpen_, false)) ServantsFace::Get().CloseSoulStoneTooltipSections();
  if (engine::RectTransform* rect = engine::RectTransform::Of(view->sceneObject())) {
    rect->SetAnchoredPosition(context_.Position);
  }
  view->isAutoClose = context_.isAutoClose;
  view->isShowRequireLv = context_.isShowRequireLv;
  // Without a caller's list the view gets a new empty one, so it neither holds null nor keeps the
  // list of an earlier showing.
  view->extraInsideArea = context_.extraInsideAreaList ? context_.extraInsideAreaList : std::make_shared<Objects>();
  // Must be set before OpenSoulStoneSection, which wraps this callback; assigning it later would
  // drop the section's closing.
  view->CloseCallback = context_.closeCallback;
  constexpr int kInventory = 1;
  // Labels are kept for up to two actions. With use, equip and move set the count is 3, and each
  // button gets an empty title.
  const bool titled = context_.ButtonCount() < 3;
  const auto title = [titled](const std::string& text) { return titled ? text : std::string(); };
  // An inventory item wins over a table row when both are set. With neither, no item is drawn, but
  // the button settings below still apply.
  if (context_.invenItem) {
    view->Show(context_.invenItem);
    if (context_.InventoryControlType == kInventory) {
      view->SetDisassembleButton(title(context_.DisassembleText), context_.DisassembleAction,
                                 context_.isDisassembleLock);
      OpenSoulStoneSection(*view, *context_.invenItem);
    }
  } else if (context_.itemData) {
    view->Show(*context_.itemData);
    if (context_.InventoryControlType == kInventory) {
      view->SetDisassembleButton(title(context_.DisassembleText), context_.DisassembleAction,
                                 context_.isDisassembleLock);
    }
  }
  // These three are passed on even when their actions are empty, so the reused view is told about
  // absent buttons as well.
  view->SetUseButton(title(context_.UseButtonText), context_.UseButtonAction);
  view->SetEquipButton(title(context_.EquipButtonText), context_.EquipButtonAction);
  view->SetMoveButton(title(context_.MoveButtonText), context_.MoveButtonAction);
  if (context_.isShowShortCutButton) {
    view->SetShortCutButtons(context_.shotCutButtonFlag, context_.shortCutClickEvent);
  } else {
    // The view is reused, so the buttons are hidden explicitly rather than left as an earlier
    // showing had them.
    view->HideShortCutButtons();
  }
  view->transform()->SetAsLastSibling();
}

void ItemSingleTooltip::OpenSoulStoneSection(UIItemSingleTooltip& view, const KVNFCopyClass::InvenItem& item) {
  // The hint belongs to the bag: another screen's tooltip shows none.
  if (!ItemsFace::Get().IsInventoryPanelShown()) return;
  if (item.GetSecondTabName() != "contentsMaterial" || item.itemType() != "stonePiece") return;
  engine::SceneObject* section = ServantsFace::Get().OpenSoulStoneTooltipSection(item, view.transform());
  if (!section) return;
  // Touches on the section count as inside the tooltip. When the caller supplied a list, this is
  // that same list.
  if (view.extraInsideArea) view.extraInsideArea->push_back(engine::Ref<engine::SceneObject>(section));
  // The section is a view of its own under the pooled tooltip: it closes
  // with the tooltip, or it would stand over the next item's.
  *soulStoneOpen_ = true;
  // The old callback moves into the new one before the assignment replaces it. The flag is
  // captured as a shared pointer, so the callback stays valid even if it outlives this object.
  view.CloseCallback = [previous = std::move(view.CloseCallback), open = soulStoneOpen_] {
    // The caller's callback runs first; the flag is then lowered, so the next Show does not close
    // the section a second time.
    if (previous) previous();
    *open = false;
    ServantsFace::Get().CloseSoulStoneTooltipSections();
  };
}

void ItemSingleTooltip::SummarizedView() {
  UIItemSingleTooltip* view = OpenView();
  if (!view) return;
  if (engine::RectTransform* rect = engine::RectTransform::Of(view->sceneObject())) {
    rect->SetAnchoredPosition(context_.Position);
  }
  view->isAutoClose = context_.isAutoClose;
  // The summary's own close hook: the pooled view may still hold the one of
  // a tooltip it replaced without closing, which is not this one's.
  view->CloseCallback = context_.closeCallback;
  // Reads only the table row, set by SetItemData or SetItemType; an inventory item in the context
  // is not used in this form.
  if (context_.itemData) view->ShowResourceView(*context_.itemData);
}

// Does nothing before the first opening or once the view is gone; the context is kept either way.
void ItemSingleTooltip::Hide() {
  if (UIItemSingleTooltip* view = uiPanel_.Get()) view->Hide();
}

void ItemSingleTooltip::HideOnly() {
  if (UIItemSingleTooltip* view = uiPanel_.Get()) view->HideOnly();
}

bool ItemSingleTooltip::IsShow() const {
  const UIItemSingleTooltip* view = uiPanel_.Get();
  // Also false when the view itself is active but one of its parents is not.
  return view && view->sceneObject()->activeInHierarchy();
}

// Works on the view class without an instance, so uiPanel_ is not reset here; the methods using it
// check it on each call.
void ItemSingleTooltip::UIRelease() { UIItemSingleTooltip::CloseAll(true); }
