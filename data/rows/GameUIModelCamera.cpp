/*
 * Finds the pose and camera row of a model by one composed text key, loading it into a shared row.
 */
#include "data/rows/GameUIModelCamera.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"
#include "util/StringHelpers.h"

GameUIModelCamera::Ptr GameUIModelCamera::SingleData = std::make_shared<GameUIModelCamera>();

// Only the model name is lower-cased: "Orc_A" with type 2 gives "orc_a_type2".
std::string GameUIModelCamera::KeyText(const NullableString& key, std::int32_t type) {
  return StringHelpers::Lower(key.str()) + "_type" + std::to_string(type);
}

GameUIModelCamera::Ptr GameUIModelCamera::Find_Single(const NullableString& key, std::int32_t type) {
  const NullableString text(KeyText(key, type));
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(text, row); });
}
