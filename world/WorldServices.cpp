/*
 * Puts one face before the world's singletons, loaded capsules and environment. Most calls take
 * the same path: fetch the capsule manager, find the loaded capsule by id, take a part of it such
 * as its identifier, portal or navigation mesh, then read or change that part. A missing link ends
 * the call with an empty, false or default answer, or with no effect. Scene callbacks registered
 * in the constructor create and remove what lives as long as the main or play scene, and the play
 * scene's update drives the per-frame work. Day and weather calls pass to the environment member.
 */
#include "world/WorldServices.h"

#include <utility>

#include "core/play/MirelPlayScene.h"
#include "engine/core/SceneObject.h"
#include "engine/grass/GrassVisibleComputer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/core/Transform.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "world/capsule/CapsuleTemplates.h"
#include "engine/core/SceneManager.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleCullingGroupManager.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/capsule/MirelEntryCapsule.h"
#include "world/environment/MirelDayControl.h"
#include "world/environment/MirelFogSetting.h"
#include "world/environment/MirelLightSetting.h"
#include "world/nav/MirelNavMesh.h"
#include "world/nav/PathGuider.h"
#include "world/portal/MirelFlyMoveManager.h"
#include "world/portal/MirelPortalIdentifier.h"
#include "world/portal/MirelStreamDeferredLoadManager.h"
#include "world/portal/MirelStreamDeferredLoadRegister.h"
#include "world/render/BehindWallSystem.h"
#include "world/render/BlendTargetFeed.h"
#include "world/render/KvWaterControl.h"
#include "world/render/MirelInstancedGrass.h"

namespace {

// The pointer is fetched on each use and not stored, because the manager may be absent at one call
// and present at the next. Callers have to test it for null.
MirelCapsuleManager* Capsules() { return MirelCapsuleManager::Instance(); }

// The capsule of that id, while it is loaded.
MirelCapsule* LoadedCapsule(const std::string& cuid) {
  MirelCapsuleManager* m = Capsules();
  return m ? m->FindLoadedCapsule(cuid) : nullptr;
}

// The trails of the play scene, when it has them.
void ClearTrails() {
  // The trails are looked up among the scene's objects instead of through Instance(), so a scene
  // that has none is passed over.
  if (auto* trails = engine::SceneManager::FindObjectOfType<MirelFlyMoveManager>()) trails->ClearAll();
}

// Null has two meanings here: the capsule is not loaded, or it has no portal at that index. The
// index is cast without a range check, so an unknown value is left to the capsule to answer.
MirelPortalIdentifier* PortalOf(const std::string& cuid, int index) {
  MirelCapsule* capsule = LoadedCapsule(cuid);
  return capsule ? capsule->GetPortalIdent(static_cast<PortalIndex>(index)) : nullptr;
}

// The setting belongs to the day control, so without a day control there is no main light setting
// either, and the light methods below become no-ops or return their defaults.
MirelLightSetting* MainLightSetting() {
  MirelDayControl* day = MirelDayControl::Instance();
  return day ? day->MainLight() : nullptr;
}

MirelStreamDeferredLoadRegister* StreamRegisterOf(const std::string& cuid) {
  MirelCapsule* capsule = LoadedCapsule(cuid);
  return capsule ? capsule->sceneObject()->GetComponent<MirelStreamDeferredLoadRegister>() : nullptr;
}

// The loaded capsule the local player stands in, when there is one.
MirelCapsule* PlayerCapsule() {
  // The manager and the controlled actor are both tested before the actor is looked up. The lookup
  // may still find nothing, and the actor's capsule may not be loaded; both cases give null as
  // well.
  ActorsFace& actors = ActorsFace::Get();
  MirelCapsuleManager* m = Capsules();
  if (m == nullptr || !actors.HasControlActor()) return nullptr;
  const std::optional<MirelActorInfo> player = actors.GetActor(actors.ControlActorId());
  return player ? m->FindLoadedCapsule(player->inCapsule) : nullptr;
}

}  // namespace

