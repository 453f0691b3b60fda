/*
 * Keeps one store for the whole process and fills it from server records. A floor update goes
 * through Entry, which finds or makes the record under its key, then through CopyBase and SetNpcs,
 * which write into that same record, so a pointer handed out earlier by Get sees the refresh. Map
 * layouts are refreshed in place in the same way. Head infos are a plain list, and the other head
 * functions rest on the search in GetHeadInfo. Clearing only drops the store's own references: a
 * reader may still hold an old record, but later updates go to a new one.
 */
#include "features/worldmap/data/MirelWorldmapData.h"

#include <fmt/format.h>

#include "net/session/model/DEZExtensions.h"
#include "util/MirelUtil.h"

// The static is built on the first call, so use does not depend on the order in which other
// globals are initialised.
MirelWorldmapData::Store& MirelWorldmapData::Data() {
  static Store store;
  return store;
}

// The arguments come as tower, floor, dimension but the key starts with the dimension: tower 12,
// floor 3, dimension 0 gives "0_12_3". All three are ints, so the compiler won't notice a swap.
std::string MirelWorldmapData::GetTowerInfoDataKey(int towerKey, int floor, int dimensionKey) {
  return fmt::format("{}_{}_{}", dimensionKey, towerKey, floor);
}

// Takes the floor first, unlike GetTowerInfoDataKey. It uses find rather than operator[], so
// asking for an unknown floor adds no null entry to the map.
MirelWorldmapData::InfoPtr MirelWorldmapData::Get(int floor, int towerKey, int dimensionKey) {
  auto& infos = Data()._dicTTowerInfoData;
  auto it = infos.find(GetTowerInfoDataKey(towerKey, floor, dimensionKey));
  return it == infos.end() ? nullptr : it->second;
}

MirelWorldmapData::MapPtr MirelWorldmapData::GetWorldMap(const std::string& suid) {
  auto& maps = Data()._dicTTowerWorldMapData;
  auto it = maps.find(suid);
  return it == maps.end() ? nullptr : it->second;
}

// ---- head info ----

int MirelWorldmapData::GetHeadInfo(int dimensionKey, int towerKey, TTowerHeadInfoData& out) {
  const auto& heads = Data()._lstTTowerHeadInfo;
  for (std::size_t i = 0; i < heads.size(); ++i) {
    if (heads[i].dimesionKey == dimensionKey && heads[i].towerKey == towerKey) {
      out = heads[i];
      return static_cast<int>(i);
    }
  }
  // Resets the record on a miss, so a caller that reuses one variable for several lookups doesn't
  // read the previous tower's floors.
  out = TTowerHeadInfoData{};
  return -1;
}

// The index decides, not the record: a miss leaves clearFloor at 0, which is also a valid value,
// so it has to be turned into -1 here.
int MirelWorldmapData::GetClearFloor(int towerKey, int dimensionKey) {
  TTowerHeadInfoData head;
  return GetHeadInfo(dimensionKey, towerKey, head) < 0 ? -1 : head.clearFloor;
}

int MirelWorldmapData::GetRoofFloor(int towerKey, int dimensionKey) {
  TTowerHeadInfoData head;
  return GetHeadInfo(dimensionKey, towerKey, head) < 0 ? -1 : head.roofFloor;
}

bool MirelWorldmapData::IsHeadInfo(int towerKey, int dimensionKey) {
  TTowerHeadInfoData head;
  return GetHeadInfo(dimensionKey, towerKey, head) >= 0;
}

// Overwrites the entry found or appends a new one, which keeps a single entry for each pair of
// dimension and tower. GetHeadInfo returns the first match, so a second entry would never be read.
void MirelWorldmapData::SetHeadInfo(int dimensionKey, int towerKey, int clearFloor, int roofFloor) {
  TTowerHeadInfoData head;
  const int index = GetHeadInfo(dimensionKey, towerKey, head);
  auto& heads = Data()._lstTTowerHeadInfo;
  if (index < 0) {
    heads.push_back({dimensionKey, towerKey, clearFloor, roofFloor});
    return;
  }
  heads[static_cast<std::size_t>(index)].clearFloor = clearFloor;
  heads[static_cast<std::size_t>(index)].roofFloor = roofFloor;
}

