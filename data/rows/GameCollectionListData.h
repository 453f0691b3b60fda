#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/GameCollectionListDataFields.h"

// One entry of a collection: the item it asks for and the rarity, enchant
// level and attribute a registered item must have. The store keys an entry
// by the text "clt_<collection key>_<order>".
class GameCollectionListData : public GameCollectionListDataFields {
 public:
  using Ptr = std::shared_ptr<GameCollectionListData>;

  static Ptr SingleData;

  // The shared row, or null. Asked again for the entry it already holds, it
  // answers without reading the store.
  static Ptr FindSingle(std::int32_t collectionKey, std::int32_t order);
  // "clt_<collectionKey>_<order>" in decimal.
  static std::string KeyText(std::int32_t collectionKey, std::int32_t order);

  // Whether SingleData holds an entry read from the store (the blank row it
  // starts as is no entry to answer from).
  static bool SingleDataRead;
};
