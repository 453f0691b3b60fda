#include "features/worldmap/map/MirelWorldmap.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "data/rows/GameTowerStageData.h"
#include "data/rows/GameWayPointData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/map/MirelWorldmapFrame.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldFace.h"

namespace {

constexpr int kCameraModeNormal = 0;
constexpr int kCameraModeAuto = 5;
constexpr int kCameraModeAttention = 12;
constexpr int kStageUnion = 4;
constexpr double kShowUIDelay = 0.5;
constexpr int kFloorWindow = 29;
constexpr const char* kFailMessage = "comn_FailMsg_worldmap";

template <class F>
void Call(const F& f) {
  if (f) f();
}

bool ReadsNull(const std::string& name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.empty() || lower == "null";
}

}  // namespace

MirelWorldmap::MirelWorldmap(WorldmapManager& manager) : manager_(manager) {}

MirelWorldmap::~MirelWorldmap() {
  if (!root_) return;
  // The object goes at the end of the frame; its calls must not reach this
  // map meanwhile.
  if (auto* frame = root_->GetComponent<MirelWorldmapFrame>()) {
    frame->onLateUpdate = nullptr;
    frame->onFixedUpdate = nullptr;
  }
  engine::Object::Destroy(root_.Get());
}

void MirelWorldmap::SetPanelHooks(PanelHooks hooks) {
  panel_ = std::move(hooks);
  BindMover();
}

// ---- the map's objects ----

void MirelWorldmap::EnsureScene() {
  if (root_) return;
  engine::SceneObject* root = engine::SceneObject::Create("MirelWorldmap");
  root_ = root;
  outside_model_root = engine::SceneObject::Create("outside_model_root", root->transform());
  outside_model_root->transform()->SetLocalScale(engine::Vector3(kFieldRootScale, kFieldRootScale, kFieldRootScale));
  towerMapObject = engine::SceneObject::Create("towerMapObject", root->transform());
  auto* frame = root->AddComponent<MirelWorldmapFrame>();
  frame->onLateUpdate = [this] {
    const MirelAreaType area = GetAreaType();
    if (_worldmapMoving && IsStatus(WorldmapStatus::REFRESH) && area != MirelAreaType::World &&
        area != MirelAreaType::None)
      _worldmapMoving->ManualLateUpdate();
  };
  frame->onFixedUpdate = [this] {
    if (_worldmapMoving && (IsAreaType(MirelAreaType::Field) || IsAreaType(MirelAreaType::Tower)))
      _worldmapMoving->ManualFixedUpdate();
  };
  _worldmapMoving = std::make_unique<MirelWorldmapMoving>(root->transform(), outside_model_root->transform(),
                                                          towerMapObject->transform());
  BindMover();
  root->SetActive(false);
}

void MirelWorldmap::BindMover() {
  if (!_worldmapMoving) return;
  MirelWorldmapMoving::Hooks hooks;
  hooks.prepare = [this](int tower, int floor, std::function<void()> ready) {
    PrepareUpdateWorldmapInfo(tower, floor, false, std::move(ready));
  };
  hooks.sendTowerInfo = [this](int begin, int end) { SendTowerMapInfoReq(0, 1, GetCurrentTowerKey(), begin, end); };
  hooks.stageFloor = [] { return PlayerFloor(); };
  hooks.hasPanel = [this] { return panel_.isShow && panel_.isShow(); };
  hooks.moveFloorInfoItem = panel_.moveFloorInfoItem;
  hooks.updateFloorSelectImg = panel_.updateFloorSelectImg;
  hooks.showCurrentFloorFastMoveBtn = panel_.showCurrentFloorFastMoveBtn;
  hooks.ignoreOverGuiComponent = panel_.ignoreOverGuiComponent;
  hooks.isPlayingTutorial = [] { return TutorialsFace::Get().IsPlayingNormal(); };
  _worldmapMoving->SetHooks(std::move(hooks));
}

// ---- opening and closing ----

bool MirelWorldmap::IsShow() const { return panel_.isShow && panel_.isShow(); }

bool MirelWorldmap::IsCan() const {
  InputCameraFace& camera = InputCameraFace::Get();
  return camera.HasCameraManager() && !camera.IsCameraState(kCameraModeAttention);
}