// ---- map layouts ----

void MirelWorldmapData::SetTTowerWorldMapData(const KVNF::Worldmap_Mapdata& mapdata) {
  // operator[] puts a null pointer under a new id. Holding a reference to it lets the next line
  // store the new layout straight into the map.
  MapPtr& entry = Data()._dicTTowerWorldMapData[mapdata.suid()];
  if (!entry) entry = std::make_shared<TTowerWorldMapdata>();
  // The lists are emptied and refilled inside the shared layout, so readers may keep the MapPtr
  // across a refresh but not references or iterators into its vectors.
  entry->worldMapCapsules.clear();
  entry->worldmapPortals.clear();
  // The record's x and y span the ground plane: y becomes the stage's z, the height is 0, and the
  // record's own z isn't read.
  entry->stagePos = engine::Vector3(mapdata.position().x(), 0.0f, mapdata.position().y());
  engine::Vector3 sum;
  for (const KVNF::Worldmap_Mapdata_Capsule& c : mapdata.capsules()) {
    TTowerWorldMapCapsules capsule{c.suid(),
                                   c.cuid(),
                                   c.start(),
                                   c.scene(),
                                   DEZExtensions::MapPositionToVector3(c.pos()),
                                   DEZExtensions::MapPositionToVector3(c.rot()),
                                   DEZExtensions::MapPositionToVector3(c.scale()),
                                   c.degree(),
                                   c.radius()};
    // Adds the stage position to each capsule, so the centre is a mean in stage coordinates:
    // capsules at x 0 and 4 on a stage at x 10 give (10 + 14) / 2 = 12. This must come before the
    // move below.
    sum = sum + capsule.pos + entry->stagePos;
    entry->worldMapCapsules.push_back(std::move(capsule));
  }
  // Without capsules there is nothing to divide by, so the centre is left alone; in a new layout
  // that is its initial value.
  if (!entry->worldMapCapsules.empty()) entry->centerPos = sum / static_cast<float>(entry->worldMapCapsules.size());
  for (const KVNF::Worldmap_Mapdata_Portal& p : mapdata.portals()) {
    entry->worldmapPortals.push_back({DEZExtensions::MapPositionToVector3(p.localpos()), p.from_cuid(), p.from_idx(),
                                      p.dest_cuid(), p.dest_idx(), p.portaltype()});
  }
}

// ---- floor info ----

template <class R>
TTowerInfoData& MirelWorldmapData::Entry(const R& srcInfo, int dimensionKey) {
  // The tower number comes out of the stage id, not from a field of its own: "ttower_2_12_3" is
  // tower 12.
  const int tower = MirelUtil::GetTTowerKeyFromTTowerStr(srcInfo.floor_suid());
  InfoPtr& entry = Data()._dicTTowerInfoData[GetTowerInfoDataKey(tower, srcInfo.floor(), dimensionKey)];
  if (!entry) entry = std::make_shared<TTowerInfoData>();
  return *entry;
}

// One template serves both kinds of floor record, which share these field names. Plain fields are
// overwritten each time, even with empty values; only the reward list is kept when the record
// brings none.
template <class R>
void MirelWorldmapData::CopyBase(const R& srcInfo, TTowerInfoData& info) {
  info.floor = srcInfo.floor();
  info.floor_name = srcInfo.floor_name();
  info.floor_suid = srcInfo.floor_suid();
  info.reward_status = srcInfo.reward_status();
  info.indoor_name = srcInfo.indoor_name();
  info.indoor_suid = srcInfo.indoor_suid();
  info.indoorlink_cuid = srcInfo.indoorlink_cuid();
  info.indoorlink_pos = DEZExtensions::toVector3(srcInfo.indoorpos());
  info.town_cuid = srcInfo.town_cuid();
  info.town_pos = DEZExtensions::toVector3(srcInfo.townpos());
  // Leaves the function early, so any field that must be copied regardless of rewards belongs
  // above this line.
  if (srcInfo.reward_items_size() == 0) return;
  info.reward_items.clear();
  for (const KVNF::InvenItem& src : srcInfo.reward_items()) {
    // Goes through a fresh record holding only id, key and count, so other fields, such as the
    // equipped flag, fall back to their defaults in the copy.
    KVNF::InvenItem bare;
    bare.mutable_item()->set_id(src.item().id());
    bare.mutable_item()->set_key(src.item().key());
    bare.mutable_item()->set_count(src.item().count());
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(bare);
    info.reward_items.push_back(std::move(copy));
  }
}

