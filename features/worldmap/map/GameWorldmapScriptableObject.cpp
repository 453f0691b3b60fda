/*
 * Finds, reads and records a tower floor's camera set-up. A floor's key is looked up in the key
 * array, and its position there is the index into the four value arrays, so entries must never be
 * reordered in one array alone.
 */
#include "features/worldmap/map/GameWorldmapScriptableObject.h"

#include "features/worldmap/map/MirelWorldmap.h"

namespace {

template <class T>
const T& At(const std::vector<T>& array, int index) {
  static const T none{};
  // An array shorter than the key array yields a zero value; being static, it outlives the call
  // that returns a reference to it.
  return index >= 0 && index < static_cast<int>(array.size()) ? array[index] : none;
}

template <class T>
void Put(std::vector<T>& array, int index, const T& value) {
  // Grows just enough to hold the index, filling any gap with zero values.
  if (static_cast<int>(array.size()) <= index) array.resize(index + 1);
  array[index] = value;
}

}  // namespace

std::string GameWorldmapScriptableObject::KeyOf(int towerKey, int floor) {
  // Tower 3, floor 12 gives tc_3_12.
  return "tc_" + std::to_string(towerKey) + "_" + std::to_string(floor);
}

int GameWorldmapScriptableObject::GetIndex(int towerKey, int floor) const {
  if (!towerCamDataIndex) return -1;
  const std::string key = KeyOf(towerKey, floor);
  for (std::size_t i = 0; i < towerCamDataIndex->size(); ++i)
    if ((*towerCamDataIndex)[i] == key) return static_cast<int>(i);
  return -1;
}

bool GameWorldmapScriptableObject::GetTowermapCamData(int towerKey, int floor,
                                                      WorldmapCameraAttributeData& data) const {
  // Cleared first, so a failed lookup leaves no values from an earlier floor.
  data = WorldmapCameraAttributeData{};
  const int index = GetIndex(towerKey, floor);
  if (index < 0) return false;
  data.towerKey = towerKey;
  data.floor = floor;
  data.cameraCenterPosition = At(towerCenterPosArray, index);
  data.cameraAddPosition = At(towerCamAddPosArray, index);
  data.cameraDist = At(towerCamDistArray, index);
  data.cameraPitch = At(towerCamPitchArray, index);
  return true;
}

void GameWorldmapScriptableObject::SaveCurrentTowerCamera(const MirelWorldmap& worldmap) {
  const int floor = worldmap.GetPhysicalFloor();
  const int tower = MirelWorldmap::CurrentAreaParam().towerKey;
  int index = GetIndex(tower, floor);
  // A known floor is overwritten in place; a new one takes the next index, which its key is
  // appended at.
  if (index < 0) {
    if (!towerCamDataIndex) towerCamDataIndex.emplace();
    index = static_cast<int>(towerCamDataIndex->size());
    towerCamDataIndex->push_back(KeyOf(tower, floor));
  }
  Put(towerCamAddPosArray, index, worldmap.TowerCameraAddPosition());
  Put(towerCamDistArray, index, worldmap.TowerCameraDist());
  Put(towerCamPitchArray, index, worldmap.TowerCameraPitch());
  Put(towerCenterPosArray, index, worldmap.InsideTargetPosition());
}