bool MirelWorldmap::IsShowUI() const {
  return _showUIStartupTime > 0.0 && engine::Time::realtimeSinceStartup() - _showUIStartupTime > kShowUIDelay;
}

bool MirelWorldmap::CheckShowConditions(bool useMessage) const {
  TutorialsFace& tutorials = TutorialsFace::Get();
  if (!tutorials.IsOpenContents(kContentsWorldmap)) {
    if (useMessage)
      HudFace::Get().OpenTopMessage(
          tutorials.GetOpeningConditionString(tutorials.FindFirstContentsMapData(kContentsWorldmap).get()), 2.0f, 0);
    return false;
  }
  InputCameraFace& camera = InputCameraFace::Get();
  if (IsShow() || !(camera.IsCameraState(kCameraModeNormal) || camera.IsCameraState(kCameraModeAuto))) return false;
  const std::optional<MirelStageInfo> stage = WorldFace::Get().CurrentStage();
  if (stage && stage->stageType == kStageUnion) return true;
  const int floor = PlayerFloor();
  if (floor == 0 || !_controlActorStageData) {
    if (useMessage) HudFace::Get().OpenTopMessageByKey(kFailMessage);
    return false;
  }
  return true;
}

int MirelWorldmap::PlayerTowerKey() {
  const std::optional<MirelTowerFloor> at = ActorsFace::Get().ControlActorTowerFloor();
  return at ? at->towerKey : 0;
}

int MirelWorldmap::PlayerFloor() {
  const std::optional<MirelTowerFloor> at = ActorsFace::Get().ControlActorTowerFloor();
  return at ? at->floor : 0;
}

void MirelWorldmap::Show(MirelAreaType startAreaType, const std::vector<int>& param) {
  if (_bShow || !IsCan()) return;
  InputCameraFace::Get().SetContentSet(InputCameraFace::CONTENT_SET_KEY_WORLDMAP, true);
  EnsureScene();
  _bShow = true;
  root_->SetActive(true);
  if (!ActorsFace::Get().HasControlActor()) return;
  int tower = PlayerTowerKey();
  int floor = PlayerFloor();
  if (startAreaType != MirelAreaType::Union && param.size() >= 2) {
    _bShowWithFloorReward = true;
    tower = param[0];
    floor = param[1];
  }
  SetAreaParameter(startAreaType, tower, floor);
  SetStatus(WorldmapStatus::SHOW_OPENING);
}

void MirelWorldmap::Hide() {
  if (!_bShow) return;
  _OnPrepareWorldMapInfo = nullptr;
  CurrentAreaParam().Reset();
  _showUIStartupTime = 0.0;
  if (outside_model_root) outside_model_root->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  _bShow = false;
  _bShowWithFloorReward = false;
  MirelWorldmapData::ClearHeadInfo();
  _bShowInitPacket = false;
  if (root_) root_->SetActive(false);
}

void MirelWorldmap::OnHideEvent() {
  std::function<void()> onHide = std::move(_onHideEvent);
  _onHideEvent = nullptr;
  Call(onHide);
}

// ---- the status machine ----

void MirelWorldmap::SetStatus(WorldmapStatus status) {
  _prevWorldmapStatus = _worldmapStatus;
  _worldmapStatus = status;
  switch (status) {
    case WorldmapStatus::SHOW_OPENING:
      EnterShowOpening();
      break;
    case WorldmapStatus::SHOW_OPENING_FINISH:
      EnterShowOpeningFinish();
      break;
    case WorldmapStatus::REFRESH:
      EnterRefresh();
      break;
    default:
      break;
  }
}

void MirelWorldmap::EnterShowOpening() {
  if (_worldmapMoving) _worldmapMoving->Reset();
  if (panel_.interactionPush) panel_.interactionPush(0);
  const int floor = std::max(1, PlayerFloor());
  int tower = PlayerTowerKey();
  if (tower < 1) tower = GameWorldmapInfoData::FindTTowerKey(BASIC_TOWER_NAME);
  PrepareUpdateWorldmapInfo(tower, floor, true, [this, tower, floor] {
    SendOverAllReq(1, tower, floor);
    _bShowInitPacket = false;
    Call(panel_.push);
  });
}

