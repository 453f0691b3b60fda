/*
 * Wires the world map to its panel, icon layer, camera, requests and guide line through sets of
 * callbacks, so the map itself never names its widgets. The constructor registers the view
 * templates, binds the callbacks and starts the managers; the camera part is completed later, when
 * the map first hands over its camera values. From then on a map event runs a hook, the hook looks
 * up the widget it needs, and the call is dropped if that widget doesn't exist. Requests go the
 * other way, through the manager, with answers coming back as callbacks. The play scene's start
 * and end switch a shared flag that the camera and the waypoint queries depend on.
 */
#include "features/worldmap/MirelWorldMap.h"

#include <utility>

#include "engine/ui/Button.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/data/TTowerNPCInfoData.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/worldmap/camera/WorldmapWeatherEffectLoader.h"
#include "features/worldmap/headinfo/UIWorldmapIconDetailHeadInfo.h"
#include "features/worldmap/headinfo/UIWorldmapIconHeadInfo.h"
#include "features/worldmap/headinfo/WorldmapIconHeadInfo.h"
#include "features/worldmap/icons/UIWorldmapCommunityIcon.h"
#include "features/worldmap/icons/UIWorldmapCommunityIconItem.h"
#include "features/worldmap/map/MirelWorldmapFrame.h"
#include "features/worldmap/map/MirelWorldmapModelLoader.h"
#include "features/worldmap/map/MirelWorldmapPositionIcon.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "features/worldmap/panel/UIWorldMapInfoPopup.h"
#include "features/worldmap/panel/UIWorldmapPanel.h"
#include "features/worldmap/waypoint/UIWayPointDropDownItem.h"
#include "features/worldmap/waypoint/UIWaypoint.h"
#include "features/worldmap/waypoint/SourceMoveTarget.h"
#include "features/worldmap/waypoint/TargetMoveTarget.h"
#include "net/connector/records/worldmap.pb.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/ActorsFace.h"
#include "services/WorldFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

using Data::ControlPC::SourceMoveTarget;
using Data::ControlPC::TargetMoveTarget;

MirelWorldMap::MirelWorldMap() {
  // Registration comes before the hooks are bound and the managers start, so nothing wired below
  // can ask for a view whose template is still unknown.
  UIWorldmapPanel::RegisterTemplate();
  UIWorldMapInfoPopup::RegisterTemplate();
  MirelWorldmapModelLoader::RegisterTemplate();
  MirelWorldmap::RegisterTemplate();
  UIWayPointDropDownItem::RegisterTemplate();
  UIWaypoint::RegisterTemplate();
  UIWorldmapCommunityIconItem::RegisterTemplates();
  UIWorldmapIconHeadInfo::RegisterTemplate();
  UIWorldmapIconDetailHeadInfo::RegisterTemplate();
  MirelNaviInstruction::RegisterTemplate();
  BindPanel();
  BindIconLayer();
  BindCamera();
  // Both managers are started here and again at each start of the main scene, so their Start
  // methods have to bear being called more than once.
  manager_.Start();
  waypoint_.Start();
  // The two subscriptions are the last members declared in the class, so they are destroyed first,
  // before the managers and the map that their callbacks reach through this. Keep them last when
  // adding members.
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] {
                                        manager_.Start();
                                        waypoint_.Start();
                                      }});
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { playing_ = true; },
                                                             .unload = [] { MirelWorldmapData::Clear(); },
                                                             .end = [this] {
                                                               // The map is hidden while playing_ is still true.
                                                               // The camera's area query answers None as soon as
                                                               // the flag drops, so clearing it first would change
                                                               // the camera's area in the middle of Hide.
                                                               map_.Hide();
                                                               navi_.Hide();
                                                               playing_ = false;
                                                               waypoint_.Clear();
                                                             }});
}

MirelWorldMap::~MirelWorldMap() {
  // An open panel closing later must not reach this map.
  UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
  if (!panel) return;
  // The destructor body runs before the members are destroyed, so map_ is still whole at the
  // moment the panel gives up its pointer to it.
  panel->Bind(nullptr);
}

// Pairs the two halves of the move target: SetNaviInstruction publishes through the source, and
// SubscribeMoveTarget listens on the target.
void MirelWorldMap::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  registry.AddSource<SourceMoveTarget>().AddTarget<TargetMoveTarget>();
}

