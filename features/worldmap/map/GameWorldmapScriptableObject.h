#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "features/worldmap/map/WorldmapCameraAttributeData.h"

class MirelWorldmap;

// The world map's camera set-up per tower floor, made with the tools:
// parallel arrays, entry i of each belonging to the floor whose key is
// "tc_<tower>_<floor>". Without a key array no floor has camera data.
class GameWorldmapScriptableObject {
 public:
  static constexpr const char* kTowerIndexTemplate = "tc_{0}_{1}";

  static std::string KeyOf(int towerKey, int floor);
  int GetIndex(int towerKey, int floor) const;
  // Zero data and false when the floor has no entry.
  bool GetTowermapCamData(int towerKey, int floor, WorldmapCameraAttributeData& data) const;
  // Records the map's inside camera of the shown floor (a tool operation).
  void SaveCurrentTowerCamera(const MirelWorldmap& worldmap);

  std::vector<engine::Vector3> towerCenterPosArray;
  std::vector<engine::Vector3> towerCamAddPosArray;
  std::vector<float> towerCamDistArray;
  std::vector<float> towerCamPitchArray;
  std::optional<std::vector<std::string>> towerCamDataIndex;
  std::string _towerIndexTemplate = kTowerIndexTemplate;
  std::vector<WorldmapCameraAttributeData> _lstTowerCameraAttributeData;
};
