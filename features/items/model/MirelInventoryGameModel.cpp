/*
 * Completes lists of worn items with default parts, so that a model has something to show where
 * the character wears nothing. Init derives the default keys and keeps their rows; the list
 * methods only read these, so before Init they add no defaults. The normal and look lists differ
 * just in the mode they pass to ShowModelItems, while the pictorial list starts from the query
 * manager's equipped items. The key methods filter by type and return bare keys.
 */
#include "features/items/model/MirelInventoryGameModel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/rows/GameActorData.h"
#include "data/rows/GameFaceType.h"
#include "data/rows/GameFixRewardItem.h"
#include "actor/equipment/EquipItemType.h"
#include "actor/equipment/MirelItemUtil.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "services/ActorsFace.h"

namespace {

bool Contains(const std::vector<int>& keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

}  // namespace

MirelInventoryGameModel::MirelInventoryGameModel(const MirelItemQueryManager& manager) : manager_(manager) {}

std::optional<MirelInventoryGameModel::Look> MirelInventoryGameModel::ControlActorLook() {
  ActorsFace& actors = ActorsFace::Get();
  const auto look = actors.HasControlActor() ? actors.ActorLook(actors.ControlActorId()) : std::nullopt;
  if (!look) return std::nullopt;
  // A missing data row does not fail the look: the class is then an empty string and the worn keys
  // are still returned.
  const auto row = GameActorData::Find(look->actorDataKey);
  return Look{row ? row->klass.str() : std::string(), look->itemKeys};
}

// The first match in list order wins, and keys without an item row are skipped.
int MirelInventoryGameModel::WornKeyOfType(const std::vector<int>& wornItemKeys, int equipItemType) {
  for (const int key : wornItemKeys) {
    const auto row = GameItemData::Find(key);
    if (row && MirelItemUtil::GetItemType(*row) == equipItemType) return key;
  }
  return 0;
}

// Takes two steps: the face-type row's itemkey is the key of a fixed-reward row, and only that
// row's itemkey names the item.
int MirelInventoryGameModel::ClassDefaultKey(const std::string& klass, std::string_view part) {
  const auto faceType = GameFaceType::FindSingle(NullableString(klass), NullableString(part));
  if (!faceType) return 0;
  const auto reward = GameFixRewardItem::Find(faceType->itemkey);
  return reward ? reward->itemkey : 0;
}

// Clears both lists first, so a repeated call replaces the defaults. The order is face, hair,
// body, arm, leg, and a part whose key is 0 is left out.
void MirelInventoryGameModel::Init(const std::string& klass, const std::vector<int>& wornItemKeys) {
  _lstDefaultEquipItem.clear();
  _defaultEquipItemDatas.clear();
  for (const int type : {EquipItemType::FACE, EquipItemType::HAIR}) {
    if (const int key = WornKeyOfType(wornItemKeys, type); key != 0) _lstDefaultEquipItem.push_back(key);
  }
  for (const std::string_view part : std::array<std::string_view, 3>{"body", "arm", "leg"}) {
    if (const int key = ClassDefaultKey(klass, part); key != 0) _lstDefaultEquipItem.push_back(key);
  }
  for (const int key : _lstDefaultEquipItem) {
    // A key without a row stays in the key list only, so the two vectors can differ in length and
    // must not be paired by index.
    if (auto row = GameItemData::Find(key)) _defaultEquipItemDatas.push_back(std::move(row));
  }
}

MirelInventoryGameModel::Item MirelInventoryGameModel::NewDefaultRecord(int itemKey) {
  KVNF::InvenItem record;
  record.mutable_item()->set_key(itemKey);
  record.mutable_item()->set_count(1);
  record.mutable_item()->set_id(0);
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(record);
  return item;
}

MirelInventoryGameModel::ItemList MirelInventoryGameModel::ShowModelItems(const ItemList& lstInvenItem,
                                                                          int mode) const {
  ItemList items = lstInvenItem;
  for (const int key : _lstDefaultEquipItem) {
    // A result below 1 counts as nothing worn for that default's type. The search runs on the
    // caller's list, not on the growing copy, so defaults already added do not affect later ones.
    if (KVNFCopyClass::InvenItem::FindEquipItemKeyByItemType(lstInvenItem, mode, key) < 1) {
      items.push_back(NewDefaultRecord(key));
    }
  }
  return items;
}

MirelInventoryGameModel::ItemList MirelInventoryGameModel::GetNormalShowModeltems(const ItemList& lstInvenItem) const {
  return ShowModelItems(lstInvenItem, kNormal);
}

MirelInventoryGameModel::ItemList MirelInventoryGameModel::GetLookShowModeltems(const ItemList& lstInvenItem) const {
  return ShowModelItems(lstInvenItem, kLook);
}

std::vector<int> MirelInventoryGameModel::KeysNotOfTypes(const std::vector<std::string>& excludedTypes) const {
  std::vector<int> keys;
  for (const auto& row : _defaultEquipItemDatas) {
    const std::string& own = row->itemtype.str();
    // The default's type is searched for inside the excluded type, not the other way round:
    // excluding "xy" drops defaults of type "x" and "xy", while excluding "x" keeps one of type
    // "xy".
    const bool excluded = std::any_of(excludedTypes.begin(), excludedTypes.end(),
                                      [&](const std::string& type) { return type.find(own) != std::string::npos; });
    if (!excluded) keys.push_back(row->Key);
  }
  return keys;
}

std::vector<int> MirelInventoryGameModel::GetDefaultItemKeysExcludingTypeOf(int excludedItemKey) const {
  std::vector<std::string> types;
  if (const auto row = GameItemData::Find(excludedItemKey)) types.push_back(row->itemtype.str());
  std::vector<int> keys = KeysNotOfTypes(types);
  // Needs no duplicate check: a default with this same key shares its type and was just dropped. A
  // key without a row excludes nothing but is still appended.
  keys.push_back(excludedItemKey);
  return keys;
}

std::vector<int> MirelInventoryGameModel::GetDefaultItemKeysExcludingTypeOf(
    const std::vector<int>& excludedItemKeyList) const {
  std::vector<std::string> types;
  for (const int key : excludedItemKeyList) {
    if (const auto row = GameItemData::Find(key)) types.push_back(row->itemtype.str());
  }
  std::vector<int> keys = KeysNotOfTypes(types);
  for (const int key : excludedItemKeyList) {
    // Also folds repeats in the argument: {5, 5} adds 5 once.
    if (!Contains(keys, key)) keys.push_back(key);
  }
  return keys;
}

MirelInventoryGameModel::ItemList MirelInventoryGameModel::GetPictorialModelItems(
    const GameItemData* replaceOrAddItemData) const {
  const ItemList equipped = manager_.GetEquippedItemList();
  ItemList items = equipped;
  for (const int key : _lstDefaultEquipItem) {
    // A default is added only when neither view finds a worn item, whereas ShowModelItems looks at
    // one view.
    if (KVNFCopyClass::InvenItem::FindEquipItemKeyByItemType(equipped, kLook, key) < 1 &&
        KVNFCopyClass::InvenItem::FindEquipItemKeyByItemType(equipped, kNormal, key) < 1) {
      items.push_back(NewDefaultRecord(key));
    }
  }
  if (!replaceOrAddItemData) return items;
  // Runs after the defaults are in, so a default equal to the previewed item gives way just as a
  // worn one does. Null entries stay in the list.
  std::erase_if(items, [&](const Item& item) { return item && MirelItemUtil::IsEqual(*item, *replaceOrAddItemData); });
  items.push_back(NewDefaultRecord(replaceOrAddItemData->Key));
  return items;
}
