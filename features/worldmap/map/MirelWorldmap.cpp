/*
 * Runs the world map: it builds the map's scene on first show, asks the server for tower, floor
 * and capsule layouts, and draws one of the union, world, field or tower views. Show stores the
 * wanted area and starts the status machine; SetStatus runs the entry step of each status, and
 * server answers move it on until REFRESH draws. Drawing hands floors to the mover, which calls
 * back to load models and to announce the shown floor. The current area record is shared by nearly
 * all steps, so its tower, floor and request window must be set before a refresh. Panel and camera
 * work goes through hooks that may be unset.
 */
#include "features/worldmap/map/MirelWorldmap.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/MirelClock.h"
#include "data/rows/GameTowerStageData.h"
#include "data/rows/GameWayPointData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RaycastHit.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/data/TTowerInfoData.h"
#include "features/worldmap/data/TTowerWorldMapdata.h"
#include "features/worldmap/effects/WorldmapModelDissolveAnimation.h"
#include "features/worldmap/map/MirelWorldmapDetailInfo.h"
#include "features/worldmap/map/MirelWorldmapFrame.h"
#include "features/worldmap/map/MirelWorldmapModelLoader.h"
#include "features/worldmap/map/MirelWorldmapPositionIcon.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/AssetsFace.h"
#include "services/DungeonsFace.h"
#include "services/FaceSlot.h"
#include "services/GuildsPartiesFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "util/MirelUtil.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldFace.h"
#include "util/StringHelpers.h"

namespace {

constexpr int kCameraModeNormal = 0;
constexpr int kCameraModeAuto = 5;
// A camera fixed on a look-at point refuses changes of state.
constexpr int kCameraModeLookatFix = 10;
constexpr int kCameraModeAttention = 12;
constexpr int kStageUnion = 4;
// Seconds of real time between the map's opening and the moment IsShowUI begins to answer true.
constexpr double kShowUIDelay = 0.5;
// The map's camera draws over the game camera.
constexpr float kWorldmapCameraDepth = 10.0f;
// Floors asked for on each side of the shown one, so a request spans at most 29 + 1 + 29 = 59
// floors.
constexpr int kFloorWindow = 29;
constexpr const char* kFailMessage = "comn_FailMsg_worldmap";
// The tower drawn by three segments of four floors, 20 units apart.
constexpr int kTowerSegments = 3;
constexpr float kFloorSpacing = 20.0f;
// Capsule extended types that take no world map move.
constexpr int kExTypes[] = {1, 2, 8};
constexpr float kClickLift = 0.2f;

// Runs a hook if one is set. Calling an empty std::function throws, and hooks here may be left
// unset or cleared by Hide.
template <class F>
void Call(const F& f) {
  if (f) f();
}

// The dissolve of a model as its floor comes and goes: the clip value runs
// across a quarter second while the pieces grow from or shrink to 90%.
WorldmapModelDissolveAnimation* AddDissolve(engine::SceneObject& object) {
  auto* dissolve = object.AddComponent<WorldmapModelDissolveAnimation>();
  dissolve->_dissolveTime = 0.25f;
  // The four curves end at 0.25, the same figure as _dissolveTime, so a new duration has to be
  // entered in all five places.
  dissolve->_appearAlphaCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.25f, 1.0f);
  dissolve->_disappearAlphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f);
  dissolve->_appearScaleCurve = engine::AnimationCurve::Linear(0.0f, 0.9f, 0.25f, 1.0f);
  dissolve->_disappearScaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.25f, 0.9f);
  return dissolve;
}

// A name counts as missing when it is empty or spells "null" in any letter case.
bool ReadsNull(const std::string& name) {
  std::string lower = StringHelpers::Lower(name);
  return lower.empty() || lower == "null";
}

}  // namespace

// Only the icon helper is made here. The root, the mover and the model loader wait for EnsureScene
// on the first Show, which is why methods that can run earlier test them for null.
MirelWorldmap::MirelWorldmap(WorldmapManager& manager)
    : manager_(manager), _worldmapPositionIcon(std::make_unique<MirelWorldmapPositionIcon>(*this)) {}

MirelWorldmap::~MirelWorldmap() {
  // The actor handler and the portal templates do not hang on the scene root, so they are let go
  // before the test that returns when there is no root.
  StopActorRemovedHandler();
  ReleasePortalTemplates();
  if (!root_) return;
  if (_partyStateListener != 0 && FaceSlot<GuildsPartiesFace>::IsProvided())
    GuildsPartiesFace::Get().RemoveChangePartyStateListener(_partyStateListener);
  // The object goes at the end of the frame; its calls must not reach this
  // map meanwhile.
  if (auto* frame = root_->GetComponent<MirelWorldmapFrame>()) {
    frame->onLateUpdate = nullptr;
    frame->onFixedUpdate = nullptr;
  }
  // Models still arriving read the map through the loader's context.
  // A centre model still arriving would call back into this map: drop it.
  if (MirelWorldmapModelLoader* loader = _worldmapModelLoader.Get()) {
    loader->SetContext({});
    loader->Clear();
  }
  engine::Object::Destroy(root_.Get());
}

void MirelWorldmap::SetPanelHooks(PanelHooks hooks) {
  // BindMover copies some panel hooks into the mover, so new hooks mean binding again. Before the
  // scene exists BindMover does nothing and EnsureScene binds later, so the hooks may be set
  // before or after the first Show.
  panel_ = std::move(hooks);
  BindMover();
}

// ---- the map's objects ----

void MirelWorldmap::EnsureScene() {
  // The scene is built once and then reused; Hide only switches it off. Everything below may
  // therefore count on running a single time for each root.
  if (root_) return;
  engine::SceneObject* root = engine::SceneObject::Create("MirelWorldmap");
  root->transform()->SetPosition(kMapOrigin);
  // The root is stored before the portal templates are asked for, because LoadPortalTemplates
  // passes the root's instance id with each load.
  root_ = root;
  LoadPortalTemplates();
  outside_model_root = engine::SceneObject::Create("outside_model_root", root->transform());
  outside_model_root->transform()->SetLocalScale(engine::Vector3(kFieldRootScale, kFieldRootScale, kFieldRootScale));
  towerMapObject = engine::SceneObject::Create("towerMapObject", root->transform());
  AddDissolve(*towerMapObject);
  auto* frame = root->AddComponent<MirelWorldmapFrame>();
  frame->onLateUpdate = [this] {
    const MirelAreaType area = GetAreaType();
    // The mover's late update runs in the union, field and tower views once the map is in REFRESH.
    // The player's icon, below, is updated in every view in that status.
    if (_worldmapMoving && IsStatus(WorldmapStatus::REFRESH) && area != MirelAreaType::World &&
        area != MirelAreaType::None)
      _worldmapMoving->ManualLateUpdate();
    if (IsStatus(WorldmapStatus::REFRESH)) _worldmapPositionIcon->UpdateControlActorIcon();
  };
  // This step tests the area and not the status, so the mover gets its fixed update in field and
  // tower views even while floor data is awaited.
  frame->onFixedUpdate = [this] {
    if (_worldmapMoving && (IsAreaType(MirelAreaType::Field) || IsAreaType(MirelAreaType::Tower)))
      _worldmapMoving->ManualFixedUpdate();
  };
  unionMapObject = engine::SceneObject::Create("unionMapObject", root->transform());
  // The art of each view: the field map outdoors, the inside of the union
  // and the towers, the world overview.
  outsideMapObject = engine::SceneObject::Create("outsideMapObject", root->transform());
  insideMapObject = engine::SceneObject::Create("insideMapObject", root->transform());
  worldObject = engine::SceneObject::Create("worldObject", root->transform());
  worldObject->SetActive(false);
  engine::SceneObject* cameraObject = engine::SceneObject::Create("worldmapCamera", root->transform());
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetDepth(kWorldmapCameraDepth);
  worldmapCamera = camera;
  // The map camera stays off until EnterShowOpeningFinish, so the game view remains visible while
  // the opening data is on its way.
  cameraObject->SetActive(false);
  // The mover takes the transforms of the field root and the tower object, so both must exist by
  // now.
  _worldmapMoving = std::make_unique<MirelWorldmapMoving>(root->transform(), outside_model_root->transform(),
                                                          towerMapObject->transform());
  BindMover();
  // These two callbacks are how a change of floor reaches the rest of the map: leaving a floor
  // clears its markers and models, and arriving at one requests its details.
  _worldmapMoving->SetOnActiveCurrentFloor([this](int floor) { SetRefreshCurrentFloorInform(floor); });
  _worldmapMoving->SetOnDeActiveCurrentFloor([this] { SetDeActiveStatus(); });
  _worldmapMoving->SetOnClickMove([this](const engine::RaycastHit& hit) { OnClickMove(hit); });
  auto* loader = root->AddComponent<MirelWorldmapModelLoader>();
  MirelWorldmapModelLoader::Context context;
  context.manager = &manager_;
  // The context holds functions and not values for the tower, the height and the visibility, so
  // the loader reads the state of the moment when a model arrives and not the state at creation.
  context.towerKey = [] { return CurrentAreaParam().towerKey; };
  context.modifyFloorHeight = [this](float add) { return GetModifyFloorHeight(add); };
  context.isShow = [this] { return IsShow(); };
  context.posScale = POS_SCALE;
  loader->SetContext(std::move(context));
  loader->InitControl();
  if (engine::Transform* focus = loader->FieldTargetTransform()) focus->SetLocalPosition(kFieldFocusPoint);
  _worldmapModelLoader = loader;
  UpdateCameraAttribute();
  root->SetActive(false);
  // The returned id is kept for removal in the destructor, where 0 stands for no listener. The
  // callback captures this map, so the listener must not outlive it.
  if (FaceSlot<GuildsPartiesFace>::IsProvided())
    _partyStateListener = GuildsPartiesFace::Get().AddChangePartyStateListener([this] { OnChangePartyState(); });
}

