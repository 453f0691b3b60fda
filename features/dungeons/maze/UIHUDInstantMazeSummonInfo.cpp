/*
 * Shows the summon slots of a maze run and lets the player swap a summoned servant for the joker.
 * Run state updates arrive through UpdateDungeonInfoData, which picks what to redraw: the joker
 * slot, the thumbnails, the change mode or just the selection. The change button only switches the
 * mode in the run state; the request goes out when a SelectChangeSpawnPosition update arrives, and
 * OnResult handles the reply. Thumbnails are kept in _summonSlotDic between updates, while
 * selection and mode are read from the run state at each redraw.
 */
#include "features/dungeons/maze/UIHUDInstantMazeSummonInfo.h"

#include <string>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIHUDInstantMazeMessage.h"
#include "features/dungeons/maze/UIHUDInstantMazeSummonInfoItem.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIThrobber.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;
using Data::InstantMaze::DungeonInfo::TargetDungeonInfo;
using Data::InstantMaze::DungeonInfo::UpdateType;

UIHUDInstantMazeSummonInfo* UIHUDInstantMazeSummonInfo::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "uiviewSummonInfo", {700, 110}, {-200, -290});
  auto* bar = root->AddComponent<UIHUDInstantMazeSummonInfo>();
  for (int i = 0; i < kSlotCount; ++i) {
    const std::string name = "summonItem" + std::to_string(i);
    // The slots stand 160 apart from -270, so the second is at -110 and the third at 50.
    bar->_uiviewSummonItems.push_back(
        UIHUDInstantMazeSummonInfoItem::Build(root->transform(), name.c_str(), -270.0f + 160.0f * static_cast<float>(i)));
  }
  bar->_changeSlotGroup = UiParts::Rect(root->transform(), "changeSlotGroup", {160, 110}, {220, 0});
  bar->_changeSlotItem = UIHUDInstantMazeSummonInfoItem::Build(bar->_changeSlotGroup->transform(), "changeSlot", 0);
  bar->_changeButton = UiParts::Button(root->transform(), "changeButton", {110, 50}, {330, 0}, UITheme::kNavyPanel);
  bar->_changeLabel = UiParts::RichLabel(bar->_changeButton->transform(), "changeLabel", {110, 50}, {0, 0}, 18);
  bar->_stateInactive = UiParts::Rect(bar->_changeButton->transform(), "stateInactive", {110, 50}, {0, 0});
  bar->_stateActive = UiParts::Rect(bar->_changeButton->transform(), "stateActive", {110, 50}, {0, 0});
  return bar;
}

void UIHUDInstantMazeSummonInfo::Awake() { InitControl(); }

void UIHUDInstantMazeSummonInfo::InitControl() {
  // Runs once, from Awake or from the first update. A later pass would add a second click
  // listener, which would switch the change mode on and off again with one touch, and would empty
  // the slots.
  if (_isInit) return;
  _isInit = true;
  if (_changeButton) {
    engine::Ref<UIHUDInstantMazeSummonInfo> self(this);
    EngineEventExtensions::AddListener(_changeButton->onClick, [self] {
      if (UIHUDInstantMazeSummonInfo* bar = self.Get()) bar->OnClickSelectSummon();
    }, UISoundType::ButtonClick);
  }
  _summonSlotDic.clear();
  ClearAllSlot();
}

void UIHUDInstantMazeSummonInfo::OnEnable() {
  // An existing token means the bar is already subscribed; a second Subscribe would overwrite it
  // and leave the first subscription without a way to end.
  if (_subscription) return;
  _subscription = TargetDungeonInfo::Subscribe([this](TargetDungeonInfo& t) { UpdateDungeonInfoData(t); }, true);
}

void UIHUDInstantMazeSummonInfo::OnDisable() {
  if (!_subscription) return;
  TargetDungeonInfo::Unsubscribe(*_subscription);
  _subscription.reset();
}

void UIHUDInstantMazeSummonInfo::Update() {
  // Counts the pause between joker requests down with frame time and stops once it is at or below
  // 0, which SendChangeJoker takes as ready.
  if (_delayJokerChangeTimer > 0.0f) _delayJokerChangeTimer -= engine::Time::deltaTime();
}

