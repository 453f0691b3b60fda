#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"
#include "services/PathGuiderData.h"

namespace engine {
class Camera;
class Light;
class Transform;
}

// How a capsule entry moves the player.
enum class MirelCapsuleEntryType : int { PortalToPortal = 0, TelePort = 1, QuickMove = 2, Shift = 3, None = 4 };

// Extended capsule types.
enum class CapsuleExType : int {
  NORMAL = 0, WAITING = 1, BOSS = 2, TOWER_IN = 3, PVP = 4, PVP_WATING = 5, CAMP = 6, DESPAIR = 7,
  ORDEAL_BOSS = 8, CASINO = 9, NPC_HOUSING = 10, PVP_AI = 11, PVP_WATING_AI = 12, ALLIANCE_WAR = 13,
  INFINITE_MAZE = 14, PROLOGUE = 15, UNION = 16,
};

// The parameter of one capsule entry (MirelEntryCapsule.Excute). Every
// member starts at zero; the channel-enter road sets what it needs.
struct MirelEntryCapsuleParam {
  std::string capsuleID;
  std::string guid;
  std::string loadingKeyID;
  std::int64_t seq = 0;
  std::int64_t context = 0;
  bool isFadeOut = false;
  bool isFirstEnter = false;
  bool isNextFloor = false;
  bool isReconnect = false;
  bool isSendRelayStartReq = false;
  bool isSendPlayStartReq = false;
  std::int32_t loadingScreenIndex = 0;
  engine::Ref<engine::Component> destPortalIdent;  // the destination portal's identifier
  float jumpDestPos[3] = {0.0f, 0.0f, 0.0f};
  MirelCapsuleEntryType type = MirelCapsuleEntryType::PortalToPortal;
  std::function<void(bool)> onFinish;
  std::int32_t contentStageKey = 0;
  std::int32_t movetype = 0;
};

// A portal record of the capsule table (PortalData).
struct MirelPortalRecord {
  bool valid = false;  // PortalData.CHECK_VALID
  int portalType = 0;
};

// A portal of a loaded capsule (MirelPortalIdentifier).
struct MirelPortalIdent {
  static constexpr int kFormInvisible = 1;
  static constexpr int ONLY_GATE = 2;
  static constexpr int EVENT_OPEN_JUMP_DLCOMPLETE = 29;

  int portalForm = 0;
  int portalType = 0;
  engine::Vector3 Position;
  bool active = true;
  bool IsOpen = true;
  std::string destCapsuleUid;
  int destPortalIndex = 0;
};

// The area of one portal of a loaded capsule: its trigger sphere's world
// centre and radius (the portal-exit tracker's area).
struct MirelPortalArea {
  engine::Vector3 position;
  float radius = 0.0f;
};

// The sound events of a loaded capsule's identifier; empty texts when the
// capsule has none.
struct MirelCapsuleAudio {
  std::string bgmEvent;  // CapsuleIdentifier.GetBGMEvent
  std::string seEvent;   // CapsuleIdentifier.GetSEEvent
};

// A map attention record of a capsule (MapDataAttention) as cameras read
// it: where it is (server coordinates), its turn, its camera pose relative
// to it and the range within which it holds.
struct MirelAttentionPoint {
  std::string uid;
  int a_type = 0;  // CameraAttentionType
  engine::Vector3 pos;
  float rot = 0.0f;
  engine::Vector3 cam_pos;
  engine::Vector3 cam_rot;
  float detectRange = 0.0f;
};

// One day setting (MirelDayControl.SetDay / ApplyImmediate), its arguments
// in call order.
struct MirelDaySetting {
  struct Color {
    float r = 0, g = 0, b = 0, a = 0;
  };
  std::string name, front, back, left, right, up, down;
  Color lightColor;
  float lightIntensity = 0;
  bool isNight = false;
  Color focusLightColor;
  float focusLightIntensity = 0;
  float focusLightRange = 0;
  bool useFog = false;
  int fogMode = 0;
  Color fogColor;
  float fogDensity = 0, fogStart = 0, fogEnd = 0;
  Color landscapeColor, environmentSkyColor, environmentEquatorColor, environmentGroundColor;
  std::string environmentFarObject;
  float delayTime = 0;
  float speed = 0;
};