void MirelWorldmap::RegisterTemplate() {
  engine::TemplateRegistry::Register(kCenterTowerBuilder, &MirelWorldmap::BuildTower);
}

// Fills the centre model with three tower segments. Each gets floor placeholders stacked 20 units
// apart, so index 0 sits at height 0 and index 3 at height 60. The segments get no offset of their
// own here.
void MirelWorldmap::BuildTower(engine::SceneObject& centreModel, const engine::TemplateParams&) {
  for (int s = 0; s < kTowerSegments; ++s) {
    engine::SceneObject* object =
        engine::SceneObject::Create("worldmap_detail_" + std::to_string(s), centreModel.transform());
    auto* segment = object->AddComponent<MirelWorldmapDetailInfo>();
    for (int k = 0; k < MirelWorldmapDetailInfo::kFloorCount; ++k) {
      engine::SceneObject* placeholder = engine::SceneObject::Create("floor_" + std::to_string(k), object->transform());
      placeholder->transform()->SetLocalPosition(engine::Vector3(0, kFloorSpacing * static_cast<float>(k), 0));
      segment->floorObjectArray[k] = placeholder;
    }
    segment->dummyObject = engine::SceneObject::Create("dummyObject", object->transform());
    segment->_dissolveAnimation = AddDissolve(*object);
    // InitControl comes last, after the segment has its floor objects, its dummy object and its
    // dissolve.
    segment->InitControl();
  }
}

namespace {

struct PortalTemplateRow {
  // The file name between the template folder and the ".template" ending; LoadPortalTemplates
  // joins the three parts into the asset path.
  const char* name;
  std::vector<int> types;
};

// The portal templates and the portal types each serves; the types A_TO_B,
// SUMMONED and EVENT_OPEN_JUMP_DLCOMPLETE have none.
const std::vector<PortalTemplateRow>& PortalTemplateRows() {
  // The table is built on the first call and shared afterwards, so the reference handed out stays
  // valid.
  static const std::vector<PortalTemplateRow> rows = {
      {"Cycle", {2, 4, 5, 9, 21, 24, 27}}, {"Oneway", {7, 8, 20, 23, 26}}, {"Jump", {1, 10, 22, 25, 28}},
      {"Broken", {0, 11}},  {"Temp", {12}},     {"Cycle2", {19}},   {"Boss", {13}},
      {"Arena", {14}},      {"Event", {15}},    {"Housing", {16}},  {"Neighbor", {17}},
      {"Town", {18}},
  };
  return rows;
}

}  // namespace

void MirelWorldmap::LoadPortalTemplates() {
  // The token has two jobs. While it is set the templates count as requested, so a second call
  // does nothing, and its lifetime tells a late load whether this map still wants the result.
  if (portalTemplateToken_) return;
  portalTemplateToken_ = std::make_shared<int>(0);
  // The callbacks hold the token weakly. A strong copy would keep it alive after
  // ReleasePortalTemplates and hide the fact that the map has gone.
  const std::weak_ptr<int> alive = portalTemplateToken_;
  for (const PortalTemplateRow& row : PortalTemplateRows()) {
    const std::string path = std::string(kPortalTemplateFolder) + row.name + ".template";
    AssetsFace::Get().LoadAssetAsync(root_ ? root_->GetInstanceID() : 0, path,
                                     [this, alive, types = row.types](engine::Object* asset) {
                                       if (!asset) return;
                                       // This test must come before any use of the captured map,
                                       // which may be destroyed by now. An asset that arrives too
                                       // late is given back here because no list will hold it.
                                       if (alive.expired()) {
                                         // The map went while it loaded.
                                         if (FaceSlot<AssetsFace>::IsProvided()) AssetsFace::Get().ReleaseAsset(asset);
                                         return;
                                       }
                                       // Each loaded asset enters this list once, while the
                                       // dictionary may name it under several types. "Cycle", for
                                       // example, is one entry here and seven there, so releasing
                                       // by the dictionary would give it back seven times.
                                       portalTemplateAssets_.push_back(asset);
                                       for (const int type : types) dicPortalTemplates[type] = asset;
                                     });
  }
}

void MirelWorldmap::ReleasePortalTemplates() {
  // Dropping the token first makes loads that are still running release their own assets when they
  // arrive. It also lets LoadPortalTemplates ask again.
  portalTemplateToken_.reset();
  dicPortalTemplates.clear();
  std::vector<engine::Object*> loaded = std::move(portalTemplateAssets_);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  portalTemplateAssets_.clear();
  if (loaded.empty() || !FaceSlot<AssetsFace>::IsProvided()) return;
  for (engine::Object* asset : loaded) AssetsFace::Get().ReleaseAsset(asset);
}

// Gives null for a type without a template and for one whose template has not arrived yet.
engine::Object* MirelWorldmap::PortalTemplate(int portalType) const {
  const auto it = dicPortalTemplates.find(portalType);
  return it == dicPortalTemplates.end() ? nullptr : it->second;
}

// Makes the hidden markers that UpdatePortals hands out again for each floor. A pool with at least
// one marker is not refilled; if the very first marker fails, the pool stays empty and the next
// Show tries again.
void MirelWorldmap::FillPortalPool() {
  if (!portals.empty() || !root_) return;
  for (int i = 0; i < kPortalPoolSize; ++i) {
    engine::SceneObject* marker = AssetsFace::Get().Instantiate(kPortalMarkerPath);
    if (!marker) return;  // no marker template: no portals drawn
    marker->transform()->SetParent(root_->transform(), false);
    marker->SetActive(false);
    portals.emplace_back(marker);
  }
}

MirelWorldmapModelLoader* MirelWorldmap::ModelLoader() const { return _worldmapModelLoader.Get(); }
engine::Transform* MirelWorldmap::UnionMapTransform() const {
  return unionMapObject ? unionMapObject->transform() : nullptr;
}
engine::Transform* MirelWorldmap::TowerMapTransform() const {
  return towerMapObject ? towerMapObject->transform() : nullptr;
}
engine::Transform* MirelWorldmap::FieldModelRoot() const {
  return outside_model_root ? outside_model_root->transform() : nullptr;
}

// Builds the mover's whole set of hooks anew. The lambdas read this map when they are called,
// while the four panel hooks assigned directly are copies and keep their old target until the next
// binding.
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
  hooks.playerPlace = [this] { return PlayerPlace(); };
  _worldmapMoving->SetHooks(std::move(hooks));
}

// Tells the mover where the player stands. No result means there is no actor or it is not in a
// valid capsule; outside a field only inField is filled in. The tower centre and the capsule
// position are set independently, each when its source is found.
std::optional<MirelWorldmapMoving::PlayerPlace> MirelWorldmap::PlayerPlace() const {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor() || !actors.IsValidInCapsule()) return std::nullopt;
  MirelWorldmapMoving::PlayerPlace place;
  place.inField = static_cast<MirelAreaType>(actors.GetAreaType()) == MirelAreaType::Field;
  if (!place.inField) return place;
  if (const GameTowerStageData* row = _controlActorStageData.get())
    place.towerCentre = engine::Vector3(static_cast<float>(row->floor_x), 0.0f, static_cast<float>(row->floor_y));
  const std::string cuid = PlayerCapsuleId();
  if (engine::Transform* capsule = cuid.empty() ? nullptr : WorldFace::Get().FindLoadedCapsuleTransform(cuid))
    place.capsulePosition = capsule->position();
  return place;
}