// Templates are registered before the scene callbacks are set up. The returned subscriptions are
// kept in members, and the play scene's start and update callbacks capture this, so they must not
// run once the object is gone.
WorldServices::WorldServices() {
  CapsuleTemplates::Register();
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] { MirelPortalIdentifier::CreatePortalSource(); },
                                                             .end = [] { MirelPortalIdentifier::DestroyPortalSource(); }});
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start =
                                                                 [this] {
                                                                   // Trails left from an earlier play scene are cleared
                                                                   // before the new scene puts anything in place.
                                                                   ClearTrails();
                                                                   // OnPlayUpdate advances this manager only when an
                                                                   // instance exists, so without this step the deferred
                                                                   // streams would get no update from here.
                                                                   MirelStreamDeferredLoadManager::MakeInstance();
                                                                   // Paired with destroy_grass_system() in the end
                                                                   // callback; a change to one side needs the matching
                                                                   // change on the other.
                                                                   init_grass_system(0);
                                                                   PlaceWaterControl();
                                                                 },
                                                             .update = [this](float dt) { OnPlayUpdate(dt); },
                                                             .unload = [] { ClearTrails(); },
                                                             .end =
                                                                 [] {
                                                                   MirelCapsuleCullingGroupManager::ClearVariablesSingleton();
                                                                   destroy_grass_system();
                                                                 }});
}

// Does nothing without a play scene or main camera. A camera that already has the control is left
// alone, so a repeated start does not add a second one.
void WorldServices::PlaceWaterControl() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* eye = scene ? scene->MainCamera() : nullptr;
  if (eye == nullptr || eye->GetComponent<KvWaterControl>()) return;
  emptyWater_.SetName("__WaterEmpty");
  // The component gets the address of a member, not a copy, so the texture must stay alive for as
  // long as the control may read it. Ownership stays with this object.
  eye->AddComponent<KvWaterControl>()->m_EmptyTex = &emptyWater_;
}

void WorldServices::OnPlayUpdate(float deltaTime) {
  BlendTargetFeed::Feed();
  BehindWallSystem::Update();
  // The instance is fetched only after the check says that it exists, so a frame without the
  // manager skips this step.
  if (MirelStreamDeferredLoadManager::IsCheckInstance()) {
    MirelStreamDeferredLoadManager::Instance()->ManualUpdate(deltaTime);
  }
}

// The main scene's end callback makes the same call, so this one covers an object destroyed while
// that scene still runs. After a normal end it is a second call, which DestroyPortalSource() has
// to tolerate.
WorldServices::~WorldServices() { MirelPortalIdentifier::DestroyPortalSource(); }

bool WorldServices::HasCapsuleManager() { return Capsules() != nullptr; }
// Asked of the class and not of an instance, so the question can be put even when Instance() gives
// null.
bool WorldServices::IsCapsuleManagerQuitting() { return MirelCapsuleManager::IsQuitting(); }

void WorldServices::SetMustHasCapsules(const std::vector<std::string>& ids) {
  if (MirelCapsuleManager* m = Capsules()) m->SetMustHasCapsules(ids);
}

void WorldServices::SendMapDataList(const std::vector<std::string>& ids, std::int64_t context) {
  if (MirelCapsuleManager* m = Capsules()) m->SendMapDataList(ids, context);
}

std::vector<std::string> WorldServices::GetHousingCapsuleCUIDs() {
  MirelCapsuleManager* m = Capsules();
  return m ? m->GetHousingCapsuleCUIDs() : std::vector<std::string>{};
}

// Without a manager nothing can be filtered out, so the ids come back as they were given.
std::vector<std::string> WorldServices::GetRequestCapsules(const std::vector<std::string>& ids) {
  MirelCapsuleManager* m = Capsules();
  return m ? m->GetRequestCapsules(ids) : ids;
}