void MirelWorldMap::SetNaviInstruction(const KVNF::PCControlMap& map) {
  navi_.SetData(map);
  // Set receives the address of the caller's map, and Update follows in the same statement, while
  // that map is certain to be alive.
  SourceMoveTarget::Get().Set(&map).Update();
}

// Adapts a plain callback to the manager's typed one. The answer's content is dropped, so the
// caller learns that an answer came but not what it said. An empty function becomes nullptr
// instead of a wrapper, because a wrapper around it would throw when called.
WorldmapManager::Callback<KVNF::sc_ttowermap_dest_res> MirelWorldMap::OnAnswer(std::function<void()> onAnswer) {
  if (!onAnswer) return nullptr;
  return [onAnswer = std::move(onAnswer)](const KVNF::sc_ttowermap_dest_res&) { onAnswer(); };
}

void MirelWorldMap::SendTTowermapDestReq(int ttowerKey, int floor, bool force, const std::string& cuid,
                                         const std::string& actorUid, int actorKey, int fixItem, int waypointType,
                                         const engine::Vector3& targetPos) {
  manager_.SendTTowermapDestReq(ttowerKey, floor, force, cuid, actorUid, actorKey, fixItem, waypointType, targetPos,
                                nullptr);
}

void MirelWorldMap::SendTTowerBossGaugeReq(int ttowerKey, int beginFloor, int endFloor) {
  manager_.SendTTowerBossGaugeReq(ttowerKey, beginFloor, endFloor, nullptr);
}

void MirelWorldMap::SendAutoMove(const std::string& cuid, const std::string& actorUid, std::function<void()> onAnswer) {
  manager_.SendAutoMove(cuid, actorUid, OnAnswer(std::move(onAnswer)));
}

void MirelWorldMap::SendImmediatelyMove(const std::string& cuid, const std::string& actorUid,
                                        std::function<void()> onAnswer) {
  manager_.SendImmediatelyMove(cuid, actorUid, OnAnswer(std::move(onAnswer)));
}

void MirelWorldMap::SetItemDropInfoActionData(const ItemDropVisit& visit) {
  manager_.SetItemDropInfoActionData(visit.linkType, visit.linkStr01, visit.linkValue01, visit.linkStr02,
                                     visit.linkValue02);
}

// Returns nullopt when no visit is pending. Otherwise it builds a separate value field by field,
// so callers never hold the manager's pointer. Reading doesn't clear the pending visit here; that
// takes ClearItemDropInfoActionData.
std::optional<WorldMapFace::ItemDropVisit> MirelWorldMap::GetItemDropInfoActionData() {
  const ItemDropInfoActionData* pending = manager_.GetItemDropInfoActionData();
  if (!pending) return std::nullopt;
  return ItemDropVisit{.linkType = pending->_linkType,
                       .linkStr01 = pending->_linkStr01,
                       .linkValue01 = pending->_linkValue01,
                       .linkStr02 = pending->_linkStr02,
                       .linkValue02 = pending->_linkValue02};
}

void MirelWorldMap::ClearItemDropInfoActionData() { manager_.ClearItemDropInfoActionData(); }

std::string MirelWorldMap::GetWorldmapSuid(int ttowerKey, int floor, int stageType) {
  // The stage type crosses the interface as a plain int and is cast without a range check, so the
  // caller must pass a value of StageType.
  return manager_.GetWorldmapSuidData(ttowerKey, floor, static_cast<StageType>(stageType)).suid;
}

void MirelWorldMap::SendWorldMapKeyListReq(int ttowerKey, int floor, std::function<void(bool found)> onAnswer) {
  manager_.SendWorldMapKeyListReq(ttowerKey, floor, false,
                                  [onAnswer = std::move(onAnswer)](const KVNF::sc_worldmap_keylist_res& res) {
                                    // Found means that the answer holds at least one key map: 0
                                    // entries give false, 1 or more give true. The test for an
                                    // empty onAnswer sits inside because the manager is always
                                    // handed this lambda.
                                    if (onAnswer) onAnswer(res.worldmap_keymaps().worldmap_keymaps_size() > 0);
                                  });
}