void MirelWorldmap::EnterShowOpeningFinish() {
  if (!_bShowInitPacket) {
    UIFrameworkFace::Get().StartIndicator();
    return;
  }
  Call(panel_.showInit);
  InputCameraFace::Get().SetClearCameraLayer();
  _showUIStartupTime = engine::Time::realtimeSinceStartup();
  SetStatus(WorldmapStatus::REFRESH);
}

void MirelWorldmap::EnterRefresh() {
  CurrentAreaParamData& area = CurrentAreaParam();
  area.isReqData = true;
  if (!IsCheckData()) return;
  area.isReqData = false;
  RefreshWorldmap(true);
  if (_worldmapMoving) _worldmapMoving->SetRotationMyPosition();
}

bool MirelWorldmap::IsCheckData() {
  CurrentAreaParamData& area = CurrentAreaParam();
  area.roofFloor = MirelWorldmapData::GetRoofFloor(area.towerKey, 0);
  area.clearFloor = MirelWorldmapData::GetClearFloor(area.towerKey, 0);
  area.reqBeginFloor = std::max(1, area.floor - kFloorWindow);
  area.reqEndFloor = std::min(area.roofFloor, area.floor + kFloorWindow);
  area.towerRoofFloor = area.roofFloor;
  if (auto roof = GameTowerStageData::Find(area.towerKey, area.roofFloor); roof && ReadsNull(roof->towerName))
    area.towerRoofFloor = area.roofFloor - 1;
  const bool towerOrField = area.areaType == MirelAreaType::Tower || area.areaType == MirelAreaType::Field;
  if (area.towerKey >= 1 && towerOrField) {
    if (!MirelWorldmapData::IsHeadInfo(area.towerKey, 0) && !IsPrevStatus(WorldmapStatus::CHECK_CLEAR_INFO)) {
      UIFrameworkFace::Get().StartIndicator();
      const int tower = area.towerKey;
      PrepareUpdateWorldmapInfo(tower, area.floor, false, [this, tower] {
        SetStatus(WorldmapStatus::CHECK_CLEAR_INFO);
        SendOverAllReq(1, tower, 1);
      });
      return false;
    }
    const int neighbour = area.floor + 1 > area.roofFloor ? area.floor - 1 : area.floor + 1;
    if (MirelWorldmapData::Get(neighbour, area.towerKey, 0) || IsPrevStatus(WorldmapStatus::CHECK_FLOOR_INFO)) {
      SendTowerMapInfoReq(1, 1, area.towerKey, area.reqBeginFloor, area.reqEndFloor);
      return true;
    }
    UIFrameworkFace::Get().StartIndicator();
    SetStatus(WorldmapStatus::CHECK_FLOOR_INFO);
    SendTowerMapInfoReq(0, 1, area.towerKey, area.reqBeginFloor, area.reqEndFloor);
    return false;
  }
  if (area.areaType == MirelAreaType::Union && !MirelWorldmapData::Get(0, 0, 0) &&
      !IsPrevStatus(WorldmapStatus::CHECK_FLOOR_INFO)) {
    UIFrameworkFace::Get().StartIndicator();
    SetStatus(WorldmapStatus::CHECK_FLOOR_INFO);
    SendTowerMapInfoReq(0, 1, 0, 0, 0);
    return false;
  }
  return true;
}

// ---- answers ----

void MirelWorldmap::SendTowerMapInfoReq(int infoType, int dimension_key, int ttower_key, int floor_range_begin,
                                        int floor_range_end) {
  manager_.SendTTowermapInfoReq(infoType, dimension_key, ttower_key, floor_range_begin, floor_range_end,
                                [this](const KVNF::sc_ttowermap_info_res& res) { OnUpdateTowerMapInfo(res); });
}

void MirelWorldmap::SendOverAllReq(int dimension_key, int ttower_key, int floor) {
  manager_.SendTTowermapOverAllReq(dimension_key, ttower_key, floor,
                                   [this](const KVNF::sc_ttowermap_overall_res& res) { OnUpdateWorldmapOverAll(res); });
}