bool WorldServices::IsLoadedCapsule(const std::string& id) {
  MirelCapsuleManager* m = Capsules();
  return m && m->IsLoadedCapsule(id);
}

// Callers should treat -1 as no manager to ask, and not as a state reported for the capsule.
int WorldServices::IsLoadedCapsuleState(const std::string& id) {
  MirelCapsuleManager* m = Capsules();
  return m ? m->IsLoadedCapsuleState(id) : -1;
}

bool WorldServices::IsLoadedMustHasCapsules() {
  MirelCapsuleManager* m = Capsules();
  return m && m->IsLoadedMustHasCapsules();
}

bool WorldServices::HasCapsuleInTable(const std::string& id) {
  MirelCapsuleManager* m = Capsules();
  // Scratch space that the lookup requires; its contents are dropped, and the found flag alone is
  // the answer.
  CapsuleData data;
  return m && m->FindCapsuleDataFromTable(id, data);
}

// Reads the table, so the capsule does not have to be loaded. The enums become plain ints, and the
// braces fill the record by position: a field added or moved in MirelCapsuleRecord needs the same
// change here, or values of like type could swap places unnoticed.
std::optional<MirelCapsuleRecord> WorldServices::FindCapsuleRecord(const std::string& id) {
  MirelCapsuleManager* m = Capsules();
  CapsuleData data;
  if (!m || !m->FindCapsuleDataFromTable(id, data)) return std::nullopt;
  return MirelCapsuleRecord{static_cast<int>(data.pkType),
                            static_cast<int>(data.capsuleType),
                            static_cast<int>(data.capsuleExType),
                            data.capsuleDistanceMode,
                            data.worldPos,
                            data.cuid,
                            data.suid,
                            data.name};
}

// Works in two steps: the manager finds the capsule at the position, then that capsule's id is
// looked up in the table. A capsule that is found but has no table row therefore gives nullopt,
// just like a position outside every capsule.
std::optional<MirelCapsuleRecord> WorldServices::FindInCapsule(const engine::Vector3& position) {
  MirelCapsuleManager* m = MirelCapsuleManager::IsCheckInstance() ? Capsules() : nullptr;
  MirelCapsule* capsule = m ? m->FindInCapsule(position) : nullptr;
  return capsule ? FindCapsuleRecord(capsule->UniqueID()) : std::nullopt;
}

void WorldServices::UnloadAll() {
  if (MirelCapsuleManager* m = Capsules()) m->UnloadAll();
}

void WorldServices::RemoveAllHousingCapsule() {
  if (MirelCapsuleManager* m = Capsules()) m->RemoveAllHousingCapsule();
}

bool WorldServices::CheckOverSummonStage() {
  MirelCapsuleManager* m = Capsules();
  return m && m->CheckOverSummonStage();
}

// With no manager this returns a default-constructed vector, while ClientToServerCoord returns its
// input. For src (5, 0, 3) the second gives (5, 0, 3) and the first does not, so the result alone
// cannot tell a caller that the conversion was skipped.
engine::Vector3 WorldServices::ServerToClientCoord(const engine::Vector3& src, std::string_view capsule_id) {
  MirelCapsuleManager* m = Capsules();
  return m ? m->ServerToClientCoord(src, std::string(capsule_id)) : engine::Vector3();
}

engine::Vector3 WorldServices::ClientToServerCoord(const engine::Vector3& src, std::string_view capsule_id) {
  MirelCapsuleManager* m = Capsules();
  return m ? m->ClientToServerCoord(src, std::string(capsule_id)) : src;
}

std::string WorldServices::CurrentLoadCapsuleGUID() {
  return MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID();
}

// Here nullopt means only that there is no manager. A value is a copy of the position in the
// current capsule data, and says nothing about whether that capsule has finished loading.
std::optional<engine::Vector3> WorldServices::CurrentCapsuleWorldPosition() {
  MirelCapsuleManager* m = Capsules();
  if (!m) return std::nullopt;
  return m->currCapsuleData.worldPos;
}

