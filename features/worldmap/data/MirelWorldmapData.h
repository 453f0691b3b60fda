#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/worldmap/data/TTowerHeadInfoData.h"
#include "features/worldmap/data/TTowerInfoData.h"
#include "features/worldmap/data/TTowerWorldMapdata.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/worldmap.pb.h"

// What the server told the client about towers and maps, for the run: the
// floor information per (dimension, tower, floor), the layout of each map
// by its id, and each tower's cleared and top floor. Written by the world
// map's answers, read by the map and its views; lookups of what is not
// there answer none, -1 or false. Emptied when the play scene unloads (the
// head info also when the map closes). Main thread only.
class MirelWorldmapData {
 public:
  using InfoPtr = std::shared_ptr<TTowerInfoData>;
  using MapPtr = std::shared_ptr<TTowerWorldMapdata>;

  // "dimension_tower_floor".
  static std::string GetTowerInfoDataKey(int towerKey, int floor, int dimensionKey);
  static InfoPtr Get(int floor, int towerKey, int dimensionKey);
  static MapPtr GetWorldMap(const std::string& suid);
  // The index of the tower's head info, or -1 with the record all zero.
  static int GetHeadInfo(int dimensionKey, int towerKey, TTowerHeadInfoData& out);
  static int GetClearFloor(int towerKey, int dimensionKey);
  static int GetRoofFloor(int towerKey, int dimensionKey);
  static bool IsHeadInfo(int towerKey, int dimensionKey);
  static void SetHeadInfo(int dimensionKey, int towerKey, int clearFloor, int roofFloor);

  // Stores or refreshes a map's layout; a record without capsules keeps
  // the earlier centre.
  static void SetTTowerWorldMapData(const KVNF::Worldmap_Mapdata& mapdata);
  // Stores a floor's info; empty reward and NPC lists keep the earlier ones.
  static void UpdateData(const KVNF::TTowerInfo& srcInfo, int dimensionKey);
  static void UpdateData(const KVNF::TTowerInfo_UnitBase& srcInfo, int dimensionKey);
  // The reward statuses of the cached floors of a tower.
  static void UpdateData(int towerKey,
                         const google::protobuf::RepeatedPtrField<KVNF::TTowerInfo_UnitRewardStatus>& srcInfo);

  static void Clear();
  static void ClearVariables();
  static void ClearHeadInfo();

 private:
  struct Store {
    std::map<std::string, InfoPtr> _dicTTowerInfoData;
    std::map<std::string, MapPtr> _dicTTowerWorldMapData;
    std::vector<TTowerHeadInfoData> _lstTTowerHeadInfo;
  };
  static Store& Data();
  template <class R>
  static TTowerInfoData& Entry(const R& srcInfo, int dimensionKey);
  template <class R>
  static void CopyBase(const R& srcInfo, TTowerInfoData& info);
  static void SetNpcs(const google::protobuf::RepeatedPtrField<KVNF::Map_NPCInfo>& src,
                      std::vector<TTowerNPCInfoData>& into);
};