void MirelWorldmap::OnUpdateWorldmapOverAll(const KVNF::sc_ttowermap_overall_res& msg) {
  switch (_worldmapStatus) {
    case WorldmapStatus::SHOW_OPENING:
      _bShowInitPacket = true;
      break;
    case WorldmapStatus::SHOW_OPENING_FINISH:
      _bShowInitPacket = true;
      UIFrameworkFace::Get().StopIndicator();
      SetStatus(WorldmapStatus::SHOW_OPENING_FINISH);
      break;
    case WorldmapStatus::CHECK_CLEAR_INFO:
      UIFrameworkFace::Get().StopIndicator();
      OnChangeAreaValue(msg.ttowerkey());
      break;
    default:
      break;
  }
}

void MirelWorldmap::OnUpdateTowerMapInfo(const KVNF::sc_ttowermap_info_res&) {
  if (IsStatus(WorldmapStatus::CHECK_FLOOR_INFO)) {
    UIFrameworkFace::Get().StopIndicator();
    SetStatus(WorldmapStatus::REFRESH);
  }
  if (_worldmapMoving) _worldmapMoving->IsSendedReqTowerInfo(false);
  if (!_bShowWithFloorReward) return;
  _bShowWithFloorReward = false;
  CurrentAreaParamData& area = CurrentAreaParam();
  if (_worldmapMoving) _worldmapMoving->GoToFloor(area.floor, true);
  if (panel_.showWorldmapInfo) panel_.showWorldmapInfo(area.towerKey, area.floor);
}

// ---- areas ----

void MirelWorldmap::SetAreaParameter(MirelAreaType areaType, int towerKey, int floor) {
  CurrentAreaParamData& area = CurrentAreaParam();
  area.SetCurAreaType(areaType);
  if (area.towerKey != towerKey) area.towerKey = towerKey;
  area.floor = floor != 0 ? floor : GetPhysicalFloor();
}

void MirelWorldmap::ChangeArea(MirelAreaType areaType, int towerKey, int floor) {
  if (_worldmapMoving) _worldmapMoving->Reset();
  SetAreaParameter(areaType, towerKey, floor);
  SetStatus(WorldmapStatus::REFRESH);
}

void MirelWorldmap::GotoMyLocation() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  if (_worldmapMoving) _worldmapMoving->SetRotationMyPosition();
  const auto area = static_cast<MirelAreaType>(actors.GetAreaType());
  const int tower = PlayerTowerKey();
  const int floor = PlayerFloor();
  if (area == GetAreaType() && tower == GetCurrentTowerKey()) {
    if ((area == MirelAreaType::Field || area == MirelAreaType::Tower) && _worldmapMoving &&
        floor != _worldmapMoving->GetPhysicalFloor())
      _worldmapMoving->GoToFloor(floor, true);
    return;
  }
  ChangeArea(area, tower, floor);
}

void MirelWorldmap::OnChangeAreaValue(int towerKey) { ChangeArea(GetAreaType(), towerKey, 1); }

// ---- data preparation ----

void MirelWorldmap::PrepareUpdateWorldmapInfo(int towerkey, int floor, bool includeUnion,
                                              std::function<void()> callback) {
  if (!_OnPrepareWorldMapInfo) _OnPrepareWorldMapInfo = std::move(callback);
  RunPreparation({towerkey, floor, includeUnion}, Answered::None);
}

