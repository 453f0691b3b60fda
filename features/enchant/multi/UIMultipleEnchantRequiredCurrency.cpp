/*
 * Builds and fills the horizontal list of required items, and opens an item's tooltip on a touch.
 * BuildTemplate makes the scroll area and a hidden sample cell, and MakeList turns them into a
 * recycling list once. Refresh sets the number of cells, each drawn through the owner's event,
 * which is expected to call SetCell. A touch goes back to the owner, which can ask for the item's
 * record and then pass it to ShowItemTooltip.
 */
#include "features/enchant/multi/UIMultipleEnchantRequiredCurrency.h"

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

constexpr const char* kCountText = "countText";
const engine::Vector2 kCellSize(80, 80);
const engine::Color kEnough{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

// Makes both the sample cell and the list's clones, so each has the amount label that SetCell and
// AmountTexts look up by the name kCountText.
engine::SceneObject* UIMultipleEnchantRequiredCurrency::BuildCell(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIInvenItem", kCellSize);
  UIInvenItem::GetOrBuild(*cell);
  // The icon's own template lays the cell out; the list's cell keeps its size.
  if (engine::RectTransform* rect = engine::RectTransform::Of(cell)) rect->SetSizeDelta(kCellSize);
  UiParts::RichLabel(cell->transform(), kCountText, {80, 24}, {0, -28});
  return cell;
}

UIMultipleEnchantRequiredCurrency* UIMultipleEnchantRequiredCurrency::BuildTemplate(engine::SceneObject& root) {
  auto* widget = root.AddComponent<UIMultipleEnchantRequiredCurrency>();
  widget->_itemScrollViewRect =
      UiParts::ListArea(root.transform(), "itemScrollView", {420, 90}, {0, 0}, UiParts::Flow::Right);
  widget->_uiItemScrollViewItem = BuildCell(widget->_itemScrollViewRect->content()->transform())->GetComponent<UIInvenItem>();
  // The sample only serves the list as a pattern; left active it would show as an extra entry.
  widget->_uiItemScrollViewItem->sceneObject()->SetActive(false);
  return widget;
}

void UIMultipleEnchantRequiredCurrency::OnEnable() { MakeList(); }

void UIMultipleEnchantRequiredCurrency::MakeList() {
  // The list is made once. If the scroll area or the sample is not set yet, nothing happens and a
  // later OnEnable or Refresh tries again.
  if (_scrollView || !_itemScrollViewRect || !_uiItemScrollViewItem) return;
  const engine::Ref<UIMultipleEnchantRequiredCurrency> self(this);
  _scrollView = RecyclingRows::Horizontal<UIInvenItem>(
      _itemScrollViewRect.Get(), _uiItemScrollViewItem->sceneObject(),
      [self](int index, UIInvenItem* cell) {
        // The event is read at each draw, so the owner may set or change it after the list is
        // made.
        if (self && self->UpdateCurrenyInvenItemEvent) self->UpdateCurrenyInvenItemEvent(index, cell);
      },
      {.clone = BuildCell});
  if (_scrollView) _scrollView->MakeList(_listMakeCnt);
}

// The count is stored first because MakeList reads it. Refresh(3) on a hidden widget without a
// list only stores 3, and OnEnable later makes three entries.
void UIMultipleEnchantRequiredCurrency::Refresh(int count) {
  _listMakeCnt = count;
  if (_scrollView) {
    _scrollView->MakeList(count);
  } else if (sceneObject()->activeInHierarchy()) {
    MakeList();  // active since it was made: the list comes now
  }
}

void UIMultipleEnchantRequiredCurrency::SetCell(UIInvenItem& cell, std::int32_t itemKey, std::int64_t amount,
                                                bool enough, std::function<void(UIInvenItem* cell, bool value)> onClick) {
  engine::SceneObject& object = *cell.sceneObject();
  ItemsFace& items = ItemsFace::Get();
  // The icon needs an item object, so a temporary one is built with nothing but the key; the
  // amount goes to the separate label. An uncovered amount of 0 reads "0" in red.
  KVNF::InvenItem record;
  record.mutable_item()->set_key(itemKey);
  KVNFCopyClass::InvenItem icon;
  icon.CopyEx(record);
  items.SetInvenItemData(object, icon, InvenItemIconPreset::InvnetoryEquipment, false, false);
  if (engine::Transform* count = object.transform()->Find(kCountText)) {
    if (auto* label = count->sceneObject()->GetComponent<engine::RichTextLabel>()) {
      label->SetText(std::to_string(amount));
      label->SetColor(enough ? kEnough : kShort);
    }
  }
  const engine::Ref<UIInvenItem> ref(&cell);
  items.SetInvenItemClickListener(object, [ref, onClick = std::move(onClick)](bool isOn) {
    if (ref && onClick) onClick(ref.Get(), isOn);
    return false;
  });
}

// The cell may be gone when the record arrives; show is still called, with a null cell, and must
// allow for that.
void UIMultipleEnchantRequiredCurrency::RequestItemRecord(UIInvenItem& cell, std::int32_t itemKey,
                                                          std::function<void(Record item, UIInvenItem* cell)> show) {
  const engine::Ref<UIInvenItem> ref(&cell);
  ItemsFace::Get().GetCurrencyItemInfo(itemKey, [ref, show = std::move(show)](Record record) {
    if (show) show(std::move(record), ref.Get());
  });
}

void UIMultipleEnchantRequiredCurrency::ShowItemTooltip(Record item, UIInvenItem* cell) {
  // Either can be missing: the record if none was found, the cell if it went while the record was
  // being fetched.
  if (!item || !cell) return;
  const engine::Ref<engine::SceneObject> object(cell->sceneObject());
  ItemIconTooltipRequest request;
  request.item = std::move(item);
  // The tooltip can outlast the cell, so closing it looks the object up again before turning the
  // toggle off.
  request.onClose = [object] {
    if (engine::SceneObject* toggled = object.Get()) ItemsFace::Get().SetInvenItemToggle(*toggled, false);
  };
  TooltipsFace::Get().ShowItemIconTwinTooltip(request);
}

UIInvenItem* UIMultipleEnchantRequiredCurrency::Cell(int index) const {
  return _scrollView && index >= 0 && index < _listMakeCnt ? _scrollView->Get(index) : nullptr;
}

// Entries without a cell are skipped, so positions here need not match list indexes: with only
// entries 1 to 3 of six bound to cells, the first text belongs to entry 1.
std::vector<std::string> UIMultipleEnchantRequiredCurrency::AmountTexts() const {
  std::vector<std::string> texts;
  for (int i = 0; i < _listMakeCnt; ++i) {
    UIInvenItem* cell = Cell(i);
    engine::Transform* count = cell ? cell->transform()->Find(kCountText) : nullptr;
    auto* label = count ? count->sceneObject()->GetComponent<engine::RichTextLabel>() : nullptr;
    if (label) texts.push_back(label->text());
  }
  return texts;
}
