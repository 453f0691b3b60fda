/*
 * Keeps the table of capsule and stage records received from the field server and turns capsule
 * records into live scene objects. A map-data message adds or updates records; one long-running
 * routine scans the table, loads the reserved records one after another (template, portals,
 * navigation mesh) and then drops those no longer wanted. The table can change at each co_await,
 * so a load works on a copy of its record and writes it back by id. Callers of GoToCapsule wait in
 * a queue that the end of a load answers.
 */
#include "world/capsule/MirelCapsuleManager.h"

#include "util/StringHelpers.h"
#include "world/render/TemplateLightmapData.h"

#include <algorithm>
#include <cctype>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "core/UILoadingScreen.h"
#include "data/rows/GameStageData.h"
#include "data/store/LegacyStringHash.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/model/DataObserver.h"
#include "services/ActorsFace.h"
#include "services/FaceSlot.h"
#include "services/PrivateLandFace.h"
#include "services/SettingsFace.h"
#include "services/UIFrameworkFace.h"
#include "util/MirelLocation.h"
#include "world/capsule/AsyncLoadNavMeshRequest.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/capsule/MirelCapsuleMaterials.h"
#include "world/nav/MirelNavMesh.h"
#include "world/nav/PathGuider.h"

namespace {

constexpr const char* kMirelCapsuleManagerTag = "MirelCapsuleManager";
using LoadState = CapsuleData::CapsuleLoadState;

engine::Vector3 Vec3(const KVNF::Client_MapData_Pos& p) { return {p.x(), p.y(), p.z()}; }

// Capsules of these two kinds skip the navigation-mesh and private-land passes of LoadCapsuleAt.
bool IsDecoration(CapsuleType type) { return type == CapsuleType::NORMALDECO || type == CapsuleType::STATICDECO; }

PortalData PortalOf(const KVNF::Client_MapData_Portal& p) {
  PortalData d;
  d.localPos = Vec3(p.localpos());
  d.from_cuid = p.from_cuid();
  d.from_idx = p.from_idx();
  d.dest_cuid = p.dest_cuid();
  d.dest_idx = p.dest_idx();
  d.portalType = p.portaltype();
  d.portalTemplate = p.portaltemplate();
  d.portalForm = p.portalform();
  // The flag may stand anywhere in the list: {3, 1} sets it, {3} or an empty list doesn't.
  d.bBossRoomDir = std::find(p.portalflag().begin(), p.portalflag().end(), 1) != p.portalflag().end();
  return d;
}

std::vector<PortalData> PortalsOf(const KVNF::Client_MapData& map) {
  std::vector<PortalData> out;
  for (const KVNF::Client_MapData_Portal& p : map.portal()) out.push_back(PortalOf(p));
  return out;
}

MapDataAttention AttentionOf(const KVNF::Client_MapData_Attention& a) {
  MapDataAttention d;
  d.uid = a.uid();
  d.cuid = a.cuid();
  d.tagid = a.tagid();
  d.detectRange = a.detectrange();
  d.a_type = a.a_type();
  d.reserv_str = a.reserv_str();
  d.reserv_int = a.reserv_int();
  d.pos = Vec3(a.pos());
  d.rot = a.rot();
  d.cam_pos = Vec3(a.cam_pos());
  d.cam_rot = Vec3(a.cam_rot());
  d.cam_fov = a.cam_fov();
  return d;
}

StageData StageOf(const KVNF::Client_StageData& s) {
  StageData d;
  d.suid = s.suid();
  d.couid = s.continentkey();
  d.position = engine::Vector2(s.position().x(), s.position().y());
  d.name = s.stagenameid();
  d.tagId = s.tagid();
  d.stype = static_cast<StageType>(s.stagetype());
  d.mainBGM = s.mainbgm();
  d.battleBGM = s.battlebgm();
  d.mainSE = s.mainse();
  d.alwaysProjectionLight = s.alwaysprojectionlight();
  d.floor = s.floor();
  d.summonNum = s.summonnum();
  d.centerPosition = Vec3(s.centerposition());
  return d;
}

// A stage's position is two-dimensional, and its y is added to the world z. Position (10, 2, 5) on
// a stage at (100, 200) gives (110, 2, 205); the height stays.
engine::Vector3 WorldOf(const engine::Vector3& pos, const StageData& stage) {
  return pos + engine::Vector3(stage.position.x, 0, stage.position.y);
}

}  // namespace

// Named, not anonymous: the loading routines keep these in their frames.
namespace capsule_loading {

// The instance of an asynchronous template request, shared between the
// request's callback and the routine that waits for it. An instance that
// arrives after its routine has gone is released.
struct PendingInstance {
  bool done = false;
  bool abandoned = false;
  engine::Ref<engine::SceneObject> instance;
};

// Lives in the loading routine's frame, so it also marks the state when the routine is destroyed
// in the middle of its wait. After a normal wait the callback has already run and the mark changes
// nothing.
struct PendingGuard {
  std::shared_ptr<PendingInstance> state;
  ~PendingGuard() { state->abandoned = true; }
};

// Needs no abandoned mark: the callback copies the bytes into it, and an answer that comes too
// late vanishes with the last shared pointer.
struct PendingAsset {
  bool done = false;
  std::string bytes;
  bool found = false;
};

// Clears the running flag when the loading routine ends, however it ends.
struct RunningGuard {
  ~RunningGuard() { MirelCapsuleManager::isRunningUpdateCapsule = false; }
};

}  // namespace capsule_loading

namespace {
using capsule_loading::PendingAsset;
using capsule_loading::PendingGuard;
using capsule_loading::PendingInstance;
using capsule_loading::RunningGuard;
}  // namespace

MirelCapsuleManager::MirelCapsuleManager() {
  lstCapsuleTable.reserve(32);
  lstStageTable.reserve(32);
  lstMustHasCapsules.reserve(32);
  lstLoadedNavMesh.reserve(32);
}

