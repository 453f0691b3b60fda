/*
 * Simulates the world services (capsules, portals, day and light, fog, weather, navigation) from
 * in-memory tables and flags. Commands are mostly just noted, and queries look up what was put
 * into the tables, so a command such as UnloadAll does not alter later answers. The exceptions
 * carry small state machines: portal setters edit portalIdents, and the light and fog setters keep
 * one context per status plus the one applied. Coordinate conversion and its fallbacks rest on
 * OffsetOf, and the path queries build on CalculatePath.
 */
#include "services/testing/RecordingWorld.h"

RecordingWorld::RecordingWorld() = default;
RecordingWorld::~RecordingWorld() = default;

bool RecordingWorld::HasCapsuleManager() { return capsuleManager; }

bool RecordingWorld::IsCapsuleManagerQuitting() { return capsuleManagerQuitting; }

void RecordingWorld::SetMustHasCapsules(const std::vector<std::string>& ids) { Note("SetMustHasCapsules", ids.size()); }

void RecordingWorld::SendMapDataList(const std::vector<std::string>& ids, std::int64_t context) {
  Note("SendMapDataList", ids.size(), context);
}

std::vector<std::string> RecordingWorld::GetHousingCapsuleCUIDs() {
  return std::vector<std::string>(housingCapsules.begin(), housingCapsules.end());
}

std::vector<std::string> RecordingWorld::GetRequestCapsules(const std::vector<std::string>& ids) {
  std::vector<std::string> out;
  for (const std::string& id : ids) {
    // Keeps just the ids that are neither listed nor loaded, in input order and with duplicates.
    // With a listed and b loaded, the input a, b, c gives c.
    if (!listedCapsules.count(id) && !loadedCapsules.count(id)) out.push_back(id);
  }
  return out;
}

bool RecordingWorld::IsLoadedCapsule(const std::string& id) { return loadedCapsules.count(id) > 0; }

int RecordingWorld::IsLoadedCapsuleState(const std::string& id) {
  // Loaded is tested first, so an id in both sets gives 1; listed alone gives 0 and an unknown id
  // -1.
  if (loadedCapsules.count(id)) return 1;
  return listedCapsules.count(id) ? 0 : -1;
}

bool RecordingWorld::IsLoadedMustHasCapsules() { return mustHaveLoaded; }

bool RecordingWorld::HasCapsuleInTable(const std::string& id) { return capsuleTable.count(id) > 0; }

std::optional<MirelCapsuleRecord> RecordingWorld::FindCapsuleRecord(const std::string& id) {
  // capsuleTable decides whether the capsule exists. A record in capsuleRecords for an id outside
  // the table is not returned.
  if (capsuleTable.count(id) == 0) return std::nullopt;
  const auto it = capsuleRecords.find(id);
  MirelCapsuleRecord record = it == capsuleRecords.end() ? MirelCapsuleRecord{} : it->second;
  // A table entry needs no full record: a default one is made and given the id, so callers get a
  // usable cuid. A cuid already filled in is kept.
  if (record.cuid.empty()) record.cuid = id;
  return record;
}

void RecordingWorld::UnloadAll() { Note("UnloadAll"); }

void RecordingWorld::RemoveAllHousingCapsule() { Note("RemoveAllHousingCapsule"); }

bool RecordingWorld::CheckOverSummonStage() { return overSummon; }

engine::Vector3 RecordingWorld::ServerToClientCoord(const engine::Vector3& src, std::string_view id) {
  const std::optional<engine::Vector3> at = OffsetOf(id);
  // With an offset of (100, 0, 50), server point (1, 2, 3) becomes (101, 2, 53). A capsule without
  // a known offset gives a default vector, not the source point.
  return at ? src + *at : engine::Vector3();
}

