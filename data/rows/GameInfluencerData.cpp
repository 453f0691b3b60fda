/*
 * Matches support codes to creators and caches the full creator list. HasSponCode tries the set of
 * known codes first and only then queries through FindBySponCode.
 */
#include "data/rows/GameInfluencerData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

RowCache<GameInfluencerData> GameInfluencerData::_cachedData;
GameInfluencerData::Ptr GameInfluencerData::SingleData = std::make_shared<GameInfluencerData>();
std::set<std::string> GameInfluencerData::_sponCodeHashSet;

bool GameInfluencerData::HasSponCode(const NullableString& sponCode) {
  if (sponCode.IsNullOrEmpty()) return false;
  if (_sponCodeHashSet.count(sponCode.str())) return true;
  // This goes through SingleData, so a check for a new code can replace the row an earlier
  // FindBySponCode returned.
  if (!FindBySponCode(sponCode)) return false;
  // Only codes that were found are remembered; an unknown code queries the store again each time.
  _sponCodeHashSet.insert(sponCode.str());
  return true;
}

GameInfluencerData::Ptr GameInfluencerData::FindBySponCode(const NullableString& sponCode) {
  if (sponCode.IsNullOrEmpty()) return nullptr;
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::FindSponCode(sponCode, row); });
}

bool GameInfluencerData::FindAll(const ConstList*& outList) {
  outList = &_cachedData.Get([](std::vector<Ptr>& rows) { GameDB::FindAll(rows); });
  return true;
}
