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
  RecordingWorld();
  ~RecordingWorld() override;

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

  bool HasCapsuleManager() override;
  bool IsCapsuleManagerQuitting() override;
  void SetMustHasCapsules(const std::vector<std::string>& ids) override;
  void SendMapDataList(const std::vector<std::string>& ids, std::int64_t context) override;
  std::vector<std::string> GetRequestCapsules(const std::vector<std::string>& ids) override;
  // GetHousingCapsuleCUIDs answers the housing capsules (housingCapsules), in order.
  std::vector<std::string> GetHousingCapsuleCUIDs() override;
  bool IsLoadedCapsule(const std::string& id) override;
  int IsLoadedCapsuleState(const std::string& id) override;
  bool IsLoadedMustHasCapsules() override;
  bool HasCapsuleInTable(const std::string& id) override;
  std::optional<MirelCapsuleRecord> FindCapsuleRecord(const std::string& id) override;
  void UnloadAll() override;
  void RemoveAllHousingCapsule() override;
  bool CheckOverSummonStage() override;
  engine::Vector3 ServerToClientCoord(const engine::Vector3& src, std::string_view id) override;
  engine::Vector3 ClientToServerCoord(const engine::Vector3& src, std::string_view id) override;
  std::string CurrentLoadCapsuleGUID() override;
  std::optional<engine::Vector3> capsuleWorldPosition;
  std::optional<engine::Vector3> CurrentCapsuleWorldPosition() override;
  std::optional<int> FindLoadedCapsuleCameraPreset(const std::string& cuid) override;
  std::optional<int> FindLoadedCapsuleMinimapUi(const std::string& cuid) override;
  std::map<std::string, int> capsuleCameraPreset;
  std::map<std::string, int> capsuleMinimapUi;
  engine::Transform* FindLoadedCapsuleTransform(const std::string& cuid) override;
  // The loaded capsules' transforms, by id.
  std::map<std::string, engine::Transform*> capsuleTransforms;
  std::vector<MirelAttentionPoint> GetAttentionPoints(const std::string& cuid) override;
  std::map<std::string, std::vector<MirelAttentionPoint>> attentionPoints;
  std::optional<MirelCapsuleAudio> FindLoadedCapsuleAudio(const std::string& cuid) override;
  std::optional<MirelPortalRecord> FindPortal(const std::string& cuid, int index) override;
  std::vector<MirelPortalArea> PortalAreas(const std::string& cuid) override;
  std::optional<MirelPortalIdent> FindPortalIdent(const std::string& cuid, int index) override;
  engine::Ref<engine::Component> GetPortalIdent(const std::string&, int) override;
  void SetPortalActive(const std::string& cuid, int index, bool active) override;
  void SetPortalOpen(const std::string& cuid, int index, bool open) override;
  void SetPortalOpenOfType(const std::string& cuid, int portalType, bool open) override;
  void SetPortalDestination(const std::string& cuid, int index, const std::string& destCuid, int destIndex) override;
  void OnPrepareChannelEnter() override;
  void Excute(MirelEntryCapsuleParam param) override;
  bool IsReconneted() override;
  MirelCapsuleEntryType PrevEntryType() override;
  // The players drawn as the simple model.
  std::set<std::int64_t> simpleModelActors;
  bool IsLoadSimpleModel(std::int64_t actorId) override { return simpleModelActors.count(actorId) > 0; }
  void AddFlyMove(const engine::Vector3& from, const engine::Vector3& to, float speed) override;
  bool HasDayControl() override;
  float DayRate() override;
  float dayRate = 1.0f;
  void StopDayControl() override;
  void ResumeDayConrol() override;
  void ClearDay(bool clearBlendQueue) override;
  void SetDay(const MirelDaySetting& day) override;
  void ApplyImmediate(const MirelDaySetting& day) override;
  void FillSkyMaterial() override;
  void EnableFocusSpotLight(bool on) override;
  engine::Light* MainLight() override;
  void SetSkyboxFog(bool on) override;
  void SetLightmapNonDirectional() override;
  // The fog and the main light keep a context per status as the world's
  // settings do; `appliedFog` and `appliedLight` are what reached the scene.
  bool HasMainLightSetting() override;
  int MainLightCurrentStatus() override;
  void SetMainLightStatus(int status, bool isApply) override;
  void SetMainLightActive(bool active) override;
  void SetMainLight(float intensity, const engine::Color& color, int status) override;
  void SetFogStatus(int status, bool isApply) override;
  void SetFog(const MirelFogContext& context, int status) override;
  MirelFogContext GetFogContext(int status) override;
  int FogCurrentStatus() override;
  std::optional<MirelStageInfo> CurrentStage() override;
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
  bool BlockServerAction() override;
  void PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume, int duration) override;
  void ResetWindZone() override;
  void StopWeather() override;
  bool CheckLoadedNavMesh(const std::string& name) override;
  void DestoryNavMesh(const std::string& name) override;
  void LoadNavMesh(const std::string& name, std::span<const std::uint8_t> buffer) override;
  // Paths run straight from the start to the goal; none with `noPath`.
  bool noPath = false;
  // When set, every path is this list of points.
  std::vector<engine::Vector3> path;
  std::vector<engine::Vector3> CalculatePath(const std::string&, const engine::Vector3& from,
                                             const engine::Vector3& to) override;
  std::vector<engine::Vector3> CalculateRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                    const engine::Vector3& to) override;
  // When set, every marked path is this list; else the points above, unmarked.
  std::vector<PathGuiderData> naviPath;
  std::vector<PathGuiderData> CalculateNaviPath(const std::string& cuid, const engine::Vector3& from,
                                                const engine::Vector3& to) override;
  std::vector<PathGuiderData> CalculateNaviRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                       const engine::Vector3& to) override;
  std::set<std::string> housingCapsules;
  bool IsHousingCapsule(const std::string& cuid) override;
  // A capsule with a mesh height keeps the last exclude filter set on it.
  bool SetExcludeFilter(std::string_view capsule_id, std::uint16_t excludeFlag) override;
  std::map<std::string, std::uint16_t> excludeFilters;
  std::optional<float> GetPolyHeight(std::string_view capsule_id, const engine::Vector3&) override;
  // Every capsule carries a mesh except those in `capsulesWithoutNavMesh`.
  bool HasNavMesh(std::string_view capsule_id) override;
  std::set<std::string, std::less<>> capsulesWithoutNavMesh;
  // Every position stands on a mesh unless `offMesh`.
  bool CheckNavPosition(std::string_view capsule_id, const engine::Vector3& position) override;
  bool offMesh = false;
  std::vector<const engine::Transform*> CameraObstacles() override;
  bool IsSupportInstancedGrass() override;
  void ApplyGrassRendering(bool on) override;
  void OnCheckGraphicsLevel(int graphicsLevel) override;
  void RegistStreamDeferredLoad(const std::string& cuid) override;
  void UnRegistStreamDeferredLoad(const std::string& cuid) override;
  void EnableBlendObjects(const std::string& cuid) override;
  void SetCapsuleCullingCamera(engine::Camera* gameCamera) override;
  engine::Camera* cullingCamera = nullptr;
  engine::Light* mainLight = nullptr;  // the day controller's main light
  // A capsule of the table holds the positions within its radius here of
  // its offset (the origin without one).
  std::map<std::string, float> capsuleRadii;
  std::optional<MirelCapsuleRecord> FindInCapsule(const engine::Vector3& position) override;
  void SetPositionByFloorHeight() override;

 private:
  std::optional<engine::Vector3> OffsetOf(std::string_view id);
};
