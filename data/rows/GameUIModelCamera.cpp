#include "data/rows/GameUIModelCamera.h"

#include "data/rows/RowLookup.h"
#include "data/rows/TextMatch.h"
#include "data/store/GameDB.h"

GameUIModelCamera::Ptr GameUIModelCamera::SingleData = std::make_shared<GameUIModelCamera>();

std::string GameUIModelCamera::KeyText(const NullableString& key, std::int32_t type) {
  return TextMatch::AsciiLower(key.str()) + "_type" + std::to_string(type);
}

GameUIModelCamera::Ptr GameUIModelCamera::Find_Single(const NullableString& key, std::int32_t type) {
  const NullableString text(KeyText(key, type));
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(text, row); });
}