// Depends on the identifier of a loaded capsule, so nullopt covers both a capsule that is not
// loaded and one without an identifier. The minimap and camera preset lookups below follow the
// same rule.
std::optional<MirelCapsuleAudio> WorldServices::FindLoadedCapsuleAudio(const std::string& cuid) {
  MirelCapsule* capsule = LoadedCapsule(cuid);
  const MirelCapsuleIdentifier* ident = capsule ? capsule->CapsuleIdentifier() : nullptr;
  if (ident == nullptr) return std::nullopt;
  return MirelCapsuleAudio{ident->GetBGMEvent(), ident->GetSEEvent()};
}

std::optional<int> WorldServices::FindLoadedCapsuleMinimapUi(const std::string& cuid) {
  MirelCapsule* capsule = LoadedCapsule(cuid);
  const MirelCapsuleIdentifier* ident = capsule ? capsule->CapsuleIdentifier() : nullptr;
  if (ident == nullptr) return std::nullopt;
  return ident->minimap_ui;
}

std::optional<int> WorldServices::FindLoadedCapsuleCameraPreset(const std::string& cuid) {
  MirelCapsule* capsule = LoadedCapsule(cuid);
  const MirelCapsuleIdentifier* ident = capsule ? capsule->CapsuleIdentifier() : nullptr;
  if (ident == nullptr) return std::nullopt;
  return ident->cameraPreset;
}

// The transform still belongs to the capsule. Use the pointer while the capsule is loaded and look
// it up again afterwards, instead of storing it.
engine::Transform* WorldServices::FindLoadedCapsuleTransform(const std::string& cuid) {
  MirelCapsule* capsule = LoadedCapsule(cuid);
  return capsule ? capsule->transform() : nullptr;
}

std::vector<MirelAttentionPoint> WorldServices::GetAttentionPoints(const std::string& cuid) {
  std::vector<MirelAttentionPoint> points;
  MirelCapsuleManager* m = Capsules();
  // The manager keeps the list and may return null for it; the loop below copies each entry, so
  // the result stays valid whatever later happens to that list.
  const std::vector<MapDataAttention>* all = m ? m->GetAttentionData(cuid) : nullptr;
  if (!all) return points;
  for (const MapDataAttention& a : *all) {
    points.push_back({a.uid, a.a_type, a.pos, a.rot, a.cam_pos, a.cam_rot, a.detectRange});
  }
  return points;
}

// With a manager present a record is returned even for an unknown portal, and its validity flag
// carries the answer. Callers have to test that flag as well as the optional.
std::optional<MirelPortalRecord> WorldServices::FindPortal(const std::string& cuid, int portalIndex) {
  MirelCapsuleManager* m = Capsules();
  if (m == nullptr) return std::nullopt;
  const PortalData portal = m->FindPortal(cuid, portalIndex);
  return MirelPortalRecord{portal.CHECK_VALID(), portal.portalType};
}

// Takes a snapshot of the live portal. Later changes, for instance through SetPortalOpen, do not
// reach a copy already handed out, so a caller that needs the present state has to ask again.
std::optional<MirelPortalIdent> WorldServices::FindPortalIdent(const std::string& cuid, int portalIndex) {
  const MirelPortalIdentifier* portal = PortalOf(cuid, portalIndex);
  if (portal == nullptr) return std::nullopt;
  MirelPortalIdent out;
  out.portalForm = static_cast<int>(portal->portalForm);
  out.portalType = static_cast<int>(portal->portalType);
  out.Position = portal->Position();
  out.active = portal->sceneObject()->activeSelf();
  out.IsOpen = portal->IsOpen();
  out.destCapsuleUid = portal->destCapsuleUid;
  out.destPortalIndex = portal->destPortalIndex;
  return out;
}