// The world environment and map streaming: the capsule manager
// (MirelCapsuleManager) and its capsules, the capsule entry
// (MirelEntryCapsule), portals, fly-move trails, the day and weather
// controls, the navigation meshes (PathGuider, MirelNavMesh). Capsules are
// named by their id, portals by capsule id and index. The subsystem loads
// and releases its own effects, grass, culling groups and streaming, and
// fades occluders, through its own frame hooks and scene listeners.
// Main thread only.
// One fog context of MirelFogSetting (fogMode: the render settings' fog
// mode number, Linear 1, Exponential 2, ExponentialSquared 3).
struct MirelFogContext {
  bool useFog = false;
  int fogMode = 0;
  float fogDensity = 0.0f;
  float fogStart = 0.0f;
  float fogEnd = 0.0f;
  engine::Color fogColor{0.0f, 0.0f, 0.0f, 0.0f};
};

// The current stage of the capsule manager: its centre, its stage type
// number (4 a union area, 1 a tower) and its summon count (the servants
// that may be out at once).
struct MirelStageInfo {
  engine::Vector3 centerPosition;
  int stageType = 0;
  int summonNum = 0;
};

// What the actors in a capsule of the capsule table read of it: its PK
// rule (PKType), its type (CapsuleType: 2 a town) and extra type (0 a
// normal capsule), its distance mode (above 0: every actor is in battle
// sight), its world position (actors move with it), its id and the id of
// its stage.
struct MirelCapsuleRecord {
  int pkType = 0;
  int capsuleType = 0;
  int capsuleExType = 0;
  int distanceMode = 0;
  engine::Vector3 worldPos;
  std::string cuid;
  std::string suid;
  std::string name;  // the capsule table's name of the capsule
};

class WorldFace {
 public:
  static constexpr std::string_view kFaceName = "world";

  virtual ~WorldFace() = default;

  static WorldFace& Get() { return FaceSlot<WorldFace>::Get(); }

  // Portal types that jump.
  static bool IsJumpPortal(int portalType) {
    return portalType == 1 || portalType == 10 || portalType == 22 || portalType == 25 || portalType == 28;
  }