engine::Vector3 RecordingWorld::ClientToServerCoord(const engine::Vector3& src, std::string_view id) {
  const std::optional<engine::Vector3> at = OffsetOf(id);
  // The inverse of ServerToClientCoord while the offset is known: (101, 2, 53) goes back to (1, 2,
  // 3). Here an unknown capsule returns the source point unchanged.
  return at ? src - *at : src;
}

std::string RecordingWorld::CurrentLoadCapsuleGUID() { return currentLoadCapsule; }

std::optional<engine::Vector3> RecordingWorld::CurrentCapsuleWorldPosition() { return capsuleWorldPosition; }

std::optional<int> RecordingWorld::FindLoadedCapsuleMinimapUi(const std::string& cuid) {
  const auto it = capsuleMinimapUi.find(cuid);
  if (it == capsuleMinimapUi.end()) return std::nullopt;
  return it->second;
}

std::optional<int> RecordingWorld::FindLoadedCapsuleCameraPreset(const std::string& cuid) {
  const auto it = capsuleCameraPreset.find(cuid);
  if (it == capsuleCameraPreset.end()) return std::nullopt;
  return it->second;
}

engine::Transform* RecordingWorld::FindLoadedCapsuleTransform(const std::string& cuid) {
  const auto it = capsuleTransforms.find(cuid);
  // Null when no transform was registered for the capsule, so callers must check before using it.
  return it == capsuleTransforms.end() ? nullptr : it->second;
}

std::vector<MirelAttentionPoint> RecordingWorld::GetAttentionPoints(const std::string& cuid) {
  const auto it = attentionPoints.find(cuid);
  return it == attentionPoints.end() ? std::vector<MirelAttentionPoint>{} : it->second;
}

std::optional<MirelCapsuleAudio> RecordingWorld::FindLoadedCapsuleAudio(const std::string& cuid) {
  const auto it = capsuleAudio.find(cuid);
  if (it == capsuleAudio.end()) return std::nullopt;
  return it->second;
}

std::optional<MirelPortalRecord> RecordingWorld::FindPortal(const std::string& cuid, int index) {
  // Portals are keyed by capsule and index together, so the same index in two capsules names two
  // portals.
  const auto it = portals.find({cuid, index});
  if (it == portals.end()) return std::nullopt;
  return it->second;
}

std::vector<MirelPortalArea> RecordingWorld::PortalAreas(const std::string& cuid) {
  const auto it = portalAreas.find(cuid);
  return it == portalAreas.end() ? std::vector<MirelPortalArea>{} : it->second;
}

std::optional<MirelPortalIdent> RecordingWorld::FindPortalIdent(const std::string& cuid, int index) {
  const auto it = portalIdents.find({cuid, index});
  if (it == portalIdents.end()) return std::nullopt;
  return it->second;
}

// Gives an empty reference for any portal; the portal's data comes from FindPortalIdent instead.
engine::Ref<engine::Component> RecordingWorld::GetPortalIdent(const std::string&, int) { return {}; }

void RecordingWorld::SetPortalActive(const std::string& cuid, int index, bool active) {
  Note("SetPortalActive", cuid, index, active);
  // Changes only a portal that is already registered. Using find rather than operator[] keeps an
  // unknown key from creating an entry; the call is noted either way.
  if (auto it = portalIdents.find({cuid, index}); it != portalIdents.end()) it->second.active = active;
}

void RecordingWorld::SetPortalOpen(const std::string& cuid, int index, bool open) {
  Note("SetPortalOpen", cuid, index, open);
  if (auto it = portalIdents.find({cuid, index}); it != portalIdents.end()) it->second.IsOpen = open;
}

void RecordingWorld::SetPortalOpenOfType(const std::string& cuid, int portalType, bool open) {
  Note("SetPortalOpenOfType", cuid, portalType, open);
  for (auto& [key, portal] : portalIdents) {
    if (key.first == cuid && portal.portalType == portalType) {
      portal.IsOpen = open;
      // Stops at the first match, so other portals of that type in the same capsule keep their
      // state.
      return;
    }
  }
}