// Portals that are null or have no sphere collider are skipped, so an entry's place in the result
// is not its portal index. Three portals with the middle one lacking a collider give two areas,
// the second belonging to the third portal.
std::vector<MirelPortalArea> WorldServices::PortalAreas(const std::string& cuid) {
  std::vector<MirelPortalArea> out;
  MirelCapsule* capsule = LoadedCapsule(cuid);
  if (capsule == nullptr) return out;
  for (const MirelPortalIdentifier* portal : capsule->Portals()) {
    const engine::SphereCollider* sphere = portal ? portal->portalShereCollider.Get() : nullptr;
    if (sphere == nullptr) continue;
    // The sphere's center is stored relative to its transform and has to be brought into world
    // space. With a transform at (10, 0, 0), unrotated and unscaled, a center of (0, 1, 0) becomes
    // (10, 1, 0).
    out.push_back({sphere->transform()->TransformPoint(sphere->center), sphere->radius});
  }
  return out;
}

engine::Ref<engine::Component> WorldServices::GetPortalIdent(const std::string& cuid, int portalIndex) {
  return engine::Ref<engine::Component>(PortalOf(cuid, portalIndex));
}

// Changes the loaded object directly. If the capsule is not loaded the call has no effect and is
// not remembered, so it must come after loading; the other portal setters work the same way.
void WorldServices::SetPortalActive(const std::string& cuid, int index, bool active) {
  if (MirelPortalIdentifier* portal = PortalOf(cuid, index)) portal->sceneObject()->SetActive(active);
}

void WorldServices::SetPortalOpen(const std::string& cuid, int index, bool open) {
  if (MirelPortalIdentifier* portal = PortalOf(cuid, index)) portal->SetIsOpen(open);
}

void WorldServices::SetPortalOpenOfType(const std::string& cuid, int portalType, bool open) {
  MirelCapsule* capsule = LoadedCapsule(cuid);
  // The cast selects the overload that searches by type. A cast to PortalIndex, as in PortalOf,
  // would compile too but pick a portal by its index instead. One portal is returned, so one is
  // opened or closed per call.
  MirelPortalIdentifier* portal = capsule ? capsule->GetPortalIdent(static_cast<PortalType>(portalType)) : nullptr;
  if (portal) portal->SetIsOpen(open);
}

// Both halves of the destination are written together, so the portal is not left with a new
// capsule and an old index. The destination itself is not checked here, and need not be loaded.
void WorldServices::SetPortalDestination(const std::string& cuid, int index, const std::string& destCuid,
                                         int destIndex) {
  MirelPortalIdentifier* portal = PortalOf(cuid, index);
  if (portal == nullptr) return;
  portal->destCapsuleUid = destCuid;
  portal->destPortalIndex = static_cast<PortalIndex>(destIndex);
}

void WorldServices::OnPrepareChannelEnter() {
  if (MirelEntryCapsule* entry = MirelEntryCapsule::Instance()) entry->OnPrepareChannelEnter();
}

// Ownership of the parameter passes to the entry; with no entry the request ends here without a
// report to the caller.
void WorldServices::Excute(MirelEntryCapsuleParam param) {
  if (MirelEntryCapsule* entry = MirelEntryCapsule::Instance()) entry->Excute(std::move(param));
}

bool WorldServices::IsReconneted() {
  MirelEntryCapsule* entry = MirelEntryCapsule::Instance();
  return entry && entry->IsReconneted();
}

bool WorldServices::IsLoadSimpleModel(std::int64_t actorId) {
  const MirelEntryCapsule* entry = MirelEntryCapsule::Instance();
  return entry && entry->IsLoadSimpleModel(actorId);
}

// Returns the type that the entry holds as current at the time of the call, so a caller interested
// in the entry before a new one has to ask before starting it.
MirelCapsuleEntryType WorldServices::PrevEntryType() {
  MirelEntryCapsule* entry = MirelEntryCapsule::Instance();
  return entry ? entry->CurEnterCapulseType() : MirelCapsuleEntryType::None;
}

