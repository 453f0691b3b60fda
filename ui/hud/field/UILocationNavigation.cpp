/*
 * Runs the HUD compass: pooled markers for portals, party members, quests and rescue calls, plus
 * the world-map and channel buttons. AddNaviItem takes a marker from the pool and files it in the
 * list for its kind; ReturnItem takes it off the lists and gives it back. Update matches the party
 * markers to the member list on a timer, while UpdateNaviItem places markers for the current
 * camera angle. OnChangeChannelActive decides from the played capsule whether the channel button
 * shows, and the cool-down routine calls it again when the wait ends.
 */
#include "ui/hud/field/UILocationNavigation.h"

#include <algorithm>
#include <map>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/GuildsPartiesFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/field/UIChangeChannelDimension.h"
#include "ui/hud/field/UILocationItem.h"
#include "util/EngineEventExtensions.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "world/portal/MirelPortalIdentifier.h"

namespace {

constexpr int kContentsTypeWorldmap = 17;       // ContentsType.worldmap
constexpr int kContentsTypeOrdealTower = 123;   // ContentsType.ordeal_tower
constexpr int kCanvasHud = 8;                   // UICanvasType.HUD
constexpr int kRandomChannelAction = 10;
constexpr int kPortalFormInvisible = 1;

// Maps result codes of the private shop reply to string keys. A code that isn't listed here leads
// to no popup.
const std::map<int, const char*>& ShopErrorKeys() {
  static const std::map<int, const char*> keys = {{12, "privateStore_ch_err01"}, {13, "privateStore_ch_err02"},
                                                  {14, "privateStore_ch_err03"}, {15, "privateStore_ch_err04"},
                                                  {16, "privateStore_ch_err05"}, {17, "privateStore_server08"}};
  return keys;
}

// MirelControlActor.GetAreaType: Union on a union stage, Tower on a dungeon
// stage, Field otherwise.
int AreaType() {
  const StageType stage = MirelCapsuleManager::Instance()->currStageData.stype;
  return stage == StageType::UNION ? 1 : stage == StageType::DUNGEON ? 3 : 2;
}

// Looks the capsule up by the GUID in the enter context on each call, so the answer follows a
// change of capsule.
CapsuleData PlayedCapsule() {
  return MirelCapsuleManager::Instance()->FindCapsuleDataByCUID(
      MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID());
}

}  // namespace

UILocationNavigation* UILocationNavigation::Build(engine::SceneObject& root) {
  root.AddComponent<engine::Canvas>();
  UILocationNavigation* compass = root.AddComponent<UILocationNavigation>();
  engine::Transform* t = root.transform();
  compass->_buttonBg = UiParts::Button(t, "buttonBg", {240, 240});
  compass->_markerParent = UiParts::Rect(t, "markerParent", {240, 240})->transform();
  compass->_centerImage = UiParts::Rect(t, "centerImage", {40, 40})->transform();
  engine::SceneObject* north = UiParts::Rect(t, "northPoint", {20, 20});
  // 118 is a marker's default maxDist of 50 times its distRatio of 2.36, so the north point lies
  // on the circle where far markers stop.
  engine::RectTransform::Of(north)->SetAnchoredPosition({0, 118});
  compass->_northPoint = north->transform();
  compass->_floorRewardAlarm = UiParts::Rect(t, "floorRewardAlarm", {20, 20});
  compass->_buttonChannelchange = UiParts::Button(t, "buttonChannelchange", {80, 40}, {80, -130});
  compass->_richTextLabelChannelnumber = UiParts::Label(t, "richTextLabelChannelnumber", {80, 40});
  compass->_richTextLabelCapsuleName = UiParts::Label(t, "richTextLabelCapsuleName", {200, 30});
  engine::SceneObject* pool = UiParts::Rect(t, "markerPool", {1, 1});
  // The pool's root is inactive, so markers waiting under it aren't drawn whatever their own
  // state.
  pool->SetActive(false);
  compass->_poolRoot = pool->transform();
  // This marker lives under the pool's root but is never put in _pool, so it can't be handed out;
  // it serves as the source of pictures for PopItem.
  compass->_itemLook = UILocationItem::Build(pool->transform());
  return compass;
}

