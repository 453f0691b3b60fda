#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameItemData.h"

#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/IMyCopyListItem.h"
#include "net/session/model/InvenItemRowCache.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of an inventory item, keyed by its 64-bit instance
// id (item.id), as inventories keep them in a MyCopyList. Beside the record
// it holds what the client derives from it: figures read out of the
// property list (rarity, enchant level, attribute, item level, acquisition
// text...) and values of the item's static row. Each copy re-derives every
// one of them, so a value that a later record no longer carries is gone;
// the property list and the row are read once per copy. Records in
// an inventory are refilled in place, so whoever holds one sees later
// values. Main thread only.
class InvenItem : public RecordCopy<KVNF::InvenItem>, public IMyCopyListItem<KVNF::InvenItem, std::int64_t> {
 public:
  std::int64_t GetID() const override { return record().item().id(); }
  std::int64_t Id() const { return GetID(); }
  std::int32_t GetKey() const { return record().item().key(); }
  std::int32_t Key() const { return GetKey(); }
  // The stack size; 0 for a record without an item.
  std::int64_t Count() const { return record().has_item() ? record().item().count() : 0; }

  // The record copied, then everything derived anew; OnValueChangeEvent
  // runs once at the end.
  void CopyEx(const KVNF::InvenItem& src) override;
  // The same with the position in a reward list.
  void CopyEx(const KVNF::InvenItem& src, std::int32_t index);
  // The same in a pass over many records: the static row's values come
  // from the pass's cache (shared with the records of the same key).
  void CopyEx(const KVNF::InvenItem& src, InvenItemRowCache& rows);
  InvenItem& CopyBySrc(const KVNF::InvenItem& src);
  bool EqualsEx(const KVNF::InvenItem& src) const override { return GetID() == src.item().id(); }
  bool IsEqualKey(const InvenItem& other) const { return Key() == other.Key(); }

  // The static row of the item's key, fetched again when the key changed;
  // null when the key has none (a record without an item keeps the last).
  std::shared_ptr<const GameItemData> itemData() const;

  // ---- values of the static row ----
  const std::string& sort() const;
  const std::string& itemType() const;
  std::int32_t tutoSort() const;
  std::int32_t tier() const;
  const std::string& name() const;
  // The icon file name with ".png".
  const std::string& icon() const;
  const std::string& model_mon() const;
  std::int32_t requireLevel() const;
  // The sorting of the item type's storage tab.
  std::int32_t orderByType() const;
  // The equip slot of the item type; 0 without one.
  std::int32_t EquipSlot() const;

  // ---- values of the property list ----
  std::int32_t seteffect() const;
  std::int32_t fp() const;
  // -1 when the item has no attribute.
  std::int32_t attribute() const;
  const std::string& attributeText() const;
  std::int16_t elv() const;
  std::int16_t rarity() const;
  const std::string& rarityText() const;
  const std::vector<std::string>& cosmeticOptionTextList() const;
  // The acquisition lines, one per entry, in list order.
  const std::string& dropItemStr() const;
  const std::string& itemQuestKey() const;
  std::int64_t exchangeUnixTime() const;
  bool isTradeable() const;
  bool isAppraisable() const;
  bool isCollectable() const;
  std::int32_t collectedCount() const;
  std::int32_t collectableMaxCount() const;
  std::int32_t collectableSortKey() const;

  // Equipped by this character: the flag or an equipped count, and no
  // slot of 1 or more. Setting it sets the record's flag only.
  bool equipped() const;
  void set_equipped(bool value) { record().set_equipped(value); }
  // The flag or an equipped count, whatever the slot.
  bool equipped_none_equipment() const;
  bool isPartlyEquipped() const;
  bool isAllEquipped() const;
  bool IsLowGrade(std::int32_t rarity, std::int32_t tier) const;
  bool IsCostumeEquip() const { return record().equipped_type() == 2; }
  bool IsWeaponFilter() const { return record().filter() == 9; }
  bool IsAllWeaponFilter() const { return record().filter() == 9 || record().filter() == 20; }
  // The storage tab of the item type: its second tab ("all" without one),
  // its top tab (0 without one), and whether that is the housing tab.
  std::string GetSecondTabName() const;
  std::int32_t GetItemTabTop() const;
  bool IsHousingItemTab() const { return GetItemTabTop() == 4; }
  // Seconds left of an exchange listing; 0 without one (may be negative).
  std::int64_t ExchangeSellRemainTime(std::int64_t curUnixTime, std::int64_t limitDurationTime) const;

