/*
 * Holds the preloaded constellations and builds their icon paths. Caches is empty until ReadAll
 * runs, and reading it does not trigger a load.
 */
#include "data/rows/GameConstellationData.h"

#include "data/store/GameDB.h"
#include "util/CompositeFormat.h"

std::vector<GameConstellationData::Ptr> GameConstellationData::Caches = [] {
  std::vector<GameConstellationData::Ptr> rows;
  rows.reserve(GameConstellationData::kCacheCapacity);
  return rows;
}();

void GameConstellationData::ReadAll() {
  // Rows are gathered in a local list, so Caches keeps its old content until the read is done.
  std::vector<Ptr> rows;
  rows.reserve(kCacheCapacity);
  GameDB::FindAll(rows);
  Caches = std::move(rows);
}

std::string GameConstellationData::GetBigIconPath() const {
  return CompositeFormat::Format("UI/Mirel/Horoscope_icon/{0}.png", {icon.str()});
}

std::string GameConstellationData::GetSmallIconPath() const {
  // An icon of "a1" gives "UI/Mirel/Horoscope_icon/a1_s.png".
  return CompositeFormat::Format("UI/Mirel/Horoscope_icon/{0}_s.png", {icon.str()});
}