void WorldServices::AddFlyMove(const engine::Vector3& from, const engine::Vector3& to, float speed) {
  if (MirelFlyMoveManager* trails = MirelFlyMoveManager::Instance()) trails->AddFlyMove(from, to, speed);
}

// ---- day, weather and environment ----
bool WorldServices::HasDayControl() { return environment_.HasDayControl(); }
float WorldServices::DayRate() { return environment_.DayRate(); }
void WorldServices::StopDayControl() { environment_.StopDayControl(); }
void WorldServices::ResumeDayConrol() { environment_.ResumeDayConrol(); }
void WorldServices::ClearDay(bool clearBlendQueue) { environment_.ClearDay(clearBlendQueue); }
void WorldServices::SetDay(const MirelDaySetting& day) { environment_.SetDay(day); }
void WorldServices::ApplyImmediate(const MirelDaySetting& day) { environment_.ApplyImmediate(day); }
void WorldServices::FillSkyMaterial() { environment_.FillSkyMaterial(); }
void WorldServices::EnableFocusSpotLight(bool on) { environment_.EnableFocusSpotLight(on); }
engine::Light* WorldServices::MainLight() { return environment_.MainLight(); }
void WorldServices::SetSkyboxFog(bool on) { environment_.SetSkyboxFog(on); }
void WorldServices::SetLightmapNonDirectional() { environment_.SetLightmapNonDirectional(); }

bool WorldServices::HasMainLightSetting() { return MainLightSetting() != nullptr; }

// Without a light setting the answer is the default status, which a real setting may report as
// well. HasMainLightSetting() tells the two cases apart.
int WorldServices::MainLightCurrentStatus() {
  MirelLightSetting* light = MainLightSetting();
  return light ? light->CurrentStatus() : MirelLightSetting::STATUS_DEFAULT;
}

void WorldServices::SetMainLightStatus(int status, bool isApply) {
  if (MirelLightSetting* light = MainLightSetting()) light->SetStatus(status, isApply);
}

void WorldServices::SetMainLightActive(bool active) {
  if (MirelLightSetting* light = MainLightSetting()) light->SetActiveLight(active);
}

// Intensity and color travel as one context stored under the given status, so a caller cannot
// change one and leave the other as it was.
void WorldServices::SetMainLight(float intensity, const engine::Color& color, int status) {
  if (MirelLightSetting* light = MainLightSetting()) light->Set(MirelLightSetting::LightContext{intensity, color}, status);
}

void WorldServices::SetFogStatus(int status, bool isApply) { MirelFogSetting::getDefault()->SetStatus(status, isApply); }

// Fog comes from its own default setting object, so these methods work without a day control,
// unlike the light methods above. The mode arrives as an int and is cast unchecked, so it must be
// a valid engine::FogMode value.
void WorldServices::SetFog(const MirelFogContext& c, int status) {
  MirelFogSetting::getDefault()->Set(
      MirelFogSetting::FogContext{c.useFog, static_cast<engine::FogMode>(c.fogMode), c.fogDensity, c.fogStart, c.fogEnd,
                                  c.fogColor},
      status);
}

// Makes the reverse cast of SetFog, so a context read here can be altered and passed back with its
// mode intact. The result is a copy; changing it has no effect until SetFog is called.
MirelFogContext WorldServices::GetFogContext(int status) {
  const MirelFogSetting::FogContext c = MirelFogSetting::getDefault()->GetContext(status);
  return MirelFogContext{c.useFog, static_cast<int>(c.fogMode), c.fogDensity, c.fogStart, c.fogEnd, c.fogColor};
}

int WorldServices::FogCurrentStatus() { return MirelFogSetting::getDefault()->CurrentStatus(); }

