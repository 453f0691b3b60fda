/*
 * Looks up market items, one by key into a shared row, or as lists by keys, item types or a name
 * keyword. The list queries check their input, clamp the page, make the result list if needed and
 * then call GameDB. Key lists first go through one static array, so its contents and count belong
 * together only until the next key-list call. The paged key query of GameDB is defined here as
 * well: it begins a query, then fetches and decodes one record at a time.
 */
#include "data/rows/GameExchangeItemData.h"

#include <algorithm>

#include "data/gamedatastorage/GameDataStorage.h"
#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "engine/core/Utf8.h"

namespace {

// A start of -5 becomes 0, and a count of 0 or less becomes 1, so a bad page request is adjusted,
// not refused.
std::int32_t PageStart(std::int32_t startIndex) { return startIndex < 0 ? 0 : startIndex; }
std::int32_t PageCount(std::int32_t count) { return count < 1 ? 1 : count; }

// The null test comes first, so the text is read only when there is one. Length is in UTF-16
// units: a single Hangul syllable counts 1 and is refused, while one emoji beyond the basic plane
// counts 2 and passes.
bool IsKeyword(const NullableString& search_name) {
  return !search_name.IsNull() && engine::Utf8::Utf16Length(search_name.str()) >= 2;
}

// An existing list is kept with its rows, which is why results append. Callers run their own
// checks before this, as it turns a none result into an empty list even if the query then finds
// nothing.
GameExchangeItemData::List& Made(std::optional<GameExchangeItemData::List>& result) {
  if (!result) result.emplace();
  return *result;
}

}  // namespace

std::shared_ptr<GameExchangeItemData> GameExchangeItemData::SingleData = std::make_shared<GameExchangeItemData>();
std::vector<std::int32_t> GameExchangeItemData::tempItemKeyArray(GameExchangeItemData::MaxKeyCount, 0);

std::shared_ptr<GameExchangeItemData> GameExchangeItemData::Find(std::int32_t itemKey) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(itemKey, r); });
}

// Keys {7, 8, 9} into a dest of 5 with maxLength 4 give 7, 8, 9, 0; the fifth element is untouched
// and the result is 3. The zeroes remove keys left by a longer earlier list.
std::int32_t GameExchangeItemData::CopyToFixedArray(const std::vector<std::int32_t>& src,
                                                    std::span<std::int32_t> dest, std::int32_t maxLength) {
  // A negative maxLength is raised to 0 before the cast, which would otherwise turn it into a huge
  // size and lift the limit.
  const std::size_t limit = std::min(dest.size(), static_cast<std::size_t>(std::max(maxLength, 0)));
  const std::size_t n = std::min(src.size(), limit);
  std::copy_n(src.begin(), n, dest.begin());
  std::fill(dest.begin() + static_cast<std::ptrdiff_t>(n), dest.begin() + static_cast<std::ptrdiff_t>(limit), 0);
  return static_cast<std::int32_t>(n);
}

std::int32_t GameExchangeItemData::FillKeys(const std::vector<std::int32_t>& itemKeyList) {
  // At most MaxKeyCount keys per call, the first ones in list order; the
  // one shared array is rewritten by each call and never grows.
  return CopyToFixedArray(itemKeyList, tempItemKeyArray, MaxKeyCount);
}

bool GameExchangeItemData::FindAll_ItemKeys(const std::vector<std::int32_t>& itemKeyList,
                                            std::optional<List>& result) {
  // Returning here leaves both the result and the shared key array as they were.
  if (itemKeyList.empty()) return false;
  const std::int32_t n = FillKeys(itemKeyList);
  return GameDB::FindAll_ItemKeys(tempItemKeyArray, n, Made(result));
}

