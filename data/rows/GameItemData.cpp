#include "data/rows/GameItemData.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string_view>

#include <fmt/format.h>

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

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal int32 with optional surrounding white space and a leading sign.
std::optional<std::int32_t> ParseInt(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

bool NamesSource(const GameItemData::DropArray& drops) { return drops && !drops->empty() && (*drops)[0] != "0"; }

}  // namespace

GuardedRowPool<GameItemData> GameItemData::ITEM_QUEUE(GameItemData::MAX_ITEM_QUEUE);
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
  CachedData.emplace(key, row);
  return row;
}

std::string GameItemData::GetItemName() const {
  return GameStringData::Find2(NullableString(fmt::format("{0}_name", stringIdx.str())), LanguageType::MAX);
}

std::string GameItemData::GetItemIconName() const {
  if (icon.IsNull()) return {};
  std::string_view name = icon.str();
  if (const auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

const std::vector<std::int32_t>& GameItemData::GetUseItemSkillList() const {
  if (useItemSkillList) return *useItemSkillList;
  useItemSkillList.emplace();
  std::string_view rest = useItemSkill.str();
  while (true) {
    const auto comma = rest.find(',');
    if (const auto value = ParseInt(rest.substr(0, comma))) useItemSkillList->push_back(*value);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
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
  if (equipItemType < 0 || equipItemType >= static_cast<std::int32_t>(kItemTypeNames.size())) return {};
  return kItemTypeNames[static_cast<std::size_t>(equipItemType)];
}

std::array<const GameItemData::DropArray*, 7> GameItemData::drop_Groups() const {
  return {&drop_tower, &drop_monster, &drop_instant, &drop_make, &drop_gather, &drop_shop, &drop_store};
}