  bool overFlowItem() const { return overFlowItem_; }
  void SetOverFlowItem(bool value) { overFlowItem_ = value; }

  // ---- over lists of records ----
  static std::shared_ptr<InvenItem> FindByFilter(const std::vector<std::shared_ptr<InvenItem>>& equipped,
                                                 std::int32_t filter, std::int32_t equipped_type);
  static bool IsSameFilter(const InvenItem& equippedItem, std::int32_t filter, std::int32_t equipped_type);
  static std::shared_ptr<InvenItem> FindByItemType(const std::vector<std::shared_ptr<InvenItem>>& equipped,
                                                   const GameItemData& itemData, std::int32_t equipped_type);
  static bool IsSameItemType(const InvenItem& equippedItem, const GameItemData& itemData,
                             std::int32_t equipped_type);
  // The equipped item `item` compares with: the one of the same filter for a
  // weapon-filter item, else the one of its item type for an equippable
  // item, else none.
  static std::shared_ptr<InvenItem> FindCompared(const std::vector<std::shared_ptr<InvenItem>>& equipped,
                                                 const InvenItem& item, std::int32_t equipped_type);
  // The character's own equipped records (no other actor wears them);
  // a null entry is skipped with an error line.
  static void FindAllEquipItem(const std::vector<std::shared_ptr<InvenItem>>& src,
                               std::vector<std::shared_ptr<InvenItem>>& dest);
  static void FindAllEquipItem(const std::vector<std::shared_ptr<InvenItem>>& src, std::vector<std::int32_t>& destKeys,
                               std::int32_t equipped_type);
  static void FindAllEquipItem(const std::vector<std::shared_ptr<InvenItem>>& src,
                               std::vector<std::shared_ptr<InvenItem>>& dest, std::int32_t equipped_type);
  // The key of the equipped item in the slot of itemKey's type; -1 without.
  static std::int32_t FindEquipItemKeyByItemType(const std::vector<std::shared_ptr<InvenItem>>& src,
                                                 std::int32_t equipped_type, std::int32_t itemKey);
  static bool IsUse(const InvenItem& item);
  static bool IsEquipUse(const InvenItem& item);
  static bool IsEquipUse(const std::vector<std::int32_t>& enable);
  static bool IsTradeAble(const InvenItem& item);

  // Runs at the end of every copy.
  std::function<void()> OnValueChangeEvent;

  // A selectable reward (property 19): its group (also the server's reward
  // index), drop key and how many of the group to choose.
  bool isSelectableItem = false;
  std::int32_t selectableItemGroup = 0;
  std::int64_t selectableItemDropKey = 0;
  std::int32_t selectableLimitCount = 0;
  std::int32_t selectableIndex = -1;

 private:
  struct Derived {
    std::int32_t seteffect = 0;
    std::int32_t fp = 0;
    std::int32_t attribute = -1;
    std::string attributeText;
    std::int16_t elv = 0;
    std::int16_t rarity = 0;
    std::string rarityText;
    std::vector<std::string> cosmeticOptionTextList;
    std::string dropItemStr;
    std::string itemQuestKey;
    std::int64_t exchangeUnixTime = 0;
    bool isTradeable = false;
    bool isAppraisable = false;
    bool isCollectable = false;
    std::int32_t collectedCount = 0;
    std::int32_t collectableMaxCount = 0;
    std::int32_t collectableSortKey = 0;
  };
  void CachingProperty();
  void Copy(const KVNF::InvenItem& src, InvenItemRowCache* rows);
  void CachingMasterData(InvenItemRowCache* rows);
  void ReadProperty(const KVNF::TextItem& property);
  void AppendDropInfo(const KVNF::TextItem& property);
  void AppendCosmeticOption(const KVNF::TextItem& property);
  const Derived& property() const;
  const InvenItemRowCache::Row& row() const;

  bool initPropertyFlag_ = false;
  bool initMasterDataFlag_ = false;
  Derived derived_;
  // Null until the first copy.
  std::shared_ptr<const InvenItemRowCache::Row> row_;
  mutable std::shared_ptr<const GameItemData> itemData_;
  bool overFlowItem_ = false;
};

}  // namespace KVNFCopyClass
