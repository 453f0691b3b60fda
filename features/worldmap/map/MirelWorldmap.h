#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TemplateParams.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "features/worldmap/map/GameWorldmapScriptableObject.h"
#include "features/worldmap/map/MirelCorrectFieldPosData.h"
#include "features/worldmap/map/MirelWorldmapMoving.h"
#include "features/worldmap/map/WorldmapIconType.h"
#include "features/worldmap/net/TTowerDungeonBossStatusData.h"
#include "features/worldmap/net/WorldmapStageType.h"

namespace engine {
class Camera;
class SceneObject;
}

namespace KVNF {
class sc_map_location_info_res;
class sc_ttowermap_overall_res;
class sc_ttowermap_info_res;
class sc_ttower_boss_gauge_res;
class sc_worldmap_treasurebox_res;
}  // namespace KVNF

namespace engine {
struct RaycastHit;
}

class MirelWorldmapModelLoader;
class MirelWorldmapPositionIcon;
struct TTowerNPCInfoData;

class GameTowerStageData;
struct TTowerInfoData;
class WorldmapManager;

// The world map of the play scene: hidden until the player opens it,
// hidden again when its panel closes. It keeps the shown area, tower and
// floor (CurrentAreaParamData), makes sure the world map data cache holds
// what a view needs before it is drawn (a small status machine over the
// server's answers), drives the map mover and binds the world map panel,
// which it reaches through the hooks its owner sets. Main thread only.
class MirelWorldmap {
 public:
  enum class WorldmapStatus : int {
    SHOW_OPENING = 0,
    SHOW_OPENING_FINISH = 1,
    CHECK_CLEAR_INFO = 2,
    CHECK_FLOOR_INFO = 3,
    REFRESH = 4,
  };

  static constexpr float HEIGHT_PER_FIELD_FLOOR = 20.0f;
  static constexpr float FIELD_MAP_FLOOR_HEIGHT = 300.0f;
  static constexpr float POS_SCALE = 0.3f;
  static constexpr float REVERT_SCALE = 3.3333333f;
  static constexpr float UNION_MAP_DEFAULT_YAW = -180.0f;
  // The builder of a tower's field centre model in the bundles.
  static constexpr const char* kCenterTowerBuilder = "WorldmapCenterTower";
  static void RegisterTemplate();
  static constexpr float PORTAL_FIELD_SCALE = 8.0f;
  static constexpr float PORTAL_DUNGEON_SCALE = 30.0f;
  static constexpr float DUMMY_SCALE = 30.17f;
  static constexpr const char* BASIC_TOWER_NAME = "tower_goddess";
  static constexpr int kContentsWorldmap = 17;
  // The scale of the field map root: four units of height per floor.
  static constexpr float kFieldRootScale = 0.2f;
  // The map camera as the map's scene sets it: the field view from above
  // and in front of the field's focus point (the shown floor's field sits
  // there), the tower and union views at a distance and pitch that take in
  // a floor's capsules.
  static constexpr engine::Vector3 kOutSideCameraPosition{0.0f, 7.3f, -4.5f};
  // The field view's focus point in the map's scene: the height at which
  // the mover holds the shown floor's field.
  static constexpr engine::Vector3 kFieldFocusPoint{0.0f, 2.8f, 0.0f};
  static constexpr float kInsideCameraDist = 120.0f;
  static constexpr float kInsideCameraPitch = 40.0f;
  // Where the map's scene stands: far below the field, beyond the map
  // camera's far plane, so that the map camera sees the map alone.
  static constexpr engine::Vector3 kMapOrigin{0.0f, -5000.0f, 0.0f};