  // ---- MirelCapsuleManager ----
  virtual bool HasCapsuleManager() = 0;
  // IsQuitting.
  virtual bool IsCapsuleManagerQuitting() = 0;
  virtual void SetMustHasCapsules(const std::vector<std::string>& ids) = 0;
  virtual void SendMapDataList(const std::vector<std::string>& ids, std::int64_t context) = 0;
  // The ids of the loaded housing capsules; none without a manager.
  virtual std::vector<std::string> GetHousingCapsuleCUIDs() = 0;
  // The ids not yet in the capsule table.
  virtual std::vector<std::string> GetRequestCapsules(const std::vector<std::string>& ids) = 0;
  virtual bool IsLoadedCapsule(const std::string& id) = 0;
  // 1 loaded, 0 listed but not loaded, -1 not listed.
  virtual int IsLoadedCapsuleState(const std::string& id) = 0;
  virtual bool IsLoadedMustHasCapsules() = 0;
  // The capsule is in the capsule table (FindCapsuleDataFromTable).
  virtual bool HasCapsuleInTable(const std::string& id) = 0;
  // The record of a capsule of the table; none for a capsule it lacks.
  virtual std::optional<MirelCapsuleRecord> FindCapsuleRecord(const std::string& id) = 0;
  // Releases all capsules and navigation meshes.
  virtual void UnloadAll() = 0;
  virtual void RemoveAllHousingCapsule() = 0;
  virtual bool CheckOverSummonStage() = 0;
  // World position of a capsule-relative one; zero for a capsule not loaded.
  virtual engine::Vector3 ServerToClientCoord(const engine::Vector3& src, std::string_view capsule_id) = 0;
  // Capsule-relative position of a world one; src for a capsule not loaded.
  virtual engine::Vector3 ClientToServerCoord(const engine::Vector3& src, std::string_view capsule_id) = 0;
  // The capsule the last entry loaded (the enter context's
  // currentLoadCapsuleGUID).
  virtual std::string CurrentLoadCapsuleGUID() = 0;
  // The world position of the capsule the player is in
  // (MirelCapsuleManager.currCapsuleData.worldPos); none without a manager.
  virtual std::optional<engine::Vector3> CurrentCapsuleWorldPosition() = 0;
  // FindLoadedCapsule(cuid).CapsuleIdentifier's sound events; none when
  // that capsule is not loaded.
  virtual std::optional<MirelCapsuleAudio> FindLoadedCapsuleAudio(const std::string& cuid) = 0;
  // FindLoadedCapsule(cuid).CapsuleIdentifier.cameraPreset: the capsule's
  // camera content set key; none when that capsule is not loaded.
  virtual std::optional<int> FindLoadedCapsuleCameraPreset(const std::string& cuid) = 0;
  // FindLoadedCapsule(cuid).CapsuleIdentifier.minimap_ui: the capsule's map
  // view type (0 ordinary); none when that capsule is not loaded.
  virtual std::optional<int> FindLoadedCapsuleMinimapUi(const std::string& cuid) = 0;
  // FindLoadedCapsule(cuid)'s transform (its position and rotation); none
  // when that capsule is not loaded.
  virtual engine::Transform* FindLoadedCapsuleTransform(const std::string& cuid) = 0;
  // MirelCapsuleManager.GetAttentionData(cuid): the capsule table's
  // attention records, in table order (none for a capsule not in the table).
  virtual std::vector<MirelAttentionPoint> GetAttentionPoints(const std::string& cuid) = 0;

  // ---- portals ----
  virtual std::optional<MirelPortalRecord> FindPortal(const std::string& cuid, int portalIndex) = 0;
  // The portal identifier of an index of a loaded capsule, none when the
  // capsule or the portal is unknown.
  virtual std::optional<MirelPortalIdent> FindPortalIdent(const std::string& cuid, int portalIndex) = 0;
  // The identifier component (the capsule table record's, or the one on
  // its object); empty when the capsule or the portal is unknown.
  virtual engine::Ref<engine::Component> GetPortalIdent(const std::string& cuid, int portalIndex) = 0;
  virtual void SetPortalActive(const std::string& cuid, int index, bool active) = 0;
  // The IsOpen setter (opens or closes with its sound).
  virtual void SetPortalOpen(const std::string& cuid, int index, bool open) = 0;
  // The same for the first portal of a type (a MirelPortalIdent type code)
  // of a loaded capsule; nothing when the capsule is not loaded or has no
  // portal of that type.
  virtual void SetPortalOpenOfType(const std::string& cuid, int portalType, bool open) = 0;
  virtual void SetPortalDestination(const std::string& cuid, int index, const std::string& destCuid,
                                    int destIndex) = 0;
  // The areas of every portal of a loaded capsule that has a trigger
  // sphere, in portal order; none for a capsule not loaded.
  virtual std::vector<MirelPortalArea> PortalAreas(const std::string& cuid) = 0;

  // ---- MirelEntryCapsule ----
  // Sends the channel-enter request.
  virtual void OnPrepareChannelEnter() = 0;
  virtual void Excute(MirelEntryCapsuleParam param) = 0;
  virtual bool IsReconneted() = 0;
  // The type of the entry the capsule entry processed last.
  virtual MirelCapsuleEntryType PrevEntryType() = 0;
  // MirelEntryCapsule.IsLoadSimpleModel: another player's model is drawn
  // as the simple model (by the graphics level and the capsule's effect).
  virtual bool IsLoadSimpleModel(std::int64_t actorId) = 0;

