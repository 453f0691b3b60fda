/*
 * Turns one inventory record into stored client values and answers questions over lists of such
 * items. A copy clears the old derived values, stores the record, reads its property list, takes
 * the static row's values and then runs the change event. Plain getters return what that pass
 * stored, so they show defaults until a first copy, while the slot and storage-tab queries look up
 * their tables on each call. The static functions at the end work on lists the caller passes in,
 * combining record fields, the equipped rules and the equip slot table.
 */
#include "net/session/model/KVNFCopyClassInvenItem.h"

#include <algorithm>

#include "data/rows/GameElementData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "data/rows/GameRarityData.h"
#include "data/rows/GameStateViewData.h"
#include "data/rows/GameStorageUIData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/Log.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "util/CompositeFormat.h"

namespace KVNFCopyClass {

namespace {

// Ids of the property list's entries that the record reads.
enum PropertyId : std::int32_t {
  kQuestKey = 3,
  kRarity = 10,
  kEnchantLevel = 11,
  kSetEffect = 12,
  kAttribute = 14,
  kDropInfo = 16,
  kItemLevel = 18,
  kSelectableItem = 19,
  kExchangeSellTime = 23,
  kCosmeticOption = 24,
  kTradeable = 25,
  kAppraisable = 26,
  kCollectible = 27,
};

// The string_id with which an item level entry sets fp; entries with another string_id are
// ignored.
constexpr std::int32_t kItemLevelFp = 2;
// Arguments handed to each acquisition pattern, so placeholders {0} to {5} have one even when the
// entry carries fewer.
constexpr std::size_t kDropInfoArgs = 6;
// This and the next value are looked for in the record's enable list, which can hold both at once.
constexpr std::int32_t kEnableEquip = 6;
constexpr std::int32_t kEnableUse = 8;
constexpr std::int32_t kBadgeNotTradeable = 6;
constexpr std::int32_t kTradeTypeTradeable = 2;
constexpr std::int32_t kCostumeSlotType = 1;

// The cast drops the fraction toward zero: 7.9 gives 7 and -7.9 gives -7.
std::int32_t ToInt(double value) { return static_cast<std::int32_t>(value); }
// Going through 32 bits keeps the double conversion defined for values beyond 16 bits; the second
// cast then wraps, so 70000 becomes 4464.
std::int16_t ToShort(double value) { return static_cast<std::int16_t>(static_cast<std::int32_t>(value)); }

// A text that came from the server as it stands (a player's name, say)
// shows as plain text: every "<" is followed by a zero-width space, so no
// markup tag forms.
std::string PlainText(const std::string& text) {
  // Going byte by byte is fine for UTF-8, as the byte of "<" never occurs inside a longer
  // character. The inserted space takes three bytes, so "<b>" grows from 3 bytes to 6.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<') out += "\u200B";
  }
  return out;
}

// An argument of an acquisition line: the text of a string key, else the
// argument itself as plain text; a missing one is empty.
std::string DropInfoArg(const KVNF::TextItem& property, int index) {
  if (index >= property.string_args_size()) return {};
  const std::string& arg = property.string_args(index);
  bool found = false;
  // The found flag decides, not whether the text is empty. Text from the string table is returned
  // as it is and keeps its own markup; an argument that is no key goes through PlainText.
  std::string text = GameStringData::Find2(NullableString(arg), found);
  return found ? text : PlainText(arg);
}

bool Contains(const google::protobuf::RepeatedField<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Finds the slot row for an item type. An equipped_type of 2 selects slot type 1, and any other
// value, zero and negatives included, selects slot type 0. The result is null when the table has
// no such pair, so callers test it before reading slot.
std::shared_ptr<const GameItemEquipSlotData> SlotRow(const NullableString& itemType, std::int32_t equipped_type) {
  const std::int32_t slotType = equipped_type == 2 ? kCostumeSlotType : 0;
  return GameItemEquipSlotData::FindSlotTypeAndItemType(slotType, itemType);
}

}  // namespace

void InvenItem::CopyEx(const KVNF::InvenItem& src) { Copy(src, nullptr); }

void InvenItem::CopyEx(const KVNF::InvenItem& src, InvenItemRowCache& rows) { Copy(src, &rows); }

// Shared body of the CopyEx overloads; rows is null for a single copy. The order matters: old
// values are cleared first, the record is stored before anything is read from it, and the event
// comes last so that listeners see finished values.
void InvenItem::Copy(const KVNF::InvenItem& src, InvenItemRowCache* rows) {
  // Everything derived goes, so nothing of the previous record survives
  // (a copy never filled holds nothing derived yet).
  if (initPropertyFlag_) derived_ = Derived{};
  // A record without its item keeps reading the row of the item it held.
  if (row_ && row_->itemData) itemData_ = row_->itemData;
  // The held item was taken from the row just above, because this gives up the record's share in
  // the old values.
  row_.reset();
  overFlowItem_ = false;
  // The selectable fields are public members outside Derived, so they need their own reset here.
  // selectableIndex is left alone: it belongs to the caller and survives a plain copy.
  isSelectableItem = false;
  selectableItemGroup = 0;
  selectableItemDropKey = 0;
  selectableLimitCount = 0;
  KVNFCopyImplement::Copy(record(), src);
  // Both flags must be down before the two caching calls, which return at once when their flag is
  // up and would leave the new record unread.
  initPropertyFlag_ = false;
  initMasterDataFlag_ = false;
  CachingProperty();
  CachingMasterData(rows);
  if (OnValueChangeEvent) OnValueChangeEvent();
}

void InvenItem::CopyEx(const KVNF::InvenItem& src, std::int32_t index) {
  // Set before the copy, so a listener of the change event already reads the new position.
  selectableIndex = index;
  CopyEx(src);
}

InvenItem& InvenItem::CopyBySrc(const KVNF::InvenItem& src) {
  CopyEx(src);
  return *this;
}

// Looks in three places: a record without an item gets the held row, a matching key gets the one
// inside the shared values, and otherwise itemData_ is refreshed by a lookup. A key without a row
// stays null and is looked up again on the next call. The method is const but may write the
// mutable itemData_.
std::shared_ptr<const GameItemData> InvenItem::itemData() const {
  if (!record().has_item()) return itemData_;
  // The row's values hold the key's row: no copy of it of our own.
  if (row_ && row_->itemData && row_->itemData->Key == record().item().key()) return row_->itemData;
  if (!itemData_ || itemData_->Key != record().item().key()) itemData_ = GameItemData::Find(record().item().key());
  return itemData_;
}

// ---- the property list ----

void InvenItem::CachingProperty() {
  if (initPropertyFlag_) return;
  initPropertyFlag_ = true;
  for (const KVNF::TextItem& property : record().property()) ReadProperty(property);
}

// Each id keeps its data in different fields of the entry, so a case must read the field its id
// uses. Unknown ids are skipped, and ids without an entry leave the defaults of Derived.
void InvenItem::ReadProperty(const KVNF::TextItem& p) {
  Derived& d = derived_;
  InvenItem& self = *this;
  switch (p.id()) {
    case kQuestKey: d.itemQuestKey = p.value(); break;
    case kRarity:
      d.rarity = ToShort(p.fvalue());
      // A rarity of 0 or less looks up no text.
      if (d.rarity > 0) d.rarityText = GameRarityData::ToText(d.rarity).str();
      break;
    case kEnchantLevel: d.elv = ToShort(p.fvalue()); break;
    case kSetEffect: d.seteffect = p.string_id(); break;
    case kAttribute:
      // An entry with value 0 gives attribute 0 and an empty text, which differs from no entry at
      // all, where attribute stays -1.
      d.attribute = ToInt(p.fvalue());
      d.attributeText = d.attribute > 0 ? GameElementData::ToText(d.attribute).str() : std::string();
      break;
    case kDropInfo: AppendDropInfo(p); break;
    case kItemLevel:
      if (p.string_id() == kItemLevelFp) d.fp = ToInt(p.fvalue());
      break;
    case kSelectableItem:
      self.isSelectableItem = true;
      self.selectableItemGroup = p.string_id();
      self.selectableItemDropKey = p.lvalue();
      self.selectableLimitCount = ToInt(p.limit_fvalue());
      break;
    case kExchangeSellTime: d.exchangeUnixTime = p.lvalue(); break;
    case kCosmeticOption:
      // The string_id serves as the key of the stat view row, and values below 1 are not looked
      // up.
      if (p.string_id() >= 1) AppendCosmeticOption(p);
      break;
    // The presence of the entry is what counts here and for the next id; its values are not read.
    case kTradeable: d.isTradeable = true; break;
    case kAppraisable: d.isAppraisable = true; break;
    case kCollectible:
      d.isCollectable = true;
      d.collectedCount = ToInt(p.fvalue());
      d.collectableMaxCount = ToInt(p.max_fvalue());
      // The 64-bit field is narrowed to 32 bits for the sort key.
      d.collectableSortKey = static_cast<std::int32_t>(p.lvalue());
      break;
    default: break;
  }
}

// Formats one entry as a line and adds it to the text so far. With the pattern "Dropped by {0} in
// {1}{2}" and the single argument "Cave" the line is "Dropped by Cave in ", since missing
// arguments are empty.
void InvenItem::AppendDropInfo(const KVNF::TextItem& p) {
  std::vector<CompositeFormat::Arg> args;
  for (std::size_t i = 0; i < kDropInfoArgs; ++i) args.emplace_back(DropInfoArg(p, static_cast<int>(i)));
  const std::string line = CompositeFormat::Format(GameStringData::Find2(NullableString(p.value())), args);
  std::string& text = derived_.dropItemStr;
  // The line break goes between lines, so the text has none at its start or end from joining, and
  // a first line that came out empty is simply replaced.
  text = text.empty() ? line : text + "\n" + line;
}

void InvenItem::AppendCosmeticOption(const KVNF::TextItem& p) {
  const auto view = GameStateViewData::Find_Single(p.string_id());
  if (!view) return;  // no stat line to name the option
  // The option's name and its number pattern are separate strings of the view row. The value goes
  // into the pattern with its fraction, not cut to an integer like the other figures.
  const std::string pattern = GameStringData::Find2(view->stateNumString);
  derived_.cosmeticOptionTextList.push_back(GameStringData::Find2(view->stateNameString) + " " +
                                            GameStringData::InsertValueAtPatternString(pattern, p.fvalue(), true));
}

// Returns the stored values without starting a read; CachingProperty has filled them during the
// copy.
const InvenItem::Derived& InvenItem::property() const { return derived_; }

// ---- the static row ----

// A record without an item keeps the row of the last item it held, so
// only a record with one has its values from the pass's cache.
void InvenItem::CachingMasterData(InvenItemRowCache* rows) {
  if (initMasterDataFlag_) return;
  initMasterDataFlag_ = true;
  if (rows && record().has_item()) {
    row_ = rows->Of(record().item().key());
  } else {
    // Used for a single copy and for a record without an item, even in a pass with a cache. In the
    // second case itemData() hands back the row that Copy saved, so the values are derived from
    // the previous item.
    row_ = InvenItemRowCache::Derive(itemData());
  }
}

const InvenItemRowCache::Row& InvenItem::row() const {
  // One shared set of defaults, so getters can return references even before the first copy, when
  // row_ is null.
  static const InvenItemRowCache::Row kNoRow;
  return row_ ? *row_ : kNoRow;
}

// The string getters of this group return references into the row values, which a later copy
// releases. Whoever needs a text beyond the next copy must take a copy of it.
const std::string& InvenItem::sort() const { return row().sort; }
const std::string& InvenItem::itemType() const { return row().itemType; }
std::int32_t InvenItem::tutoSort() const { return row().tutoSort; }
std::int32_t InvenItem::tier() const { return row().tier; }
const std::string& InvenItem::name() const { return row().name; }
const std::string& InvenItem::icon() const { return row().icon; }
const std::string& InvenItem::model_mon() const { return row().model_mon; }
std::int32_t InvenItem::requireLevel() const { return row().requireLevel; }
std::int32_t InvenItem::orderByType() const { return row().orderByType; }

std::int32_t InvenItem::EquipSlot() const {
  // Searches by item type alone, unlike SlotRow, which also goes by slot type.
  const auto slot = GameItemEquipSlotData::Find(NullableString(itemType()));
  return slot ? slot->slot : 0;
}

std::int32_t InvenItem::seteffect() const { return property().seteffect; }
std::int32_t InvenItem::fp() const { return property().fp; }
std::int32_t InvenItem::attribute() const { return property().attribute; }
const std::string& InvenItem::attributeText() const { return property().attributeText; }
std::int16_t InvenItem::elv() const { return property().elv; }
std::int16_t InvenItem::rarity() const { return property().rarity; }
const std::string& InvenItem::rarityText() const { return property().rarityText; }
const std::vector<std::string>& InvenItem::cosmeticOptionTextList() const {
  return property().cosmeticOptionTextList;
}
const std::string& InvenItem::dropItemStr() const { return property().dropItemStr; }
const std::string& InvenItem::itemQuestKey() const { return property().itemQuestKey; }
std::int64_t InvenItem::exchangeUnixTime() const { return property().exchangeUnixTime; }
bool InvenItem::isTradeable() const { return property().isTradeable; }
bool InvenItem::isAppraisable() const { return property().isAppraisable; }
bool InvenItem::isCollectable() const { return property().isCollectable; }
std::int32_t InvenItem::collectedCount() const { return property().collectedCount; }
std::int32_t InvenItem::collectableMaxCount() const { return property().collectableMaxCount; }
std::int32_t InvenItem::collectableSortKey() const { return property().collectableSortKey; }

// ---- equipment ----

bool InvenItem::equipped_none_equipment() const {
  return record().equipped() || record().equipped_count() > 0;
}

bool InvenItem::equipped() const { return equipped_none_equipment() && record().slot() < 1; }

bool InvenItem::isPartlyEquipped() const {
  // With a stack of 5, an equipped count of 3 is partly equipped, 5 is all equipped, and 0 is
  // neither.
  return record().equipped_count() >= 1 && record().equipped_count() < record().item().count();
}

bool InvenItem::isAllEquipped() const {
  return record().equipped_count() >= 1 && record().equipped_count() >= record().item().count();
}

bool InvenItem::IsLowGrade(std::int32_t otherRarity, std::int32_t otherTier) const {
  // Tier decides first and rarity breaks a tie: tier 3 with rarity 1 is not lower than tier 2 with
  // rarity 5. Equal grades are not lower either.
  return tier() < otherTier || (tier() == otherTier && rarity() < otherRarity);
}

std::string InvenItem::GetSecondTabName() const {
  const auto tab = GameStorageUIData::FindByItemType(NullableString(row().itemType));
  return tab ? tab->TabSecond.str() : std::string("all");
}

std::int32_t InvenItem::GetItemTabTop() const {
  const auto tab = GameStorageUIData::FindByItemType(NullableString(row().itemType));
  return tab ? tab->TabTop : 0;
}

std::int64_t InvenItem::ExchangeSellRemainTime(std::int64_t curUnixTime, std::int64_t limitDurationTime) const {
  const std::int64_t listed = exchangeUnixTime();
  // A listing time of 0 means no listing. Listed at 1000 for 300 seconds, the item has 200 left at
  // time 1100 and -100 at 1400.
  return listed == 0 ? 0 : limitDurationTime + listed - curUnixTime;
}

bool InvenItem::IsSameFilter(const InvenItem& item, std::int32_t filter, std::int32_t equipped_type) {
  // An equipped_type of 0 or less matches any. Whether the item is equipped is not tested, so the
  // list given to FindByFilter should already hold equipped items.
  return item->filter() == filter && (equipped_type <= 0 || item->equipped_type() == equipped_type);
}

std::shared_ptr<InvenItem> InvenItem::FindByFilter(const std::vector<std::shared_ptr<InvenItem>>& equipped,
                                                   std::int32_t filter, std::int32_t equipped_type) {
  for (const auto& item : equipped) {
    if (item && IsSameFilter(*item, filter, equipped_type)) return item;
  }
  return nullptr;
}

// Compares slot numbers, not item types, so two types that share a slot match. equipped_type has
// two uses here: it picks the slot type for both lookups and, when above 0, must equal the
// record's own.
bool InvenItem::IsSameItemType(const InvenItem& item, const GameItemData& itemData, std::int32_t equipped_type) {
  const auto wanted = SlotRow(itemData.itemtype, equipped_type);
  const auto ownRow = item.itemData();
  if (!wanted || !ownRow) return false;
  const auto own = SlotRow(ownRow->itemtype, equipped_type);
  return own && own->slot == wanted->slot && (equipped_type <= 0 || item->equipped_type() == equipped_type);
}

std::shared_ptr<InvenItem> InvenItem::FindByItemType(const std::vector<std::shared_ptr<InvenItem>>& equipped,
                                                     const GameItemData& itemData, std::int32_t equipped_type) {
  for (const auto& item : equipped) {
    if (item && IsSameItemType(*item, itemData, equipped_type)) return item;
  }
  return nullptr;
}

std::shared_ptr<InvenItem> InvenItem::FindCompared(const std::vector<std::shared_ptr<InvenItem>>& equipped,
                                                   const InvenItem& item, std::int32_t equipped_type) {
  // A weapon-filter item is matched by its record alone, before its enable list or static row is
  // looked at.
  if (item.IsWeaponFilter()) return FindByFilter(equipped, item->filter(), equipped_type);
  const auto row = item.itemData();
  if (!row || !Contains(item->enable(), kEnableEquip)) return nullptr;
  return FindByItemType(equipped, *row, equipped_type);
}

void InvenItem::FindAllEquipItem(const std::vector<std::shared_ptr<InvenItem>>& src,
                                 std::vector<std::shared_ptr<InvenItem>>& dest) {
  // dest is emptied before src is read, so the two must be different vectors.
  dest.clear();
  for (const auto& item : src) {
    if (!item) {
      engine::Log::Error("Items", "FOUND NULL INVENITEM");
      continue;
    }
    // Through the pointer this is the class's own equipped(), which also rejects a slot of 1 or
    // more, and not the record's bare flag.
    if (item->equipped() && item->record().owner_actorkey() == 0) dest.push_back(item);
  }
}

void InvenItem::FindAllEquipItem(const std::vector<std::shared_ptr<InvenItem>>& src,
                                 std::vector<std::int32_t>& destKeys, std::int32_t equipped_type) {
  destKeys.clear();
  for (const auto& item : src) {
    // The owner is not checked here, so items worn by other actors count too, and a key appears
    // once per matching record. equipped_type must be equal; 0 is no wildcard.
    if (item && item->equipped() && item->record().equipped_type() == equipped_type) destKeys.push_back(item->Key());
  }
}

void InvenItem::FindAllEquipItem(const std::vector<std::shared_ptr<InvenItem>>& src,
                                 std::vector<std::shared_ptr<InvenItem>>& dest, std::int32_t equipped_type) {
  dest.clear();
  for (const auto& item : src) {
    if (item && item->equipped() && item->record().equipped_type() == equipped_type &&
        item->record().owner_actorkey() == 0) {
      dest.push_back(item);
    }
  }
}

// Finds the worn item that shares the slot of itemKey's type and returns the first match in list
// order. The item asked about need not be in the list. An unknown key, or a type without a slot
// row, gives -1 before the list is searched.
std::int32_t InvenItem::FindEquipItemKeyByItemType(const std::vector<std::shared_ptr<InvenItem>>& src,
                                                   std::int32_t equipped_type, std::int32_t itemKey) {
  const auto data = GameItemData::Find(itemKey);
  const auto wanted = data ? SlotRow(data->itemtype, equipped_type) : nullptr;
  if (!wanted) return -1;
  for (const auto& item : src) {
    if (!item || !item->equipped() || item->record().equipped_type() != equipped_type) continue;
    const auto ownRow = item->itemData();
    const auto own = ownRow ? SlotRow(ownRow->itemtype, equipped_type) : nullptr;
    if (own && own->slot == wanted->slot) return item->Key();
  }
  return -1;
}

bool InvenItem::IsUse(const InvenItem& item) { return Contains(item->enable(), kEnableUse); }

bool InvenItem::IsEquipUse(const InvenItem& item) {
  return Contains(item->enable(), kEnableEquip) && Contains(item->enable(), kEnableUse);
}

bool InvenItem::IsEquipUse(const std::vector<std::int32_t>& enable) {
  const auto has = [&](std::int32_t v) { return std::find(enable.begin(), enable.end(), v) != enable.end(); };
  return has(kEnableEquip) && has(kEnableUse);
}

bool InvenItem::IsTradeAble(const InvenItem& item) {
  const auto data = item.itemData();
  // Needs the static row, its trade type and the absence of the badge. The isTradeable() value
  // from the property list plays no part.
  return data && !Contains(item->icon_badge(), kBadgeNotTradeable) && data->tradeType == kTradeTypeTradeable;
}

}  // namespace KVNFCopyClass