// ---- opening and closing ----

bool MirelWorldmap::IsShow() const { return panel_.isShow && panel_.isShow(); }

bool MirelWorldmap::IsCan() const {
  InputCameraFace& camera = InputCameraFace::Get();
  if (!camera.HasCameraManager() || camera.IsCameraState(kCameraModeAttention)) return false;
  // A forced point of view (turning or settling) owns the camera until it ends.
  const std::optional<int> forced = camera.CurrentForcePointOfViewState();
  // When no forced view state is reported at all, the answer is also no.
  return forced && *forced == InputCameraFace::FORCE_POINT_OF_VIEW_NONE;
}

bool MirelWorldmap::IsShowUI() const {
  // A start time of 0 means the map has not finished opening. With a start at 100.0, the answer is
  // false at 100.4 and true at 100.6.
  return _showUIStartupTime > 0.0 && engine::Time::realtimeSinceStartup() - _showUIStartupTime > kShowUIDelay;
}

// Decides whether the map may open, cheapest refusal first. A locked feature and a missing floor
// can show a message when useMessage is set; a refusal because of the camera or an already open
// map is silent.
bool MirelWorldmap::CheckShowConditions(bool useMessage) const {
  TutorialsFace& tutorials = TutorialsFace::Get();
  if (!tutorials.IsOpenContents(kContentsWorldmap)) {
    if (useMessage)
      HudFace::Get().OpenTopMessage(
          tutorials.GetOpeningConditionString(tutorials.FindFirstContentsMapData(kContentsWorldmap).get()), 2.0f, 0);
    return false;
  }
  InputCameraFace& camera = InputCameraFace::Get();
  // Apart from the fixed look-at view, this also refuses while the map is shown, while cameras
  // blend, and in any state other than normal or auto.
  if (camera.IsCameraState(kCameraModeLookatFix) || IsShow() || camera.IsCameraBlending() ||
      !(camera.IsCameraState(kCameraModeNormal) || camera.IsCameraState(kCameraModeAuto)))
    return false;
  const std::optional<MirelStageInfo> stage = WorldFace::Get().CurrentStage();
  // The union stage passes here, before the test for a tower floor and its stage row.
  if (stage && stage->stageType == kStageUnion) return true;
  const int floor = PlayerFloor();
  // The stage row comes from SetControlActorTowerStageData, so a player on a valid floor is still
  // refused until that has been called with a floor that has a row.
  if (floor == 0 || !_controlActorStageData) {
    if (useMessage) HudFace::Get().OpenTopMessageByKey(kFailMessage);
    return false;
  }
  return true;
}

// Gives 0 when the player stands on no tower floor; callers use that as "no tower".
int MirelWorldmap::PlayerTowerKey() {
  const std::optional<MirelTowerFloor> at = ActorsFace::Get().ControlActorTowerFloor();
  return at ? at->towerKey : 0;
}

int MirelWorldmap::PlayerFloor() {
  const std::optional<MirelTowerFloor> at = ActorsFace::Get().ControlActorTowerFloor();
  return at ? at->floor : 0;
}

// Opens the map at the given area. Outside the union, param may hold a tower and a floor that
// replace the player's own; {3, 12} starts at tower 3, floor 12, and later moves to that tower's
// highest floor with a reward waiting. Fewer than two values are ignored.
void MirelWorldmap::Show(MirelAreaType startAreaType, const std::vector<int>& param) {
  if (_bShow || !IsCan()) return;
  InputCameraFace::Get().SetContentSet(InputCameraFace::CONTENT_SET_KEY_WORLDMAP, true);
  EnsureScene();
  FillPortalPool();
  _bShow = true;
  root_->SetActive(true);
  // A removed actor takes its position icon with it while the map shows.
  if (!_actorRemovedToken)
    _actorRemovedToken = ActorsFace::Get().AddActorRemovedHandler([this](const std::string& guid) {
      if (_worldmapPositionIcon) _worldmapPositionIcon->HideByGuid(guid);
    });
  if (!ActorsFace::Get().HasControlActor()) return;
  int tower = PlayerTowerKey();
  int floor = PlayerFloor();
  if (startAreaType != MirelAreaType::Union && param.size() >= 2) {
    _bShowWithFloorReward = true;
    tower = param[0];
    floor = param[1];
  }
  // The area is stored before the opening starts because the later REFRESH draws from it. The
  // opening itself asks for the player's own tower, whatever area was chosen.
  SetAreaParameter(startAreaType, tower, floor);
  SetStatus(WorldmapStatus::SHOW_OPENING);
}

// Switches the map off and clears what belongs to this showing. The scene, the portal pool and the
// actor handler stay; the handler goes in OnHideEvent.
void MirelWorldmap::Hide() {
  if (!_bShow) return;
  // A preparation may still be waiting for the server. With its callback dropped, the late answer
  // finishes without requesting or pushing anything for the closed map.
  _OnPrepareWorldMapInfo = nullptr;
  if (_worldmapModelLoader) _worldmapModelLoader->Clear();
  Call(camera_.unloadWeather);
  _worldmapPositionIcon->Reset();
  CurrentAreaParam().Reset();
  _showUIStartupTime = 0.0;
  ShowPartyListOnMap(false);
  if (outside_model_root) outside_model_root->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  _bShow = false;
  _bShowWithFloorReward = false;
  // Without head info the next opening of a tower asks the server again in IsCheckData, so clear
  // floors do not carry over from an earlier showing.
  MirelWorldmapData::ClearHeadInfo();
  _bShowInitPacket = false;
  if (worldmapCamera) worldmapCamera->sceneObject()->SetActive(false);
  if (root_) root_->SetActive(false);
}

// The HUD's party list takes its world map form while the map shows (its
// exit button hidden), and its HUD form again when the map closes.
void MirelWorldmap::ShowPartyListOnMap(bool on) {
  if (!FaceSlot<HudFace>::IsProvided()) return;
  HudFace& hud = HudFace::Get();
  // Switching to the map form needs an existing party list; switching back is passed on whenever
  // the character HUD is there.
  if (!hud.HasCharacterInfoHud() || (on && !hud.HasPartyMemberList())) return;
  hud.SetPartyListWorldmapShowType(on);
}

void MirelWorldmap::StopActorRemovedHandler() {
  if (!_actorRemovedToken) return;
  if (FaceSlot<ActorsFace>::IsProvided()) ActorsFace::Get().RemoveActorRemovedHandler(_actorRemovedToken);
  // The empty token lets the next Show add the handler again, even if the service was already gone
  // and nothing could be removed.
  _actorRemovedToken = {};
}

void MirelWorldmap::OnHideEvent() {
  StopActorRemovedHandler();
  // The callback is taken out of the member before it runs, so one that sets a new hide event does
  // not have it wiped afterwards.
  std::function<void()> onHide = std::move(_onHideEvent);
  _onHideEvent = nullptr;
  Call(onHide);
  Call(panel_.hideIconDetail);
}

// ---- the status machine ----

void MirelWorldmap::SetStatus(WorldmapStatus status) {
  // The previous status is recorded on every change, even to the same status. IsCheckData reads it
  // to see that an answer has just come and must not be asked for again: REFRESH,
  // CHECK_FLOOR_INFO, REFRESH leaves CHECK_FLOOR_INFO as the previous one.
  _prevWorldmapStatus = _worldmapStatus;
  _worldmapStatus = status;
  // Entry steps may themselves call SetStatus, so the status can already be a later one when this
  // switch returns. The two CHECK statuses have no entry step; they wait for an answer.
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
  // The server is asked about a real floor, so a player on none is treated as being on floor 1,
  // and below about no tower as being in the basic one.
  const int floor = std::max(1, PlayerFloor());
  int tower = PlayerTowerKey();
  if (tower < 1) tower = GameWorldmapInfoData::FindTTowerKey(BASIC_TOWER_NAME);
  // The panel is pushed from the callback, after the layouts are known. If the preparation fails
  // the callback is not run and the panel is not pushed.
  PrepareUpdateWorldmapInfo(tower, floor, true, [this, tower, floor] {
    SendOverAllReq(1, tower, floor);
    _bShowInitPacket = false;
    Call(panel_.push);
  });
}

void MirelWorldmap::EnterShowOpeningFinish() {
  // The first overall answer and the end of the panel's opening can come in either order. If the
  // answer is late, the indicator runs and OnUpdateWorldmapOverAll enters this status again; if it
  // came first, its flag lets the opening go straight through.
  if (!_bShowInitPacket) {
    UIFrameworkFace::Get().StartIndicator();
    return;
  }
  if (worldmapCamera) worldmapCamera->sceneObject()->SetActive(true);
  Call(panel_.showInit);
  ShowPartyListOnMap(true);
  InputCameraFace::Get().SetClearCameraLayer();
  _showUIStartupTime = engine::Time::realtimeSinceStartup();
  SetStatus(WorldmapStatus::REFRESH);
}

