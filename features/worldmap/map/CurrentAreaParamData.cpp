/*
 * Holds the map's one shared state, made on first use, and its reset values.
 */
#include "features/worldmap/map/CurrentAreaParamData.h"

CurrentAreaParamData& CurrentAreaParamData::Current() {
  static CurrentAreaParamData current;
  return current;
}

bool CurrentAreaParamData::IsChangedSuid() const {
  if (Suid.empty()) return false;
  // First ids after none count as a change too.
  return PrevSuid.empty() || PrevSuid != Suid;
}

void CurrentAreaParamData::Reset() {
  areaType = MirelAreaType::None;
  prevAreaType = MirelAreaType::None;
  clearFloor = 0;
  roofFloor = 0;
  reqBeginFloor = 0;
  reqEndFloor = 0;
  towerKey = -1;
  floor = -1;
  ResetSUID();
}
