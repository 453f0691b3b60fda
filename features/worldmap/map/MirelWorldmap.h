#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "features/worldmap/map/MirelWorldmapMoving.h"
#include "features/worldmap/net/WorldmapStageType.h"

namespace engine {
class SceneObject;
}

namespace KVNF {
class sc_ttowermap_overall_res;
class sc_ttowermap_info_res;
}  // namespace KVNF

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
  static constexpr float PORTAL_FIELD_SCALE = 8.0f;
  static constexpr float PORTAL_DUNGEON_SCALE = 30.0f;
  static constexpr float DUMMY_SCALE = 30.17f;
  static constexpr const char* BASIC_TOWER_NAME = "tower_goddess";
  static constexpr int kContentsWorldmap = 17;
  // The scale of the field map root: four units of height per floor.
  static constexpr float kFieldRootScale = 0.2f;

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
  };

  explicit MirelWorldmap(WorldmapManager& manager);
  ~MirelWorldmap();
  MirelWorldmap(const MirelWorldmap&) = delete;
  MirelWorldmap& operator=(const MirelWorldmap&) = delete;

  void SetPanelHooks(PanelHooks hooks);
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

 private:
  struct Preparation {
    int towerkey = 0;
    int floor = 0;
    bool includeUnion = false;
  };

  void EnsureScene();
  void BindMover();
  void EnterShowOpening();
  void EnterShowOpeningFinish();
  void EnterRefresh();
  bool IsCheckData();
  void RefreshWorldmap(bool isInitialize);
  void SendLocation();
  // Which answer a preparation step runs after: the step gives up when
  // that answer still left its data missing.
  enum class Answered { None, Keys, Maps };
  void RunPreparation(const Preparation& p, Answered answered);
  void FinishPreparation(bool ready);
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
  std::unique_ptr<MirelWorldmapMoving> _worldmapMoving;
};