MirelCapsuleManager::~MirelCapsuleManager() = default;

const MirelNetworkMethodTable<MirelCapsuleManager>& MirelCapsuleManager::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelCapsuleManager> table = {
      MIREL_NETWORK_METHOD(MirelCapsuleManager, On_sc_mapdata_list_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// ---------------------------------------------------------------- lifecycle

void MirelCapsuleManager::Awake() {
  MirelNetwork::AssignMethod(this);
  TemplateLightmapData::ClearLightmaps();
  TemplateLightmapData::InitLightmaps();
  // Fills the pool of reading buffers once. _LoadNavMeshFile takes one for each file and gives it
  // back when the load is over.
  if (NavMeshQueue.empty()) {
    NavMeshQueue.emplace_back(kNavMeshBufferSize);
    NavMeshQueue.emplace_back(kNavMeshBufferSize);
  }
}

void MirelCapsuleManager::Start() {
  if (!applicationIsQuitting && !MirelHelper::isApplicationQuit) StartUpdateRoutine();
}

void MirelCapsuleManager::OnApplicationQuit() {
  applicationIsQuitting = true;
  StopAllRoutines();
}

void MirelCapsuleManager::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  // On a restart or closing only the routines are stopped here; the instances, the tables and the
  // buffers are left as they are.
  if (MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) {
    StopAllRoutines();
  } else {
    MirelAddressables::OnDestroySceneObject(sceneObject());
    UnloadAll();
    NavMeshQueue.clear();
  }
  TemplateLightmapData::ClearLightmaps();
  Singleton<MirelCapsuleManager>::OnDestroy();
}

void MirelCapsuleManager::StartUpdateRoutine() {
  updateRoutine = StartRoutine([this]() { return UpdateCapsuleByTable(); });
}

// ---------------------------------------------------------- the map data

void MirelCapsuleManager::On_sc_mapdata_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_mapdata_list_res& msg) {
  UIFrameworkFace::Get().StopIndicator();
  // If the update routine has ended, no record would ever be loaded, so a message starts it again
  // while the object is active.
  if (!updateRoutine.IsRunning() && sceneObject()->activeInHierarchy()) StartUpdateRoutine();
  // Stages go in before capsules, because AddCapsuleRecord drops a new capsule whose stage isn't
  // listed. A stage already known keeps its first record.
  for (const KVNF::Client_StageData& s : msg.stage()) {
    const bool known = std::any_of(lstStageTable.begin(), lstStageTable.end(),
                                   [&](const StageData& d) { return d.suid == s.suid(); });
    if (!known) lstStageTable.push_back(StageOf(s));
  }
  for (const KVNF::Client_MapData& map : msg.data()) AddCapsuleRecord(map, msg.context());
  Core::DataObserver::DataObserver::UpdateSources({PrivateLandFace::Get().SetPrivateLandCapsules(&msg.housing(), true)});
  // currCapsuleData and currStageData are copies, so they are taken again after the table has
  // changed.
  SetupCurrentCapsuleAndStage(MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID());
  // A context of 2 moved the capsules, their portals and the actors in them.
  if (msg.context() == 2) ActorsFace::Get().UpdateChangeCapsulePosition();
}

// A known capsule takes one of two ways. With context 0 it is kept if its template is the same and
// replaced if not; with another context it is moved in place. An unknown capsule gets a new record
// at the end of the table.
void MirelCapsuleManager::AddCapsuleRecord(const KVNF::Client_MapData& map, std::int64_t context) {
  const KVNF::Client_MapData_Capsule& c = map.capsule();
  const int i = IndexOfCapsule(c.cuid());
  if (i >= 0) {
    // A copy: it outlives the erasing of its table entry below, and its changes count only after
    // ApplyCapsuleTable.
    CapsuleData record = lstCapsuleTable[static_cast<std::size_t>(i)];
    if (context == 0) {
      if (record.name == c.scene()) {
        record.isReserveUnload = false;
        ApplyCapsuleTable(record);
        return;
      }
      // The same id now names another template: the old object and record go, and the code below
      // builds a record as for a new capsule.
      RemoveImmediateCapsule(record.cuid);
    } else {
      record.isReserveUnload = false;
      record.pos = Vec3(c.pos());
      record.worldPos = WorldOf(record.pos, FindStageData(record.suid));
      // Context 1 changes the position alone; the other contexts that get here also replace the
      // portals, in the record and in the live capsule.
      if (context != 1) {
        record.portals = PortalsOf(map);
        if (MirelCapsule* capsule = record.mirelCapsule.Get()) capsule->RefreshPortal(record.portals);
      }
      if (MirelCapsuleIdentifier* ident = record.capsuleIdent.Get()) {
        ident->transform()->SetPosition(record.worldPos);
        if (MirelNavMesh* nav = ident->sceneObject()->GetComponent<MirelNavMesh>()) {
          // The mesh component is given the capsule's position separately from the transform, so
          // moving the transform alone would leave it with the old one.
          nav->SetCapsuleDistance(ident->transform()->position());
        }
      }
      ApplyCapsuleTable(record);
      return;
    }
  }
  const StageData stage = FindStageData(c.suid());
  // Without its stage a capsule has no world position, so the record is skipped.
  if (!stage.IS_VALID()) return;
  CapsuleData d;
  d.suid = c.suid();
  d.cuid = c.cuid();
  // FindCapsuleDataFromTable compares this hash before the id; a record stored without it would
  // not be found there.
  d.cuid_hash = LegacyStringHash::Get(d.cuid);
  d.title = c.title();
  d.tagId = c.tagid();
  d.capsuleType = static_cast<CapsuleType>(c.capsuletype());
  d.capsuleExType = static_cast<CapsuleExType>(c.capsuleextype());
  d.capsuleEffect = static_cast<CapsuleEffect>(c.capsuleeffect());
  d.name = c.scene();
  d.pos = Vec3(c.pos());
  if (c.has_rot()) d.rot = engine::Quaternion(c.rot().x(), c.rot().y(), c.rot().z(), c.rot().w());
  d.degree = c.degree();
  d.radius = c.radius();
  d.pkType = static_cast<PKType>(c.pktype());
  d.mainBGM = c.mainbgm();
  d.mainSE = c.mainse();
  d.cameraPreset = c.camerapreset();
  d.minimap_ui = c.minimap_ui();
  d.capsuleDistanceMode = c.capsuledistancemode();
  d.maxUserPrivateStore = c.maxuserprivatestore();
  d.changeChannelPrivateShop = c.changechannelprivatestore();
  d.changeDimensionChannel = c.changedimensionchannel();
  for (const KVNF::Client_MapData_CutScene& cut : c.cutscene()) {
    // Letter case doesn't matter, and of several matching cut scenes the last one wins.
    if (StringHelpers::Lower(cut.triggertype()) == "onnextfloor") d.arriveFloorCutsceneName = cut.eventname();
  }
  // For example "Field01@90". _LoadNavMeshPass builds the same form for the mesh, and
  // UnloadNavMesh compares the two, so both must change together.
  d.capsuleNameWithDegree = d.name + "@" + std::to_string(d.degree);
  d.worldPos = WorldOf(d.pos, stage);
  d.portals = PortalsOf(map);
  for (const KVNF::Client_MapData_Attention& a : map.attention()) d.attentions.push_back(AttentionOf(a));
  lstCapsuleTable.push_back(std::move(d));
}