void RecordingWorld::SetPortalDestination(const std::string& cuid, int index, const std::string& destCuid,
                                          int destIndex) {
  Note("SetPortalDestination", cuid, index, destCuid, destIndex);
  if (auto it = portalIdents.find({cuid, index}); it != portalIdents.end()) {
    // Both halves of the destination are replaced together, so a later FindPortalIdent sees a
    // matching capsule and index.
    it->second.destCapsuleUid = destCuid;
    it->second.destPortalIndex = destIndex;
  }
}

void RecordingWorld::OnPrepareChannelEnter() { Note("OnPrepareChannelEnter"); }

void RecordingWorld::Excute(MirelEntryCapsuleParam param) {
  Note("Excute", param.capsuleID, static_cast<int>(param.type), param.seq, param.isFadeOut, param.isFirstEnter,
       param.isReconnect, param.isNextFloor);
  // Stored before the hook runs, so onExcute already finds this entry at the end of entries.
  entries.push_back(param);
  if (onExcute) onExcute(entries.back());
}

bool RecordingWorld::IsReconneted() { return reconnected; }

MirelCapsuleEntryType RecordingWorld::PrevEntryType() { return prevEntryType; }

void RecordingWorld::AddFlyMove(const engine::Vector3& from, const engine::Vector3& to, float speed) {
  Note("AddFlyMove", from.x, from.y, from.z, to.x, to.y, to.z, speed);
}

bool RecordingWorld::HasDayControl() { return dayControl; }
float RecordingWorld::DayRate() { return dayRate; }

void RecordingWorld::StopDayControl() { Note("StopDayControl"); }

void RecordingWorld::ResumeDayConrol() { Note("ResumeDayConrol"); }

void RecordingWorld::ClearDay(bool clearBlendQueue) { Note("ClearDay", clearBlendQueue); }

void RecordingWorld::SetDay(const MirelDaySetting& day) { Note("SetDay", day.name, day.delayTime, day.speed); }

void RecordingWorld::ApplyImmediate(const MirelDaySetting& day) {
  Note("ApplyImmediate", day.name, day.fogEnd, day.delayTime, day.speed);
  // Kept in full and in call order, since the note holds only some of the fields. SetDay, in
  // contrast, is noted without being added here.
  appliedDays.push_back(day);
}

void RecordingWorld::FillSkyMaterial() { Note("FillSkyMaterial"); }

void RecordingWorld::EnableFocusSpotLight(bool on) { Note("EnableFocusSpotLight", on); }

engine::Light* RecordingWorld::MainLight() { return mainLight; }

void RecordingWorld::SetSkyboxFog(bool on) { Note("SetSkyboxFog", on); }

void RecordingWorld::SetLightmapNonDirectional() { Note("SetLightmapNonDirectional"); }

bool RecordingWorld::HasMainLightSetting() { return hasMainLightSetting; }

int RecordingWorld::MainLightCurrentStatus() { return lightStatus; }

void RecordingWorld::SetMainLightActive(bool active) { Note("SetMainLightActive", active); }

void RecordingWorld::SetMainLightStatus(int status, bool isApply) {
  Note("SetMainLightStatus", status, isApply);
  // Without a main light setting, or with a status other than 0 or 1, the call leaves nothing but
  // its note. The range check also protects the indexing below.
  if (!hasMainLightSetting || status < 0 || status > 1) return;
  lightStatus = status;
  // With isApply false the status changes while appliedLight keeps the old values, until a later
  // apply or a SetMainLight for the current status.
  if (isApply) appliedLight = lightContexts[status];
}

void RecordingWorld::SetMainLight(float intensity, const engine::Color& color, int status) {
  Note("SetMainLight", intensity, status);
  if (!hasMainLightSetting || status < 0 || status > 1) return;
  lightContexts[status] = {intensity, color};
  // Editing the inactive status only stores its context. With status 0 current, SetMainLight for 1
  // shows up in appliedLight after SetMainLightStatus(1, true).
  if (status == lightStatus) appliedLight = lightContexts[status];
}