void MirelWorldMap::SendQuestLocationWhileShown(const std::string& questId, int questStatus) {
  // A request made while the map is closed is dropped, not queued, so the caller has to ask again
  // after the map opens.
  if (!map_.IsShow()) return;
  manager_.SendTTowermapLocationIfoReq(questId, questStatus, map_.IsAreaType(MirelAreaType::World), nullptr);
}

// Returns a handle for UnsubscribeMoveTarget, or 0 when the callback is empty, the target object
// doesn't exist or the subscription yields no token. Real handles count up from 1, so 0 can't be
// mistaken for one.
int MirelWorldMap::SubscribeMoveTarget(MoveTargetCallback callback, bool executeOnSubscribe) {
  if (!callback || !TargetMoveTarget::Get()) return 0;
  // If Subscribe runs the callback at once, that happens before a handle has been assigned, so the
  // callback must not count on knowing its own handle.
  const engine::EventToken token = TargetMoveTarget::Subscribe(
      [callback = std::move(callback)](TargetMoveTarget& target) { callback(target.Distance); }, executeOnSubscribe);
  if (!token) return 0;
  // Handles aren't reused: after subscriptions 1 and 2, dropping 1 and subscribing again gives 3.
  // A stale handle therefore can't end somebody else's subscription.
  const int handle = nextHandle_++;
  moveTargetTokens_[handle] = token;
  return handle;
}

// An unknown handle is ignored, which covers 0 from a failed subscription and a second call with
// the same handle.
void MirelWorldMap::UnsubscribeMoveTarget(int handle) {
  auto it = moveTargetTokens_.find(handle);
  if (it == moveTargetTokens_.end()) return;
  // The token lives in the map entry, so it has to be used before the entry is erased.
  TargetMoveTarget::Unsubscribe(it->second);
  moveTargetTokens_.erase(it);
}

namespace {

// The panel when it exists, bound to the map and its callbacks.
UIWorldmapPanel* Panel() { return UIWorldmapPanel::GetDefault(); }

}  // namespace

bool MirelWorldMap::IgnoreOverGuiComponent(const engine::Vector3& screenPos) {
  UIWorldmapPanel* panel = Panel();
  return panel && panel->IgnoreOverGuiComponent(screenPos);
}

// The panel is returned only if it exists and the map counts as shown. The shown state is the
// map's own, not the panel's IsShow, so the two answers can differ if one changes before the
// other.
engine::Component* MirelWorldMap::ShownWorldmapPanel() {
  UIWorldmapPanel* panel = Panel();
  return panel && IsWorldmapPanelShown() ? panel : nullptr;
}

void MirelWorldMap::SendCurrentAreaWeatherForecast() {
  const CurrentAreaParamData& area = MirelWorldmap::CurrentAreaParam();
  if (area.areaType == MirelAreaType::Union) {
    // The union view has no single tower or floor to ask about, so it sends fixed arguments
    // instead of the current area's values.
    manager_.SendWeatherForecastReq(0, 1, false);
    return;
  }
  // The tower key comes from the shared area data but the floor from the map itself. The last
  // argument is true for the Tower area alone; the other areas that get here send false.
  manager_.SendWeatherForecastReq(area.towerKey, map_.GetPhysicalFloor(), area.areaType == MirelAreaType::Tower);
}

// Quests are drawn in two places: the map's position icons take the new marker list, and then the
// existing quest icon widgets are told to apply their status again.
void MirelWorldMap::RefreshQuestMarkers(const std::vector<WorldmapQuestMarkers>& quests) {
  map_.PositionIcon().SetQuestMarkers(quests);
  UIQuestIcon::ApplyStatusAll();
}

void MirelWorldMap::ForgetQuestMarkerWidgets() { UIQuestIcon::ForgetAll(); }

void MirelWorldMap::SetNpcQuestData(int actorKey, const engine::Vector3& actorPos, const std::string& actorUid,
                                   const engine::Vector3& capsulePos, const std::string& questId) {
  // The fields are assigned one at a time instead of replacing the whole struct, because those not
  // named here must keep what an earlier call stored.
  _npcQuestData.actor_key = actorKey;
  _npcQuestData.actor_pos = actorPos;
  _npcQuestData.actor_uid = actorUid;
  _npcQuestData.capsule_pos = capsulePos;
  _npcQuestData.quest_id = questId;
}