// Only sends the request and returns; records enter the table later, through
// On_sc_mapdata_list_res.
void MirelCapsuleManager::SendMapDataList(const std::vector<std::string>& capsules, std::int64_t context) {
  KVNF::cs_mapdata_list_req req;
  req.set_context(context);
  for (const std::string& id : capsules) req.add_cuid_list(id);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// ---------------------------------------------------------------- lookups

int MirelCapsuleManager::IndexOfCapsule(const std::string& cuid) const {
  // The index found is good only until the table next changes, since an erase shifts the later
  // entries down. Look it up again after a wait.
  for (std::size_t i = 0; i < lstCapsuleTable.size(); ++i) {
    if (lstCapsuleTable[i].cuid == cuid) return static_cast<int>(i);
  }
  return -1;
}

// Overwrites the whole record. An id no longer in the table is ignored, so a load that ends late
// can't bring a removed record back.
void MirelCapsuleManager::ApplyCapsuleTable(const CapsuleData& data) {
  const int i = IndexOfCapsule(data.cuid);
  if (i >= 0) lstCapsuleTable[static_cast<std::size_t>(i)] = data;
}

std::vector<std::string> MirelCapsuleManager::GetRequestCapsules(const std::vector<std::string>& currents) const {
  std::vector<std::string> out;
  for (const std::string& id : currents) {
    if (IndexOfCapsule(id) < 0) out.push_back(id);
  }
  return out;
}

bool MirelCapsuleManager::IsLoadedMustHasCapsules() const {
  // An empty list means that nothing has been asked for yet, which doesn't count as loaded.
  if (lstMustHasCapsules.empty()) return false;
  for (const std::string& id : lstMustHasCapsules) {
    // Ids the table doesn't list are passed over: with A loaded and B unlisted the answer is true;
    // with B listed but still loading it is false.
    if (IndexOfCapsule(id) >= 0 && !IsLoadedCapsule(id)) return false;
  }
  return true;
}

// Wants the live object as well as the state, so a record whose object is gone doesn't count even
// if it still says LOADED.
bool MirelCapsuleManager::IsLoadedCapsule(const std::string& cuid) const {
  CapsuleData data;
  return FindCapsuleDataFromTable(cuid, data) && data.capsuleIdent && data.loadState == LoadState::LOADED;
}

// -1 for an unlisted id, 1 for LOADED and 0 for the other states. Unlike IsLoadedCapsule it
// doesn't look at the object.
int MirelCapsuleManager::IsLoadedCapsuleState(const std::string& cuid) const {
  const int i = IndexOfCapsule(cuid);
  if (i < 0) return -1;
  return lstCapsuleTable[static_cast<std::size_t>(i)].loadState == LoadState::LOADED ? 1 : 0;
}

bool MirelCapsuleManager::FindCapsuleDataFromTable(const std::string& cuid, CapsuleData& data) const {
  const std::int32_t hash = LegacyStringHash::Get(cuid);
  for (const CapsuleData& d : lstCapsuleTable) {
    // The hash finds candidates fast; the id decides, so two ids that
    // share a hash never stand for each other.
    if (d.cuid_hash == hash && d.cuid == cuid) {
      data = d;
      return true;
    }
  }
  // A miss resets the caller's record, so nothing from an earlier lookup remains in it.
  data.Init();
  return false;
}

// Gives a copy; a miss or an empty id gives a default record, which callers recognise by its empty
// cuid.
CapsuleData MirelCapsuleManager::FindCapsuleDataByCUID(const std::string& cuid) const {
  const int i = cuid.empty() ? -1 : IndexOfCapsule(cuid);
  return i < 0 ? CapsuleData{} : lstCapsuleTable[static_cast<std::size_t>(i)];
}

StageData MirelCapsuleManager::FindStageData(const std::string& suid) const {
  for (const StageData& s : lstStageTable) {
    if (s.suid == suid) return s;
  }
  return {};
}

// The load state isn't tested. A record has its identifier as soon as the template is in place, so
// a capsule still waiting for its navigation mesh is found too.
MirelCapsule* MirelCapsuleManager::FindLoadedCapsule(const std::string& cuid) const {
  CapsuleData data;
  if (!FindCapsuleDataFromTable(cuid, data)) return nullptr;
  MirelCapsuleIdentifier* ident = data.capsuleIdent.Get();
  if (ident == nullptr) return nullptr;
  if (MirelCapsule* capsule = data.mirelCapsule.Get()) return capsule;
  return ident->sceneObject()->GetComponent<MirelCapsule>();
}

PortalData MirelCapsuleManager::FindPortal(const std::string& cuid, int idx) const {
  CapsuleData data;
  if (!FindCapsuleDataFromTable(cuid, data)) return {};
  for (const PortalData& p : data.portals) {
    // The index is the portal's own number, not its place in the list.
    if (p.from_idx == idx) return p;
  }
  return {};
}

MirelCapsule* MirelCapsuleManager::FindInCapsule(const engine::Vector3& position) const {
  std::vector<const CapsuleData*> loaded;
  for (const CapsuleData& d : lstCapsuleTable) {
    if (d.loadState == LoadState::LOADED) loaded.push_back(&d);
  }
  auto capsuleOf = [](const CapsuleData& d) -> MirelCapsule* {
    if (MirelCapsule* c = d.mirelCapsule.Get()) return c;
    const MirelCapsuleIdentifier* ident = d.capsuleIdent.Get();
    return ident ? ident->sceneObject()->GetComponent<MirelCapsule>() : nullptr;
  };
  if (loaded.empty()) return nullptr;
  // A single loaded capsule is the answer wherever the position lies, even outside its bounds.
  // With several, the first in table order that contains the position wins.
  if (loaded.size() == 1) return capsuleOf(*loaded.front());
  for (const CapsuleData* d : loaded) {
    MirelCapsule* capsule = capsuleOf(*d);
    if (capsule != nullptr && capsule->CheckInCapsule(position, true)) return capsule;
  }
  return nullptr;
}

// The name is read from the live object, so it is empty until the template has been instantiated.
std::string MirelCapsuleManager::GetCapsuleNameByCuid(const std::string& cuid) const {
  CapsuleData data;
  if (!FindCapsuleDataFromTable(cuid, data)) return "";
  const MirelCapsuleIdentifier* ident = data.capsuleIdent.Get();
  return ident ? ident->sceneName : "";
}

MapDataAttention MirelCapsuleManager::GetAttentionData(const std::string& cuid, const std::string& findUid) const {
  if (const std::vector<MapDataAttention>* all = GetAttentionData(cuid)) {
    for (const MapDataAttention& a : *all) {
      if (a.uid == findUid) return a;
    }
  }
  return {};
}

// The pointer leads into the table: use it before anything adds or removes a record, and don't
// hold it across a wait.
const std::vector<MapDataAttention>* MirelCapsuleManager::GetAttentionData(const std::string& cuid) const {
  const int i = IndexOfCapsule(cuid);
  return i < 0 ? nullptr : &lstCapsuleTable[static_cast<std::size_t>(i)].attentions;
}

bool MirelCapsuleManager::GetAttentionData(const std::string& cuid, int attentionType,
                                           const engine::Vector3& controlActorPosition,
                                           MapDataAttention& result) const {
  result = MapDataAttention{};
  CapsuleData data;
  if (!FindCapsuleDataFromTable(cuid, data)) return false;
  float best = 99999.0f;
  for (const MapDataAttention& a : data.attentions) {
    if (a.a_type != attentionType) continue;
    // Attention points are stored in server coordinates, so they are converted before being
    // measured against the actor's position.
    const MirelLocation at = MirelLocation::Get(a.pos, MirelLocation::CoordType::Server, "");
    const float d = engine::Vector3::Distance(at.clientCoord, controlActorPosition);
    // The nearest point wins among those whose own range reaches the actor. With one point 8 away
    // of range 10 and another 5 away of range 4, the first is taken, as the nearer one is out of
    // its range. A distance equal to the range is outside.
    if (d < best && d < a.detectRange) {
      result = a;
      best = d;
    }
  }
  return !(result == MapDataAttention{});
}

// The capsule's position is added and the height then replaced by that of the mesh: (3, 0, 4) in a
// capsule at (100, 0, 200) becomes x 103 and z 204, with y from the mesh. Without a live capsule
// the result is a default vector, not the input.
engine::Vector3 MirelCapsuleManager::ServerToClientCoord(const engine::Vector3& src, const std::string& capsule_id) const {
  MirelCapsule* capsule = FindLoadedCapsule(capsule_id);
  if (capsule == nullptr) return {};
  engine::Vector3 world = src + capsule->Position();
  if (MirelNavMesh* nav = capsule->NavMesh()) world.y = nav->GetPolyHeight(world);
  return world;
}

// Only subtracts the capsule's position. The height taken from the mesh isn't undone, so a round
// trip keeps x and z but may change y. Without a live capsule the input comes back unchanged.
engine::Vector3 MirelCapsuleManager::ClientToServerCoord(const engine::Vector3& src, const std::string& capsule_id) const {
  MirelCapsule* capsule = FindLoadedCapsule(capsule_id);
  return capsule ? src - capsule->Position() : src;
}

void MirelCapsuleManager::SetupCurrentCapsuleAndStage(const std::string& cuid) {
  currCapsuleData = FindCapsuleDataByCUID(cuid);
  // An unlisted capsule empties currCapsuleData but leaves the previous stage current.
  if (!currCapsuleData.cuid.empty()) currStageData = FindStageData(currCapsuleData.suid);
}

bool MirelCapsuleManager::CheckOverSummonStage() const {
  const GameStageData::Ptr row = GameStageData::GetDataByStageKey(NullableString(currStageData.suid));
  return row && row->summonNum > 1;
}

// The housing mark sits on the live object, so a record without one is never reported.
std::vector<std::string> MirelCapsuleManager::GetHousingCapsuleCUIDs() const {
  std::vector<std::string> out;
  for (const CapsuleData& d : lstCapsuleTable) {
    const MirelCapsuleIdentifier* ident = d.capsuleIdent.Get();
    if (ident == nullptr || !ident->isHousingCapsule) continue;
    if (std::find(out.begin(), out.end(), ident->uid) == out.end()) out.push_back(ident->uid);
  }
  return out;
}

// Releases the object and then erases the record, in which the reference to the object is kept.
// Later entries move down by one, so indices held by callers go stale.
void MirelCapsuleManager::RemoveImmediateCapsule(const std::string& cuid) {
  const int i = IndexOfCapsule(cuid);
  if (i < 0) return;
  const CapsuleData& d = lstCapsuleTable[static_cast<std::size_t>(i)];
  if (MirelCapsuleIdentifier* ident = d.capsuleIdent.Get()) MirelAddressables::ReleaseInstance(ident->sceneObject());
  lstCapsuleTable.erase(lstCapsuleTable.begin() + i);
}

void MirelCapsuleManager::RemoveAllHousingCapsule() {
  // The ids are collected as copies first; removing while walking the table would skip entries.
  for (const std::string& id : GetHousingCapsuleCUIDs()) RemoveImmediateCapsule(id);
}

// ----------------------------------------------------------------- loading

void MirelCapsuleManager::GoToCapsule(const std::string& cuid, const std::string& param, LoadResultCallback onResult) {
  CapsuleData data;
  const bool listed = FindCapsuleDataFromTable(cuid, data);
  // In these states the callback runs at once, before GoToCapsule returns, and nothing is queued.
  if (listed && (data.loadState == LoadState::WAIT_NAVMESH_LOAD || data.loadState == LoadState::LOADED ||
                 data.loadState == LoadState::RESERVE_RELOAD)) {
    CapsuleLoadResult result;
    result.bSuccessed = true;
    if (const MirelCapsuleIdentifier* ident = data.capsuleIdent.Get()) result.capsuleObject = ident->sceneObject();
    if (onResult) onResult(result, param);
    return;
  }
  // Only an unlisted capsule is asked for from the server. A listed one already has its record,
  // and its caller just joins the queue.
  if (!listed) SendMapDataList({cuid}, 0);
  lstWaitLoadingCapsule.push_back(WaitLoadingCapsule{cuid, param, std::move(onResult)});
}

void MirelCapsuleManager::_CheckWaitLoadingQueue(const CapsuleData& data, bool success) {
  CapsuleLoadResult result;
  result.bSuccessed = success;
  result.uid = data.cuid;
  if (const MirelCapsuleIdentifier* ident = data.capsuleIdent.Get()) result.capsuleObject = ident->sceneObject();
  for (auto it = lstWaitLoadingCapsule.begin(); it != lstWaitLoadingCapsule.end();) {
    if (it->cuid != data.cuid) {
      ++it;
      continue;
    }
    // Taken out of the queue before it is called, because the callback may itself call GoToCapsule
    // and change the list.
    WaitLoadingCapsule waiter = std::move(*it);
    it = lstWaitLoadingCapsule.erase(it);
    if (waiter.onResult) waiter.onResult(result, waiter.param);
    // A load answers its first caller; a failed load, whose record is
    // dropped, answers every caller of the capsule.
    if (success) return;
    // The callback may have made the iterator stale, so the search starts over. With waiters A, B,
    // A a failed load of A answers both of its callers and leaves B; a successful one answers the
    // first A and stops.
    it = lstWaitLoadingCapsule.begin();
  }
}

engine::Routine MirelCapsuleManager::UpdateCapsuleByTable() {
  // Leaves before the guard exists, so a second routine that ends here doesn't clear the flag of
  // the one running.
  if (isRunningUpdateCapsule) co_return;
  isRunningUpdateCapsule = true;
  RunningGuard running;
  // Nothing loads until the scene holds this object, which becomes the parent of the capsules; the
  // search is repeated once a frame.
  while (!rootCapsule) {
    rootCapsule = engine::SceneObject::Find("RootCapsule");
    co_await engine::NextFrame();
  }
  while (bActiveRoutine) {
    // Goes by index and reads the size anew each time, since records may be added or removed while
    // a load is awaited. Loads therefore run one after another, never side by side.
    for (std::size_t i = 0; i < lstCapsuleTable.size(); ++i) {
      if (lstCapsuleTable[i].loadState != LoadState::RESERVE_LOAD) continue;
      co_await LoadCapsuleAt(i);
    }
    co_await engine::NextFrame();
    // Runs between loads: this routine never unloads while it is itself in the middle of loading a
    // record.
    UpdateUnloadCapsule();
  }
}

engine::Routine MirelCapsuleManager::LoadCapsuleAt(std::size_t index) {
  CapsuleData copy = lstCapsuleTable[index];
  copy.isReserveUnload = false;
  // Written back before the first wait, so the table shows the load as begun and the scan won't
  // pick the record again.
  copy.loadState = LoadState::LOADING;
  ApplyCapsuleTable(copy);
  const std::string address = "Capsules/" + copy.name + "/" + copy.name + ".template";
  engine::SceneObject* instance = nullptr;
  // Behind the loading screen the template is instantiated in one blocking call; during play the
  // routine waits over several frames instead.
  if (UILoadingScreen::IsEnabled()) {
    instance = MirelAddressables::Instantiate(address);
  } else {
    PendingGuard pending{std::make_shared<PendingInstance>()};
    MirelAddressables::InstantiateAsync(sceneObject()->GetInstanceID(), address, true,
                                        [state = pending.state](engine::SceneObject* go) {
                                          if (state->abandoned) {
                                            if (go != nullptr) MirelAddressables::ReleaseInstance(go);
                                            return;
                                          }
                                          state->instance = go;
                                          state->done = true;
                                        });
    // The raw pointer stays good because the guard in this routine's frame holds the state until
    // the wait is over.
    PendingInstance* state = pending.state.get();
    const std::function<bool()> waitOver = [state] { return state->done; };
    co_await engine::Until(waitOver);
    instance = state->instance.Get();
  }
  // The record may have left the table while its template loaded.
  if (instance != nullptr && IndexOfCapsule(copy.cuid) < 0) {
    MirelAddressables::ReleaseInstance(instance);
    co_return;
  }
  if (instance != nullptr) _FillCapsuleData(instance, copy);
  // _FillCapsuleData leaves capsuleIdent unset when the template has no identifier, which is how
  // an object that is no capsule shows up here.
  if (instance == nullptr || !copy.capsuleIdent) {
    // A template that does not load, or that is no capsule, fails the load:
    // the record goes at the end of this pass and its callers hear of it.
    if (instance != nullptr) MirelAddressables::ReleaseInstance(instance);
    engine::Log::Error(kMirelCapsuleManagerTag, "FAILED LOAD CAPSULE : {}", address);
    copy.capsuleIdent = nullptr;
    copy.mirelCapsule = nullptr;
    // The state stays LOADING, so the scan doesn't try the record again, and UpdateUnloadCapsule
    // erases it without releasing an object a second time.
    copy.isReserveUnload = true;
    ApplyCapsuleTable(copy);
    _CheckWaitLoadingQueue(copy, false);
    co_return;
  }
  _LoadPortalPass(copy);
  // A decoration is complete once its portals are added, so it is switched on and reported in the
  // same step.
  if (IsDecoration(copy.capsuleType)) {
    copy.loadState = LoadState::LOADED;
    copy.capsuleIdent->sceneObject()->SetActive(true);
    ApplyCapsuleTable(copy);
    _CheckWaitLoadingQueue(copy, true);
    co_return;
  }
  // Puts the identifier in the table before the long wait for the mesh, so that lookups find the
  // object and a removal in the meantime can release it.
  ApplyCapsuleTable(copy);
  // The pass has its own copy and writes LOADED to the table from it. The copy here still says
  // LOADING, so it must not be applied after this line.
  co_await _LoadNavMeshPass(copy);
  // The private-land pass: a capsule the private land lists is a housing
  // capsule and gets its capsule view.
  if (MirelCapsuleIdentifier* ident = copy.capsuleIdent.Get();
      ident != nullptr && IndexOfCapsule(copy.cuid) >= 0 && FaceSlot<PrivateLandFace>::IsProvided() &&
      PrivateLandFace::Get().AddHousingCapsuleView(*ident->sceneObject(), copy.cuid)) {
    ident->isHousingCapsule = true;
  }
  co_await engine::NextFrame();
}

void MirelCapsuleManager::_FillCapsuleData(engine::SceneObject* go, CapsuleData& data) {
  // The instance wakes only once it is loaded.
  go->SetActive(false);
  go->SetName(data.name + "@" + data.cuid);
  go->transform()->SetPositionAndRotation(data.worldPos, data.rot);
  if (engine::SceneObject* root = rootCapsule.Get()) go->transform()->SetParent(root->transform(), true);
  MirelCapsuleIdentifier* ident = go->GetComponent<MirelCapsuleIdentifier>();
  // The caller's record stays without an identifier, which LoadCapsuleAt treats as a failed load.
  if (ident == nullptr) return;
  ident->suid = data.suid;
  ident->uid = data.cuid;
  ident->title = data.title;
  ident->tagId = data.tagId;
  ident->capsuleType = data.capsuleType;
  ident->capsuleExType = data.capsuleExType;
  ident->capsuleDamageMeter = data.capsuleDamageMeter;
  ident->capsuleEffect = data.capsuleEffect;
  ident->sceneName = data.name;
  ident->capsuleDistanceMode = data.capsuleDistanceMode;
  ident->degree = data.degree;
  ident->pkType = data.pkType;
  ident->cameraPreset = data.cameraPreset;
  ident->mainBGM = data.mainBGM;
  ident->mainSE = data.mainSE;
  ident->arriveFloorCutsceneName = data.arriveFloorCutsceneName;
  ident->minimap_ui = data.minimap_ui;
  data.capsuleIdent = ident;
  // Done while the object is still inactive, so it wakes with the shaders of the current graphics
  // level.
  _SetMaterialShaderByGraphicLevel(*ident);
  data.mirelCapsule = go->GetComponent<MirelCapsule>();
}

// Fills a fresh instance; later changes come through RefreshPortal in AddCapsuleRecord. Without a
// MirelCapsule component the portals are skipped and the load goes on.
void MirelCapsuleManager::_LoadPortalPass(const CapsuleData& data) {
  MirelCapsuleIdentifier* ident = data.capsuleIdent.Get();
  MirelCapsule* capsule = ident ? ident->sceneObject()->GetComponent<MirelCapsule>() : nullptr;
  if (capsule == nullptr) return;
  for (const PortalData& p : data.portals) {
    capsule->AddPortal(p.localPos, p.from_cuid, p.from_idx, p.dest_cuid, p.dest_idx, p.portalType, p.portalTemplate,
                       p.portalForm);
  }
}

// Takes the record by value, so that it lives in the routine's frame across the waits whatever
// happens to the table.
engine::Routine MirelCapsuleManager::_LoadNavMeshPass(CapsuleData data) {
  MirelCapsuleIdentifier* ident = data.capsuleIdent.Get();
  if (ident == nullptr) co_return;
  engine::SceneObject* object = ident->sceneObject();
  MirelNavMesh* nav = object->GetComponent<MirelNavMesh>();
  if (nav == nullptr) nav = object->AddComponent<MirelNavMesh>();
  const std::string fullName = data.name + "@" + std::to_string(data.degree);
  nav->SetCurrentCapsuleName(data.name);
  nav->SetCurrentCapsuleFullName(fullName);
  nav->SetCapsuleDistance(object->transform()->position());
  // Meshes are shared by full name: a second capsule of the same template and degree finds the
  // mesh loaded and reads no file.
  if (!PathGuider::CheckLoadedNavMesh(fullName)) co_await _LoadNavMeshFile(fullName);
  if (PathGuider::CheckLoadedNavMesh(fullName)) {
    // Each name is listed once however many capsules share the mesh; UnloadNavMesh walks this
    // list.
    if (std::find(lstLoadedNavMesh.begin(), lstLoadedNavMesh.end(), fullName) == lstLoadedNavMesh.end()) {
      lstLoadedNavMesh.push_back(fullName);
    }
  } else {
    // A missing mesh doesn't fail the capsule: it is logged, and the capsule still becomes LOADED.
    engine::Log::Error(kMirelCapsuleManagerTag, "FAILED LOAD NAVMESH: {}", fullName);
  }
  // The capsule may have been released while its mesh loaded.
  ident = data.capsuleIdent.Get();
  if (ident == nullptr || IndexOfCapsule(data.cuid) < 0) co_return;
  MirelCapsule* capsule = data.mirelCapsule.Get();
  if (capsule == nullptr) capsule = ident->sceneObject()->GetComponent<MirelCapsule>();
  // Handed over before the object is activated, so the capsule already has its mesh component when
  // it wakes.
  if (capsule != nullptr) capsule->SetNavMesh(nav);
  data.loadState = LoadState::LOADED;
  ident->sceneObject()->SetActive(true);
  co_await engine::NextFrame();
  // The object has been active for a frame by now, and the record may have gone in that time.
  // Without this test the callers would be told of success for a removed capsule.
  if (IndexOfCapsule(data.cuid) < 0) co_return;
  ApplyCapsuleTable(data);
  _CheckWaitLoadingQueue(data, true);
}

std::vector<std::uint8_t> MirelCapsuleManager::TakeNavMeshBuffer() {
  // The pool can run empty, because a load given up midway doesn't return its buffer. The extra
  // buffer made here joins the pool when its load ends.
  if (NavMeshQueue.empty()) return std::vector<std::uint8_t>(kNavMeshExtraBufferSize);
  std::vector<std::uint8_t> buffer = std::move(NavMeshQueue.front());
  NavMeshQueue.pop_front();
  return buffer;
}

namespace capsule_loading {
// Joins a load that its routine gave up on and drops what it loaded: the
// mesh was not there before, and nothing lists it now.
struct NavLoadGuard {
  std::unique_ptr<AsyncLoadNavMeshRequest> request;
  // Set once the routine has waited the load out itself; from then on the guard leaves the mesh
  // alone.
  bool finished = false;
  ~NavLoadGuard() {
    if (!request || finished) return;
    request->Finish();
    PathGuider::DestoryNavMesh(request->capsuleFullName());
  }
};
}  // namespace capsule_loading

using capsule_loading::NavLoadGuard;

engine::Routine MirelCapsuleManager::_LoadNavMeshFile(std::string fullName) {
  const std::string address = "NavMesh/" + fullName + ".bytes";
  auto asset = std::make_shared<PendingAsset>();
  MirelAddressables::LoadAssetAsync<engine::TextAsset>(sceneObject()->GetInstanceID(), address,
                                                       [asset](engine::TextAsset* text) {
                                                         if (text != nullptr) {
                                                           asset->bytes = text->bytes();
                                                           asset->found = true;
                                                         }
                                                         asset->done = true;
                                                       });
  PendingAsset* pending = asset.get();
  const std::function<bool()> waitOver = [pending] { return pending->done; };
  co_await engine::Until(waitOver);
  if (!pending->found) {
    engine::Log::Error(kMirelCapsuleManagerTag, "[LoadAssetAsync] FAILED LOAD NAVMESH : {}", fullName);
    co_return;
  }
  const std::size_t length = pending->bytes.size();
  // Checked before a buffer is taken, so a refused file costs the pool nothing. The caller learns
  // of any failure here by asking PathGuider for the mesh.
  if (length > kMaxNavMeshFileSize) {
    engine::Log::Error(kMirelCapsuleManagerTag, "navigation mesh {} of {} bytes is refused", fullName, length);
    co_return;
  }
  std::vector<std::uint8_t> buffer = TakeNavMeshBuffer();
  // A file larger than its pooled buffer gets a buffer that holds it.
  if (buffer.size() < length) buffer.resize(length);
  std::copy(pending->bytes.begin(), pending->bytes.end(), buffer.begin());
  pending->bytes.clear();
  // The length travels separately because a pooled buffer is usually longer than the file and its
  // tail holds old bytes.
  NavLoadGuard load{std::make_unique<AsyncLoadNavMeshRequest>(fullName, std::move(buffer), length)};
  load.request->Start();
  AsyncLoadNavMeshRequest* request = load.request.get();
  bool complete = false;
  while (!complete) {
    // Asked before the wait, so even a load that is complete at once costs one frame.
    complete = request->IsComplete();
    co_await engine::NextFrame();
  }
  // Disarms the guard before Finish is called below, which would otherwise be called twice and the
  // new mesh destroyed.
  load.finished = true;
  if (request->HasError()) engine::Log::Error(kMirelCapsuleManagerTag, "{}", request->message());
  // The buffer goes back after an error too, and one that was enlarged stays that size in the
  // pool.
  NavMeshQueue.push_back(request->Finish());
}

// Marks every record that the must-have list doesn't name, then erases all marked ones. A failed
// load sets the mark itself, so its record goes even if its id is on the list.
void MirelCapsuleManager::UpdateUnloadCapsule() {
  for (CapsuleData& d : lstCapsuleTable) {
    if (!IsExistMushHashCapsule(d.cuid)) d.isReserveUnload = true;
  }
  bool removed = false;
  // Backwards, so that an erase doesn't shift entries still to be visited. The test comes before
  // the decrement: three records are visited as 2, 1, 0, and an empty table not at all.
  for (std::size_t i = lstCapsuleTable.size(); i-- > 0;) {
    const CapsuleData& d = lstCapsuleTable[i];
    if (!d.isReserveUnload) continue;
    if (d.loadState == LoadState::LOADED || d.loadState == LoadState::WAIT_NAVMESH_LOAD) {
      if (MirelCapsuleIdentifier* ident = d.capsuleIdent.Get()) MirelAddressables::ReleaseInstance(ident->sceneObject());
    }
    lstCapsuleTable.erase(lstCapsuleTable.begin() + static_cast<std::ptrdiff_t>(i));
    removed = true;
  }
  // After the erasing, so that the records just dropped no longer count as users of their mesh.
  if (removed) UnloadNavMesh();
}

bool MirelCapsuleManager::IsExistMushHashCapsule(const std::string& cuid) const {
  return std::find(lstMustHasCapsules.begin(), lstMustHasCapsules.end(), cuid) != lstMustHasCapsules.end();
}

void MirelCapsuleManager::UnloadNavMesh() {
  for (std::size_t i = lstLoadedNavMesh.size(); i-- > 0;) {
    const std::string& name = lstLoadedNavMesh[i];
    // A record counts as a user in any load state, so a mesh stays for a capsule that is listed
    // but not yet loaded.
    const bool used = std::any_of(lstCapsuleTable.begin(), lstCapsuleTable.end(),
                                  [&](const CapsuleData& d) { return d.capsuleNameWithDegree == name; });
    if (used) continue;
    if (PathGuider::CheckLoadedNavMesh(name)) PathGuider::DestoryNavMesh(name);
    // The name above is a reference into this list and dies with the erase, so the mesh has to be
    // destroyed first.
    lstLoadedNavMesh.erase(lstLoadedNavMesh.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void MirelCapsuleManager::UnloadAll() {
  if (MirelHelper::isApplicationQuit) return;
  updateRoutine = {};
  // Stopped before the tables are cleared, since a suspended load would otherwise wake up to an
  // emptied table.
  StopAllRoutines();
  isRunningUpdateCapsule = false;
  for (const CapsuleData& d : lstCapsuleTable) {
    if (MirelCapsuleIdentifier* ident = d.capsuleIdent.Get()) MirelAddressables::ReleaseInstance(ident->sceneObject());
  }
  lstCapsuleTable.clear();
  lstStageTable.clear();
  lstMustHasCapsules.clear();
  lstWaitLoadingCapsule.clear();
  // Comes after the table is cleared: with no record left no mesh is in use, so all listed ones
  // go.
  UnloadNavMesh();
}

// Resets state that outlasts an instance, so that the next one can start its update routine and
// takes its graphics level from the settings again.
void MirelCapsuleManager::ClearVariables() {
  isRunningUpdateCapsule = false;
  applicationIsQuitting = false;
  graphicsLevel_.reset();
  MirelCapsuleMaterials::ReleaseDefault();
}

// A level announced through OnCheckGraphicsLevel comes first, then the stored setting, then HIGH
// when there is neither.
GraphicsLevel MirelCapsuleManager::CurrentGraphicsLevel() {
  if (graphicsLevel_) return *graphicsLevel_;
  if (FaceSlot<SettingsFace>::IsProvided()) {
    if (std::optional<int> stored = SettingsFace::Get().GraphicsLevel()) return static_cast<GraphicsLevel>(*stored);
  }
  return GraphicsLevel::HIGH;
}

void MirelCapsuleManager::OnCheckGraphicsLevel(GraphicsLevel level) {
  // Stored first, because the shader pass below reads it back through CurrentGraphicsLevel.
  graphicsLevel_ = level;
  for (const CapsuleData& d : lstCapsuleTable) {
    if (MirelCapsule* capsule = d.mirelCapsule.Get()) capsule->SetEnableCapsuleDeco(ShowsDecoration());
  }
  ChangeAbleMaterialShader();
}

void MirelCapsuleManager::ChangeAbleMaterialShader() {
  for (const CapsuleData& d : lstCapsuleTable) {
    if (MirelCapsuleIdentifier* ident = d.capsuleIdent.Get()) _SetMaterialShaderByGraphicLevel(*ident);
  }
}

// The materials are the template's shared assets: every object drawn with
// one changes with it.
void MirelCapsuleManager::_SetMaterialShaderByGraphicLevel(MirelCapsuleIdentifier& capsuleIdent) {
  const auto& materials = capsuleIdent.capsuleChangeAbleShaderMaterials;
  const auto& hashKeys = capsuleIdent.capsuleChangeAbleShaderHashKey;
  // The two lists are paired by position. If their lengths differ the pairing is unknown, and no
  // material is touched.
  if (materials.empty() || materials.size() != hashKeys.size()) return;
  const GraphicsLevel level = CurrentGraphicsLevel();
  for (std::size_t i = 0; i < materials.size(); ++i) {
    engine::Material* material = materials[i].get();
    if (!material) continue;
    const std::string current = material->shader() ? material->shader()->name() : std::string();
    engine::Shader* shader = MirelCapsuleMaterials::getDefault()->GetShader(hashKeys[i], level, current);
    // When no shader is found the material keeps its own, and an unchanged one isn't set again.
    if (shader && shader != material->shader()) material->SetShader(shader);
  }
}
