/*
 * Finds the enchant override of a quest by quest id and contents kind together. The result is the
 * static row, so values needed after another call have to be copied out first.
 */
#include "data/rows/GameEnchantContents.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

std::shared_ptr<GameEnchantContents> GameEnchantContents::SingleData = std::make_shared<GameEnchantContents>();

std::shared_ptr<GameEnchantContents> GameEnchantContents::Find(const NullableString& questId,
                                                               const NullableString& contentsType) {
  return RowLookup::Shared(SingleData, [&](auto& r) { return GameDB::Find(questId, contentsType, r); });
}