void RecordingWorld::SetFogStatus(int status, bool isApply) {
  Note("SetFogStatus", status, isApply);
  if (status < 0 || status > 2) return;
  // Leaving status 0 saves the fog in effect, so coming back restores it. With fog F applied at 0,
  // SetFogStatus(2, true) stores F and applies context 2, and SetFogStatus(0, true) brings F back.
  // It must run before fogStatus is overwritten, and a move from 1 to 2 saves nothing.
  if (fogStatus == 0 && status != 0) fogContexts[0] = appliedFog;
  fogStatus = status;
  if (isApply) appliedFog = fogContexts[status];
}

void RecordingWorld::SetFog(const MirelFogContext& context, int status) {
  Note("SetFog", status);
  if (status < 0 || status > 2) return;
  fogContexts[status] = context;
  // Applied at once only for the current status; for another one the context waits until
  // SetFogStatus selects and applies it.
  if (status == fogStatus) appliedFog = context;
}

MirelFogContext RecordingWorld::GetFogContext(int status) {
  // An out-of-range status yields a default context instead of reading past the three that exist.
  return status >= 0 && status <= 2 ? fogContexts[status] : MirelFogContext{};
}

int RecordingWorld::FogCurrentStatus() { return fogStatus; }

std::optional<MirelStageInfo> RecordingWorld::CurrentStage() { return stage; }

bool RecordingWorld::BlockServerAction() { return blockWeather; }

void RecordingWorld::PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume,
                                 int duration) {
  Note("PlayWeather", seasonSetKey, windDirection, windSpeed, weatherVolume, duration);
}

void RecordingWorld::ResetWindZone() { Note("ResetWindZone"); }

void RecordingWorld::StopWeather() { Note("StopWeather"); }

// Answers from the prepared set: LoadNavMesh and DestoryNavMesh are noted but do not change it.
bool RecordingWorld::CheckLoadedNavMesh(const std::string& name) { return navMeshes.count(name) > 0; }

void RecordingWorld::DestoryNavMesh(const std::string& name) { Note("DestoryNavMesh", name); }

void RecordingWorld::LoadNavMesh(const std::string& name, std::span<const std::uint8_t> buffer) {
  Note("LoadNavMesh", name, buffer.size());
}

std::vector<engine::Vector3> RecordingWorld::CalculatePath(const std::string&, const engine::Vector3& from,
                                                           const engine::Vector3& to) {
  // Precedence matters: noPath beats a prepared path, and a prepared path beats the straight line
  // between the two points. The prepared path is returned as it is, whatever endpoints were asked
  // for.
  if (noPath) return {};
  if (!path.empty()) return path;
  return {from, to};
}

std::vector<engine::Vector3> RecordingWorld::CalculateRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                                  const engine::Vector3& to) {
  return CalculatePath(cuid, from, to);
}

std::vector<PathGuiderData> RecordingWorld::CalculateNaviPath(const std::string& cuid, const engine::Vector3& from,
                                                              const engine::Vector3& to) {
  // Checked first so that noPath also overrides a prepared naviPath.
  if (noPath) return {};
  if (!naviPath.empty()) return naviPath;
  std::vector<PathGuiderData> out;
  // Without a naviPath the points of CalculatePath are wrapped with a second value of 0, so with
  // nothing prepared the result is {from, 0}, {to, 0}.
  for (const engine::Vector3& p : CalculatePath(cuid, from, to)) out.push_back({p, 0});
  return out;
}

std::vector<PathGuiderData> RecordingWorld::CalculateNaviRaycastPath(const std::string& cuid,
                                                                     const engine::Vector3& from,
                                                                     const engine::Vector3& to) {
  return CalculateNaviPath(cuid, from, to);
}