  // ---- MirelFlyMoveManager ----
  // A pooled trail along a spline.
  virtual void AddFlyMove(const engine::Vector3& from, const engine::Vector3& to, float speed) = 0;

  // ---- MirelDayControl (IsCheckInstance: HasDayControl) ----
  virtual bool HasDayControl() = 0;
  // The day control's day rate (1 at full day); 1 without a day control.
  virtual float DayRate() = 0;
  virtual void StopDayControl() = 0;
  virtual void ResumeDayConrol() = 0;
  virtual void ClearDay(bool clearBlendQueue) = 0;
  virtual void SetDay(const MirelDaySetting& day) = 0;
  // Applies a day setting at once without blending.
  virtual void ApplyImmediate(const MirelDaySetting& day) = 0;
  virtual void FillSkyMaterial() = 0;
  virtual void EnableFocusSpotLight(bool on) = 0;
  // The day controller's main light; none without one.
  virtual engine::Light* MainLight() = 0;
  // The skybox fog shader keywords (SKYBOX_FOG_ON / SKYBOX_FOG_OFF).
  virtual void SetSkyboxFog(bool on) = 0;
  // The light-map mode non-directional.
  virtual void SetLightmapNonDirectional() = 0;
  // The day control's main light setting (MirelLightSetting): its status
  // (STATUS_DEFAULT 0, STATUS_CUTSCENE 1), with isApply its stored
  // context applied; Set stores a context and applies it when its status
  // is current. Nothing without a day control or its main light.
  virtual bool HasMainLightSetting() = 0;
  virtual int MainLightCurrentStatus() = 0;
  virtual void SetMainLightStatus(int status, bool isApply) = 0;
  virtual void SetMainLight(float intensity, const engine::Color& color, int status) = 0;
  // MirelLightSetting.SetActiveLight: the main light's object shown or
  // hidden; nothing without a light setting.
  virtual void SetMainLightActive(bool active) = 0;

  // ---- MirelFogSetting (STATUS_DEFAULT 0, STATUS_CUTSCENE 1, STATUS_WORLDMAP 2) ----
  static constexpr int FOG_STATUS_DEFAULT = 0;
  static constexpr int FOG_STATUS_CUTSCENE = 1;
  static constexpr int FOG_STATUS_WORLDMAP = 2;
  // Leaving the default status first keeps the live fog as the default
  // context; with isApply the new status's stored context is applied.
  virtual void SetFogStatus(int status, bool isApply) = 0;
  // Stores the context of the status; applies it when that status is current.
  virtual void SetFog(const MirelFogContext& context, int status) = 0;
  virtual MirelFogContext GetFogContext(int status) = 0;
  virtual int FogCurrentStatus() = 0;

  // ---- MirelCapsuleManager.currStageData ----
  // The current stage's centre and stage type; none without a stage.
  virtual std::optional<MirelStageInfo> CurrentStage() = 0;

  // ---- MirelWeatherControl_New ----
  virtual bool BlockServerAction() = 0;
  virtual void PlayWeather(int seasonSetKey, int windDirection, float windSpeed, float weatherVolume,
                           int duration) = 0;
  virtual void ResetWindZone() = 0;
  virtual void StopWeather() = 0;