// Follows a chain from the controlled actor to its record, to the capsule it is in, to that
// capsule's loaded minimap. A break at any step gives 0: no controlled actor, no record, an empty
// capsule id, or a capsule with no minimap value.
int MirelWorldMap::MapViewType() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return 0;
  const std::optional<MirelActorInfo> self = actors.GetActor(actors.ControlActorId());
  if (!self || self->inCapsule.empty()) return 0;
  return WorldFace::Get().FindLoadedCapsuleMinimapUi(self->inCapsule).value_or(0);
}

// Hooks look the panel up on each call and don't capture it, since it may not exist yet when they
// are bound and may be gone when they run. A new hook should do the same and tolerate null.
void MirelWorldMap::BindPanel() {
  MirelWorldmap::PanelHooks hooks;
  MirelWorldmap* map = &map_;
  hooks.push = [map] {
    // This is a static setting of the top bar, so it has to be in place before the push that opens
    // the panel.
    UIContentsTopbar::ShowDelay = 1.0f;
    UIContentsTopbar::PushContents<UIWorldmapPanel>();
    // The lookup comes after the push because the panel may not have existed before it. Bind then
    // gives the panel its pointer to the map, which the destructor takes back.
    UIWorldmapPanel* panel = Panel();
    if (!panel) return;
    panel->Bind(map);
  };
  hooks.isShow = [] { return Panel() && Panel()->IsShow(); };
  hooks.showInit = [] {
    if (UIWorldmapPanel* panel = Panel()) panel->ShowInit();
  };
  hooks.setAreaType = [](MirelAreaType area) {
    if (UIWorldmapPanel* panel = Panel()) panel->SetAreaType(area);
  };
  hooks.updateCurrentFloorStatus = [](const TTowerInfoData& info) {
    if (UIWorldmapPanel* panel = Panel()) panel->UpdateCurrentFloorStatus(info);
  };
  hooks.setInitAreaDropdown = [](int towerKey) {
    if (UIWorldmapPanel* panel = Panel()) panel->SetInitAreaDropdown(towerKey);
  };
  hooks.resetCommunityIcon = [] {
    if (UIWorldmapPanel* panel = Panel()) panel->ResetWorldmapCommunityIconUI();
  };
  hooks.interactionPush = [](int eventType) { UIWorldmapPanel::UIInteractionPushFromWorldMap(eventType); };
  // Uses GetDefault, not CreateOrGetDefault, so that hiding doesn't build a popup just to hide it.
  hooks.hideIconDetail = [] {
    if (UIWorldmapIconDetailHeadInfo* popup = UIWorldmapIconDetailHeadInfo::GetDefault()) popup->Hide();
  };
  hooks.showCurrentFloorFastMoveBtn = [](int floor) {
    if (UIWorldmapPanel* panel = Panel()) panel->ShowCurrentFloorFastMoveBtn(floor);
  };
  hooks.ignoreOverGuiComponent = [this](const engine::Vector3& at) { return IgnoreOverGuiComponent(at); };
  hooks.setTresureBoxCount = [](bool isActive, int myCount, int totalCount) {
    if (UIWorldmapPanel* panel = Panel()) panel->SetTresureBoxCount(isActive, myCount, totalCount);
  };
  hooks.enableMyLocationBtn = [](bool enable) {
    if (UIWorldmapPanel* panel = Panel()) panel->SetEnableMyLocationMapBtn(enable);
  };
  hooks.setBossAppearTimeGage = [](int status, int current, int timeout, int ttowerKey, int reqBeginFloor,
                                   int reqEndFloor, float hpRatio) {
    if (UIWorldmapPanel* panel = Panel())
      panel->SetBossAppearTimeGage(status, current, timeout, ttowerKey, reqBeginFloor, reqEndFloor, hpRatio);
  };
  hooks.enableGoToTowerBtn = [](bool enable) {
    if (UIWorldmapPanel* panel = Panel()) panel->SetEnableGotoTowerBtn(enable);
  };
  hooks.capsuleModelClickMove = [](const std::string& cuid, const engine::Vector3& serverPos,
                                   const engine::Vector3& hitPos) {
    if (UIWorldmapPanel* panel = Panel()) panel->CapsuleModelClickMove(cuid, serverPos, hitPos);
  };
  hooks.showWorldmapInfo = [](int towerKey, int floor) {
    if (UIWorldmapPanel* panel = Panel()) panel->ShowWorldmapInfo(towerKey, floor);
  };
  hooks.isWorldmapInfoPopupShow = [] { return Panel() && Panel()->IsWorldmapInfoPopupShow(); };
  hooks.moveFloorInfoItem = [](float ratio) {
    if (UIWorldmapPanel* panel = Panel()) panel->MoveFloorInfoItem(ratio);
  };
  hooks.updateFloorSelectImg = [](int floor) {
    if (UIWorldmapPanel* panel = Panel()) panel->UpdateFloorSelectImg(floor);
  };
  hooks.clearNpcLocationList = [] {
    if (UIWorldmapPanel* panel = Panel()) panel->ClearNPCLocation();
  };
  hooks.onChangePartyState = [](MirelAreaType area) {
    if (UIWorldmapPanel* panel = Panel()) panel->OnChangePartyState(area);
  };
  hooks.updateLocationInfo = [](const KVNF::sc_map_location_info_res& res) {
    UIWorldmapPanel* panel = Panel();
    // An answer without summaries leaves the panel's summary icons as they are; it doesn't clear
    // them.
    if (panel && res.worldmapsummaries_size() > 0) panel->UpdateSummaryCommunityIcon(res.worldmapsummaries());
  };
  hooks.refreshFloorItemMark = [] {
    if (UIWorldmapPanel* panel = Panel()) panel->RefreshFloorItemMark();
  };
  hooks.requestWaypointList = [this](int towerKey) {
    // The answer may arrive after the panel has closed, so the inner callback looks the panel up
    // again instead of holding a pointer from the time of the request.
    waypoint_.SendWayPointListReq(towerKey, [] {
      if (UIWorldmapPanel* panel = Panel()) panel->RefreshWaypointData();
    });
  };
  map_.SetPanelHooks(std::move(hooks));
  // The tower overall answer also fills the open floor info popup.
  manager_.SetOnOverallFloorInfo([](int towerKey, const KVNF::TTowerInfo& info) {
    // Without an open popup the info is simply not shown here; this callback doesn't keep it for
    // later.
    if (UIWorldMapInfoPopup* popup = UIWorldMapInfoPopup::GetDefault()) popup->SetData(towerKey, info);
  });
}

