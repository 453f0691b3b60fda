/*
 * Caches buff rows by key and reads named entries out of their comma-separated integer lists. A
 * name is matched by its LegacyStringHash against a fixed array of hashes, and its position there
 * is the index into the list. ListEntry does this for both lists: it parses a text at the first
 * matching name and keeps the result in the row, so a text changed after that no longer affects
 * the values returned.
 */
#include "data/rows/GameBuffData.h"

#include <string>

#include "data/rows/RowText.h"
#include "data/store/GameDB.h"
#include "data/store/LegacyStringHash.h"

namespace {

std::array<std::int32_t, GameBuffData::kGroupNames> GroupHashes() {
  std::array<std::int32_t, GameBuffData::kGroupNames> hashes{};
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    // Names count from 1 and entries from 0, so buffTypeGroupValue1 reads entry 0.
    hashes[i] = LegacyStringHash::Get("buffTypeGroupValue" + std::to_string(i + 1));
  }
  return hashes;
}

std::array<std::int32_t, GameBuffData::kEndConditionNames> EndConditionHashes() {
  // The order must match that of the list entries: buffEndCondition02Value01 stands fourth and so
  // reads entry 3.
  static constexpr const char* kNames[] = {"buffEndCondition01Value01", "buffEndCondition01Value02",
                                           "buffEndCondition01Value03", "buffEndCondition02Value01",
                                           "buffEndCondition02Value02", "buffEndCondition02Value03"};
  std::array<std::int32_t, GameBuffData::kEndConditionNames> hashes{};
  for (std::size_t i = 0; i < hashes.size(); ++i) hashes[i] = LegacyStringHash::Get(kNames[i]);
  return hashes;
}

// The entries of a list of integers each followed by a comma: the piece
// after the last comma is not an entry. Empty when a piece before it is not
// an integer (a bad table text then reads as no entry rather than failing
// the tooltip that asked), or when the text is absent.
std::vector<std::int32_t> ParseList(const NullableString& text) {
  std::vector<std::int32_t> entries;
  if (text.IsNull()) return entries;
  std::string_view rest = text.str();
  // "10,20," gives 10 and 20, but "10,20" gives only 10, as nothing closes the last piece.
  for (std::size_t comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
    const auto value = RowText::ParseInt32(rest.substr(0, comma));
    if (!value) return {};
    entries.push_back(*value);
    rest.remove_prefix(comma + 1);
  }
  return entries;
}

}  // namespace

std::unordered_map<std::int32_t, GameBuffData::Ptr> GameBuffData::CacheBuffData(32);
const std::array<std::int32_t, GameBuffData::kEndConditionNames> GameBuffData::buffEndConditionValueHashs =
    EndConditionHashes();
const std::array<std::int32_t, GameBuffData::kGroupNames> GameBuffData::buffTypeGroupValueHashs = GroupHashes();

GameBuffData::Ptr GameBuffData::Find(std::int32_t key) {
  if (const auto it = CacheBuffData.find(key); it != CacheBuffData.end()) return it->second;
  auto row = std::make_shared<GameBuffData>();
  // A miss is not cached, so the same key asks the store again next time.
  if (!GameDB::Find(key, row) || !row) return nullptr;
  CacheBuffData.emplace(key, row);
  return row;
}

template <std::size_t N>
bool GameBuffData::ListEntry(const std::array<std::int32_t, N>& hashes, const NullableString& text,
                             std::optional<std::vector<std::int32_t>>& parsed, std::string_view value,
                             std::int32_t& outValue) {
  outValue = 0;
  const std::int32_t h = LegacyStringHash::Get(value);
  for (std::size_t i = 0; i < N; ++i) {
    if (hashes[i] != h) continue;
    // An absent or bad text is stored as an empty list, which still counts as parsed and is not
    // parsed again.
    if (!parsed) parsed = ParseList(text);
    // A list may be shorter than the names: with "10,20," the third name finds no entry, and the
    // result is false with outValue 0.
    if (i < parsed->size()) {
      outValue = (*parsed)[i];
      return true;
    }
  }
  return false;
}

bool GameBuffData::GetBuffTypeGroupValue(std::string_view value, std::int32_t& outValue) const {
  return ListEntry(buffTypeGroupValueHashs, buffTypeGroupValue, buffTypeGroupValueArray, value, outValue);
}

bool GameBuffData::GetBuffEndConditionValue(std::string_view value, std::int32_t& outValue) const {
  return ListEntry(buffEndConditionValueHashs, buffEndConditionValue, buffEndConditionArray, value, outValue);
}
