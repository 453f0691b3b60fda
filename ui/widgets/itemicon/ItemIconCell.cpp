/*
 * Draws one item on a cell through the item icon widget, from a key and count or from a held item.
 * Each Show checks the icon and the row, draws the look, hands over the item, writes the count and
 * ends with the touch state. The order counts: drawing the look resets the slot, which drops the
 * held item and changes whether the toggle takes touches.
 */
#include "ui/widgets/itemicon/ItemIconCell.h"

#include <string>
#include <utility>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

ItemIconCell::ItemIconCell(engine::SceneObject& cell) : icon_(UIInvenItem::GetOrBuild(cell)) { ApplyTouch(); }

bool ItemIconCell::Show(int itemKey, std::int64_t count) {
  UIInvenItem* icon = icon_.Get();
  std::shared_ptr<const GameItemData> row = GameItemData::Find(itemKey);
  if (!icon || !row) {
    Hide();
    return false;
  }
  KVNF::InvenItem record;
  record.mutable_item()->set_key(itemKey);
  record.mutable_item()->set_count(count);
  icon->sceneObject()->SetActive(true);
  icon->SetItemData(row);
  // Has to follow SetItemData, whose reset drops the held item; without one SetInvenItemCount
  // writes nothing.
  icon->SetInvenitemData(record);
  ShowCount(count);
  ApplyTouch();
  return true;
}

bool ItemIconCell::Show(std::shared_ptr<KVNFCopyClass::InvenItem> item) {
  UIInvenItem* icon = icon_.Get();
  if (!icon || !item || !item->itemData()) {
    Hide();
    return false;
  }
  icon->sceneObject()->SetActive(true);
  icon->SetItemData(item->record().item().key(), item->tier(), item->rarity());
  icon->SetInvenitemData(*item);
  ShowCount(item->Count());
  ApplyTouch();
  return true;
}

void ItemIconCell::SetTouchTooltip(bool on) {
  touchTooltip_ = on;
  ApplyTouch();
}

void ItemIconCell::Hide() {
  if (UIInvenItem* icon = icon_.Get()) icon->sceneObject()->SetActive(false);
}

void ItemIconCell::ShowCount(std::int64_t count) {
  UIInvenItem* icon = icon_.Get();
  if (count > 1) {
    // A count of 12 shows "12", or "12 ~ 20" when the record has a ceiling of 20.
    icon->SetInvenItemCount(count, false);
  } else {
    icon->SetCountText(std::string());
  }
}

// The icon's drawing leaves its toggle off and untouchable: a cell with the
// touch tooltip takes touches again.
void ItemIconCell::ApplyTouch() {
  UIInvenItem* icon = icon_.Get();
  if (!icon) return;
  icon->SetUseTooltip(touchTooltip_, nullptr, false);
  icon->SetOnlyViewIcon(!touchTooltip_);
}