namespace {

// Declared ahead because IconLayer stores its address, while its definition needs HeadInfo, which
// comes later.
void OpenQuestDetail(const std::string& cuid);

// The panel's icon layer, made under its root the first time it is needed.
UIWorldmapCommunityIcon* IconLayer() {
  UIWorldmapPanel* panel = Panel();
  engine::SceneObject* root = panel ? panel->_root.Get() : nullptr;
  if (!root) return nullptr;
  // The setActiveLayer display can switch this layer off. The search has to find it in that state
  // too, or a second layer would be built beside the first.
  if (auto* layer = root->GetComponentInChildren<UIWorldmapCommunityIcon>(true)) return layer;
  UIWorldmapCommunityIcon* layer = UIWorldmapCommunityIcon::Build(*root->transform());
  // Set only on a newly built layer; one found by the search above was given its handler when it
  // was made.
  layer->onOpenQuestDetail = &OpenQuestDetail;
  return layer;
}

// The panel's head-info markers, made under its root the first time.
WorldmapIconHeadInfo* HeadInfo() {
  // As with the icon layer, nothing is cached: the markers are found through the panel's current
  // root each time, so a new panel gets its own set.
  UIWorldmapPanel* panel = Panel();
  engine::SceneObject* root = panel ? panel->_root.Get() : nullptr;
  if (!root) return nullptr;
  if (auto* heads = root->GetComponentInChildren<WorldmapIconHeadInfo>(true)) return heads;
  return WorldmapIconHeadInfo::Build(*root->transform());
}

// A quest icon opens the detail list of its capsule's marker on the quest tab.
void OpenQuestDetail(const std::string& cuid) {
  // The popup is opened from an existing marker, whose icon flags it needs. If the capsule has no
  // marker, the click does nothing.
  WorldmapIconHeadInfo* heads = HeadInfo();
  UIWorldmapIconHeadInfo* marker = heads ? heads->Get(cuid) : nullptr;
  if (!marker) return;
  // Unlike the hide hook, this creates the popup when there is none. The last argument picks the
  // quest tab.
  if (UIWorldmapIconDetailHeadInfo* popup = UIWorldmapIconDetailHeadInfo::CreateOrGetDefault())
    popup->Show(cuid, marker->IconFlag(), marker, WorldmapIconFlag::QUEST_ACTIVE);
}

}  // namespace