const MirelNetworkMethodTable<UILocationNavigation>& UILocationNavigation::NetworkMethods() {
  static const MirelNetworkMethodTable<UILocationNavigation> table = {
      MIREL_NETWORK_METHOD(UILocationNavigation, On_sc_privateshop_item_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

UILocationNavigation::UILocationNavigation() = default;
UILocationNavigation::~UILocationNavigation() = default;

void UILocationNavigation::Awake() {
  MirelNetwork::AssignMethod(this);
  // Held from Awake to OnDestroy rather than per enable, so markers of removed actors are dropped
  // even while the compass is hidden.
  _removeToken = MirelActorManager::RemoveActorListeners().Add(this, &UILocationNavigation::OnRemoveActor);
  _canvas = sceneObject()->GetComponent<engine::Canvas>();
  // Keeps just the height of the north point as the unturned vector that UpdateNaviItem rotates.
  if (engine::Transform* north = _northPoint.Get()) _northPointY = engine::Vector3(0, north->localPosition().y, 0);
  Grow();
  const engine::Ref<UILocationNavigation> self(this);
  // Wraps a method for a button and looks the compass up again at click time, so a click that
  // comes after it is gone does nothing.
  auto run = [self](void (UILocationNavigation::*call)()) {
    return [self, call] {
      if (UILocationNavigation* compass = self.Get()) (compass->*call)();
    };
  };
  if (engine::Button* bg = _buttonBg.Get())
    EngineEventExtensions::AddListener(bg->onClick, run(&UILocationNavigation::OnClickMinimapButton),
                                       UISoundType::ButtonClick);
  if (engine::Button* channel = _buttonChannelchange.Get())
    EngineEventExtensions::AddListener(channel->onClick, run(&UILocationNavigation::OnClickChangeChannelButton),
                                       UISoundType::ButtonClick);
  if (engine::Text* label = _richTextLabelChannelnumber.Get()) label->SetText(StringsFace::Text("privateStore_ui_70"));
  // The channel button starts hidden; OnChangeChannelActive shows it once the capsule's rules are
  // known.
  ShowChangeChannelBtn(false);
}

// These two subscriptions last while the compass is enabled and are undone in OnDisable, so
// enabling it repeatedly doesn't stack listeners.
void UILocationNavigation::OnEnable() {
  const engine::Ref<UILocationNavigation> self(this);
  _canvasToken = MirelHelper::EventChangeHUDCanvasState.Add([self](bool isActive) {
    if (UILocationNavigation* compass = self.Get()) compass->OnChangeChannelActive(isActive);
  });
  _floorRewardNotice.Listen([self](bool lit) {
    if (UILocationNavigation* compass = self.Get()) compass->ShowNoticeIcon(lit);
  });
}

void UILocationNavigation::OnDisable() {
  MirelHelper::EventChangeHUDCanvasState.Remove(_canvasToken);
  _floorRewardNotice.Stop();
}

void UILocationNavigation::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  MirelActorManager::RemoveActorListeners().Remove(_removeToken);
}

void UILocationNavigation::Update() {
  itemUpdateTick += engine::Time::deltaTime();
  if (itemUpdateTick <= kPartyTick) return;
  // Starting again from zero drops the overshoot, so two party updates are more than kPartyTick
  // apart.
  itemUpdateTick = 0.0f;
  UpdateParty();
}

// ---- the marker pool ----

void UILocationNavigation::Grow() {
  engine::Transform* root = _poolRoot.Get();
  if (!root) return;
  for (int i = 0; i < kPoolBatch; ++i) _pool.push_back(UILocationItem::Build(root));
}

// Takes from the back, so the marker returned last is reused first. The result is null when Grow
// adds nothing, as happens without a pool root.
UILocationItem* UILocationNavigation::PopItem() {
  if (_pool.empty()) Grow();
  if (_pool.empty()) return nullptr;
  UILocationItem* item = _pool.back();
  _pool.pop_back();
  // The template dresses the look after the pool's first markers were made.
  if (const UILocationItem* look = _itemLook.Get()) item->TakeIconsOf(*look);
  return item;
}

// The three portal kinds share a list, which lets UpdatePortalNaviItem find a portal's marker
// whichever kind was chosen for it. For a kind that gives null, AddNaviItem files the marker
// nowhere, and the returned pointer is the caller's means of giving it back.
std::vector<UILocationItem*>* UILocationNavigation::ListOf(LocationNaviItemType type) {
  switch (type) {
    case LocationNaviItemType::Party: return &lstPartyNaviItem;
    case LocationNaviItemType::Portal:
    case LocationNaviItemType::BossDir:
    case LocationNaviItemType::TowerEnterance: return &lstPortalItem;
    case LocationNaviItemType::Friend: return &lstFriendItem;
    case LocationNaviItemType::Quest_Accept:
    case LocationNaviItemType::Quest_Complete: return &lstQuestItem;
    case LocationNaviItemType::SOS: return &lstSOSitem;
    default: return nullptr;
  }
}

UILocationItem* UILocationNavigation::AddNaviItem(LocationNaviItemType type, const engine::Vector3& pos,
                                                  bool bArrivePortal, MirelPortalIdentifier* portalIdentifier,
                                                  bool isBossEffect, int partyNumber) {
  UILocationItem* item = PopItem();
  engine::Transform* parent = _markerParent.Get();
  if (!item || !parent) return item;
  item->transform()->SetParent(parent, false);
  item->sceneObject()->SetActive(true);
  item->transform()->SetLocalPosition(engine::Vector3());
  // UpdatePos shrinks portal markers with distance and ReturnItem doesn't undo that, so a reused
  // marker could otherwise start at 0.8.
  item->transform()->SetLocalScale({1, 1, 1});
  item->itemPosition = pos;
  item->portalIdentifier = portalIdentifier;
  // The portal the player arrived through is drawn faint, at alpha 0.3.
  item->SetType(type, 1, 1, 1, bArrivePortal ? 0.3f : 1.0f, isBossEffect, partyNumber);
  if (std::vector<UILocationItem*>* list = ListOf(type)) list->push_back(item);
  return item;
}

// Erases the marker from all the lists, so a caller must not go on iterating over one of them
// after this call.
void UILocationNavigation::ReturnItem(UILocationItem* item) {
  if (!item) return;
  for (auto* list : {&lstPortalItem, &lstPartyNaviItem, &lstQuestItem, &lstSOSitem, &lstFriendItem})
    std::erase(*list, item);
  const LocationNaviItemType type = item->type;
  // Party markers must lose their party_id, or UpdatePos would keep moving the reused marker to
  // that member. Quest and SOS markers keep their ids; these are compared just within their own
  // lists, where the add methods write them anew.
  if (type == LocationNaviItemType::Party || ListOf(type) == &lstPortalItem) item->Reset();
  item->sceneObject()->SetActive(false);
  if (engine::Transform* root = _poolRoot.Get()) item->transform()->SetParent(root, false);
  _pool.push_back(item);
}

void UILocationNavigation::ReturnAll(std::vector<UILocationItem*>& list) {
  // Works on a copy, because ReturnItem erases from the list itself. Going backwards keeps the
  // order of reuse: A, B, C go back as C, B, A, so A is on top of the pool and is popped first.
  const std::vector<UILocationItem*> items = list;
  for (auto it = items.rbegin(); it != items.rend(); ++it) ReturnItem(*it);
  list.clear();
}

// ---- turning ----

void UILocationNavigation::UpdateNaviItem(float addCamDgree) {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  const float yaw = self->transform()->eulerAngles().y;
  // The centre image shows the player's heading relative to the camera: camera 90 and yaw 30 turn
  // it by 60, and equal angles leave it upright.
  if (engine::Transform* center = _centerImage.Get()) center->SetLocalEulerAngles({0, 0, addCamDgree - yaw});
  for (auto* list : {&lstSOSitem, &lstPortalItem, &lstPartyNaviItem, &lstQuestItem})
    for (UILocationItem* item : *list) item->UpdatePos(addCamDgree);
  // Turns the stored vector and not the current position, so the angle is absolute and repeated
  // calls don't add up.
  if (engine::Transform* north = _northPoint.Get())
    north->SetLocalPosition(engine::Quaternion::Euler(0, 0, addCamDgree) * _northPointY);
}

// ---- portals ----

void UILocationNavigation::InitNavi() {
  // Both lists are emptied even when no player or capsule is found below. Party markers come back
  // with the next UpdateParty; quest and SOS markers are left alone.
  ReturnAll(lstPortalItem);
  ReturnAll(lstPartyNaviItem);
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  MirelCapsule* capsule = MirelCapsuleManager::Instance()->FindLoadedCapsule(self->CurCUID());
  if (!capsule) return;
  // Portals that move the player within the same capsule get no marker here.
  for (MirelPortalIdentifier* portal : capsule->Portals())
    if (portal && portal->portalType != PortalType::SAMECAPSULE_MOVE) AddPortalNaviItem(*portal);
}

void UILocationNavigation::AddPortalNaviItem(MirelPortalIdentifier& portal) {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  const int arrival = MirelEnterPacketContext::getDefault()->arrive_portalIdex;
  // An arrival index of 0 means no arrival portal, so a portal with index 0 isn't faded.
  const bool arrived = arrival != 0 && static_cast<int>(portal.portalIndex) == arrival;
  const PortalData data = MirelCapsuleManager::Instance()->FindPortal(portal.capsuleUid, portal.portalIndex);
  if (data.portalForm == kPortalFormInvisible) return;
  UILocationItem* item = nullptr;
  if (!data.bBossRoomDir) {
    item = AddNaviItem(LocationNaviItemType::Portal, portal.Position(), arrived, &portal, false, 0);
  } else {
    // A portal that leads towards the boss room shows the boss icon inside a tower and the
    // entrance icon elsewhere, at full alpha in both cases.
    const bool tower = self->IsTowerArea();
    item = AddNaviItem(tower ? LocationNaviItemType::BossDir : LocationNaviItemType::TowerEnterance, portal.Position(),
                       false, &portal, false, 0);
  }
  // A closed portal still gets its marker, just hidden, so UpdatePortalNaviItem can switch it on
  // when the portal opens.
  if (item) item->sceneObject()->SetActive(portal.openPortal);
}

// Toggles the portal's existing marker or adds one if there is none, so repeated calls don't
// create duplicates.
void UILocationNavigation::UpdatePortalNaviItem(MirelPortalIdentifier* portal) {
  if (!portal) return;
  for (UILocationItem* item : lstPortalItem) {
    if (item->portalIdentifier.Get() != portal) continue;
    item->sceneObject()->SetActive(portal->openPortal);
    return;
  }
  AddPortalNaviItem(*portal);
}

void UILocationNavigation::SetStageName() {
  const StageData& stage = MirelCapsuleManager::Instance()->currStageData;
  // The label shows the stage's name, which is a string key and not display text.
  if (engine::Text* label = _richTextLabelCapsuleName.Get()) label->SetText(StringsFace::Text(stage.name));
}

// ---- party members ----

void UILocationNavigation::UpdateParty() {
  // Works in two passes: the first adds markers for members that have none, the second returns
  // those whose member has left the list or whose actor isn't loaded. A member without a loaded
  // actor therefore has no marker after the call.
  const std::vector<const KVNF::PartyMember*> members = GuildsPartiesFace::Get().GetPartyMembersWithoutMe();
  if (members.empty()) {
    if (!lstPartyNaviItem.empty()) ReturnAll(lstPartyNaviItem);
    return;
  }
  for (const KVNF::PartyMember* listed : members) {
    if (!listed) continue;
    const KVNF::PartyMember& member = *listed;
    MirelActor* actor = MirelActorManager::GetActor(member.id());
    if (actor && actor->IsActorType(ActorType::STONE_MONSTER)) continue;
    const bool marked = std::any_of(lstPartyNaviItem.begin(), lstPartyNaviItem.end(),
                                    [&member](const UILocationItem* item) { return item->party_id == member.id(); });
    if (marked) continue;
    const engine::Vector3 pos(member.pos().x(), member.pos().y(), member.pos().z());
    if (UILocationItem* item = AddNaviItem(LocationNaviItemType::Party, pos, false, nullptr, false, member.index())) {
      // Setting party_id makes UpdatePos follow the actor; the position from the member list is a
      // starting value.
      item->party_id = member.id();
      item->party_cuid = member.cuid();
    }
  }
  // Iterates over a copy, since ReturnItem erases from lstPartyNaviItem.
  const std::vector<UILocationItem*> items = lstPartyNaviItem;
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const std::int64_t id = (*it)->party_id;
    const bool listed =
        std::any_of(members.begin(), members.end(), [id](const KVNF::PartyMember* m) { return m && m->id() == id; });
    if (!MirelActorManager::GetActor(id) || !listed) ReturnItem(*it);
  }
}

// ---- SOS and quest markers ----

void UILocationNavigation::AddSOSItem(std::int64_t aid) {
  MirelActor* actor = MirelActorManager::GetActor(aid);
  // An actor that is no longer loaded can't be marked, so any marker it still has is removed.
  if (!actor) return RemoveSOSItem(aid);
  if (!actor->IsActorType(ActorType::PC) || actor == MirelControlActor::Get()) return;
  for (UILocationItem* item : lstSOSitem) {
    if (item->aid != aid) continue;
    // An actor has at most one SOS marker; a further call refreshes it. UpdatePos doesn't follow
    // the actor here, as party_id is unset, so the marker stays where the last call put it.
    item->SetType(LocationNaviItemType::SOS, false);
    item->itemPosition = actor->Position();
    return;
  }
  if (UILocationItem* item = AddNaviItem(LocationNaviItemType::SOS, actor->Position(), false, nullptr, false, 0))
    item->aid = aid;
}

void UILocationNavigation::RemoveSOSItem(std::int64_t aid) {
  // Leaves the loop straight after ReturnItem, which erases from this very list and would
  // invalidate the iteration.
  for (UILocationItem* item : lstSOSitem)
    if (item->aid == aid) return ReturnItem(item);
}

void UILocationNavigation::RemoveAllSOSItem() { ReturnAll(lstSOSitem); }

// Holds one marker per actor key, so a quest that goes from acceptable to complete changes its
// icon instead of gaining a second marker.
void UILocationNavigation::AddQuestItem(LocationNaviItemType type, int actorKey, const engine::Vector3& pos) {
  for (UILocationItem* item : lstQuestItem) {
    if (item->actor_key != actorKey) continue;
    item->SetType(type, false);
    item->itemPosition = pos;
    return;
  }
  if (UILocationItem* item = AddNaviItem(type, pos, false, nullptr, false, 0)) item->actor_key = actorKey;
}

void UILocationNavigation::RemoveQuestItem(int actorKey) {
  // Returns at once for the same reason as RemoveSOSItem: the list changes under the loop.
  for (UILocationItem* item : lstQuestItem)
    if (item->actor_key == actorKey) return ReturnItem(item);
}

void UILocationNavigation::ClearQuestItem() { ReturnAll(lstQuestItem); }

void UILocationNavigation::OnRemoveActor(MirelActor& actor, int /*reason*/) {
  // SOS markers are matched by instance id, quest markers by the key of the actor's data row, so
  // an actor without a row skips the second step.
  RemoveSOSItem(actor.InstanceID());
  if (actor.ActorData()) RemoveQuestItem(actor.ActorData()->key);
}

// ---- the world-map button and the channel button ----

void UILocationNavigation::SetEnableWorldmap(bool enabled) {
  if (engine::Button* bg = _buttonBg.Get()) bg->SetInteractable(enabled);
}

void UILocationNavigation::Show() {
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
}

void UILocationNavigation::Hide() {
  if (sceneObject()->activeSelf()) sceneObject()->SetActive(false);
}

void UILocationNavigation::ShowNoticeIcon(bool show) {
  if (engine::SceneObject* dot = _floorRewardAlarm.Get()) dot->SetActive(show);
}

void UILocationNavigation::OnClickMinimapButton() {
  WorldMapFace& worldmap = WorldMapFace::Get();
  // Does nothing while a map view is already set; the show conditions are checked just when the
  // view type is 0.
  if (worldmap.MapViewType() != 0 || !worldmap.CheckShowConditions(true)) return;
  UIFrameworkFace::Get().SetViewCanvas(kCanvasHud, false, 0);
  if (MirelControlActor::Get()) worldmap.ShowWorldmap(AreaType());
}

// False when the table has no PrivateStore row, so the key is never read from a missing row.
bool UILocationNavigation::CheckOpenPrivateShopContent() {
  const GameContentsMapData::Ptr row = GameContentsMapData::FindByContenttype(NullableString("PrivateStore"));
  return row && TutorialsFace::Get().IsOpenContents(row->key);
}

bool UILocationNavigation::CheckOpenDimensionContent() {
  return TutorialsFace::Get().IsOpenContents(kContentsTypeOrdealTower);
}

// Switches button and label together and ignores the cool-down, unlike ShowChangeChannelBtn.
void UILocationNavigation::ShowChangeChannelDimensionButton(bool isShow) {
  if (engine::Button* button = _buttonChannelchange.Get()) button->sceneObject()->SetActive(isShow);
  if (engine::Text* label = _richTextLabelChannelnumber.Get()) label->sceneObject()->SetActive(isShow);
}

// The cool-down holds back requests to show the button, while requests to hide it still pass.
void UILocationNavigation::ShowChangeChannelBtn(bool bShow) {
  if (_isChangeChannelCoolTime && bShow) return;
  ShowChangeChannelDimensionButton(bShow);
}

void UILocationNavigation::OnChangeChannelActive(bool isActive) {
  if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(isActive);
  // Once the content is found open, the answer is kept and not asked for again.
  if (!_isOpenContentWorldmap) _isOpenContentWorldmap = TutorialsFace::Get().IsOpenContents(kContentsTypeWorldmap);
  const CapsuleData capsule = PlayedCapsule();
  _isChangeableDimension = capsule.changeDimensionChannel;
  _isChangeableChannel = capsule.changeChannelPrivateShop;
  // Dimension change takes precedence: in such a capsule the button depends on the dimension
  // content alone, and the private shop rules below aren't reached.
  if (_isChangeableDimension) return ShowChangeChannelDimensionButton(CheckOpenDimensionContent());
  if (!isActive) return StopCoolTime();
  if (MirelControlActor::Get())
    ShowChangeChannelBtn(_isChangeableChannel && CheckOpenPrivateShopContent() &&
                         !MirelControlActor::Get()->PlayerData().IsActorServerState(ServerActorState::PrivateShop));
}

void UILocationNavigation::StartChangeChannelExpireTime(double expireSeconds) {
  _isChangeChannelCoolTime = expireSeconds > 0.0;
  _changeChannelExpireTime = expireSeconds;
  // Ends a countdown that is still running. Two routines would both subtract the frame time from
  // the same field and halve the wait.
  StopCoolTime();
  OnChangeChannelActive(true);
  _coolTimeRoutine = StartRoutine(CoolTimeStep());
}

void UILocationNavigation::StopCoolTime() {
  if (_coolTimeRoutine) StopRoutine(_coolTimeRoutine);
  _coolTimeRoutine = {};
}

engine::Routine UILocationNavigation::CoolTimeStep() {
  while (_changeChannelExpireTime > 0.0) {
    co_await engine::NextFrame();
    // Uses unscaled time, so slowing or pausing the game clock doesn't stretch the wait.
    _changeChannelExpireTime -= engine::Time::unscaledDeltaTime();
  }
  _changeChannelExpireTime = 0.0;
  _coolTimeRoutine = {};
  // Must be cleared before the call below, or ShowChangeChannelBtn would ignore the request to
  // show the button.
  _isChangeChannelCoolTime = false;
  OnChangeChannelActive(true);
}

void UILocationNavigation::OnClickChangeChannelButton() {
  if (_isChangeableDimension) {
    // A click while the window already exists is ignored, so its list isn't set up twice.
    if (UIChangeChannelDimension::GetDefault()) return;
    // The default instance stands on the contents canvas, where the contents
    // top bar's hide closes it with the other smaller panels.
    if (UIChangeChannelDimension* window = UIChangeChannelDimension::CreateOrGetDefault()) {
      window->InitControl();
      window->DisplayChannelList();
    }
    return;
  }
  if (_isChangeableChannel) MirelNetworkFieldServer::SendPrivateShopItemActionForRandomChannelReq();
}

void UILocationNavigation::On_sc_privateshop_item_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                             const KVNF::sc_privateshop_item_action_res& msg) {
  // Comes before the early returns, so the indicator stops for success and failure alike.
  UIFrameworkFace::Get().StopIndicator();
  engine::Log::Info("UILocationNavigation", "[UIChangeChannel] On_sc_privateshop_item_action_res : result - {} / action - {}",
                    msg.result(), msg.action());
  // Result 0 is success and needs no message; replies to the random channel action get no popup
  // here, whatever their result.
  if (msg.result() == 0 || msg.action() == kRandomChannelAction) return;
  const auto it = ShopErrorKeys().find(msg.result());
  if (it != ShopErrorKeys().end()) UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text(it->second));
}