std::optional<MirelStageInfo> WorldServices::CurrentStage() {
  MirelCapsuleManager* m = Capsules();
  // Stage data can be present but not valid, so it is tested before use. Callers get nullopt for
  // that case and for a missing manager alike.
  if (!m || !m->currStageData.IS_VALID()) return std::nullopt;
  return MirelStageInfo{m->currStageData.centerPosition, static_cast<int>(m->currStageData.stype),
                        static_cast<int>(m->currStageData.summonNum)};
}
bool WorldServices::BlockServerAction() { return environment_.BlockServerAction(); }
void WorldServices::PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume,
                                int duration) {
  environment_.PlayWeather(seasonSetKey, windDirection, windSpeed, weatherVolume, duration);
}
void WorldServices::ResetWindZone() { environment_.ResetWindZone(); }
void WorldServices::StopWeather() { environment_.StopWeather(); }

// ---- navigation ----
bool WorldServices::CheckLoadedNavMesh(const std::string& name) { return PathGuider::CheckLoadedNavMesh(name); }
void WorldServices::DestoryNavMesh(const std::string& name) { PathGuider::DestoryNavMesh(name); }

// Loading, checking and destroying go to PathGuider by name, while the path and height queries
// below use the mesh of a loaded capsule. Loading a buffer here therefore does not by itself show
// that HasNavMesh() will be true.
void WorldServices::LoadNavMesh(const std::string& name, std::span<const std::uint8_t> buffer) {
  PathGuider::LoadNavMesh(name, buffer);
}

namespace {

// Keeps the order and number of the points but drops everything except their positions: a path of
// three entries becomes three vectors, and an empty path stays empty.
std::vector<engine::Vector3> PointsOf(const std::vector<PathGuiderData>& path) {
  std::vector<engine::Vector3> out;
  out.reserve(path.size());
  for (const PathGuiderData& p : path) out.push_back(p.pos);
  return out;
}

MirelNavMesh* LoadedNavMesh(const std::string& cuid) {
  MirelCapsule* capsule = LoadedCapsule(cuid);
  return capsule ? capsule->NavMesh() : nullptr;
}

}  // namespace

std::vector<engine::Vector3> WorldServices::CalculatePath(const std::string& cuid, const engine::Vector3& from,
                                                          const engine::Vector3& to) {
  return PointsOf(CalculateNaviPath(cuid, from, to));
}

std::vector<engine::Vector3> WorldServices::CalculateRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                                 const engine::Vector3& to) {
  return PointsOf(CalculateNaviRaycastPath(cuid, from, to));
}

// Without a mesh the path stays empty, and no straight line is put in its place, so callers must
// test for an empty result before reading its first or last point. The mesh fills the vector
// passed to it, and its contents are returned as they are.
std::vector<PathGuiderData> WorldServices::CalculateNaviPath(const std::string& cuid, const engine::Vector3& from,
                                                             const engine::Vector3& to) {
  std::vector<PathGuiderData> path;
  if (MirelNavMesh* nav = LoadedNavMesh(cuid)) nav->CalculatePath(from, to, path);
  return path;
}

std::vector<PathGuiderData> WorldServices::CalculateNaviRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                                    const engine::Vector3& to) {
  std::vector<PathGuiderData> path;
  if (MirelNavMesh* nav = LoadedNavMesh(cuid)) nav->CalculateRaycastPath(from, to, path);
  return path;
}

// Reads the identifier of a loaded capsule, so false can also mean that a housing capsule is not
// loaded at the moment.
bool WorldServices::IsHousingCapsule(const std::string& cuid) {
  MirelCapsule* capsule = LoadedCapsule(cuid);
  const MirelCapsuleIdentifier* ident = capsule ? capsule->CapsuleIdentifier() : nullptr;
  return ident != nullptr && ident->isHousingCapsule;
}

std::optional<float> WorldServices::GetPolyHeight(std::string_view capsule_id, const engine::Vector3& position) {
  // The lookup takes a std::string, so the view is copied first; it need not be null-terminated.
  MirelNavMesh* nav = LoadedNavMesh(std::string(capsule_id));
  if (nav == nullptr) return std::nullopt;
  return nav->GetPolyHeight(position);
}