void UIHUDInstantMazeSummonInfo::UpdateDungeonInfoData(TargetDungeonInfo& target) {
  // Has to come before the switch: InitControl empties the thumbnail map, so running it later
  // would wipe what this update stores.
  InitControl();
  switch (target.CurUpdateType) {
    case UpdateType::DungeonInfo:
      RefreshChangeSummonSlot();
      break;
    case UpdateType::SummonThumbnail:
      // Entries are merged by slot number, so a slot the update does not mention keeps its earlier
      // thumbnail.
      for (const auto& [slot, thumbnail] : target.SummonSlotDic) _summonSlotDic[slot] = thumbnail;
      RefreshAllSummonSlot(false);
      break;
    case UpdateType::ChangeSummonMode:
      UpdateChangeSummonMode();
      break;
    case UpdateType::EmptySummonSlot:
    // Neither update brings new thumbnails, so only the selection marks and the change button are
    // redrawn.
    case UpdateType::PickActor:
      RefreshAllSummonSlot(true);
      break;
    case UpdateType::SelectChangeSpawnPosition:
      SendChangeJoker();
      break;
  }
}

// Only a summoned servant fills the slots that hold its actor key.
void UIHUDInstantMazeSummonInfo::UpdateSummonSlot(std::int64_t actorId) {
  const MirelActor* actor = MirelActorManager::GetActor(actorId);
  // The type check keeps out other actors, which could otherwise match a slot by key alone.
  if (!actor || actor->ActorTypeValue() != ActorType::STONE_MONSTER) return;
  for (const engine::Ref<UIHUDInstantMazeSummonInfoItem>& item : _uiviewSummonItems) {
    // The search does not stop at the first match, so two slots with the same key both get the
    // actor. Slots without a thumbnail are passed over.
    if (item.Get() && item->Thumbnail() && item->Thumbnail()->actor_key() == actor->ActorKey()) {
      item->SetUpdateActor(actorId);
    }
  }
}

void UIHUDInstantMazeSummonInfo::RefreshAllSummonSlot(bool OnlyUpdateSelectState) {
  const TargetDungeonInfo* run = Data::InstantMaze::Main::DungeonInfo();
  // Without a run the index is -1, which matches no slot and so clears every selection mark.
  const int selected = run ? run->SelectSummonSlotIndex : -1;
  for (std::size_t i = 0; i < _uiviewSummonItems.size(); ++i) {
    UIHUDInstantMazeSummonInfoItem* item = _uiviewSummonItems[i].Get();
    if (!item) continue;
    if (!OnlyUpdateSelectState) {
      // The map counts slots from 1 while the items and the selected index count from 0: item 2
      // takes its thumbnail from key 3 and is marked when the selected index is 2. A slot with no
      // stored thumbnail is left as it is.
      const auto it = _summonSlotDic.find(static_cast<int>(i) + 1);
      if (it != _summonSlotDic.end() && it->second) item->SetSlot(&*it->second);
    }
    item->SetActiveSelect(selected == static_cast<int>(i));
  }
  UpdateChangeSummonMode();
}

// Without a joker both button states and the message are hidden. With one, the label offers cancel
// while the change mode is on and change while it is off, and the position message shows only
// while it is on.
void UIHUDInstantMazeSummonInfo::UpdateChangeSummonMode() {
  const TargetDungeonInfo* run = Data::InstantMaze::Main::DungeonInfo();
  if (!run || !run->HasJoker()) {
    if (_stateInactive) _stateInactive->SetActive(false);
    if (_stateActive) _stateActive->SetActive(false);
    HideMessage();
    return;
  }
  if (_changeLabel)
    UiParts::Write(_changeLabel.Get(), run->IsChangeSummonMode ? "infiniteG_cancel" : "infiniteG_change");
  if (run->IsChangeSummonMode) {
    ShowMessage(StringsFace::Text("infiniteG_summonposition"));
  } else {
    HideMessage();
  }
  // The button looks active once a slot is selected, whether or not the change mode is on.
  const bool anySelected = run->SelectSummonSlotIndex >= 0;
  if (_stateInactive) _stateInactive->SetActive(!anySelected);
  if (_stateActive) _stateActive->SetActive(anySelected);
}

void UIHUDInstantMazeSummonInfo::RefreshChangeSummonSlot() {
  const TargetDungeonInfo* run = Data::InstantMaze::Main::DungeonInfo();
  const bool joker = run && run->HasJoker();
  if (_changeSlotGroup) _changeSlotGroup->SetActive(joker);
  // The joker's slot is dereferenced only after HasJoker has confirmed it; otherwise the item is
  // given null.
  if (_changeSlotItem) _changeSlotItem->SetSlot(joker ? &*run->JokerSummonSlot : nullptr);
  if (joker) {
    UpdateChangeSummonMode();
  } else {
    HideMessage();
  }
}

