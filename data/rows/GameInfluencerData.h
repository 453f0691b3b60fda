#pragma once

#include <memory>
#include <set>
#include <string>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameInfluencerDataFields.h"

// The content creators that players can support, by the support code a
// player types in. The code only ever reaches the store as a bound value.
class GameInfluencerData : public GameInfluencerDataFields {
 public:
  using Ptr = std::shared_ptr<GameInfluencerData>;
  using ConstList = RowCache<GameInfluencerData>::List;

  static RowCache<GameInfluencerData> _cachedData;
  static Ptr SingleData;
  // Codes already found to exist, compared exactly; kept for the run.
  static std::set<std::string> _sponCodeHashSet;

  // Whether a creator has the code; none and "" are false without a query.
  static bool HasSponCode(const NullableString& sponCode);
  // The shared row of the code, or null; none and "" give null without a query.
  static Ptr FindBySponCode(const NullableString& sponCode);
  // `outList` is pointed at the cached list of every creator (read from the
  // store on first use), the same list on every call; always true.
  static bool FindAll(const ConstList*& outList);
  // Empties the cached rows, and so the list FindAll handed out.
  static void Clear() { _cachedData.Clear(); }
};