  // What the map asks of its panel; each may be empty (no panel).
  struct PanelHooks {
    std::function<void()> push;
    std::function<bool()> isShow;
    std::function<void()> showInit;
    std::function<void(MirelAreaType)> setAreaType;
    std::function<void(int towerKey)> setInitAreaDropdown;
    std::function<void()> resetCommunityIcon;
    std::function<void(const TTowerInfoData&)> updateCurrentFloorStatus;
    std::function<void(int towerKey, int floor)> showWorldmapInfo;
    std::function<void(int eventType)> interactionPush;
    std::function<void(float)> moveFloorInfoItem;
    std::function<void(int)> updateFloorSelectImg;
    std::function<void(int)> showCurrentFloorFastMoveBtn;
    std::function<bool(const engine::Vector3&)> ignoreOverGuiComponent;
    // The shown floor's panel parts.
    std::function<void(bool isActive, int myCount, int totalCount)> setTresureBoxCount;
    std::function<void(bool)> enableMyLocationBtn;
    std::function<void(bool)> enableGoToTowerBtn;
    std::function<void()> clearNpcLocationList;
    std::function<bool()> isWorldmapInfoPopupShow;
    std::function<void(const std::string& cuid, const engine::Vector3& serverPos, const engine::Vector3& hitPos)>
        capsuleModelClickMove;
    std::function<void(int status, int current, int timeout, int ttowerKey, int reqBeginFloor, int reqEndFloor,
                       float hpRatio)>
        setBossAppearTimeGage;
    std::function<void(const KVNF::sc_map_location_info_res&)> updateLocationInfo;
    std::function<void(MirelAreaType)> onChangePartyState;
    // The floor list's marks; the tower's waypoint list, whose answer
    // re-binds the floor rows.
    std::function<void()> refreshFloorItemMark;
    std::function<void(int towerKey)> requestWaypointList;
    // Closes the icon detail head info when it is open.
    std::function<void()> hideIconDetail;
  };

  // The map camera placement the map hands its camera values and zoom to;
  // each may be empty (no map camera).
  struct CameraHooks {
    std::function<void(const engine::Vector3& outsidePosition, const std::array<float, 5>& dist,
                       const std::array<float, 5>& pitch, const std::array<engine::Vector3, 5>& addPosition)>
        setAttributeValues;
    std::function<void(MirelAreaType, float deltaX, float deltaY)> setCameraMovePosOffset;
    std::function<void(MirelAreaType, float deltaX)> setInverseDist;
    std::function<void(float x, float y, float z)> setAddPosition;
    // The user's zoom and drag back to none, on every refresh.
    std::function<void()> clearUserView;
    // Shows the weather effect of a weather id in front of the camera.
    std::function<void(int weatherId)> loadWeatherEffect;
    // Shows or hides the weather holder.
    std::function<void(bool shown)> showWeather;
    // Takes the weather effect shown away (the map closes).
    std::function<void()> unloadWeather;
    // The camera's yaw of an area, in degrees.
    std::function<void(MirelAreaType, float yaw)> setRotation;
  };

  static constexpr int kPortalPoolSize = 40;
  static constexpr double kClickInterval = 0.5;
  static constexpr const char* kUnionSuid = "mirelUnion";
  static constexpr const char* kOrdealTower = "tower_ordeal";
  // The ordeal tower's key: its boss gauges are asked for at every refresh.
  static constexpr int kOrdealTowerKey = 3;
  static constexpr const char* kWorldMoveFailMessage = "comn_FailMsg_worldmove";
  static constexpr const char* kPortalMarkerPath = "Background/worldmap/Portal/Cycle2.template";
  static constexpr const char* kPortalTemplateFolder = "Background/worldmap/Portal/";

  explicit MirelWorldmap(WorldmapManager& manager);
  ~MirelWorldmap();
  MirelWorldmap(const MirelWorldmap&) = delete;
  MirelWorldmap& operator=(const MirelWorldmap&) = delete;

  void SetPanelHooks(PanelHooks hooks);
  WorldmapManager& Manager() { return manager_; }
  void SetCameraHooks(CameraHooks hooks);
  static CurrentAreaParamData& CurrentAreaParam() { return CurrentAreaParamData::Current(); }