void UIHUDInstantMazeSummonInfo::Clear() {
  // The map is emptied along with the slots, or the next full refresh would put the old thumbnails
  // back. Updates only add or replace entries, so they would not remove them.
  _summonSlotDic.clear();
  ClearAllSlot();
  RefreshChangeSummonSlot();
}

void UIHUDInstantMazeSummonInfo::ClearAllSlot() {
  for (std::size_t i = 0; i < _uiviewSummonItems.size(); ++i) {
    UIHUDInstantMazeSummonInfoItem* item = _uiviewSummonItems[i].Get();
    if (!item) continue;
    item->ClearData();
    item->SetIndex(static_cast<int>(i));
    item->SetEmptySlot();
  }
}

// The bar keeps at most one static message: the line it showed before is hidden and let go before
// the HUD is asked for a new one. Without a HUD the reference stays empty.
void UIHUDInstantMazeSummonInfo::ShowMessage(const std::string& msg) {
  if (UIHUDInstantMazeMessage* shown = _staticMessage.Get()) {
    if (shown->sceneObject()->activeSelf()) shown->Hide();
  }
  _staticMessage = nullptr;
  if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) _staticMessage = hud->ShowStaticMessage(msg);
}

void UIHUDInstantMazeSummonInfo::HideMessage() {
  // With no HUD nothing is touched, and the reference to the message line is kept as well.
  if (!UIHUDInstantMaze::Get()) return;
  if (UIHUDInstantMazeMessage* shown = _staticMessage.Get()) {
    if (shown->sceneObject()->activeSelf()) shown->Hide();
  }
  _staticMessage = nullptr;
}

void UIHUDInstantMazeSummonInfo::ShowInstanceMessage(const std::string& msg) {
  if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) hud->ShowInstantMessage(1, msg, 3.0f);
}

void UIHUDInstantMazeSummonInfo::OnClickSelectSummon() {
  const TargetDungeonInfo* run = Data::InstantMaze::Main::DungeonInfo();
  // Turning the mode on needs a selected slot, but turning it off does not, so the player can
  // cancel even after the selection has gone. In the remaining case a short message asks for a
  // selection.
  if (run && (run->IsChangeSummonMode || run->SelectSummonSlotIndex != -1)) {
    SourceDungeonInfo::Get().SetJokerChangeMode(!run->IsChangeSummonMode).Update();
    return;
  }
  ShowInstanceMessage(StringsFace::Text("infiniteG_changeselectSum"));
}

void UIHUDInstantMazeSummonInfo::SendChangeJoker() {
  const TargetDungeonInfo* run = Data::InstantMaze::Main::DungeonInfo();
  // The request is dropped, not queued, while the pause runs, without a run, or when the change
  // mode is off.
  if (_delayJokerChangeTimer > 0.0f || !run || !run->IsChangeSummonMode) return;
  MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get();
  if (!manager) return;
  // Set only once the manager is known to exist, so a call that sends nothing does not start the
  // pause. The reply does not reset it, so a refused request also has to wait it out.
  _delayJokerChangeTimer = DELAY_TIME;
  engine::Ref<UIHUDInstantMazeSummonInfo> self(this);
  manager->SendDungeonControlReq(0, {static_cast<int>(run->ChangeTargetActorKey)},
                                 MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_SELECT_STONES,
                                 [self](const KVNF::sc_instance_dungeon_control_res& reply) {
                                   if (UIHUDInstantMazeSummonInfo* bar = self.Get()) bar->OnResult(reply);
                                 },
                                 0, run->ChangeTargetSpawnPosition);
}

void UIHUDInstantMazeSummonInfo::OnResult(const KVNF::sc_instance_dungeon_control_res& reply) {
  // The indicator stops before the reply is checked, so a failed request does not leave it
  // turning.
  UIThrobber::StopIndicator();
  if (reply.result() != 0 ||
      reply.control_type() != MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_SELECT_STONES) {
    return;
  }
  // Reached only for result 0 on a stone selection; any other reply leaves the current pick as it
  // was.
  SourceDungeonInfo::Get().SetPickActor(std::nullopt).Update();
}