bool GameExchangeItemData::FindAll_ItemKeys(std::int32_t startIndex, std::int32_t count,
                                            const std::vector<std::int32_t>& itemKeyList,
                                            std::optional<List>& result) {
  if (itemKeyList.empty()) return false;
  const std::int32_t n = FillKeys(itemKeyList);
  return GameDB::FindAll_ItemKeys(PageStart(startIndex), PageCount(count), tempItemKeyArray, n, Made(result));
}

bool GameExchangeItemData::FindAll(std::int32_t startIndex, std::int32_t count, std::optional<List>& result) {
  return GameDB::FindAll(PageStart(startIndex), PageCount(count), Made(result));
}

bool GameExchangeItemData::FindAll(std::int32_t startIndex, std::int32_t count,
                                   const std::vector<NullableString>& itemTypeArray, std::optional<List>& result) {
  return GameDB::FindAll_ItemTypes(PageStart(startIndex), PageCount(count), itemTypeArray, Made(result));
}

bool GameExchangeItemData::FindAll(std::int32_t startIndex, std::int32_t count, const NullableString& search_name,
                                   std::optional<List>& result) {
  if (!IsKeyword(search_name)) return false;
  return GameDB::FindAll_Search(PageStart(startIndex), PageCount(count), search_name, Made(result));
}

bool GameExchangeItemData::FindAll(std::int32_t startIndex, std::int32_t count, const NullableString& search_name,
                                   const std::vector<NullableString>& itemTypeArray, std::optional<List>& result) {
  if (!IsKeyword(search_name)) return false;
  return GameDB::FindAll_Search(PageStart(startIndex), PageCount(count), search_name, itemTypeArray, Made(result));
}

bool GameExchangeItemData::FindAll(const NullableString& search_name, std::optional<List>& result) {
  if (!IsKeyword(search_name)) return false;
  return GameDB::FindAll_Search(search_name, Made(result));
}

bool GameExchangeItemData::FindAll(const NullableString& search_name,
                                   const std::vector<NullableString>& itemTypeArray, std::optional<List>& result) {
  if (!IsKeyword(search_name)) return false;
  return GameDB::FindAll_Search(search_name, itemTypeArray, Made(result));
}

// The paged key-list query of GameDB: false, with no query, for a key array
// that is empty or shorter than validKeyCount; otherwise a page of the items
// of the first validKeyCount keys, in the exchange language.
bool GameDB::FindAll_ItemKeys(std::int32_t startIndex, std::int32_t count, std::span<const std::int32_t> itemKeys,
                              std::int32_t validKeyCount,
                              std::vector<std::shared_ptr<GameExchangeItemData>>& Outs) {
  // A count of 0 with a non-empty array passes this check and still runs the query.
  if (itemKeys.empty() || validKeyCount < 0 || itemKeys.size() < static_cast<std::size_t>(validKeyCount)) {
    return false;
  }
  // Held in a local so that the pointer passed below stays valid during the call.
  const NullableString language = ExchangeLanguage();
  ::Begin_StartIndex_ItemKeys_GameExchangeItemData(Handle(DB_FILE_TYPE::ITEM_EXCHANGE), startIndex, count,
                                                    itemKeys.data(), validKeyCount, language.c_str_or_null());
  // Declared after the query has begun, so its destructor runs on each way out from here,
  // including an exception while a row is made or decoded.
  const EndQueryGuard guard;
  // The fetch returns the record's length, and a value below 1 ends the loop. The next fetch
  // reuses the same buffer, so a record has to be decoded before it.
  for (std::int32_t n = ::GetQueryResult(READ_TEMP_BUFFER.data(), READ_TEMP_BUFFER_LENGTH); n >= 1;
       n = ::GetQueryResult(READ_TEMP_BUFFER.data(), READ_TEMP_BUFFER_LENGTH)) {
    // The list keeps pointers, so one reused row would make its entries all show the last record.
    auto row = std::make_shared<GameExchangeItemData>();
    DecodeRecord(READ_TEMP_BUFFER, n, row);
    Outs.push_back(std::move(row));
  }
  // True means that the query ran, even if it added no row.
  return true;
}
