/*
 * Draws the items held by the shared EnchantContext as a strip of recycled icons. The widget keeps
 * no items, only the count its caller passes to MakeScrollAddedEquipItem; cells look their item up
 * in the context by index when they are bound or touched. Presses on reset, close or the tooltip's
 * cancel do not change the strip directly: they raise events on the context. The strip's length
 * changes only when MakeScrollAddedEquipItem is called again.
 */
#include "features/enchant/multi/UIMultipleEnchantAddedEquipItems.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "ui/framework/RecyclingRows.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {
// The cancel button of an item tooltip (UIItemTooltipEventType).
constexpr int kCancelTooltipEvent = 6;
const engine::Vector2 kAddedCellSize(80, 80);

// Makes both the hidden template and, as the list's clone function, the cells themselves, so the
// two are built alike. The button is added only if the icon has not brought its own, because
// OnUpdateCell expects to find one on the cell.
engine::SceneObject* BuildCell(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIInvenItem", kAddedCellSize);
  UIInvenItem::GetOrBuild(*cell);
  // The icon's own template lays the cell out; the strip's cell keeps its size.
  if (engine::RectTransform* rect = engine::RectTransform::Of(cell)) rect->SetSizeDelta(kAddedCellSize);
  if (!cell->GetComponent<engine::Button>()) cell->AddComponent<engine::Button>();
  return cell;
}
}  // namespace

UIMultipleEnchantAddedEquipItems* UIMultipleEnchantAddedEquipItems::BuildTemplate(engine::SceneObject& root) {
  auto* widget = root.AddComponent<UIMultipleEnchantAddedEquipItems>();
  engine::Transform* t = root.transform();
  widget->_readyMessage = UiParts::RichLabel(t, "readyMessage", {400, 30}, {0, 60})->sceneObject();
  widget->_selectedEquipItemCountText = UiParts::RichLabel(t, "selectedEquipItemCountText", {240, 30}, {-100, 60});
  widget->_resetBtn = UiParts::Button(t, "resetBtn", {120, 36}, {150, 60});
  widget->_resetTitleText = UiParts::RichLabel(widget->_resetBtn->transform(), "resetTitleText", {120, 36}, {0, 0});
  widget->_addedEquipItemsScrollView = UiParts::ListArea(t, "addedEquipItemsScrollView", {420, 90}, {0, 0}, UiParts::Flow::Right);
  widget->_addedEquipItemsScrollViewToggleGroup =
      widget->_addedEquipItemsScrollView->sceneObject()->AddComponent<engine::ToggleGroup>();
  // Lets the group have no icon on, which is the state the tooltip's close handler in OnClickCell
  // leaves behind.
  widget->_addedEquipItemsScrollViewToggleGroup->SetAllowSwitchOff(true);
  widget->_cellTemplate =
      BuildCell(widget->_addedEquipItemsScrollView->content()->transform())->GetComponent<UIInvenItem>();
  // The template sits inside the scroll content, so it is turned off to keep it from showing as an
  // entry.
  widget->_cellTemplate->sceneObject()->SetActive(false);
  widget->_emptyUI = UiParts::Rect(t, "emptyUI", {420, 90}, {0, 0});
  return widget;
}

// Items attached before the first frame stay shown.
void UIMultipleEnchantAddedEquipItems::Start() {
  InitControl();
  if (_count == 0) Reset();
}

// Reached from Start and from MakeScrollAddedEquipItem, whichever runs first; the flag keeps the
// reset listener from being added twice. Without a reset button the flag stays unset, so a later
// call tries again.
void UIMultipleEnchantAddedEquipItems::InitControl() {
  if (_isInit || !_resetBtn) return;
  _isInit = true;
  UiParts::SetText(_resetTitleText.Get(), StringsFace::Text("pictorialUI_config_15"));
  // The callbacks hold a Ref and test it before use, as they can be called after this widget is
  // gone.
  const engine::Ref<UIMultipleEnchantAddedEquipItems> self(this);
  if (engine::Button* reset = _resetBtn.Get()) {
    EngineEventExtensions::AddListener(reset->onClick, [self] {
      if (self) EnchantContext::getDefault()->AttachedItemsCleared.Invoke();
    }, UISoundType::ButtonClick);
  }
}

// Resets the display alone: the items attached in the context stay attached. The reset button does
// not call this; it raises AttachedItemsCleared instead.
void UIMultipleEnchantAddedEquipItems::Reset() {
  UiParts::Show(_readyMessage.Get(), false);
  SetSelectedEquipItemCount(0);
  MakeScrollAddedEquipItem(0);
}

// Writes the caption, a space and the number. MakeScrollAddedEquipItem does not update this text,
// so a caller changing the count has to call both.
void UIMultipleEnchantAddedEquipItems::SetSelectedEquipItemCount(int count) {
  UiParts::SetText(_selectedEquipItemCountText.Get(),
                   CompositeFormat::Format("{0} {1}", {StringsFace::Text("count_select_equipment"), count}));
}