// The map's markers go to the panel's icon layer.
void MirelWorldMap::BindIconLayer() {
  MirelWorldmapPositionIcon::Displays displays;
  // Asking isn't passive: IconLayer builds the layer if the panel has a root but no layer yet.
  // False therefore means that there is no panel or no root to build under.
  displays.hasLayer = [] { return IconLayer() != nullptr; };
  displays.showIcon = [](const std::string& guid, WorldmapIconType type, const engine::Vector3& pos,
                         engine::Transform* parent, const std::string& spritePath, const std::vector<std::any>& extra) {
    if (UIWorldmapCommunityIcon* layer = IconLayer()) layer->ShowIcon(guid, type, pos, parent, spritePath, extra);
  };
  // Moves an icon that is already shown and never creates one. A missing layer, an unknown guid or
  // an item without an anchor leaves everything as it was.
  displays.placeIcon = [](const std::string& guid, const engine::Vector3& pos) {
    UIWorldmapCommunityIcon* layer = IconLayer();
    UIWorldmapCommunityIconItem* item = layer ? layer->GetItemByGuid(guid) : nullptr;
    if (engine::SceneObject* anchor = item ? item->Anchor() : nullptr) anchor->transform()->SetPosition(pos);
  };
  displays.hideAll = [] {
    if (UIWorldmapCommunityIcon* layer = IconLayer()) layer->HideAll();
  };
  displays.hideByTypeAll = [](WorldmapIconType type) {
    if (UIWorldmapCommunityIcon* layer = IconLayer()) layer->HideByTypeAll(type);
  };
  displays.hideByGuid = [](const std::string& guid) {
    if (UIWorldmapCommunityIcon* layer = IconLayer()) layer->HideByGuid(guid);
  };
  displays.hideByContainGuid = [](const std::string& text) {
    if (UIWorldmapCommunityIcon* layer = IconLayer()) layer->HideByContainGuid(text);
  };
  displays.hideQuestMarkers = [](const std::string& questId) {
    if (UIWorldmapCommunityIcon* layer = IconLayer()) layer->HideQuestMarkers(questId);
  };
  // This display and refreshNPCLocation go to the panel itself, not to the icon layer, so they
  // work whether or not a layer has been built.
  displays.setSummaryCommunityIconUI = [](int towerKey, WorldmapIconType type, bool show) {
    if (UIWorldmapPanel* panel = Panel()) panel->SetSummaryCommunityIconUI(towerKey, type, show);
  };
  displays.refreshNPCLocation = [] {
    if (UIWorldmapPanel* panel = Panel()) panel->RefreshNPCLocation();
  };
  displays.setActiveLayer = [](bool value) {
    if (UIWorldmapCommunityIcon* layer = IconLayer()) layer->sceneObject()->SetActive(value);
  };
  // The plate displays address the head-info markers, a separate component from the icon layer.
  // Hiding an icon there doesn't remove its plate; the map has to call the matching remove display
  // as well.
  displays.addPlateIcon = [](const std::string& cuid, const std::string& guid, const engine::Vector3& pos,
                            engine::Transform* parent, WorldmapIconType type) {
    if (WorldmapIconHeadInfo* heads = HeadInfo()) heads->AddIcon(cuid, guid, pos, parent, type);
  };
  displays.clearPlates = [] {
    if (WorldmapIconHeadInfo* heads = HeadInfo()) heads->Clear();
  };
  displays.removePlatesByType = [](WorldmapIconType type) {
    if (WorldmapIconHeadInfo* heads = HeadInfo()) heads->RemoveAllByIconType(type);
  };
  displays.removePlateByGuid = [](const std::string& guid) {
    if (WorldmapIconHeadInfo* heads = HeadInfo()) heads->RemoveByGUID(guid);
  };
  displays.removePlateByContainGuid = [](const std::string& text) {
    if (WorldmapIconHeadInfo* heads = HeadInfo()) heads->RemoveByContainGUID(text);
  };
  map_.PositionIcon().SetDisplays(std::move(displays));
}