  bool IsShow() const;
  bool IsCan() const;
  bool IsShowUI() const;
  bool IsOpen() const { return _bShow; }
  bool CheckShowConditions(bool useMessage) const;
  // The tower and floor go along as param (both or none).
  void Show(MirelAreaType startAreaType, const std::vector<int>& param = {});
  void Hide();
  void OnHideEvent();
  // The per-area map objects of an area (union map, tower map, weather).
  void ShowAreaObjects(MirelAreaType areaType, int towerKey);
  // The auto-played quest the location request carries, with its status.
  static std::pair<std::string, int> AutoPlayQuest();
  void SetHideEvent(std::function<void()> onHide) { _onHideEvent = std::move(onHide); }
  void SetStatus(WorldmapStatus status);
  void ChangeArea(MirelAreaType areaType, int towerKey, int floor);
  void SetAreaParameter(MirelAreaType areaType, int towerKey, int floor);
  void GotoMyLocation();
  void OnChangeAreaValue(int towerKey);
  // Makes sure the capsule ids and map data of a tower floor are cached,
  // then runs the callback; one callback waits at a time.
  void PrepareUpdateWorldmapInfo(int towerkey, int floor, bool includeUnion, std::function<void()> callback);
  void SendTowerMapInfoReq(int infoType, int dimension_key, int ttower_key, int floor_range_begin,
                           int floor_range_end);
  void SendOverAllReq(int dimension_key, int ttower_key, int floor);
  void OnRefresh();
  void OnUpdateWorldmapOverAll(const KVNF::sc_ttowermap_overall_res& msg);
  void OnUpdateTowerMapInfo(const KVNF::sc_ttowermap_info_res& msg);

  void SetControlActorTowerStageData(int towerKey, int floor);
  const GameTowerStageData* ControlActorTowerStageData() const { return _controlActorStageData.get(); }

  MirelAreaType GetAreaType() const { return CurrentAreaParam().areaType; }
  int GetCurrentTowerKey() const { return CurrentAreaParam().towerKey; }
  int GetCurrentTowerFloor() const { return CurrentAreaParam().floor; }
  bool IsAreaType(MirelAreaType type) const { return CurrentAreaParam().areaType == type; }
  bool IsStatus(WorldmapStatus s) const { return _worldmapStatus == s; }
  bool IsPrevStatus(WorldmapStatus s) const { return _prevWorldmapStatus == s; }
  WorldmapStatus Status() const { return _worldmapStatus; }
  // The floor the tower shows; the area's floor before the map first opened.
  int GetPhysicalFloor() const {
    return _worldmapMoving ? _worldmapMoving->GetPhysicalFloor() : CurrentAreaParam().floor;
  }
  int GetTargetFloor() const { return _worldmapMoving ? _worldmapMoving->GetTargetFloor() : 0; }
  static int GetCurrentAreaExsitStageRoofFloor() { return CurrentAreaParam().ExistStageRoofFloor(); }
  MirelWorldmapMoving* Mover() { return _worldmapMoving.get(); }
  bool HasPendingPreparation() const { return static_cast<bool>(_OnPrepareWorldMapInfo); }