void MirelWorldmap::EnterRefresh() {
  CurrentAreaParamData& area = CurrentAreaParam();
  // The flag stays set while the data is missing. IsCheckData has then sent a request already, and
  // the answer brings the map back to REFRESH and to this step.
  area.isReqData = true;
  if (!IsCheckData()) return;
  area.isReqData = false;
  RefreshWorldmap(true);
  if (_worldmapMoving) _worldmapMoving->SetRotationMyPosition();
}

// Brings the area's floor limits up to date and tells whether the view can be drawn now. On false
// it has started a request and the indicator, and the answer enters REFRESH again. Each kind of
// question is skipped right after its own answer, so a server that leaves the data out causes no
// endless asking.
bool MirelWorldmap::IsCheckData() {
  CurrentAreaParamData& area = CurrentAreaParam();
  area.roofFloor = MirelWorldmapData::GetRoofFloor(area.towerKey, 0);
  area.clearFloor = MirelWorldmapData::GetClearFloor(area.towerKey, 0);
  // The request window is cut to existing floors. With a roof of 100, floor 40 asks for 11 to 69
  // and floor 10 asks for 1 to 39.
  area.reqBeginFloor = std::max(1, area.floor - kFloorWindow);
  area.reqEndFloor = std::min(area.roofFloor, area.floor + kFloorWindow);
  area.towerRoofFloor = area.roofFloor;
  // A top floor whose row has no readable tower name is left out of the tower. With a roof of 50
  // and such a row, the tower's own roof is 49.
  if (auto roof = GameTowerStageData::Find(area.towerKey, area.roofFloor); roof && ReadsNull(roof->towerName))
    area.towerRoofFloor = area.roofFloor - 1;
  const bool towerOrField = area.areaType == MirelAreaType::Tower || area.areaType == MirelAreaType::Field;
  if (area.towerKey >= 1 && towerOrField) {
    // After the CHECK_CLEAR_INFO answer, OnChangeAreaValue enters REFRESH with that status as the
    // previous one, so this branch is passed even if the head info is still missing.
    if (!MirelWorldmapData::IsHeadInfo(area.towerKey, 0) && !IsPrevStatus(WorldmapStatus::CHECK_CLEAR_INFO)) {
      UIFrameworkFace::Get().StartIndicator();
      const int tower = area.towerKey;
      PrepareUpdateWorldmapInfo(tower, area.floor, false, [this, tower] {
        SetStatus(WorldmapStatus::CHECK_CLEAR_INFO);
        SendOverAllReq(1, tower, 1);
      });
      return false;
    }
    // One neighbouring floor stands for the whole window: the floor above, or the floor below at
    // the roof. With a roof of 50, floor 20 looks for 21 and floor 50 looks for 49.
    const int neighbour = area.floor + 1 > area.roofFloor ? area.floor - 1 : area.floor + 1;
    if (MirelWorldmapData::Get(neighbour, area.towerKey, 0) || IsPrevStatus(WorldmapStatus::CHECK_FLOOR_INFO)) {
      // The stored floors are enough to draw with, so the request goes out and the view does not
      // wait for its answer.
      SendTowerMapInfoReq(1, 1, area.towerKey, area.reqBeginFloor, area.reqEndFloor);
      return true;
    }
    UIFrameworkFace::Get().StartIndicator();
    // The status changes before the request is sent, because OnUpdateTowerMapInfo returns to
    // REFRESH only if it finds CHECK_FLOOR_INFO.
    SetStatus(WorldmapStatus::CHECK_FLOOR_INFO);
    SendTowerMapInfoReq(0, 1, area.towerKey, area.reqBeginFloor, area.reqEndFloor);
    return false;
  }
  // The union's floor info is stored under floor 0, tower 0. The world overview needs no floor
  // data and falls through to true.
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

// The same answer serves three moments, and the status tells them apart: during the opening it is
// noted, at the end of the opening it resumes the waiting step, and for a newly chosen tower it
// starts the change of area. In any other status it changes nothing here.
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
    // The redraw comes before the reward flag is lowered below. While the flag is up,
    // ShowCenterModel leaves the floor alone, so the animated move further down is not preceded by
    // a jump.
    SetStatus(WorldmapStatus::REFRESH);
  }
  if (_worldmapMoving) _worldmapMoving->IsSendedReqTowerInfo(false);
  if (!_bShowWithFloorReward) return;
  // The flag works once for each opening; later floor answers must not pull the user back to the
  // reward floor.
  _bShowWithFloorReward = false;
  CurrentAreaParamData& area = CurrentAreaParam();
  // Opened for a tower, the map goes to its last floor with a reward waiting.
  area.floor = SearchLastWorldMapFloorReward(area.towerKey);
  GotoFloor(area.floor, true);
  if (panel_.showWorldmapInfo) panel_.showWorldmapInfo(area.towerKey, area.floor);
}

// ---- areas ----

void MirelWorldmap::SetAreaParameter(MirelAreaType areaType, int towerKey, int floor) {
  CurrentAreaParamData& area = CurrentAreaParam();
  area.SetCurAreaType(areaType);
  if (area.towerKey != towerKey) area.towerKey = towerKey;
  // Floor 0 means no wish: the floor now shown is kept.
  area.floor = floor != 0 ? floor : GetPhysicalFloor();
}

void MirelWorldmap::ChangeArea(MirelAreaType areaType, int towerKey, int floor) {
  if (_worldmapMoving) _worldmapMoving->Reset();
  SetAreaParameter(areaType, towerKey, floor);
  SetStatus(WorldmapStatus::REFRESH);
}

// Within the same area and tower it turns the view and moves to the player's floor if another is
// shown. Anywhere else it changes the area, with new data checks and a full redraw.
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

// Keeps the kind of view and switches the tower, starting from the player's own floor there or
// from the cleared floor.
void MirelWorldmap::OnChangeAreaValue(int towerKey) { ChangeArea(GetAreaType(), towerKey, GetTowerDefaultFloor(towerKey)); }

// ---- data preparation ----

void MirelWorldmap::PrepareUpdateWorldmapInfo(int towerkey, int floor, bool includeUnion,
                                              std::function<void()> callback) {
  // One callback waits at a time. While one is held, a later caller's callback is not stored, and
  // the held one runs when a preparation ends well.
  if (!_OnPrepareWorldMapInfo) _OnPrepareWorldMapInfo = std::move(callback);
  // While the client quits nothing more is asked; the closing map drops the
  // waiting callback.
  if (WorldmapManager::IsQuitting()) return;
  RunPreparation({towerkey, floor, includeUnion}, Answered::None);
}

// Collects what a floor needs in two stages, first the layout ids and then the layouts they name.
// It runs again after each answer, with answered telling which stage has just replied. An answer
// that leaves its own stage incomplete ends the preparation as failed.
void MirelWorldmap::RunPreparation(const Preparation& p, Answered answered) {
  const std::string field = manager_.GetCurlstworldMapPortalSuid(StageType::FIELD, p.towerkey, p.floor).value_or("");
  const std::string dungeon =
      manager_.GetCurlstworldMapPortalSuid(StageType::DUNGEON, p.towerkey, p.floor).value_or("");
  const std::string unionId =
      p.includeUnion ? manager_.GetCurlstworldMapPortalSuid(StageType::UNION, 0, 0).value_or("") : std::string();
  auto known = [](const std::string& id) { return !id.empty() && id != "null"; };
  // The field id must be known, and the union id too when it was asked for. The dungeon id may be
  // missing, since it is just added to the layouts to fetch when it is there.
  if (!known(field) || (p.includeUnion && !known(unionId))) {
    // Asking again what the server just left out, or what cannot be asked
    // (a tower without a waypoint row), would wait for ever.
    if (answered == Answered::Keys || !GameWayPointData::GetByTowerKey(p.towerkey)) return FinishPreparation(false);
    manager_.SendWorldMapKeyListReq(p.towerkey, p.floor, p.includeUnion,
                                    [this, p](const KVNF::sc_worldmap_keylist_res&) { RunPreparation(p, Answered::Keys); });
    return;
  }
  std::vector<std::string> missing;
  // Layouts already stored are not fetched again. If the union's is stored and the field's is not,
  // the request names the field's id alone.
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
  // The callback is moved out before it runs, since it may start another preparation whose own
  // callback needs the empty slot. After a failure it is dropped without being called.
  std::function<void()> callback = std::move(_OnPrepareWorldMapInfo);
  _OnPrepareWorldMapInfo = nullptr;
  if (ready) Call(callback);
}