void MirelWorldMap::BindCamera() {
  WorldmapCameraState::Context context;
  // Outside the play scene the area is reported as None, whatever area the map last held.
  context.areaType = [this] { return playing_ ? map_.GetAreaType() : MirelAreaType::None; };
  context.isReqData = [] { return MirelWorldmap::CurrentAreaParam().isReqData; };
  // The inside target comes from the tower model and the outside target from the field model. Both
  // are asked for through the loader on each call, because the loader may be null and the targets
  // aren't stored here.
  context.insideTarget = [this]() -> engine::Transform* {
    MirelWorldmapModelLoader* loader = map_.ModelLoader();
    return loader ? loader->TowerTargetTransform() : nullptr;
  };
  context.outsideTarget = [this]() -> engine::Transform* {
    MirelWorldmapModelLoader* loader = map_.ModelLoader();
    return loader ? loader->FieldTargetTransform() : nullptr;
  };
  cameraState_.SetContext(std::move(context));
  MirelWorldmap::CameraHooks hooks;
  // The map hands over its camera values once its camera exists.
  hooks.setAttributeValues = [this](const engine::Vector3& outside, const std::array<float, 5>& dist,
                                    const std::array<float, 5>& pitch, const std::array<engine::Vector3, 5>& add) {
    // Attaching comes first so that the camera state already has its camera when the values
    // arrive. The call is repeated at each hand-over, but returns early for a camera that is
    // already attached.
    AttachCamera();
    cameraState_.SetAttributeValues(outside, &dist, &pitch, &add);
  };
  hooks.setCameraMovePosOffset = [this](MirelAreaType area, float deltaX, float deltaY) {
    cameraState_.SetCameraMovePosOffset(area, deltaX, deltaY);
  };
  hooks.setInverseDist = [this](MirelAreaType area, float deltaX) { cameraState_.SetInverseDist(area, deltaX); };
  hooks.setAddPosition = [this](float x, float y, float z) { cameraState_.SetAddPosition(engine::Vector3(x, y, z)); };
  // The three weather hooks do nothing until AttachCamera has made the loader. A weather id sent
  // before that is dropped, not remembered.
  hooks.loadWeatherEffect = [this](int weatherId) {
    if (WorldmapWeatherEffectLoader* loader = weatherLoader_.Get()) loader->LoadWeatherEffect(weatherId);
  };
  hooks.showWeather = [this](bool shown) {
    if (WorldmapWeatherEffectLoader* loader = weatherLoader_.Get()) loader->sceneObject()->SetActive(shown);
  };
  hooks.unloadWeather = [this] {
    if (WorldmapWeatherEffectLoader* loader = weatherLoader_.Get()) loader->UnloadWeatherObj();
  };
  hooks.setRotation = [this](MirelAreaType area, float yaw) { cameraState_.SetRotation(area, yaw); };
  // Resets the user's zoom distance and drag offset. It makes no rotation call, so a yaw has to be
  // reset separately through setRotation.
  hooks.clearUserView = [this] {
    cameraState_.ClearInverseDist();
    cameraState_.ClearMovePosition();
  };
  map_.SetCameraHooks(std::move(hooks));
}

