#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "data/store/NullableString.h"
#include "data/tables/GameExchangeItemDataFields.h"

// A tradable item of the market. Every lookup passes the app language, and
// the store answers with `name` in that language. Keywords and item types
// from the player reach the store only as bound values; a keyword is
// matched literally anywhere in the name (its % _ \ included).
class GameExchangeItemData : public GameExchangeItemDataFields {
 public:
  using List = std::vector<std::shared_ptr<GameExchangeItemData>>;

  // The initial size of the reused key array.
  static constexpr std::int32_t MaxKeyCount = 50;

  static std::shared_ptr<GameExchangeItemData> SingleData;
  // The key array that the key-list queries hand to the store, reused by
  // every call; it grows to the longest key list asked for.
  static std::vector<std::int32_t> tempItemKeyArray;

  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameExchangeItemData> Find(std::int32_t itemKey);
  // Copies the first min(src size, maxLength) keys into dest and zeroes the
  // rest of dest up to maxLength (never past its end); the number copied.
  static std::int32_t CopyToFixedArray(const std::vector<std::int32_t>& src, std::span<std::int32_t> dest,
                                       std::int32_t maxLength);

  // The list queries append to `result`, made when it is none, once their
  // checks pass; a failed check gives false with `result` untouched and no
  // query. Paged forms ask from startIndex (at least 0) for count rows (at
  // least 1). A keyword must have two UTF-16 units at least.

  // The items of every key of the list (all of them, however many).
  static bool FindAll_ItemKeys(const std::vector<std::int32_t>& itemKeyList, std::optional<List>& result);
  static bool FindAll_ItemKeys(std::int32_t startIndex, std::int32_t count,
                               const std::vector<std::int32_t>& itemKeyList, std::optional<List>& result);
  // A page of all items; of the items of the given types.
  static bool FindAll(std::int32_t startIndex, std::int32_t count, std::optional<List>& result);
  static bool FindAll(std::int32_t startIndex, std::int32_t count, const std::vector<NullableString>& itemTypeArray,
                      std::optional<List>& result);
  // The items whose name holds the keyword: paged or all, of the given types
  // where given.
  static bool FindAll(std::int32_t startIndex, std::int32_t count, const NullableString& search_name,
                      std::optional<List>& result);
  static bool FindAll(std::int32_t startIndex, std::int32_t count, const NullableString& search_name,
                      const std::vector<NullableString>& itemTypeArray, std::optional<List>& result);
  static bool FindAll(const NullableString& search_name, std::optional<List>& result);
  static bool FindAll(const NullableString& search_name, const std::vector<NullableString>& itemTypeArray,
                      std::optional<List>& result);

 private:
  static std::int32_t FillKeys(const std::vector<std::int32_t>& itemKeyList);
};