// ---- drawing a view ----

void MirelWorldmap::OnRefresh() {
  // While data is still being checked a redraw is skipped; the answer leads to a full one anyway.
  if (IsStatus(WorldmapStatus::REFRESH)) RefreshWorldmap(false);
}

// Draws the current area. On entering it (isInitialize) the stored floor is used, and the union
// loads its models; on a plain redraw the mover's floor is taken over, so the user stays where
// they scrolled to.
void MirelWorldmap::RefreshWorldmap(bool isInitialize) {
  if (!_worldmapMoving) return;
  CurrentAreaParamData& area = CurrentAreaParam();
  _worldmapMoving->SetZeroVelocity();
  Call(camera_.clearUserView);
  // With the ids emptied, the shown floor counts as changed below and its treasure boxes are
  // requested again.
  area.ResetSUID();
  // On entering, the floor is held to the highest one with a stage. A stored floor of 60 with a
  // limit of 55 opens at 55.
  area.floor = isInitialize ? std::min(area.floor, GetCurrentAreaExsitStageRoofFloor()) : GetPhysicalFloor();
  ShowAreaObjects(area.areaType, area.towerKey);
  switch (area.areaType) {
    case MirelAreaType::Union:
      // The union has no tower. The key must be 0 before the requests and lookups further down,
      // which pass it on.
      area.towerKey = 0;
      // On opening the union it faces its default way (the mover's own
      // union yaw starts there too) and loads its own models.
      if (isInitialize) {
        if (camera_.setRotation) camera_.setRotation(MirelAreaType::Union, UNION_MAP_DEFAULT_YAW);
        _worldmapPositionIcon->HideAll();
        if (outside_model_root) LoadMapModel(outside_model_root->transform(), 0.0f, false);
      }
      break;
    case MirelAreaType::World:
      _worldmapPositionIcon->HideAll();
      _worldmapMoving->SetOneFloorTowerPosition();
      break;
    case MirelAreaType::Field:
    case MirelAreaType::Tower:
      if (area.towerKey > 0) {
        if (panel_.setInitAreaDropdown) panel_.setInitAreaDropdown(area.towerKey);
        if (panel_.requestWaypointList) panel_.requestWaypointList(area.towerKey);
        LoadCenterModel(area.towerKey, true);
      } else if (area.areaType == MirelAreaType::Field) {
        // A field outside any tower (tower key 0) still draws its floor over
        // the centre model of tower 0, without the tower's floor steps.
        LoadCenterModel(0, false);
      }
      break;
    default:
      break;
  }
  SendWeatherForecast();
  SendLocation();
  // The shown floor is activated again on every redraw: the capsule ids were
  // emptied above, and the mover calls back only when its floor changes (never
  // in the union view).
  SetRefreshCurrentFloorInform(area.floor);
  Call(panel_.resetCommunityIcon);
  if (panel_.setAreaType) panel_.setAreaType(area.areaType);
  if (auto info = MirelWorldmapData::Get(area.floor, area.towerKey, 0); info && panel_.updateCurrentFloorStatus)
    panel_.updateCurrentFloorStatus(*info);
  // The quest markers of the new view.
  if (FaceSlot<QuestsFace>::IsProvided()) QuestsFace::Get().RefreshQuestIconManager();
  _worldmapPositionIcon->UpdateControlActorIcon();
}

// The tower's field centre model has arrived (or shows again): the mover
// takes the floors of this tower's model whenever it comes into view.
void MirelWorldmap::LoadCenterModel(int towerKey, bool towerFloors) {
  MirelWorldmapModelLoader* loader = _worldmapModelLoader.Get();
  if (!loader || !outside_model_root) return;
  // The model may be there at once or arrive later, so everything that needs it happens in the
  // callback. shownNow tells whether it has just come into view.
  loader->LoadFieldmapCenterModel(towerKey, outside_model_root->transform(),
                                  [this, towerFloors](engine::SceneObject* model, bool shownNow) {
                                    ShowCenterModel(model, shownNow, towerFloors);
                                  });
}

// Continues the drawing once the centre model is there. The area is read anew because the user may
// have moved on while the model loaded.
void MirelWorldmap::ShowCenterModel(engine::SceneObject* model, bool shownNow, bool towerFloors) {
  if (!model || !_worldmapMoving) return;
  CurrentAreaParamData& area = CurrentAreaParam();
  // InitModel is given the function by which the mover asks for a floor's models, so scrolling to
  // a floor leads back to LoadMapModel. A model that was already in view keeps its setup.
  if (shownNow)
    _worldmapMoving->InitModel(model, [this](engine::Transform* parent, float floor, bool disabled) {
      LoadMapModel(parent, floor, disabled);
    });
  model->SetActive(true);
  if (!towerFloors) return;
  if (camera_.setRotation) camera_.setRotation(area.areaType, 0.0f);
  // The ordeal tower's timers run on; other towers' come with a view
  // entered from above.
  const MirelAreaType prev = area.PrevAreaType();
  if (area.towerKey == kOrdealTowerKey || prev == MirelAreaType::World || prev == MirelAreaType::Union ||
      prev == MirelAreaType::None)
    SendBossGaugeReq();
  // When the map was opened for a reward, OnUpdateTowerMapInfo chooses the floor instead.
  if (!_bShowWithFloorReward) _worldmapMoving->GoToFloor(area.floor, false);
}

// The map objects each area draws: the outside map in a field view, the
// inside map in the union and tower views, the union map under the union
// and field views, the tower map inside a tower, the world object in the
// overview, the weather outdoors only.
void MirelWorldmap::ShowAreaObjects(MirelAreaType areaType, int towerKey) {
  bool outsideMap = false, insideMap = false, unionMap = false, towerMap = false, world = false, weather = false;
  switch (areaType) {
    case MirelAreaType::Union:
      insideMap = unionMap = weather = true;
      break;
    case MirelAreaType::World:
      world = true;
      break;
    case MirelAreaType::Field:
    case MirelAreaType::Tower:
      // Without a tower nothing is switched, so the objects stay as the last view left them.
      if (towerKey <= 0) return;
      outsideMap = unionMap = weather = areaType == MirelAreaType::Field;
      insideMap = towerMap = areaType == MirelAreaType::Tower;
      break;
    default:
      return;
  }
  // All flags start as false and each is applied, so whatever the previous area showed goes off
  // without being named in the cases above.
  if (outsideMapObject) outsideMapObject->SetActive(outsideMap);
  if (insideMapObject) insideMapObject->SetActive(insideMap);
  if (unionMapObject) unionMapObject->SetActive(unionMap);
  if (towerMapObject) towerMapObject->SetActive(towerMap);
  if (worldObject) worldObject->SetActive(world);
  if (camera_.showWeather) camera_.showWeather(weather);
}

// The quest auto-play runs, when it names a quest the player has under way
// (status 2 or 3); an empty id and 0 otherwise.
std::pair<std::string, int> MirelWorldmap::AutoPlayQuest() {
  if (!FaceSlot<TutorialsFace>::IsProvided() || !FaceSlot<QuestsFace>::IsProvided()) return {std::string(), 0};
  const std::string questId = TutorialsFace::Get().AIModeQuestId();
  if (questId.empty()) return {std::string(), 0};
  const std::optional<QuestsFace::QuestProgress> state = QuestsFace::Get().GetQuestState(questId);
  if (!state || (state->status != 2 && state->status != 3)) return {std::string(), 0};
  return {questId, state->status};
}

// Asks for the weather of the union or of the shown tower floor. The field view is left to
// SetRefreshCurrentFloorInform, which RefreshWorldmap calls shortly after.
void MirelWorldmap::SendWeatherForecast() {
  const CurrentAreaParamData& area = CurrentAreaParam();
  if (area.areaType == MirelAreaType::Union) manager_.SendWeatherForecastReq(0, 1, false);
  if (area.areaType == MirelAreaType::Tower) manager_.SendWeatherForecastReq(area.towerKey, GetPhysicalFloor(), true);
}

void MirelWorldmap::LoadWeatherEffect(int weatherId) {
  if (camera_.loadWeatherEffect) camera_.loadWeatherEffect(weatherId);
}

void MirelWorldmap::SendLocation() {
  const CurrentAreaParamData& area = CurrentAreaParam();
  const auto [questId, questStatus] = AutoPlayQuest();
  // The floor range is the window that IsCheckData last worked out, not one taken from the floor
  // shown now.
  manager_.SendTTowermapLocationInfoReq(
      area.towerKey, area.reqBeginFloor, area.reqEndFloor, area.areaType, questId, questStatus,
      [this](const KVNF::sc_map_location_info_res& res) { OnUpdateTowerMapLocationInfo(res); });
}

