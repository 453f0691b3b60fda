/*
 * Preloads the dimensions into an ordered list and a key map, and decides for each row whether
 * this player is offered it. ReadAllCaches must run before Find or GetDatas, as neither loads
 * anything itself.
 */
#include "data/rows/GameDimensionData.h"

#include "data/store/GameDB.h"
#include "services/ConnectorFace.h"
#include "util/MirelUtil.h"

RowCache<GameDimensionData> GameDimensionData::CachesList(GameDimensionData::kCacheCapacity);
std::unordered_map<std::int32_t, GameDimensionData::ConstPtr> GameDimensionData::CachesDic;

void GameDimensionData::ReadAllCaches() {
  CachesDic.clear();
  CachesList.Fill([](std::vector<std::shared_ptr<GameDimensionData>>& rows) { GameDB::FindAll(rows); });
  CachesDic.reserve(kCacheCapacity);
  // The map shares its row objects with the list, so a display decision made through one is seen
  // through the other. On a duplicate key the later row wins in the map.
  for (const auto& row : CachesList.Rows()) CachesDic[row->key] = row;
}

GameDimensionData::ConstPtr GameDimensionData::Find(std::int32_t key) {
  const auto it = CachesDic.find(key);
  return it == CachesDic.end() ? nullptr : it->second;
}

bool GameDimensionData::isDisPlayOn() const {
  if (key < 1) return false;
  if (_displayStatus != -1) return _displayStatus == 1;
  // Hidden is stored before the checks, so each early return below also settles the answer, and a
  // region that becomes known later does not change it.
  _displayStatus = 0;
  if (MirelUtil::IsEmptyString(joinlist.IsNull() ? MirelUtil::OptText() : MirelUtil::OptText(joinlist.str()))) {
    return false;
  }
  // Outside the client (the table builder writing the rows) there is no
  // device and so no region.
  if (!FaceSlot<ConnectorFace>::IsProvided()) return false;
  const std::vector<std::string> regions = ConnectorFace::Get().RegionName();
  if (regions.empty()) return false;
  const std::string& region = regions.front();

  // The join list split at every comma, empty entries kept, nothing trimmed.
  bool listed = false;
  const std::string& list = joinlist.str();
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::size_t end = comma == std::string::npos ? list.size() : comma;
    // Only a whole entry matches: in "KR,US" the entries compared are "KR" and "US", while "KR,
    // US" yields " US", which does not equal "US".
    if (list.compare(start, end - start, region) == 0) listed = true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  const bool inclusion = displayType == "inclusion";
  // Shown when both flags agree: "inclusion" with a listed region, or another type with an
  // unlisted one. For "inclusion" and an unlisted region, true == false gives 0.
  _displayStatus = (inclusion == listed) ? 1 : 0;
  return _displayStatus == 1;
}