  // The touches the map camera passes on.
  void TouchMoveBegin(const engine::Vector3& touchScreenPos);
  void TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& touchScreenPos);
  void TouchMoveUp(const engine::Vector3& position, float deltaX, float deltaY, const engine::Ray& touchRay);
  void TouchMoveCamera(float deltaX, float deltaY);
  void TouchZoomInOut(float deltaX);
  void TouchAddPoss(const engine::Vector2& delta);
  bool IsTouchEnable() const;
  void SetIsTouchEnable(bool value);
  // A tapped map model becomes a move offer of the panel.
  void OnClickMove(const engine::RaycastHit& rayHit);

  // ---- the map camera's values ----
  void UpdateCameraAttribute();
  void LoadWeatherEffect(int weatherId);
  const engine::Vector3& TowerCameraAddPosition() const { return _insideCameraAddPosition; }
  void SetTowerCameraAddPosition(const engine::Vector3& v) { _insideCameraAddPosition = v; }
  float TowerCameraDist() const { return _insideCameraDist; }
  void SetTowerCameraDist(float v) { _insideCameraDist = v; }
  float TowerCameraPitch() const { return _insideCameraPitch; }
  void SetTowerCameraPitch(float v) { _insideCameraPitch = v; }
  const std::array<float, 5>& CameraDistArray() const { return _cameraDistArray; }
  const std::array<float, 5>& CameraPitchArray() const { return _cameraPitchArray; }
  const std::array<engine::Vector3, 5>& CameraAddPositionArray() const { return _cameraAddPosition; }
  engine::Vector3 _outSideCameraPosition = kOutSideCameraPosition;
  engine::Vector3 _outSideCameraTargetAddPosition;
  GameWorldmapScriptableObject& WorldmapScriptableObject() { return _worldmapScriptableObject; }
  // The world position the inside view looks at.
  engine::Vector3 InsideTargetPosition() const;

  // ---- the shown floor ----
  void SetRefreshCurrentFloorInform(int floor);
  void SetDeActiveStatus();
  void LoadMapModel(engine::Transform* fieldParent, float floor, bool isDisableFloor);
  void OnFinishModelLoad();
  void UpdatePortals(bool bPacketUpdate = false);
  void UpdateBossAppearTimeGage();
  // The boss gauges of the shown tower's window of floors; the answer
  // redraws them (OnUpdateBossGauge).
  void SendBossGaugeReq();
  void OnUpdateBossGauge(const KVNF::sc_ttower_boss_gauge_res& res);
  bool GetBossStatusData(int towerKey, int floor, TTowerDungeonBossStatusData& statusData) const;
  // Empty when the floor shows no NPCs (above the cleared floor, or not cached).
  std::optional<std::vector<TTowerNPCInfoData>> GetCurAreaNPCInfoData() const;
  void GetClearFloor(int towerKey, std::function<void(int)> onResult);
  // The floor a tower's field opens on: the player's when the player stands
  // in that tower, else the tower's cleared floor (at least 1).
  static int GetTowerDefaultFloor(int towerKey);
  int SearchLastWorldMapFloorReward(int towerKey);
  void GotoFloor(int target_floor, bool isMovingAnimation);
  float GetModifyFloorHeight(float addValue) const;
  static float GetFieldMapFloorHeight(int floor) { return FIELD_MAP_FLOOR_HEIGHT * static_cast<float>(floor - 1); }
  engine::Transform* GetCurrentFloorFieldModelParent(bool isPositionIcon) const;
  engine::Vector3 GetCorrectPos(int towerKey, int floor);
  // A marker of a community member at a game-world position, with no sprite.
  void SetCommunityIcon(const engine::Vector3& pos, const std::string& guid, WorldmapIconType type);
  void OnUpdateTowerMapLocationInfo(const KVNF::sc_map_location_info_res& msg);
  void OnUpdateTreasurebox(const KVNF::sc_worldmap_treasurebox_res& msg);
  void OnChangePartyState();
  void Reset();

  // The floor of a tower capsule id ("ttower_<type>_<tower>_<floor>"), 0
  // for any other capsule.
  static int FloorOfCapsule(const std::string& cuid);
  MirelWorldmapModelLoader* ModelLoader() const;
  MirelWorldmapPositionIcon& PositionIcon() { return *_worldmapPositionIcon; }
  // The position icons' NPC markers go once the shown floor, area or tower changed.
  void ResetNPCIcon();
  void UpdatePartyMembersIcon();
  // The portal markers of the pool (filled when the map first opens).
  const std::vector<engine::Ref<engine::SceneObject>>& Portals() const { return portals; }
  // The map's camera, or null before the map first opened.
  engine::Camera* WorldmapCamera() const { return worldmapCamera.Get(); }
  engine::Transform* UnionMapTransform() const;
  engine::Transform* TowerMapTransform() const;
  // The outside map, the inside map and the world overview (each view's art).
  engine::SceneObject* OutsideMapObject() const { return outsideMapObject.Get(); }
  engine::SceneObject* InsideMapObject() const { return insideMapObject.Get(); }
  engine::SceneObject* WorldObject() const { return worldObject.Get(); }
  engine::Transform* FieldModelRoot() const;

  // The loaded portal template of a portal type; none while loading, after
  // a failed load and for a type without a template.
  engine::Object* PortalTemplate(int portalType) const;
  const engine::Vector3& DebugLineStart() const { return _debugLineStart; }
  const engine::Vector3& DebugLineEnd() const { return _debugLineEnd; }

 private:
  struct Preparation {
    int towerkey = 0;
    int floor = 0;
    bool includeUnion = false;
  };

  void EnsureScene();
  // The tower's three segments of floors under a field centre model.
  static void BuildTower(engine::SceneObject& centreModel, const engine::TemplateParams& params);
  // Loads (or shows again) a tower's field centre model; `towerFloors`:
  // the tower view's floor steps follow its arrival.
  void LoadCenterModel(int towerKey, bool towerFloors);
  void ShowCenterModel(engine::SceneObject* model, bool shownNow, bool towerFloors);
  void FillPortalPool();
  void LoadPortalTemplates();
  void ReleasePortalTemplates();
  void PlacePortal(engine::SceneObject& marker, const engine::Vector3& base);
  static std::string PlayerCapsuleId();
  static bool IsUncommonCapsule();
  void BindMover();
  // Where the local player stands, for turning the map towards them.
  std::optional<MirelWorldmapMoving::PlayerPlace> PlayerPlace() const;
  void EnterShowOpening();
  void EnterShowOpeningFinish();
  void EnterRefresh();
  bool IsCheckData();
  void RefreshWorldmap(bool isInitialize);
  void SendLocation();
  // The forecast of the shown place: the union's first floor outdoors, the
  // shown tower floor indoors; a field asks when its floor becomes active.
  void SendWeatherForecast();
  // Which answer a preparation step runs after: the step gives up when
  // that answer still left its data missing.
  enum class Answered { None, Keys, Maps };
  void RunPreparation(const Preparation& p, Answered answered);
  void FinishPreparation(bool ready);
  void StopActorRemovedHandler();
  void ShowPartyListOnMap(bool on);
  static int PlayerTowerKey();
  static int PlayerFloor();

  WorldmapManager& manager_;
  PanelHooks panel_;
  std::shared_ptr<GameTowerStageData> _controlActorStageData;
  std::function<void()> _OnPrepareWorldMapInfo;
  std::function<void()> _onHideEvent;
  double _showUIStartupTime = 0.0;
  bool _bShow = false;
  bool _bShowInitPacket = false;
  bool _bShowWithFloorReward = false;
  WorldmapStatus _worldmapStatus = WorldmapStatus::SHOW_OPENING;
  WorldmapStatus _prevWorldmapStatus = WorldmapStatus::SHOW_OPENING;
  engine::Ref<engine::SceneObject> root_;
  engine::Ref<engine::SceneObject> outside_model_root;
  engine::Ref<engine::SceneObject> towerMapObject;
  engine::Ref<engine::SceneObject> unionMapObject;
  engine::Ref<engine::SceneObject> outsideMapObject;
  engine::Ref<engine::SceneObject> insideMapObject;
  engine::Ref<engine::SceneObject> worldObject;
  // The map's own camera: on while the shown map draws, off with the map.
  engine::Ref<engine::Camera> worldmapCamera;
  std::unique_ptr<MirelWorldmapMoving> _worldmapMoving;
  engine::Ref<MirelWorldmapModelLoader> _worldmapModelLoader;
  std::unique_ptr<MirelWorldmapPositionIcon> _worldmapPositionIcon;
  CameraHooks camera_;
  std::vector<engine::Ref<engine::SceneObject>> portals;
  // The portal templates by portal type, loaded when the map's objects are
  // made and released when the map goes; each loaded template once in
  // portalTemplateAssets_. The token tells a late load that the map went.
  std::map<int, engine::Object*> dicPortalTemplates;
  std::vector<engine::Object*> portalTemplateAssets_;
  std::shared_ptr<int> portalTemplateToken_;
  std::vector<MirelCorrectFieldPosData> lstCorrectFieldPos;
  GameWorldmapScriptableObject _worldmapScriptableObject;
  std::array<float, 5> _cameraDistArray{};
  std::array<float, 5> _cameraPitchArray{};
  std::array<engine::Vector3, 5> _cameraAddPosition{};
  float _insideCameraDist = kInsideCameraDist;
  float _insideCameraPitch = kInsideCameraPitch;
  engine::Vector3 _insideCameraAddPosition;
  double _lastClickTime = -1.0;
  // The last taken tap's debug line: the hit point and 10 above it.
  engine::Vector3 _debugLineStart;
  engine::Vector3 _debugLineEnd;
  // The party-state listener, from the map's making to its end.
  int _partyStateListener = 0;
  // The actors' removal handler, while the map shows.
  engine::EventToken _actorRemovedToken;
};