void MirelWorldmap::SetControlActorTowerStageData(int towerKey, int floor) {
  // The row is kept for later use: CheckShowConditions refuses to open without it, and PlayerPlace
  // takes the tower centre from it. A floor without a row leaves it null.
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
  // The mover and the camera hook both get the same drag, so the two stay in step.
  if (_worldmapMoving) _worldmapMoving->TouchMoveCamera(deltaX, deltaY);
  if (camera_.setCameraMovePosOffset) camera_.setCameraMovePosOffset(GetAreaType(), deltaX, deltaY);
}

void MirelWorldmap::TouchZoomInOut(float deltaX) {
  if (camera_.setInverseDist) camera_.setInverseDist(GetAreaType(), deltaX);
}

void MirelWorldmap::TouchAddPoss(const engine::Vector2& delta) {
  if (camera_.setAddPosition) camera_.setAddPosition(delta.x, delta.y, 0.0f);
}

bool MirelWorldmap::IsTouchEnable() const { return _worldmapMoving && _worldmapMoving->IsTouchEnable(); }

void MirelWorldmap::SetIsTouchEnable(bool value) {
  if (_worldmapMoving) _worldmapMoving->SetIsTouchEnable(value);
}

// Tells whether the player stands where map moves are refused: a PvP map, an instant dungeon, or a
// capsule of one of the listed types. An unknown capsule or one without a record counts as
// ordinary.
bool MirelWorldmap::IsUncommonCapsule() {
  if (PvpFace::Get().IsPvpMap() || DungeonsFace::Get().IsAreaInstantDungeon()) return true;
  const std::string cuid = PlayerCapsuleId();
  if (cuid.empty()) return false;
  const std::optional<MirelCapsuleRecord> record = WorldFace::Get().FindCapsuleRecord(cuid);
  return record && std::find(std::begin(kExTypes), std::end(kExTypes), record->capsuleExType) != std::end(kExTypes);
}

// Turns a tap on a map model into a position in the capsule's server coordinates and hands it to
// the panel as a move request.
void MirelWorldmap::OnClickMove(const engine::RaycastHit& rayHit) {
  const double now = engine::Time::realtimeSinceStartup();
  if (_lastClickTime >= 0.0 && now - _lastClickTime < kClickInterval) return;
  // The time is stored before the hit is examined, so a tap on nothing also holds back the next
  // one. A negative time means there has been no tap yet.
  _lastClickTime = now;
  engine::Transform* hit = rayHit.transform();
  if (!_worldmapModelLoader || !hit) return;
  const MirelWorldmapModelLoader::LoadedMapObject info = _worldmapModelLoader->FindInfoByObject(hit->sceneObject());
  // Floors drawn as disabled can be seen but take no move.
  if (info.IsEmpty() || info.loadParam.isDisableFloor) return;
  const MirelAreaType area = GetAreaType();
  // Field models hang under a scaled root, so the local point is scaled back to the units of
  // loadParam.pos before the two are combined.
  const float w = area == MirelAreaType::Field ? REVERT_SCALE : 1.0f;
  engine::Transform* parent = info.obj->transform()->parent();
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(rayHit.point) : rayHit.point;
  engine::Vector3 serverPos;
  engine::Vector3 hitPoint = rayHit.point;
  const engine::Vector3& pos = info.loadParam.pos;
  if (area == MirelAreaType::Field) {
    serverPos = local * w - pos;
  } else {
    const engine::Vector3 turned = engine::Quaternion::Euler(0.0f, info.loadParam.degree, 0.0f) * (local * w);
    // A union point is taken relative to the capsule, a tower point is not. With no rotation,
    // local (12, 0, 5) and pos (10, 0, 5) give (2, 0, 0) in the union and (12, 0, 5) in a tower.
    serverPos = area == MirelAreaType::Union ? turned - pos : turned;
    // Outside the field view the point handed to the panel is raised a little above the surface
    // that was hit; the server position is not affected.
    hitPoint.y += kClickLift;
  }
  _debugLineStart = hitPoint;
  _debugLineEnd = hitPoint + engine::Vector3(0.0f, 10.0f, 0.0f);
  if (info.loadParam.cuid.empty()) return;
  if (IsUncommonCapsule()) {
    HudFace::Get().OpenTopMessageByKey(kWorldMoveFailMessage);
    return;
  }
  if (panel_.capsuleModelClickMove) panel_.capsuleModelClickMove(info.loadParam.cuid, serverPos, hitPoint);
}

// ---- the map camera's values ----

void MirelWorldmap::SetCameraHooks(CameraHooks hooks) {
  camera_ = std::move(hooks);
  // The values are sent at once, because any earlier update ran without these hooks and reached no
  // camera.
  UpdateCameraAttribute();
}

void MirelWorldmap::UpdateCameraAttribute() {
  // The tower and union views share one set of inside values. The arrays are indexed by the area
  // type's number, and the entries of the other areas are left as they are.
  for (MirelAreaType area : {MirelAreaType::Tower, MirelAreaType::Union}) {
    const auto i = static_cast<std::size_t>(area);
    _cameraDistArray[i] = _insideCameraDist;
    _cameraPitchArray[i] = _insideCameraPitch;
    _cameraAddPosition[i] = _insideCameraAddPosition;
  }
  if (camera_.setAttributeValues)
    camera_.setAttributeValues(_outSideCameraPosition, _cameraDistArray, _cameraPitchArray, _cameraAddPosition);
}

engine::Vector3 MirelWorldmap::InsideTargetPosition() const {
  engine::Transform* target = _worldmapModelLoader ? _worldmapModelLoader->TowerTargetTransform() : nullptr;
  // Falls back to the origin when there is no loader or no target yet.
  return target ? target->position() : engine::Vector3();
}

// ---- the shown floor ----

std::string MirelWorldmap::PlayerCapsuleId() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return {};
  const std::optional<MirelActorInfo> self = actors.GetActor(actors.ControlActorId());
  if (!self) return {};
  // The capsule the actor is inside comes first, and curCUID is used when that is empty. An empty
  // result means the player or the capsule is unknown, and callers test for it.
  return self->inCapsule.empty() ? self->curCUID : self->inCapsule;
}

// Reads the floor out of a tower capsule id. Ids without the "ttower_" prefix, and ones the parser
// rejects by throwing, give 0.
int MirelWorldmap::FloorOfCapsule(const std::string& cuid) {
  if (cuid.rfind("ttower_", 0) != 0) return 0;
  try {
    return MirelUtil::GetFloorFromTTowerStr(cuid);
  } catch (const std::exception&) {
    return 0;
  }
}

// Party members' stage keys come from the server: a malformed one marks no
// tower rather than throwing out of the map's drawing.
void MirelWorldmap::SetRefreshCurrentFloorInform(int floor) {
  // Brings everything that depends on the shown floor up to date: layout id, buttons, weather, NPC
  // icons and treasure boxes. The mover calls it when its floor changes, and RefreshWorldmap calls
  // it on each redraw.
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  CurrentAreaParamData& area = CurrentAreaParam();
  const bool hasPanel = IsShow();
  switch (area.areaType) {
    case MirelAreaType::Union:
      if (hasPanel) {
        area.Suid = kUnionSuid;
        _worldmapPositionIcon->RefreshNPC();
        // The union's key is 0, so the button is enabled when the player is in a tower.
        if (panel_.enableMyLocationBtn) panel_.enableMyLocationBtn(PlayerTowerKey() != area.towerKey);
      }
      break;
    case MirelAreaType::Field:
    case MirelAreaType::Tower:
      if (hasPanel) {
        const StageType stage = area.areaType == MirelAreaType::Field ? StageType::FIELD : StageType::DUNGEON;
        area.Suid = manager_.GetCurlstworldMapPortalSuid(stage, area.towerKey, floor).value_or("");
        const std::string cuid = PlayerCapsuleId();
        // Without a known capsule the rest is skipped too, including the weather and treasure box
        // requests.
        if (cuid.empty()) return;
        // The field and the inside of a tower share floor numbers, so the same floor in the other
        // kind of area does not count as the player's place.
        const bool onShownFloor =
            floor == FloorOfCapsule(cuid) && static_cast<int>(area.areaType) == actors.GetAreaType();
        if (panel_.enableMyLocationBtn)
          panel_.enableMyLocationBtn(!(onShownFloor && area.towerKey == PlayerTowerKey()));
        // The nameless top floor lies above towerRoofFloor. With a roof of 50 reduced to 49, floor
        // 49 enables the button and floor 50 disables it.
        if (panel_.enableGoToTowerBtn) panel_.enableGoToTowerBtn(area.towerRoofFloor >= floor);
      }
      manager_.SendWeatherForecastReq(area.towerKey, floor, false);
      _worldmapPositionIcon->RefreshNPC();
      break;
    default:
      if (hasPanel && panel_.setTresureBoxCount) panel_.setTresureBoxCount(false, 0, 0);
      break;
  }
  // Treasure boxes are asked for once per layout id. The id is marked as seen before the request
  // goes out, so repeated calls for the same floor send nothing more.
  if (!area.IsChangedSuid()) return;
  area.RefreshPrevSuid();
  manager_.SendWorldmapTreasureboxReq({area.Suid},
                                      [this](const KVNF::sc_worldmap_treasurebox_res& res) { OnUpdateTreasurebox(res); });
}