  // ---- navigation (PathGuider, MirelNavMesh) ----
  virtual bool CheckLoadedNavMesh(const std::string& name) = 0;
  virtual void DestoryNavMesh(const std::string& name) = 0;
  virtual void LoadNavMesh(const std::string& name, std::span<const std::uint8_t> buffer) = 0;
  // CalculatePath on the capsule's navigation mesh; empty when there is none.
  virtual std::vector<engine::Vector3> CalculatePath(const std::string& cuid, const engine::Vector3& from,
                                                     const engine::Vector3& to) = 0;
  // CalculateRaycastPath: the straight path on the capsule's mesh, as far as
  // the mesh lets it go; empty when there is none.
  virtual std::vector<engine::Vector3> CalculateRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                            const engine::Vector3& to) = 0;
  // The same two paths as way points with the mesh's `ext` marks kept, for
  // walks that hand a navigation link's stretch on to the cut-scene move.
  virtual std::vector<PathGuiderData> CalculateNaviPath(const std::string& cuid, const engine::Vector3& from,
                                                        const engine::Vector3& to) = 0;
  virtual std::vector<PathGuiderData> CalculateNaviRaycastPath(const std::string& cuid, const engine::Vector3& from,
                                                               const engine::Vector3& to) = 0;
  // FindLoadedCapsule(cuid).CapsuleIdentifier.isHousingCapsule; false when
  // that capsule is not loaded.
  virtual bool IsHousingCapsule(const std::string& cuid) = 0;
  // GetPolyHeight under a position in a capsule, when the capsule and its
  // mesh exist.
  virtual std::optional<float> GetPolyHeight(std::string_view capsule_id, const engine::Vector3& position) = 0;
  // A loaded capsule carries a navigation mesh.
  virtual bool HasNavMesh(std::string_view capsule_id) = 0;
  // MirelNavMesh.CheckPosition of a loaded capsule's mesh: the position
  // stands over one of its polygons; false without the capsule or its mesh.
  virtual bool CheckNavPosition(std::string_view capsule_id, const engine::Vector3& position) = 0;
  // MirelNavMesh.SetExcludeFilter of a loaded capsule's mesh: the polygon
  // flags paths avoid; false without the capsule or its mesh.
  virtual bool SetExcludeFilter(std::string_view capsule_id, std::uint16_t excludeFlag) = 0;
  // The colliders the local player's capsule marks as camera obstacles
  // (CapsuleIdentifier.cameraObstacles).
  virtual std::vector<const engine::Transform*> CameraObstacles() = 0;

  // ---- the grass (MirelInstancedGrass) ----
  // IsSupportInstancedGrass: the device offers compute programs with the
  // work-group sizes and buffer inputs the grass needs.
  virtual bool IsSupportInstancedGrass() = 0;
  // The grass setting changed: while the local player stands in a loaded
  // capsule, the grass component of the capsule the player stands in (when
  // it has one) is enabled exactly when `on`.
  virtual void ApplyGrassRendering(bool on) = 0;
  // MirelCapsuleCullingGroupManager.SetCamera: the capsules' culling group
  // of the play scene measures against the game camera.
  virtual void SetCapsuleCullingCamera(engine::Camera* gameCamera) = 0;
  // MirelCapsuleManager.OnCheckGraphicsLevel: the loaded map pieces follow
  // a new graphics level; nothing without a capsule manager.
  virtual void OnCheckGraphicsLevel(int graphicsLevel) = 0;

  // MirelCapsuleManager.FindInCapsule: the record of the loaded capsule
  // that holds a world position (the one loaded capsule when it is alone);
  // none without such a capsule or a manager.
  virtual std::optional<MirelCapsuleRecord> FindInCapsule(const engine::Vector3& position) = 0;
  // MirelDayControl.SetPositionByFloorHeight: the day's environment objects
  // stand at the height of the local player's floor; nothing without a day
  // control.
  virtual void SetPositionByFloorHeight() = 0;

  // ---- the local player's capsule ----
  // The stream objects of a loaded capsule (its MirelStreamDeferredLoadRegister)
  // join or leave the deferred loader; nothing for a capsule not loaded or
  // one without stream objects.
  virtual void RegistStreamDeferredLoad(const std::string& cuid) = 0;
  virtual void UnRegistStreamDeferredLoad(const std::string& cuid) = 0;
  // MirelCapsule.EnableBlendObjects of a loaded capsule: its fading
  // occluders switch on; nothing for a capsule not loaded.
  virtual void EnableBlendObjects(const std::string& cuid) = 0;
};