void MirelWorldmap::RunPreparation(const Preparation& p, Answered answered) {
  const std::string field = manager_.GetCurlstworldMapPortalSuid(StageType::FIELD, p.towerkey, p.floor).value_or("");
  const std::string dungeon =
      manager_.GetCurlstworldMapPortalSuid(StageType::DUNGEON, p.towerkey, p.floor).value_or("");
  const std::string unionId =
      p.includeUnion ? manager_.GetCurlstworldMapPortalSuid(StageType::UNION, 0, 0).value_or("") : std::string();
  auto known = [](const std::string& id) { return !id.empty() && id != "null"; };
  if (!known(field) || (p.includeUnion && !known(unionId))) {
    // Asking again what the server just left out, or what cannot be asked
    // (a tower without a waypoint row), would wait for ever.
    if (answered == Answered::Keys || !GameWayPointData::GetByTowerKey(p.towerkey)) return FinishPreparation(false);
    manager_.SendWorldMapKeyListReq(p.towerkey, p.floor, p.includeUnion,
                                    [this, p](const KVNF::sc_worldmap_keylist_res&) { RunPreparation(p, Answered::Keys); });
    return;
  }
  std::vector<std::string> missing;
  for (const std::string* id : {&unionId, &field, &dungeon})
    if (known(*id) && !MirelWorldmapData::GetWorldMap(*id)) missing.push_back(*id);
  if (!missing.empty()) {
    if (answered == Answered::Maps) return FinishPreparation(false);
    manager_.SendWorldMapMapDataListReq(
        missing, [this, p](const KVNF::sc_worldmap_datalist_res&) { RunPreparation(p, Answered::Maps); });
    return;
  }
  FinishPreparation(true);
}

void MirelWorldmap::FinishPreparation(bool ready) {
  UIFrameworkFace::Get().StopIndicator();
  std::function<void()> callback = std::move(_OnPrepareWorldMapInfo);
  _OnPrepareWorldMapInfo = nullptr;
  if (ready) Call(callback);
}

// ---- drawing a view ----

void MirelWorldmap::OnRefresh() {
  if (IsStatus(WorldmapStatus::REFRESH)) RefreshWorldmap(false);
}

void MirelWorldmap::RefreshWorldmap(bool isInitialize) {
  if (!_worldmapMoving) return;
  CurrentAreaParamData& area = CurrentAreaParam();
  _worldmapMoving->SetZeroVelocity();
  area.ResetSUID();
  area.floor = isInitialize ? std::min(area.floor, GetCurrentAreaExsitStageRoofFloor()) : GetPhysicalFloor();
  switch (area.areaType) {
    case MirelAreaType::Union:
      area.towerKey = 0;
      break;
    case MirelAreaType::World:
      _worldmapMoving->SetOneFloorTowerPosition();
      break;
    case MirelAreaType::Field:
    case MirelAreaType::Tower:
      if (area.towerKey > 0) {
        if (panel_.setInitAreaDropdown) panel_.setInitAreaDropdown(area.towerKey);
        if (!_bShowWithFloorReward) _worldmapMoving->GoToFloor(area.floor, false);
      }
      break;
    default:
      break;
  }
  SendLocation();
  Call(panel_.resetCommunityIcon);
  if (panel_.setAreaType) panel_.setAreaType(area.areaType);
  if (auto info = MirelWorldmapData::Get(area.floor, area.towerKey, 0); info && panel_.updateCurrentFloorStatus)
    panel_.updateCurrentFloorStatus(*info);
}

void MirelWorldmap::SendLocation() {
  const CurrentAreaParamData& area = CurrentAreaParam();
  manager_.SendTTowermapLocationInfoReq(area.towerKey, area.reqBeginFloor, area.reqEndFloor, area.areaType,
                                        std::string(), 0, nullptr);
}

void MirelWorldmap::SetControlActorTowerStageData(int towerKey, int floor) {
  _controlActorStageData = GameTowerStageData::Find(towerKey, floor);
}

// ---- touches ----

void MirelWorldmap::TouchMoveBegin(const engine::Vector3& touchScreenPos) {
  if (_worldmapMoving) _worldmapMoving->TouchMoveBegin(touchScreenPos);
}

void MirelWorldmap::TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& touchScreenPos) {
  if (_worldmapMoving) _worldmapMoving->TouchMoveDown(deltaX, deltaY, touchScreenPos);
}

void MirelWorldmap::TouchMoveUp(const engine::Vector3& position, float deltaX, float deltaY,
                                const engine::Ray& touchRay) {
  if (_worldmapMoving) _worldmapMoving->TouchMoveUp(position, deltaX, deltaY, touchRay);
}

void MirelWorldmap::TouchMoveCamera(float deltaX, float deltaY) {
  if (_worldmapMoving) _worldmapMoving->TouchMoveCamera(deltaX, deltaY);
}