void MirelWorldmap::SetDeActiveStatus() {
  for (engine::Ref<engine::SceneObject>& marker : portals) {
    if (!marker) continue;
    // In a field view the markers hang under the floor's model parent. They return to the root
    // before the loader unloads the floor, so that the pool does not depend on what happens to
    // those models.
    if (root_) marker->transform()->SetParent(root_->transform(), false);
    marker->SetActive(false);
  }
  _worldmapPositionIcon->HideAll();
  if (_worldmapModelLoader) _worldmapModelLoader->UnLoad();
  if (!IsShow()) return;
  Call(panel_.clearNpcLocationList);
  if (panel_.setTresureBoxCount) panel_.setTresureBoxCount(false, -1, -1);
}

// Loads the models of one floor and, for tower and union views, sets the camera to that floor's
// stored values. The markers wait for OnFinishModelLoad.
void MirelWorldmap::LoadMapModel(engine::Transform* fieldParent, float floor, bool isDisableFloor) {
  if (!_worldmapModelLoader) return;
  _worldmapModelLoader->Load(GetAreaType(), fieldParent, UnionMapTransform(), TowerMapTransform(), isDisableFloor,
                             floor, [this] { OnFinishModelLoad(); });
  const MirelAreaType area = GetAreaType();
  if (area != MirelAreaType::Tower && area != MirelAreaType::Union) return;
  WorldmapCameraAttributeData data;
  // A floor without camera data keeps the values of the floor before it.
  if (!_worldmapScriptableObject.GetTowermapCamData(GetCurrentTowerKey(), static_cast<int>(floor), data)) return;
  _insideCameraDist = data.cameraDist;
  _insideCameraPitch = data.cameraPitch;
  _insideCameraAddPosition = data.cameraAddPosition;
  if (engine::Transform* target = _worldmapModelLoader->TowerTargetTransform())
    target->SetPosition(data.cameraCenterPosition);
  UpdateCameraAttribute();
}

// Places everything that stands on the floor's models, which is why it runs from the loader's
// completion callback and not when loading starts.
void MirelWorldmap::OnFinishModelLoad() {
  _worldmapPositionIcon->UpdatePartyMembersIcon();
  _worldmapPositionIcon->UpdateFriendsIcon();
  _worldmapPositionIcon->UpdateQuestMarkers();
  UpdateBossAppearTimeGage();
  UpdatePortals();
  if (PlayerCapsuleId().empty()) return;
  if (auto info = MirelWorldmapData::Get(GetPhysicalFloor(), GetCurrentTowerKey(), 0);
      info && panel_.updateCurrentFloorStatus)
    panel_.updateCurrentFloorStatus(*info);
  if (_worldmapMoving) _worldmapMoving->ShowFastMovePanel(GetPhysicalFloor());
}

float MirelWorldmap::GetModifyFloorHeight(float addValue) const {
  // Floor 1 gives addValue alone; floor 3 gives two floor heights plus addValue.
  return FIELD_MAP_FLOOR_HEIGHT * static_cast<float>(GetPhysicalFloor() - 1) + addValue;
}

engine::Transform* MirelWorldmap::GetCurrentFloorFieldModelParent(bool isPositionIcon) const {
  return _worldmapMoving ? _worldmapMoving->GetCurrentFloorFieldModelParent(isPositionIcon) : nullptr;
}

void MirelWorldmap::UpdatePortals(bool /*bPacketUpdate*/) {
  if (!IsShow()) return;
  // All markers are hidden first, so each early return below leaves a floor without portals and
  // not with those of the last one.
  for (engine::Ref<engine::SceneObject>& marker : portals)
    if (marker) marker->SetActive(false);
  const CurrentAreaParamData& area = CurrentAreaParam();
  const int floor = GetPhysicalFloor();
  // Floors above the cleared one show no portals. The union has no cleared floor to compare with.
  if (floor > area.clearFloor && area.areaType != MirelAreaType::Union) return;
  StageType stage;
  switch (area.areaType) {
    case MirelAreaType::Union: stage = StageType::UNION; break;
    case MirelAreaType::Field: stage = StageType::FIELD; break;
    case MirelAreaType::Tower: stage = StageType::DUNGEON; break;
    default: return;
  }
  const std::optional<std::string> suid = manager_.GetCurlstworldMapPortalSuid(stage, area.towerKey, floor);
  if (!suid || suid->empty() || *suid == "null") return;
  const MirelWorldmapData::MapPtr map = MirelWorldmapData::GetWorldMap(*suid);
  if (!map) return;
  // Portals of other types are passed over before a marker is taken, so they use up none of the
  // pool.
  static constexpr int kShown[] = {2, 4, 5, 9, 13, 18, 21, 24, 27};
  std::size_t next = 0;
  for (const TTowerWorldMapPortals& portal : map->worldmapPortals) {
    if (std::find(std::begin(kShown), std::end(kShown), portal.portalType) == std::end(kShown)) continue;
    const auto capsule = std::find_if(map->worldMapCapsules.begin(), map->worldMapCapsules.end(),
                                      [&](const TTowerWorldMapCapsules& c) { return c.cuid == portal.from_cuid; });
    // A portal of a capsule the layout does not hold ends the placing: the
    // markers left stay hidden.
    if (capsule == map->worldMapCapsules.end()) break;
    // The pool has a fixed size; portals beyond it are not drawn.
    if (next >= portals.size()) break;
    engine::SceneObject* marker = portals[next++].Get();
    if (!marker) continue;
    // A portal's position is relative to its capsule, so it is turned by the capsule's angle
    // before the capsule and stage positions are added.
    const engine::Vector3 turned =
        engine::Quaternion::Euler(0.0f, static_cast<float>(capsule->degree), 0.0f) * portal.localPos;
    engine::Vector3 base = map->stagePos + capsule->pos + turned;
    // Stage heights grow with the floor, while the floor is drawn near the view's own origin. On
    // floor 1 the step takes off 20, so a height of 50 becomes 30.
    base.y -= GetModifyFloorHeight(20.0f);
    PlacePortal(*marker, base);
  }
}

// Hangs a marker under the current view's parent and shows it. The field view scales the position
// down to the map, while union and tower use it unchanged. Without a parent the marker stays
// hidden.
void MirelWorldmap::PlacePortal(engine::SceneObject& marker, const engine::Vector3& base) {
  const MirelAreaType area = GetAreaType();
  engine::Transform* t = marker.transform();
  if (area == MirelAreaType::Field) {
    engine::Transform* parent = GetCurrentFloorFieldModelParent(false);
    if (!parent) return;
    t->SetParent(parent, false);
    t->SetLocalPosition(base * POS_SCALE);
    t->SetLocalScale(engine::Vector3(PORTAL_FIELD_SCALE, PORTAL_FIELD_SCALE, PORTAL_FIELD_SCALE));
  } else {
    engine::Transform* parent = area == MirelAreaType::Union ? UnionMapTransform() : TowerMapTransform();
    if (!parent) return;
    t->SetParent(parent, false);
    t->SetLocalPosition(base);
    t->SetLocalScale(engine::Vector3(PORTAL_DUNGEON_SCALE, PORTAL_DUNGEON_SCALE, PORTAL_DUNGEON_SCALE));
  }
  marker.SetActive(true);
}

void MirelWorldmap::SendBossGaugeReq() {
  const CurrentAreaParamData& area = CurrentAreaParam();
  manager_.SendTTowerBossGaugeReq(area.towerKey, area.reqBeginFloor, area.reqEndFloor,
                                  [this](const KVNF::sc_ttower_boss_gauge_res& res) { OnUpdateBossGauge(res); });
}

// The message itself is not read here; the figures are taken from the manager's boss list.
void MirelWorldmap::OnUpdateBossGauge(const KVNF::sc_ttower_boss_gauge_res&) { UpdateBossAppearTimeGage(); }

