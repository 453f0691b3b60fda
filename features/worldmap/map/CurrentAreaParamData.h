#pragma once

#include <string>

#include "features/worldmap/net/WorldmapStageType.h"

// What the world map shows now: its area, tower and floor, the floor range
// asked of the server around it, the tower's cleared and top floors and the
// capsule ids of the shown floor. One instance for the run (Current), read
// by every view of the map; written by the map's controller.
class CurrentAreaParamData {
 public:
  static CurrentAreaParamData& Current();

  MirelAreaType CurAreaType() const { return areaType; }
  // The old area becomes the previous one.
  void SetCurAreaType(MirelAreaType value) {
    prevAreaType = areaType;
    areaType = value;
  }
  MirelAreaType PrevAreaType() const { return prevAreaType; }
  void SetPrevAreaType(MirelAreaType value) { prevAreaType = value; }

  bool IsChangedSuid() const;
  void RefreshPrevSuid() { PrevSuid = Suid; }
  void ResetSUID() {
    PrevSuid.clear();
    Suid.clear();
  }
  // The closed map's values.
  void Reset();
  // The top floor of what is shown: the tower interior's in the tower area.
  int ExistStageRoofFloor() const { return areaType == MirelAreaType::Tower ? towerRoofFloor : roofFloor; }

  MirelAreaType areaType = MirelAreaType::None;
  MirelAreaType prevAreaType = MirelAreaType::None;
  int towerKey = -1;
  int reqBeginFloor = 0;
  int reqEndFloor = 0;
  int clearFloor = 0;
  int roofFloor = 0;
  int floor = -1;
  bool isReqData = false;
  int towerRoofFloor = 0;
  std::string PrevSuid;
  std::string Suid;
};