// Only appends. The callers clear the list first, which lets several units pour their NPCs into
// one list.
void MirelWorldmapData::SetNpcs(const google::protobuf::RepeatedPtrField<KVNF::Map_NPCInfo>& src,
                                std::vector<TTowerNPCInfoData>& into) {
  for (const KVNF::Map_NPCInfo& npc : src) {
    into.push_back({npc.actor_key(), npc.guid(), npc.cuid(), DEZExtensions::toVector3(npc.cpos()),
                    DEZExtensions::toVector3(npc.local_pos())});
  }
}

void MirelWorldmapData::UpdateData(const KVNF::TTowerInfo& srcInfo, int dimensionKey) {
  TTowerInfoData& info = Entry(srcInfo, dimensionKey);
  CopyBase(srcInfo, info);
  // A list the answer leaves empty keeps the NPCs known before.
  const auto units = [](const google::protobuf::RepeatedPtrField<KVNF::Map_UnitInfo>& list,
                        std::vector<TTowerNPCInfoData>& into) {
    if (list.empty()) return;
    into.clear();
    // The list was cleared once before this loop, so the NPCs of all units add up. Units that
    // carry no NPCs therefore leave it empty, unlike an empty unit list.
    for (const KVNF::Map_UnitInfo& unit : list) SetNpcs(unit.npc_list(), into);
  };
  units(srcInfo.field_unit_list(), info.field_NpcInfo);
  units(srcInfo.tower_unit_list(), info.tower_NpcInfo);
}

// The same update for a record that lists its NPCs directly, without units in between.
void MirelWorldmapData::UpdateData(const KVNF::TTowerInfo_UnitBase& srcInfo, int dimensionKey) {
  TTowerInfoData& info = Entry(srcInfo, dimensionKey);
  CopyBase(srcInfo, info);
  const auto npcs = [](const google::protobuf::RepeatedPtrField<KVNF::Map_NPCInfo>& list,
                       std::vector<TTowerNPCInfoData>& into) {
    if (list.empty()) return;
    into.clear();
    SetNpcs(list, into);
  };
  npcs(srcInfo.field_npc_list(), info.field_NpcInfo);
  npcs(srcInfo.tower_npc_list(), info.tower_NpcInfo);
}

void MirelWorldmapData::UpdateData(
    int towerKey, const google::protobuf::RepeatedPtrField<KVNF::TTowerInfo_UnitRewardStatus>& srcInfo) {
  for (const KVNF::TTowerInfo_UnitRewardStatus& status : srcInfo) {
    // Looks in dimension 0 only, and through Get, so a status for a floor that isn't stored
    // creates no half-filled record.
    if (InfoPtr info = Get(status.floor(), towerKey, 0)) info->reward_status = status.reward_status();
  }
}

// ---- clearing ----

void MirelWorldmapData::Clear() {
  Data()._dicTTowerInfoData.clear();
  Data()._dicTTowerWorldMapData.clear();
  Data()._lstTTowerHeadInfo.clear();
}

// Unlike Clear, this keeps the map layouts and drops only the floor and head infos.
void MirelWorldmapData::ClearVariables() {
  Data()._dicTTowerInfoData.clear();
  Data()._lstTTowerHeadInfo.clear();
}

void MirelWorldmapData::ClearHeadInfo() { Data()._lstTTowerHeadInfo.clear(); }