bool WorldServices::HasNavMesh(std::string_view capsule_id) {
  return LoadedNavMesh(std::string(capsule_id)) != nullptr;
}

// False stands for a position that the mesh rejects as well as for a capsule without a mesh;
// HasNavMesh() separates the two.
bool WorldServices::CheckNavPosition(std::string_view capsule_id, const engine::Vector3& position) {
  MirelNavMesh* nav = LoadedNavMesh(std::string(capsule_id));
  return nav != nullptr && nav->CheckPosition(position);
}

// The filter is set on the mesh that exists now. Nothing is kept for a capsule loaded later, so a
// false result means the call has to be repeated once the mesh is there.
bool WorldServices::SetExcludeFilter(std::string_view capsule_id, std::uint16_t excludeFlag) {
  MirelNavMesh* nav = LoadedNavMesh(std::string(capsule_id));
  return nav != nullptr && nav->SetExcludeFilter(excludeFlag);
}

void WorldServices::OnCheckGraphicsLevel(int graphicsLevel) {
  // A level change is passed on only when a manager already exists, and it is not stored here for
  // one made later.
  if (MirelCapsuleManager::IsCheckInstance())
    MirelCapsuleManager::Instance()->OnCheckGraphicsLevel(static_cast<GraphicsLevel>(graphicsLevel));
}

void WorldServices::SetPositionByFloorHeight() { environment_.SetPositionByFloorHeight(); }

void WorldServices::SetCapsuleCullingCamera(engine::Camera* gameCamera) {
  if (MirelCapsuleCullingGroupManager* culling = MirelCapsuleCullingGroupManager::Instance()) culling->SetCamera(gameCamera);
}

// Covers only the capsule the local player stands in, so the list has to be fetched again when the
// player moves to another. The transforms are borrowed from the colliders and should not be kept
// beyond their lifetime.
std::vector<const engine::Transform*> WorldServices::CameraObstacles() {
  std::vector<const engine::Transform*> out;
  MirelCapsule* capsule = PlayerCapsule();
  const MirelCapsuleIdentifier* ident = capsule ? capsule->CapsuleIdentifier() : nullptr;
  if (ident == nullptr) return out;
  for (const engine::Ref<engine::Collider>& c : ident->cameraObstacles) {
    // A reference in the list may be empty, so it is resolved and tested before its transform is
    // taken.
    if (const engine::Collider* collider = c.Get()) out.push_back(collider->transform());
  }
  return out;
}

bool WorldServices::IsSupportInstancedGrass() { return MirelInstancedGrass::IsSupportInstancedGrass(); }

// Outside play there is no local player and no loaded capsule.
void WorldServices::ApplyGrassRendering(bool on) {
  MirelCapsule* capsule = PlayerCapsule();
  // The switch reaches the grass of the player's present capsule and no other. After a move to
  // another capsule the setting has to be applied again.
  MirelInstancedGrass* grass = capsule ? capsule->sceneObject()->GetComponent<MirelInstancedGrass>() : nullptr;
  if (grass != nullptr) grass->SetEnabled(on);
}

void WorldServices::RegistStreamDeferredLoad(const std::string& cuid) {
  if (MirelStreamDeferredLoadRegister* streams = StreamRegisterOf(cuid)) streams->Regist();
}

// Finds the register through the loaded capsule, so it has to be called before the capsule
// unloads; afterwards the lookup gives null and nothing is unregistered.
void WorldServices::UnRegistStreamDeferredLoad(const std::string& cuid) {
  if (MirelStreamDeferredLoadRegister* streams = StreamRegisterOf(cuid)) streams->UnRegist();
}

// Like the stream calls, this takes effect only on a capsule that is loaded at the time, so it
// belongs after loading.
void WorldServices::EnableBlendObjects(const std::string& cuid) {
  if (MirelCapsule* capsule = LoadedCapsule(cuid)) capsule->EnableBlendObjects();
}
