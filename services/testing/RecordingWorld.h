#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/WorldFace.h"
#include "services/testing/RecordingDouble.h"

// The world for tests: records every command and answers from its fields.
// A capsule in `capsuleOffsets` lies at its offset; another loaded capsule
// lies at the origin; coordinates in a capsule not loaded convert as the
// capsule manager does (zero, or the input back). Paths are straight.
class RecordingWorld : public WorldFace, public RecordingDouble {
 public:
  bool capsuleManager = false;
  bool capsuleManagerQuitting = false;
  std::set<std::string> loadedCapsules;  // fully loaded
  std::set<std::string> listedCapsules;  // listed but maybe not loaded
  std::set<std::string> capsuleTable;
  // The records of capsules of the table (the defaults for one not listed).
  std::map<std::string, MirelCapsuleRecord> capsuleRecords;
  std::map<std::string, engine::Vector3> capsuleOffsets;
  std::string currentLoadCapsule;
  std::map<std::string, MirelCapsuleAudio> capsuleAudio;
  std::map<std::pair<std::string, int>, MirelPortalRecord> portals;
  std::map<std::pair<std::string, int>, MirelPortalIdent> portalIdents;
  std::map<std::string, std::vector<MirelPortalArea>> portalAreas;
  bool mustHaveLoaded = false, reconnected = false, dayControl = false, blockWeather = false, overSummon = false;
  bool instancedGrass = false;  // the device supports instanced grass
  MirelCapsuleEntryType prevEntryType = MirelCapsuleEntryType::None;
  std::set<std::string> navMeshes;
  std::map<std::string, float> navMeshHeights;  // capsule id -> height of its mesh
  std::vector<const engine::Transform*> cameraObstacles;
  std::vector<MirelEntryCapsuleParam> entries;
  std::vector<MirelDaySetting> appliedDays;  // ApplyImmediate, in order
  // Runs after each entry is recorded, as a capsule entry would carry it out.
  std::function<void(const MirelEntryCapsuleParam&)> onExcute;

