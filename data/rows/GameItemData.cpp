/*
 * Serves item rows by key and answers questions about a single row, such as its display name,
 * icon, skills, model, drop sources and equip sort. A lookup tries the key cache first; only on a
 * miss does it take a blank row from the pool, let the store fill it and add it to the cache. The
 * row methods work from the inherited fields and change nothing, except that the skill list is
 * parsed on first use and then kept in the row.
 */
#include "data/rows/GameItemData.h"

#include <array>
#include <string_view>


#include "data/rows/RowText.h"
#include "data/store/GameDB.h"
#include "data/strings/GameStringData.h"

namespace {

// The equip item sorts and the housing equip item type.
constexpr std::int32_t kSortWeapon = 1;
constexpr std::int32_t kSortArmor = 2;
constexpr std::int32_t kSortAccessory = 3;
constexpr std::int32_t kSortShape = 4;
constexpr std::int32_t kTypeHousing = 25;

// The equip item type names in the order of their values 0 to 26.
constexpr std::array<const char*, 27> kItemTypeNames = {
    "heada", "headb", "body", "arm", "leg", "shield", "necklace", "ring", "cape",
    "face", "hair", "axe", "club", "dagger", "sword", "bow", "wand", "staff",
    "spear", "crossbow", "cball", "fist", "hammer", "sbook", "sm_skin", "housing", "item_type_max"};

bool NamesSomething(const NullableString& text) { return !text.IsNullOrEmpty() && text != "null"; }

// Only the first entry decides: {"5", "0"} names a source, {"0", "5"} does not.
bool NamesSource(const GameItemData::DropArray& drops) { return drops && !drops->empty() && (*drops)[0] != "0"; }

}  // namespace

GuardedRowPool<GameItemData> GameItemData::ITEM_QUEUE(GameItemData::MAX_ITEM_QUEUE);
// Room for 600 keys is set aside at startup to avoid early rehashing; the map still grows past
// that.
GameItemData::Cache GameItemData::CachedData = [] {
  Cache cache;
  cache.reserve(600);
  return cache;
}();

std::shared_ptr<GameItemData> GameItemData::NewItemData() { return ITEM_QUEUE.Take(); }

std::shared_ptr<const GameItemData> GameItemData::Find(std::int32_t key) {
  if (const auto it = CachedData.find(key); it != CachedData.end()) return it->second;
  std::shared_ptr<GameItemData> row = NewItemData();
  // Pool rows are blank, so a hit holds exactly the stored row; a missed
  // row is dropped.
  if (!GameDB::Find(key, row) || !row) return nullptr;
  // Reached only after a hit, so a failed lookup leaves no entry behind for its key.
  CachedData.emplace(key, row);
  return row;
}

std::string GameItemData::GetItemNameKey() const { return stringIdx.str() + "_name"; }

std::string GameItemData::GetItemName() const {
  return GameStringData::Find2(NullableString(GetItemNameKey()), LanguageType::MAX);
}

// The folder is cut before the extension, so a dot in a folder name does no harm:
// "ui.v2/sword.a.png" becomes "sword.a.png" and then "sword".
std::string GameItemData::GetItemIconName() const {
  if (icon.IsNull()) return {};
  std::string_view name = icon.str();
  if (const auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

// The reference points into the row and is good only while the row lives. A copy of the row made
// after the first call carries the parsed list along, so a later change of useItemSkill in that
// copy does not show here.
const std::vector<std::int32_t>& GameItemData::GetUseItemSkillList() const {
  if (!useItemSkillList) useItemSkillList = RowText::ParseInt32List(useItemSkill.str());
  return *useItemSkillList;
}

bool GameItemData::IsHasModel() const { return NamesSomething(model_mon) || NamesSomething(model_pc); }

bool GameItemData::IsContainDropInfo() const {
  for (const DropArray* drops : drop_Groups()) {
    if (NamesSource(*drops)) return true;
  }
  return false;
}

bool GameItemData::IsWeaponSort() const { return equipItemSortType == kSortWeapon; }
bool GameItemData::IsArmorSort() const { return equipItemSortType == kSortArmor; }
bool GameItemData::IsAccessorySort() const { return equipItemSortType == kSortAccessory; }
bool GameItemData::IsShapeSort() const { return equipItemSortType == kSortShape; }
bool GameItemData::IsHousingSort() const { return equipItemType == kTypeHousing; }

std::string GameItemData::GetItemTypeName() const {
  // The range is checked before the cast, because a negative type would turn into a huge index.
  // Type 3 gives "arm" and 26 still gives "item_type_max", while -1 and 27 give "".
  if (equipItemType < 0 || equipItemType >= static_cast<std::int32_t>(kItemTypeNames.size())) return {};
  return kItemTypeNames[static_cast<std::size_t>(equipItemType)];
}

std::array<const GameItemData::DropArray*, 7> GameItemData::drop_Groups() const {
  return {&drop_tower, &drop_monster, &drop_instant, &drop_make, &drop_gather, &drop_shop, &drop_store};
}