bool RecordingWorld::IsHousingCapsule(const std::string& cuid) { return housingCapsules.count(cuid) > 0; }

bool RecordingWorld::SetExcludeFilter(std::string_view capsule_id, std::uint16_t excludeFlag) {
  // A capsule counts as having a mesh here only if it has an entry in navMeshHeights, which is a
  // different test from HasNavMesh. On failure no filter is stored; on success the latest flag
  // replaces the earlier one.
  if (!navMeshHeights.count(std::string(capsule_id))) return false;
  excludeFilters[std::string(capsule_id)] = excludeFlag;
  return true;
}

// One height serves the whole capsule; the position is ignored.
std::optional<float> RecordingWorld::GetPolyHeight(std::string_view capsule_id, const engine::Vector3&) {
  const auto it = navMeshHeights.find(std::string(capsule_id));
  if (it == navMeshHeights.end()) return std::nullopt;
  return it->second;
}

bool RecordingWorld::HasNavMesh(std::string_view capsule_id) {
  // The set lists exceptions, so a capsule nobody mentioned has a mesh.
  return !capsulesWithoutNavMesh.contains(capsule_id);
}

// A single flag decides for every capsule and position.
bool RecordingWorld::CheckNavPosition(std::string_view, const engine::Vector3&) { return !offMesh; }

std::vector<const engine::Transform*> RecordingWorld::CameraObstacles() { return cameraObstacles; }

bool RecordingWorld::IsSupportInstancedGrass() { return instancedGrass; }

void RecordingWorld::ApplyGrassRendering(bool on) { Note("ApplyGrassRendering", on); }

void RecordingWorld::OnCheckGraphicsLevel(int graphicsLevel) { Note("OnCheckGraphicsLevel", graphicsLevel); }

void RecordingWorld::RegistStreamDeferredLoad(const std::string& cuid) { Note("RegistStreamDeferredLoad", cuid); }

void RecordingWorld::UnRegistStreamDeferredLoad(const std::string& cuid) { Note("UnRegistStreamDeferredLoad", cuid); }

void RecordingWorld::EnableBlendObjects(const std::string& cuid) { Note("EnableBlendObjects", cuid); }

void RecordingWorld::SetCapsuleCullingCamera(engine::Camera* gameCamera) {
  cullingCamera = gameCamera;
  Note("SetCapsuleCullingCamera");
}

std::optional<MirelCapsuleRecord> RecordingWorld::FindInCapsule(const engine::Vector3& position) {
  for (const auto& [id, radius] : capsuleRadii) {
    const auto at = capsuleOffsets.find(id);
    // A capsule with a radius but no offset is centred on a default vector.
    const engine::Vector3 centre = at == capsuleOffsets.end() ? engine::Vector3() : at->second;
    // The border counts as inside: with a radius of 10 around (100, 0, 0), the point (110, 0, 0)
    // matches. The first match ends the search, even when FindCapsuleRecord returns nothing
    // because the id is not in capsuleTable.
    if (engine::Vector3::Distance(position, centre) <= radius) return FindCapsuleRecord(id);
  }
  return std::nullopt;
}

void RecordingWorld::SetPositionByFloorHeight() { Note("SetPositionByFloorHeight"); }

// Resolves a capsule's offset for both coordinate conversions. An explicit offset wins, even for a
// capsule that is not loaded; a loaded capsule without one gets a default vector; anything else
// gives nullopt, which each conversion handles in its own way.
std::optional<engine::Vector3> RecordingWorld::OffsetOf(std::string_view id) {
  // An empty id means the capsule currently loaded.
  const std::string key = id.empty() ? currentLoadCapsule : std::string(id);
  if (const auto it = capsuleOffsets.find(key); it != capsuleOffsets.end()) return it->second;
  if (loadedCapsules.count(key)) return engine::Vector3();
  return std::nullopt;
}