// Sets the strip's length. At 0 the reset button is disabled and the empty notice shown; from 1 up
// it is the other way round. The list is made once, on the first call that finds both the scroll
// view and the template, and later calls only give it a new count.
void UIMultipleEnchantAddedEquipItems::MakeScrollAddedEquipItem(int count) {
  InitControl();
  _count = count;
  if (engine::Button* reset = _resetBtn.Get()) reset->SetInteractable(count > 0);
  UiParts::Show(_emptyUI.Get(), count < 1);
  if (!_list && _addedEquipItemsScrollView && _cellTemplate) {
    const engine::Ref<UIMultipleEnchantAddedEquipItems> self(this);
    _list = RecyclingRows::Horizontal<UIInvenItem>(
        _addedEquipItemsScrollView.Get(), _cellTemplate->sceneObject(),
        [self](int index, UIInvenItem* cell) {
          if (self) self->OnUpdateCell(index, cell);
        },
        {.clone = BuildCell});
  }
  if (_list) _list->MakeList(count);
}

// Returns a shared pointer, so the item outlives a change of the context's list while the caller
// uses it. The range is checked against the live list rather than _count, because the two can
// differ between a detach and the next MakeScrollAddedEquipItem: with 2 items left, index 2 gives
// null.
std::shared_ptr<KVNFCopyClass::InvenItem> UIMultipleEnchantAddedEquipItems::ItemAt(int index) const {
  const std::vector<EnchantContext::Item>& items = EnchantContext::getDefault()->MultiEnchantItems();
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<std::size_t>(index)];
}

// Binds a cell to an element, and runs again for the same cell when scrolling reuses it, so
// whatever it sets must replace the previous binding. The icon's own tooltip is switched off
// because the cell's touch opens one through OnClickCell.
void UIMultipleEnchantAddedEquipItems::OnUpdateCell(int index, UIInvenItem* cell) {
  const std::shared_ptr<KVNFCopyClass::InvenItem> item = ItemAt(index);
  if (!cell || !item) return;
  engine::SceneObject& object = *cell->sceneObject();
  const engine::Ref<UIMultipleEnchantAddedEquipItems> self(this);
  // The icon's own close button is made once per icon and reports the id of
  // the item the icon holds at the press, so a recycled cell detaches the
  // item it shows now.
  cell->Set2(item)
      ->SetSyncLoadItemImage(true)
      ->SetPreset2(InvenItemIconPreset::InvnetoryEquipment)
      ->SetAppendUIType(UIInvenItemAppendUIType::CLOSE_BTN)
      ->SetCloseBtnEvent([self](std::int64_t itemId) {
        if (self) self->OnClickCloseButton(itemId);
      })
      ->SetUseTooltip(false, nullptr, false)
      ->Apply();
  ItemsFace::Get().SetInvenItemToggleGroup(object, _addedEquipItemsScrollViewToggleGroup.Get());
  if (engine::Button* touch = object.GetComponent<engine::Button>()) {
    // Without the clear a cell reused from element 0 for element 6 would keep both listeners, and
    // one touch would open the tooltips of both.
    touch->onClick.Clear();
    EngineEventExtensions::AddListener(touch->onClick, [self, index] {
      if (self) self->OnClickCell(index);
    }, UISoundType::ButtonClick);
  }
}

void UIMultipleEnchantAddedEquipItems::OnClickCloseButton(std::int64_t itemId) {
  EnchantContext* state = EnchantContext::getDefault();
  for (const EnchantContext::Item& attached : state->MultiEnchantItems()) {
    if (!attached || attached->Id() != itemId) continue;
    // The handlers get a copy because detaching may drop the list's reference to the item while
    // they still read it. The return right after the event is needed too: the list may have
    // changed, so the loop must not go on.
    const KVNFCopyClass::InvenItem copy = *attached;
    state->ItemDetachRequested.Invoke(copy);
    return;
  }
}

// The index is resolved at the press, not at binding, so the item shown is the one now at that
// place in the context's list; if there is none, nothing opens.
void UIMultipleEnchantAddedEquipItems::OnClickCell(int index) {
  const std::shared_ptr<KVNFCopyClass::InvenItem> item = ItemAt(index);
  if (!item) return;
  ItemIconTooltipRequest request;
  request.item = item;
  const engine::Ref<UIMultipleEnchantAddedEquipItems> self(this);
  // Closing the tooltip turns the strip's icons off again.
  request.onClose = [self] {
    if (!self || !self->_list) return;
    // Goes over the cells that physically exist, not over the elements; entries may be null.
    for (UIInvenItem* cell : self->_list->GetPhysicsArray()) {
      if (cell) ItemsFace::Get().SetInvenItemToggle(*cell->sceneObject(), false);
    }
  };
  // As the item list's tooltip of an attached item: its cancel button takes
  // the item out, the road the cell's close button takes.
  request.buttons = ItemIconTooltipRequest::Buttons::Cancel;
  request.onRightEvent = [self](int eventType, std::int64_t itemId) {
    // The id comes with the event, so the item is found even if its index has moved since the
    // tooltip opened. Other event types are ignored.
    if (self && eventType == kCancelTooltipEvent) self->OnClickCloseButton(itemId);
  };
  TooltipsFace::Get().ShowItemIconTwinTooltip(request);
}

// Null before the list is first made and for an index outside the current count.
UIInvenItem* UIMultipleEnchantAddedEquipItems::Cell(int index) const {
  return _list && index >= 0 && index < _count ? _list->Get(index) : nullptr;
}