  bool HasCapsuleManager() override { return capsuleManager; }
  bool IsCapsuleManagerQuitting() override { return capsuleManagerQuitting; }
  void SetMustHasCapsules(const std::vector<std::string>& ids) override { Note("SetMustHasCapsules", ids.size()); }
  void SendMapDataList(const std::vector<std::string>& ids, std::int64_t context) override {
    Note("SendMapDataList", ids.size(), context);
  }
  std::vector<std::string> GetRequestCapsules(const std::vector<std::string>& ids) override {
    std::vector<std::string> out;
    for (const std::string& id : ids) {
      if (!listedCapsules.count(id) && !loadedCapsules.count(id)) out.push_back(id);
    }
    return out;
  }
  bool IsLoadedCapsule(const std::string& id) override { return loadedCapsules.count(id) > 0; }
  int IsLoadedCapsuleState(const std::string& id) override {
    if (loadedCapsules.count(id)) return 1;
    return listedCapsules.count(id) ? 0 : -1;
  }
  bool IsLoadedMustHasCapsules() override { return mustHaveLoaded; }
  bool HasCapsuleInTable(const std::string& id) override { return capsuleTable.count(id) > 0; }
  std::optional<MirelCapsuleRecord> FindCapsuleRecord(const std::string& id) override {
    if (capsuleTable.count(id) == 0) return std::nullopt;
    const auto it = capsuleRecords.find(id);
    MirelCapsuleRecord record = it == capsuleRecords.end() ? MirelCapsuleRecord{} : it->second;
    if (record.cuid.empty()) record.cuid = id;
    return record;
  }
  void UnloadAll() override { Note("UnloadAll"); }
  void RemoveAllHousingCapsule() override { Note("RemoveAllHousingCapsule"); }
  bool CheckOverSummonStage() override { return overSummon; }
  engine::Vector3 ServerToClientCoord(const engine::Vector3& src, std::string_view id) override {
    const std::optional<engine::Vector3> at = OffsetOf(id);
    return at ? src + *at : engine::Vector3();
  }
  engine::Vector3 ClientToServerCoord(const engine::Vector3& src, std::string_view id) override {
    const std::optional<engine::Vector3> at = OffsetOf(id);
    return at ? src - *at : src;
  }
  std::string CurrentLoadCapsuleGUID() override { return currentLoadCapsule; }
  std::optional<engine::Vector3> capsuleWorldPosition;
  std::optional<engine::Vector3> CurrentCapsuleWorldPosition() override { return capsuleWorldPosition; }
  std::optional<int> FindLoadedCapsuleCameraPreset(const std::string& cuid) override {
    const auto it = capsuleCameraPreset.find(cuid);
    if (it == capsuleCameraPreset.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, int> capsuleCameraPreset;
  engine::Transform* FindLoadedCapsuleTransform(const std::string& cuid) override {
    const auto it = capsuleTransforms.find(cuid);
    return it == capsuleTransforms.end() ? nullptr : it->second;
  }
  // The loaded capsules' transforms, by id.
  std::map<std::string, engine::Transform*> capsuleTransforms;
  std::vector<MirelAttentionPoint> GetAttentionPoints(const std::string& cuid) override {
    const auto it = attentionPoints.find(cuid);
    return it == attentionPoints.end() ? std::vector<MirelAttentionPoint>{} : it->second;
  }
  std::map<std::string, std::vector<MirelAttentionPoint>> attentionPoints;
  std::optional<MirelCapsuleAudio> FindLoadedCapsuleAudio(const std::string& cuid) override {
    const auto it = capsuleAudio.find(cuid);
    if (it == capsuleAudio.end()) return std::nullopt;
    return it->second;
  }
  std::optional<MirelPortalRecord> FindPortal(const std::string& cuid, int index) override {
    const auto it = portals.find({cuid, index});
    if (it == portals.end()) return std::nullopt;
    return it->second;
  }
  std::vector<MirelPortalArea> PortalAreas(const std::string& cuid) override {
    const auto it = portalAreas.find(cuid);
    return it == portalAreas.end() ? std::vector<MirelPortalArea>{} : it->second;
  }
  std::optional<MirelPortalIdent> FindPortalIdent(const std::string& cuid, int index) override {
    const auto it = portalIdents.find({cuid, index});
    if (it == portalIdents.end()) return std::nullopt;
    return it->second;
  }
  engine::Ref<engine::Component> GetPortalIdent(const std::string&, int) override { return {}; }
  void SetPortalActive(const std::string& cuid, int index, bool active) override {
    Note("SetPortalActive", cuid, index, active);
    if (auto it = portalIdents.find({cuid, index}); it != portalIdents.end()) it->second.active = active;
  }
  void SetPortalOpen(const std::string& cuid, int index, bool open) override {
    Note("SetPortalOpen", cuid, index, open);
    if (auto it = portalIdents.find({cuid, index}); it != portalIdents.end()) it->second.IsOpen = open;
  }
  void SetPortalDestination(const std::string& cuid, int index, const std::string& destCuid, int destIndex) override {
    Note("SetPortalDestination", cuid, index, destCuid, destIndex);
    if (auto it = portalIdents.find({cuid, index}); it != portalIdents.end()) {
      it->second.destCapsuleUid = destCuid;
      it->second.destPortalIndex = destIndex;
    }
  }
  void OnPrepareChannelEnter() override { Note("OnPrepareChannelEnter"); }
  void Excute(MirelEntryCapsuleParam param) override {
    Note("Excute", param.capsuleID, static_cast<int>(param.type), param.seq, param.isFadeOut, param.isFirstEnter,
         param.isReconnect, param.isNextFloor);
    entries.push_back(param);
    if (onExcute) onExcute(entries.back());
  }
  bool IsReconneted() override { return reconnected; }
  MirelCapsuleEntryType PrevEntryType() override { return prevEntryType; }
  void AddFlyMove(const engine::Vector3& from, const engine::Vector3& to, float speed) override {
    Note("AddFlyMove", from.x, from.y, from.z, to.x, to.y, to.z, speed);
  }
  bool HasDayControl() override { return dayControl; }
  void StopDayControl() override { Note("StopDayControl"); }
  void ResumeDayConrol() override { Note("ResumeDayConrol"); }
  void ClearDay(bool clearBlendQueue) override { Note("ClearDay", clearBlendQueue); }
  void SetDay(const MirelDaySetting& day) override { Note("SetDay", day.name, day.delayTime, day.speed); }
  void ApplyImmediate(const MirelDaySetting& day) override {
    Note("ApplyImmediate", day.name, day.fogEnd, day.delayTime, day.speed);
    appliedDays.push_back(day);
  }
  void FillSkyMaterial() override { Note("FillSkyMaterial"); }
  void EnableFocusSpotLight(bool on) override { Note("EnableFocusSpotLight", on); }
  engine::Light* MainLight() override { return mainLight; }
  void SetSkyboxFog(bool on) override { Note("SetSkyboxFog", on); }
  void SetLightmapNonDirectional() override { Note("SetLightmapNonDirectional"); }
  // The fog and the main light keep a context per status as the world's
  // settings do; `appliedFog` and `appliedLight` are what reached the scene.
  bool HasMainLightSetting() override { return hasMainLightSetting; }
  int MainLightCurrentStatus() override { return lightStatus; }
  void SetMainLightStatus(int status, bool isApply) override {
    Note("SetMainLightStatus", status, isApply);
    if (!hasMainLightSetting || status < 0 || status > 1) return;
    lightStatus = status;
    if (isApply) appliedLight = lightContexts[status];
  }
  void SetMainLight(float intensity, const engine::Color& color, int status) override {
    Note("SetMainLight", intensity, status);
    if (!hasMainLightSetting || status < 0 || status > 1) return;
    lightContexts[status] = {intensity, color};
    if (status == lightStatus) appliedLight = lightContexts[status];
  }
  void SetFogStatus(int status, bool isApply) override {
    Note("SetFogStatus", status, isApply);
    if (status < 0 || status > 2) return;
    if (fogStatus == 0 && status != 0) fogContexts[0] = appliedFog;
    fogStatus = status;
    if (isApply) appliedFog = fogContexts[status];
  }
  void SetFog(const MirelFogContext& context, int status) override {
    Note("SetFog", status);
    if (status < 0 || status > 2) return;
    fogContexts[status] = context;
    if (status == fogStatus) appliedFog = context;
  }
  MirelFogContext GetFogContext(int status) override {
    return status >= 0 && status <= 2 ? fogContexts[status] : MirelFogContext{};
  }
  int FogCurrentStatus() override { return fogStatus; }
  std::optional<MirelStageInfo> CurrentStage() override { return stage; }
  struct LightValue {
    float intensity = 0.0f;
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
  };
  bool hasMainLightSetting = false;
  int lightStatus = 0;
  LightValue lightContexts[2];
  LightValue appliedLight;
  int fogStatus = 0;
  MirelFogContext fogContexts[3];
  MirelFogContext appliedFog;
  std::optional<MirelStageInfo> stage;
  bool BlockServerAction() override { return blockWeather; }
  void PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume, int duration) override {
    Note("PlayWeather", seasonSetKey, windDirection, windSpeed, weatherVolume, duration);
  }
  void ResetWindZone() override { Note("ResetWindZone"); }
  void StopWeather() override { Note("StopWeather"); }
  bool CheckLoadedNavMesh(const std::string& name) override { return navMeshes.count(name) > 0; }
  void DestoryNavMesh(const std::string& name) override { Note("DestoryNavMesh", name); }
  void LoadNavMesh(const std::string& name, std::span<const std::uint8_t> buffer) override {
    Note("LoadNavMesh", name, buffer.size());
  }
  // Paths run straight from the start to the goal; none with `noPath`.
  bool noPath = false;
  std::vector<engine::Vector3> CalculatePath(const std::string&, const engine::Vector3& from,
                                             const engine::Vector3& to) override {
    if (noPath) return {};
    return {from, to};
  }
  std::vector<engine::Vector3> CalculateRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                    const engine::Vector3& to) override {
    return CalculatePath(cuid, from, to);
  }
  std::set<std::string> housingCapsules;
  bool IsHousingCapsule(const std::string& cuid) override { return housingCapsules.count(cuid) > 0; }
  // A capsule with a mesh height keeps the last exclude filter set on it.
  bool SetExcludeFilter(std::string_view capsule_id, std::uint16_t excludeFlag) override {
    if (!navMeshHeights.count(std::string(capsule_id))) return false;
    excludeFilters[std::string(capsule_id)] = excludeFlag;
    return true;
  }
  std::map<std::string, std::uint16_t> excludeFilters;
  std::optional<float> GetPolyHeight(std::string_view capsule_id, const engine::Vector3&) override {
    const auto it = navMeshHeights.find(std::string(capsule_id));
    if (it == navMeshHeights.end()) return std::nullopt;
    return it->second;
  }
  std::vector<const engine::Transform*> CameraObstacles() override { return cameraObstacles; }
  bool IsSupportInstancedGrass() override { return instancedGrass; }
  void ApplyGrassRendering(bool on) override { Note("ApplyGrassRendering", on); }
  void OnCheckGraphicsLevel(int graphicsLevel) override { Note("OnCheckGraphicsLevel", graphicsLevel); }
  void RegistStreamDeferredLoad(const std::string& cuid) override { Note("RegistStreamDeferredLoad", cuid); }
  void UnRegistStreamDeferredLoad(const std::string& cuid) override { Note("UnRegistStreamDeferredLoad", cuid); }
  void EnableBlendObjects(const std::string& cuid) override { Note("EnableBlendObjects", cuid); }
  void SetCapsuleCullingCamera(engine::Camera* gameCamera) override {
    cullingCamera = gameCamera;
    Note("SetCapsuleCullingCamera");
  }
  engine::Camera* cullingCamera = nullptr;
  engine::Light* mainLight = nullptr;  // the day controller's main light
  // A capsule of the table holds the positions within its radius here of
  // its offset (the origin without one).
  std::map<std::string, float> capsuleRadii;
  std::optional<MirelCapsuleRecord> FindInCapsule(const engine::Vector3& position) override {
    for (const auto& [id, radius] : capsuleRadii) {
      const auto at = capsuleOffsets.find(id);
      const engine::Vector3 centre = at == capsuleOffsets.end() ? engine::Vector3() : at->second;
      if (engine::Vector3::Distance(position, centre) <= radius) return FindCapsuleRecord(id);
    }
    return std::nullopt;
  }
  void SetPositionByFloorHeight() override { Note("SetPositionByFloorHeight"); }

 private:
  std::optional<engine::Vector3> OffsetOf(std::string_view id) {
    const std::string key = id.empty() ? currentLoadCapsule : std::string(id);
    if (const auto it = capsuleOffsets.find(key); it != capsuleOffsets.end()) return it->second;
    if (loadedCapsules.count(key)) return engine::Vector3();
    return std::nullopt;
  }
};
