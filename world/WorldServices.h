#pragma once

#include "engine/render/RenderTexture.h"
#include "services/SceneLifecycle.h"
#include "services/WorldFace.h"
#include "world/environment/WorldEnvironment.h"

// The world behind its face: the capsule manager (MirelCapsuleManager) with
// its tables, loading and navigation meshes, the capsule entry
// (MirelEntryCapsule), the portals of the loaded capsules and the fly-move
// trails (MirelFlyMoveManager), the stream objects of the local player's
// capsule (MirelStreamDeferredLoadManager, made when the play scene starts
// and advanced on its frame); the day and weather operations go to the
// world's environment (WorldEnvironment). The play scene's trails are
// cleared when it starts and unloads; its culling group goes with it. The
// play scene's main camera gets the water control (KvWaterControl) when the
// scene starts, so that the water surfaces of its capsules reflect.
class WorldServices final : public WorldFace {
 public:
  // Registers the capsule and portal template builders; the portal
  // templates load when the main scene starts and go when it ends.
  WorldServices();
  ~WorldServices() override;

  bool HasCapsuleManager() override;
  bool IsCapsuleManagerQuitting() override;
  void SetMustHasCapsules(const std::vector<std::string>& ids) override;
  void SendMapDataList(const std::vector<std::string>& ids, std::int64_t context) override;
  std::vector<std::string> GetHousingCapsuleCUIDs() override;
  std::vector<std::string> GetRequestCapsules(const std::vector<std::string>& ids) override;
  bool IsLoadedCapsule(const std::string& id) override;
  int IsLoadedCapsuleState(const std::string& id) override;
  bool IsLoadedMustHasCapsules() override;
  bool HasCapsuleInTable(const std::string& id) override;
  std::optional<MirelCapsuleRecord> FindCapsuleRecord(const std::string& id) override;
  void UnloadAll() override;
  void RemoveAllHousingCapsule() override;
  bool CheckOverSummonStage() override;
  engine::Vector3 ServerToClientCoord(const engine::Vector3& src, std::string_view capsule_id) override;
  engine::Vector3 ClientToServerCoord(const engine::Vector3& src, std::string_view capsule_id) override;
  std::string CurrentLoadCapsuleGUID() override;
  std::optional<engine::Vector3> CurrentCapsuleWorldPosition() override;
  std::optional<MirelCapsuleAudio> FindLoadedCapsuleAudio(const std::string& cuid) override;
  std::optional<int> FindLoadedCapsuleCameraPreset(const std::string& cuid) override;
  std::optional<int> FindLoadedCapsuleMinimapUi(const std::string& cuid) override;
  engine::Transform* FindLoadedCapsuleTransform(const std::string& cuid) override;
  std::vector<MirelAttentionPoint> GetAttentionPoints(const std::string& cuid) override;
  std::optional<MirelPortalRecord> FindPortal(const std::string& cuid, int portalIndex) override;
  std::optional<MirelPortalIdent> FindPortalIdent(const std::string& cuid, int portalIndex) override;
  engine::Ref<engine::Component> GetPortalIdent(const std::string& cuid, int portalIndex) override;
  void SetPortalActive(const std::string& cuid, int index, bool active) override;
  void SetPortalOpen(const std::string& cuid, int index, bool open) override;
  void SetPortalOpenOfType(const std::string& cuid, int portalType, bool open) override;
  void SetPortalDestination(const std::string& cuid, int index, const std::string& destCuid, int destIndex) override;
  std::vector<MirelPortalArea> PortalAreas(const std::string& cuid) override;
  void OnPrepareChannelEnter() override;
  void Excute(MirelEntryCapsuleParam param) override;
  bool IsReconneted() override;
  MirelCapsuleEntryType PrevEntryType() override;
  bool IsLoadSimpleModel(std::int64_t actorId) override;
  void AddFlyMove(const engine::Vector3& from, const engine::Vector3& to, float speed) override;
  bool HasDayControl() override;
  float DayRate() override;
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
  bool BlockServerAction() override;
  void PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume, int duration) override;
  void ResetWindZone() override;
  void StopWeather() override;
  bool CheckLoadedNavMesh(const std::string& name) override;
  void DestoryNavMesh(const std::string& name) override;
  void LoadNavMesh(const std::string& name, std::span<const std::uint8_t> buffer) override;
  std::vector<engine::Vector3> CalculateRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                   const engine::Vector3& to) override;
  std::vector<PathGuiderData> CalculateNaviPath(const std::string& cuid, const engine::Vector3& from,
                                                const engine::Vector3& to) override;
  std::vector<PathGuiderData> CalculateNaviRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                       const engine::Vector3& to) override;
  bool IsHousingCapsule(const std::string& cuid) override;
  std::vector<engine::Vector3> CalculatePath(const std::string& cuid, const engine::Vector3& from,
                                             const engine::Vector3& to) override;
  std::optional<float> GetPolyHeight(std::string_view capsule_id, const engine::Vector3& position) override;
  bool HasNavMesh(std::string_view capsule_id) override;
  bool CheckNavPosition(std::string_view capsule_id, const engine::Vector3& position) override;
  bool SetExcludeFilter(std::string_view capsule_id, std::uint16_t excludeFlag) override;
  std::vector<const engine::Transform*> CameraObstacles() override;
  bool IsSupportInstancedGrass() override;
  void ApplyGrassRendering(bool on) override;
  void SetCapsuleCullingCamera(engine::Camera* gameCamera) override;
  void OnCheckGraphicsLevel(int graphicsLevel) override;
  std::optional<MirelCapsuleRecord> FindInCapsule(const engine::Vector3& position) override;
  void SetPositionByFloorHeight() override;

  void RegistStreamDeferredLoad(const std::string& cuid) override;
  void UnRegistStreamDeferredLoad(const std::string& cuid) override;
  void EnableBlendObjects(const std::string& cuid) override;

 private:
  void OnPlayUpdate(float deltaTime);
  void PlaceWaterControl();

  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
  WorldEnvironment environment_;
  // What the water textures show while no water is near.
  engine::RenderTexture emptyWater_{1, 1, 0};
};