// Once per camera: the placement runs after each frame's updates while the
// camera is on, the mover's turns become the camera's yaw, and the weather
// object sits at the camera's pose.
void MirelWorldMap::AttachCamera() {
  engine::Camera* camera = map_.WorldmapCamera();
  // The camera state's active camera serves as the marker for work already done. Without this
  // test, each hand-over of values would add another frame component and another weather object.
  if (!camera || cameraState_.activeCamera() == camera) return;
  cameraState_.SetCamera(camera);
  engine::SceneObject* object = camera->sceneObject();
  // The per-frame callback sits on the camera's own object, so it belongs to that camera. A new
  // camera gets a component of its own through the same path.
  auto* frame = object->AddComponent<MirelWorldmapFrame>();
  frame->onLateUpdate = [this] { cameraState_.OnUpdate(); };
  // The mover may be null, in which case touch turns aren't forwarded. This is done once per
  // camera, so a mover that appears later isn't connected until another camera is attached.
  if (MirelWorldmapMoving* mover = map_.Mover())
    mover->SetOnRotationCamera([this](MirelAreaType area, float yaw) { cameraState_.SetRotation(area, yaw); });
  // Gives the union view its starting yaw, before the mover has reported any turn.
  cameraState_.SetRotation(MirelAreaType::Union, MirelWorldmap::UNION_MAP_DEFAULT_YAW);
  engine::Transform* parent = object->transform()->parent();
  // The weather object is created under the camera's parent, as a sibling and not a child, so it
  // doesn't inherit the camera's own movement. The pose is copied once below, and the loader
  // receives both transforms.
  engine::SceneObject* weather = engine::SceneObject::Create("worldmapWeather", parent);
  weather->transform()->SetPositionAndRotation(object->transform()->position(), object->transform()->rotation());
  auto* loader = weather->AddComponent<WorldmapWeatherEffectLoader>();
  loader->InitLoader(weather->transform(), object->transform());
  // Points the weather hooks at the newest loader; after a change of camera they no longer reach
  // the earlier one.
  weatherLoader_ = loader;
}

void MirelWorldMap::SetMoveOptionBtns(int areaType) {
  if (UIWorldmapPanel* panel = Panel()) panel->SetMoveOptionBtns(static_cast<MirelAreaType>(areaType));
}

std::vector<WorldmapNpcInfo> MirelWorldMap::GetCurAreaNPCInfoData() {
  std::vector<WorldmapNpcInfo> out;
  // No value and an empty list both come back as an empty vector, so a caller can't tell an
  // unavailable floor from one without NPCs.
  const std::optional<std::vector<TTowerNPCInfoData>> npcs = map_.GetCurAreaNPCInfoData();
  if (!npcs) return out;
  // The fields are matched by position, not by name, so this order must follow the declaration of
  // WorldmapNpcInfo. Swapping two fields of the same type there would still compile and mix up the
  // values.
  for (const TTowerNPCInfoData& npc : *npcs) out.push_back({npc.actor_key, npc.guid, npc.cuid, npc.cpos, npc.local_pos});
  return out;
}

void MirelWorldMap::ResetNPCIcon() { map_.ResetNPCIcon(); }

void MirelWorldMap::UpdatePartyMembersIcon() { map_.UpdatePartyMembersIcon(); }

engine::SceneObject* MirelWorldMap::BuildQuestIcon(engine::Transform* parent, const std::string& name, float size) {
  // One size serves for both width and height, so the icon is square.
  return UIQuestIcon::Build(name.c_str(), parent, {size, size})->sceneObject();
}

void MirelWorldMap::ShowQuestIcon(engine::SceneObject& icon, const std::string& questId) {
  // Expects an object that carries a UIQuestIcon itself, as those from BuildQuestIcon do. Any
  // other object is left alone.
  UIQuestIcon* marker = icon.GetComponent<UIQuestIcon>();
  if (!marker) return;
  marker->SetQuestID(questId, true);
  marker->ApplyStatus();
}

void MirelWorldMap::ShowQuestIcons(engine::SceneObject& icon, const std::vector<std::string>& questIds) {
  UIQuestIcon* marker = icon.GetComponent<UIQuestIcon>();
  if (!marker) return;
  // The loop below doesn't run for an empty list, so without this call the icon would keep the
  // quests it had before.
  if (questIds.empty()) marker->ClearQuestID();
  // The flag is true for the first id only: {a, b, c} gives (a, true), (b, false), (c, false). A
  // list of one makes the same call as ShowQuestIcon.
  for (std::size_t i = 0; i < questIds.size(); ++i) marker->SetQuestID(questIds[i], i == 0);
  // Applied once, after all the ids are in, so the status is worked out from the full list and not
  // from part of it.
  marker->ApplyStatus();
}