void MirelWorldmap::UpdateBossAppearTimeGage() {
  const CurrentAreaParamData& area = CurrentAreaParam();
  if (area.areaType != MirelAreaType::Field && area.areaType != MirelAreaType::Tower) return;
  if (GameWorldmapInfoData::GetTowerName(area.towerKey).str() != kOrdealTower) return;
  if (!panel_.setBossAppearTimeGage) return;
  const int floor = GetPhysicalFloor();
  const double now = MirelClock::RealtimeSinceStartup();
  for (const TTowerDungeonBossStatusData& boss : manager_.GetDungeonBossStatus()) {
    // Only the shown tower's boss: the list may hold other towers' floors.
    if (boss.floor != floor || boss.ttowerKey != area.towerKey) continue;
    // The stored duration was true at timeStamp, so the seconds passed since then are added and
    // the sum is capped at the timeout. With duration 50, stamp 100 and now 130.7, the result is
    // 80, or 60 if the timeout is 60.
    const int elapsed = static_cast<int>(now - boss.timeStamp);
    const int current = std::min(boss.timeout, boss.duration + elapsed);
    panel_.setBossAppearTimeGage(boss.status, current, boss.timeout, boss.ttowerKey, area.reqBeginFloor,
                                 area.reqEndFloor, boss.hp_ratio);
  }
}

bool MirelWorldmap::GetBossStatusData(int towerKey, int floor, TTowerDungeonBossStatusData& statusData) const {
  for (const TTowerDungeonBossStatusData& boss : manager_.GetDungeonBossStatus()) {
    if (boss.ttowerKey != towerKey || boss.floor != floor) continue;
    statusData = boss;
    return true;
  }
  // On a miss the caller's record is reset, so it does not keep the values of another boss.
  statusData = TTowerDungeonBossStatusData{};
  return false;
}

std::optional<std::vector<TTowerNPCInfoData>> MirelWorldmap::GetCurAreaNPCInfoData() const {
  const CurrentAreaParamData& area = CurrentAreaParam();
  const int floor = GetPhysicalFloor();
  // Floors not yet cleared reveal no NPCs: with floor 12 cleared, floor 13 gives no result. Floor
  // 0 skips the test. No result means "not available", which differs from an empty list.
  if (floor != 0 && floor > area.clearFloor) return std::nullopt;
  switch (area.areaType) {
    case MirelAreaType::Union:
      if (auto info = MirelWorldmapData::Get(0, 0, 0)) return info->field_NpcInfo;
      return std::nullopt;
    case MirelAreaType::Tower:
      if (auto info = MirelWorldmapData::Get(floor, area.towerKey, 0)) return info->tower_NpcInfo;
      return std::nullopt;
    case MirelAreaType::Field:
      if (auto info = MirelWorldmapData::Get(floor, area.towerKey, 0)) return info->field_NpcInfo;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Reports a tower's cleared floor, at once when the head info is stored and otherwise after the
// server has answered. It reports -1 if the answer brings no head info. If the preparation fails,
// onResult is not called.
void MirelWorldmap::GetClearFloor(int towerKey, std::function<void(int)> onResult) {
  if (!onResult) return;
  if (MirelWorldmapData::IsHeadInfo(towerKey, 0)) {
    onResult(MirelWorldmapData::GetClearFloor(towerKey, 0));
    return;
  }
  PrepareUpdateWorldmapInfo(towerKey, 1, false, [this, towerKey, onResult = std::move(onResult)] {
    // The request goes straight to the manager and not through SendOverAllReq, so the answer does
    // not reach OnUpdateWorldmapOverAll and cannot move the status machine.
    manager_.SendTTowermapOverAllReq(1, towerKey, 1, [onResult](const KVNF::sc_ttowermap_overall_res& res) {
      onResult(MirelWorldmapData::IsHeadInfo(res.ttowerkey(), 0) ? MirelWorldmapData::GetClearFloor(res.ttowerkey(), 0)
                                                                  : -1);
    });
  });
}

int MirelWorldmap::GetTowerDefaultFloor(int towerKey) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return 1;
  const int tower = PlayerTowerKey();
  const auto area = static_cast<MirelAreaType>(actors.GetAreaType());
  // In the tower where the player stands, their own floor comes before the cleared one. A negative
  // cleared floor, for a tower without data, becomes 1.
  if (tower != 0 && tower == towerKey && (area == MirelAreaType::Field || area == MirelAreaType::Tower))
    return PlayerFloor();
  const int cleared = MirelWorldmapData::GetClearFloor(towerKey, 0);
  return cleared < 0 ? 1 : cleared;
}

int MirelWorldmap::SearchLastWorldMapFloorReward(int towerKey) {
  CurrentAreaParamData& area = CurrentAreaParam();
  area.roofFloor = MirelWorldmapData::GetRoofFloor(towerKey, 0);
  // The search goes down from the roof, so the first hit is the highest. With rewards waiting on
  // floors 3 and 7 it returns 7; with none waiting it falls back to the cleared floor. The area's
  // roof floor is updated on the way.
  for (int floor = area.roofFloor; floor >= 1; --floor)
    if (auto info = MirelWorldmapData::Get(floor, towerKey, 0); info && info->reward_status == 1) return floor;
  return MirelWorldmapData::GetClearFloor(towerKey, 0);
}

void MirelWorldmap::GotoFloor(int target_floor, bool isMovingAnimation) {
  // An open info popup holds the map on its floor.
  if (panel_.isWorldmapInfoPopupShow && panel_.isWorldmapInfoPopupShow()) return;
  const CurrentAreaParamData& area = CurrentAreaParam();
  // Nothing is done when the area type has not changed and the target floor's models are already
  // loaded.
  if (area.areaType == area.prevAreaType && _worldmapModelLoader &&
      _worldmapModelLoader->IsLoad(area.towerKey, target_floor))
    return;
  if (_worldmapMoving) _worldmapMoving->GoToFloor(target_floor, isMovingAnimation);
}

engine::Vector3 MirelWorldmap::GetCorrectPos(int towerKey, int floor) {
  for (const MirelCorrectFieldPosData& cached : lstCorrectFieldPos)
    if (cached.towerKey == towerKey && cached.floor == floor) return cached.correctPos;
  const auto row = GameTowerStageData::Find_Single(towerKey, floor);
  // A floor without a row gives the zero vector and is not cached, so it is looked up again next
  // time.
  if (!row) return engine::Vector3();
  const engine::Vector3 pos(static_cast<float>(row->floor_x), 0.0f, static_cast<float>(row->floor_y));
  lstCorrectFieldPos.push_back({towerKey, floor, pos});
  return pos;
}

void MirelWorldmap::SetCommunityIcon(const engine::Vector3& pos, const std::string& guid, WorldmapIconType type) {
  _worldmapPositionIcon->AddIcon(pos, guid, type, std::string());
}

void MirelWorldmap::OnUpdateTowerMapLocationInfo(const KVNF::sc_map_location_info_res& msg) {
  // Friends' positions are taken in even when the panel is closed; the panel's own updates follow
  // after the test.
  if (ChatFace::Get().UpdateFriendPosition(msg.locationinfos())) _worldmapPositionIcon->UpdateFriendsIcon();
  if (!IsShow()) return;
  if (panel_.updateLocationInfo) panel_.updateLocationInfo(msg);
  Call(panel_.refreshFloorItemMark);
}

void MirelWorldmap::OnUpdateTreasurebox(const KVNF::sc_worldmap_treasurebox_res& msg) {
  // An answer for a floor the user has already left is dropped by comparing ids. One entry is
  // enough, since the request names a single id.
  if (msg.list_size() == 0 || msg.list(0).suid() != CurrentAreaParam().Suid) return;
  if (panel_.setTresureBoxCount) panel_.setTresureBoxCount(true, msg.list(0).mycount(), msg.list(0).totalcount());
}

void MirelWorldmap::OnChangePartyState() {
  // Party icons follow the party even while the panel is closed, since the listener lives as long
  // as the map's scene.
  _worldmapPositionIcon->UpdatePartyMembersIcon();
  if (IsShow() && panel_.onChangePartyState) panel_.onChangePartyState(GetAreaType());
}

void MirelWorldmap::ResetNPCIcon() { _worldmapPositionIcon->ResetNPCIcon(); }

void MirelWorldmap::UpdatePartyMembersIcon() { _worldmapPositionIcon->UpdatePartyMembersIcon(); }

void MirelWorldmap::Reset() {
  // Hiding comes first, so the calls after it put back just the icons that are still valid.
  _worldmapPositionIcon->HideAll();
  _worldmapPositionIcon->UpdatePartyMembersIcon();
  _worldmapPositionIcon->UpdateFriendsIcon();
  UpdatePortals();
  UpdateBossAppearTimeGage();
}
