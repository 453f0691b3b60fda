/*
 * Looks up a challenge factor by name, into the shared SingleData or into a new row.
 */
#include "data/rows/GameChallengeFactorData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameChallengeFactorData::Ptr GameChallengeFactorData::SingleData = std::make_shared<GameChallengeFactorData>();

GameChallengeFactorData::Ptr GameChallengeFactorData::FindSingle(const NullableString& name) {
  // The next hit changes the row behind pointers already handed out; Find suits callers that keep
  // theirs.
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(name, row); });
}

GameChallengeFactorData::Ptr GameChallengeFactorData::Find(const NullableString& name) {
  return RowLookup::NewRow<GameChallengeFactorData>([&](Ptr& row) { return GameDB::Find(name, row); });
}
