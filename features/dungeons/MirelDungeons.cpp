/*
 * Gives the rest of the game one entry point to the dungeon features, so callers can work with
 * ids, plain values and scene objects instead of the panel classes. The constructor registers the
 * view templates and follows the play scene, whose start creates the boss clear step and whose end
 * drops it. Most other methods forward to the instant dungeon manager, the maze data or a
 * component found on the scene object passed in. Calls that find no boss clear step, maze data or
 * open HUD do nothing or return a neutral answer.
 */
#include "features/dungeons/MirelDungeons.h"

#include "engine/core/SceneObject.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "features/dungeons/boss/MirelBossClearTrail.h"
#include "features/dungeons/boss/UIBossBattleActorPanel.h"
#include "features/dungeons/boss/UIAssembleOrdealTowerAlram.h"
#include "features/dungeons/boss/UIBossAppearTimeGage.h"
#include "features/dungeons/boss/UIBossChallengeHUD.h"
#include "features/dungeons/boss/UIBossClearTimeRecordPanel.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "features/dungeons/instant/UIInstantDungeonFailPopup.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIHUDInstantMazeBattleStart.h"
#include "features/dungeons/maze/UIInstantMazeRankingRewardPopup.h"
#include "features/dungeons/maze/UIInstantMazeResult.h"
#include "features/dungeons/maze/UIInstantMazeSeasonResultPopup.h"
#include "features/dungeons/ui/popups/UIDungeonStoryPopup.h"
#include "features/dungeons/ui/popups/UIInstantDungeonRewardInfoPopup.h"
#include "features/dungeons/maze/UIInstantMazeInfo.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "features/dungeons/ui/tower/UITowerClearPanel.h"
#include "features/dungeons/ui/tower/UITowerInfoPanel.h"
#include "features/dungeons/ui/tower/UITowerOfTrialReward.h"
#include "features/dungeons/ui/tower/UITowerOfTrialRewardContext.h"
#include "features/dungeons/ui/tower/UITowerRewardPanel.h"
#include "features/dungeons/ui/tower/UITowerRewardStatusTemplate.h"
#include "net/connector/records/control.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/connector/records/control_content.pb.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

using Core::UI::ViewTemplates;

// Registers the templates up front, then ties the boss clear step to the play scene. The listener
// callbacks capture this, so the object must stay in place while playScene_ holds them.
MirelDungeons::MirelDungeons() {
  ViewTemplates::RegisterPanel<UIInstantDungeon>();
  ViewTemplates::RegisterPanel<UIDungeonStoryPopup>();
  ViewTemplates::RegisterPanel<UIInstantDungeonRewardInfoPopup>();
  ViewTemplates::RegisterPanel<UITowerClearPanel>();
  ViewTemplates::RegisterPanel<UIBossClearTimeRecordPanel>();
  ViewTemplates::RegisterPanel<UITowerInfoPanel>();
  ViewTemplates::RegisterPanel<UIInstantMazePanel>();
  ViewTemplates::RegisterPanel<UIInstantMazeInfo>();
  ViewTemplates::RegisterView<UIInstantDungeonResultPanel>();
  ViewTemplates::RegisterView<UIInstantDungeonFailPopup>();
  ViewTemplates::RegisterView<UIBossChallengeHUD>();
  ViewTemplates::RegisterView<UIAssembleOrdealTowerAlram>();
  ViewTemplates::RegisterView<UIHUDInstantMaze>();
  ViewTemplates::RegisterView<UIHUDInstantMazeBattleStart>();
  ViewTemplates::RegisterView<UIInstantMazeResult>();
  ViewTemplates::RegisterView<UIInstantMazeSeasonResultPopup>();
  ViewTemplates::RegisterView<UIInstantMazeRankingRewardPopup>();
  ViewTemplates::Register<UITowerOfTrialReward>();
  ViewTemplates::Register<UITowerRewardStatusTemplate>();
  ViewTemplates::Register<UIDungeonSelectItem>();
  SceneListener play;
  // Each start of play replaces the boss clear step with a new one, so no progress carries over
  // from an earlier session.
  play.start = [this] {
    instant_.Init();
    bossClearStep_ = std::make_unique<MirelBossClearStep>();
  };
  // From here until the next start bossClearStep_ is null, which is why the methods below test it
  // first.
  play.end = [this] { bossClearStep_.reset(); };
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, std::move(play));
}

void MirelDungeons::ClearInstantDungeon() {
  // The maze HUD mode is set from the loaded capsule's id before the instant dungeon state is
  // cleared.
  maze_.SetHUDInstantMazeMode(MirelEnterPacketContext::getDefault()->loadedCapsuleGUID());
  instant_.Clear();
}

// Translates the network answer into id and closed pairs, so the caller needs no message types.
// The show type is cast without a range check, so it must be a valid DungeonShowType value.
void MirelDungeons::SendDungeonLockInfoReq(int showType, std::function<void(const DungeonLocks&)> onAnswer) {
  instant_.SendDungeonLockInfoReq(static_cast<DungeonShowType>(showType),
                                  [onAnswer = std::move(onAnswer)](const KVNF::sc_instance_dungeon_lockked_info_res& res) {
                                    DungeonLocks locks;
                                    for (const KVNF::InstanceDungeonLockedInfo& info : res.info()) {
                                      // The flag arrives as a number: 0 means open, anything else
                                      // closed. Pairs keep the order of the answer.
                                      locks.emplace_back(info.dungeon_id(), info.is_closed() != 0);
                                    }
                                    // An empty callback is allowed; the request is still sent and
                                    // the answer is dropped.
                                    if (onAnswer) onAnswer(locks);
                                  });
}

void MirelDungeons::SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& dungeon) {
  // Read before SetPCControl, which may change the answer; the comparison below needs the state
  // from both sides of the update.
  const bool wasPlaying = instant_.IsPlayDungeon();
  instant_.SetPCControl(dungeon);
  maze_.OnControlPush(dungeon);
  // Fires only on the change from playing to not playing. A second push that still says not
  // playing finds wasPlaying false and does not report the leave again.
  if (wasPlaying && !instant_.IsPlayDungeon() && bossClearStep_) bossClearStep_->OnDungeonLeft();
}

namespace {

// Holds one listener on the manager's entry-change event; dropping it
// removes the listener.
struct EntryChangeSubscription {
  engine::EventToken token;
  // The event is reached through a static function, so removal does not depend on the
  // MirelDungeons object that made the subscription.
  ~EntryChangeSubscription() { MirelInstantDungeonManager::EventChangeEntryInstantDungeon().Remove(token); }
};

}  // namespace

// The listener lives as long as the returned handle or a copy of it, so a caller that ignores the
// result loses the listener at once. The void pointer hides the type but still runs the right
// destructor. An empty callback gives null and adds nothing.
std::shared_ptr<void> MirelDungeons::SubscribeInstantDungeonEntryChange(std::function<void()> onChange) {
  if (!onChange) return nullptr;
  auto subscription = std::make_shared<EntryChangeSubscription>();
  subscription->token = MirelInstantDungeonManager::EventChangeEntryInstantDungeon().Add(std::move(onChange));
  return subscription;
}

// Like the other tower reward calls, except the remaining count, this uses the result of Of
// without a null check.
void MirelDungeons::AddTowerReward(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) {
  UITowerRewardPanel::Of(panel)->Add(info);
}

void MirelDungeons::SkipAllTowerRewards(engine::SceneObject& panel) { UITowerRewardPanel::Of(panel)->SkipAll(); }

void MirelDungeons::SetTowerRewardDirect(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) {
  UITowerRewardPanel::Of(panel)->SetDirect(info);
}

int MirelDungeons::TowerRewardRemainCount(engine::SceneObject& panel) {
  // A plain component lookup: asking for the count on an object without a reward panel gives 0.
  const UITowerRewardPanel* tower = panel.GetComponent<UITowerRewardPanel>();
  return tower ? tower->RemainCount() : 0;
}

void MirelDungeons::PlayNextTowerReward(engine::SceneObject& panel, int dropType) {
  UITowerRewardPanel::Of(panel)->PlayNext(dropType);
}

void MirelDungeons::HideRewardBoxHelpMsg(engine::SceneObject& panel) {
  UITowerRewardPanel::Of(panel)->HideRewardBoxHelpMsg();
}

void MirelDungeons::ClearBossChallengeHud() {
  // Uses Get rather than OpenAndGet, so clearing does not ask for the HUD to be opened.
  if (UIBossChallengeHUD* hud = UIBossChallengeHUD::Get()) hud->Clear();
}

void MirelDungeons::UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& state) {
  // Opens the HUD if needed, since a status update is a reason to show it.
  if (UIBossChallengeHUD* hud = UIBossChallengeHUD::OpenAndGet("")) hud->UpdateStatus(&state);
}

// Opens the HUD and returns the players it lists as having cleared the boss. An empty optional
// means there is no HUD, which differs from a HUD with an empty list.
std::optional<std::vector<std::int64_t>> MirelDungeons::OpenAndGetBossChallengeHud() {
  UIBossChallengeHUD* hud = UIBossChallengeHUD::OpenAndGet("");
  if (!hud) return std::nullopt;
  return hud->BossCleardPlayersID();
}

std::optional<std::vector<std::int64_t>> MirelDungeons::GetBossChallengeHud() {
  // Checks IsOpened first, so this query neither opens the HUD nor reads from one that is closed.
  UIBossChallengeHUD* hud = UIBossChallengeHUD::IsOpened() ? UIBossChallengeHUD::Get() : nullptr;
  if (!hud) return std::nullopt;
  return hud->BossCleardPlayersID();
}

// The gauge calls keep no state here: each one finds the component again from the scene object, so
// the caller decides which gauge is meant by passing the same object each time.
void MirelDungeons::ShowBossAppearTimeGage(engine::SceneObject& gauge, int status, int ttowerKey) {
  UIBossAppearTimeGage::On(gauge).Show(status, ttowerKey);
}

void MirelDungeons::SetBossAppearTimer(engine::SceneObject& gauge, int current, int max) {
  UIBossAppearTimeGage::On(gauge).SetTimer(current, max);
}

void MirelDungeons::SetBossAppearGauge(engine::SceneObject& gauge, float ratio) {
  UIBossAppearTimeGage::On(gauge).SetGauge(ratio);
}

void MirelDungeons::HideBossAppearTimeGage(engine::SceneObject& gauge) { UIBossAppearTimeGage::On(gauge).Hide(); }

void MirelDungeons::SetBossAppearReReqInfo(engine::SceneObject& gauge, int ttowerKey, int reqBeginFloor,
                                           int reqEndFloor) {
  UIBossAppearTimeGage::On(gauge).SetReReqInfo(ttowerKey, reqBeginFloor, reqEndFloor);
}

void MirelDungeons::CloseBossAppearHelpMessage(engine::SceneObject& gauge) {
  // Runs the handler of the close button, so closing from code takes the same path as a tap.
  UIBossAppearTimeGage::On(gauge).OnClickHelpMessageCloseBtn();
}

void MirelDungeons::OpenAssembleOrdealTowerAlarm() { UIAssembleOrdealTowerAlram::OpenAlarm(); }

// The trail itself is not handed out; the result only tells whether one was created.
bool MirelDungeons::CreateBossClearTrail(const engine::Vector3& start, const engine::Vector3& target, float delayTime,
                                         float speed) {
  return MirelBossClearTrail::Create(start, target, delayTime, speed) != nullptr;
}

void MirelDungeons::InitBossClearTrail() { MirelBossClearTrail::Init(); }

void MirelDungeons::CleanupBossClearTrail() { MirelBossClearTrail::Cleanup(); }

// Answers true without a boss clear step, that is, outside the play scene; during play the step
// decides.
bool MirelDungeons::IsShowLoadingScreen() { return !bossClearStep_ || bossClearStep_->IsShowLoadingScreen(); }

void MirelDungeons::ShowOrdealClearProcess(const KVNF::PCTtowerGauge& info) {
  if (bossClearStep_) bossClearStep_->ShowOrdealClearProcess(&info);
}

void MirelDungeons::SetBossClearRewardData(const KVNF::PCTtowerGauge& info, int grade, int jackpot) {
  if (bossClearStep_) bossClearStep_->SetBossClearRewardData(&info, grade, jackpot);
}

void MirelDungeons::OpenBossClearRewardBoxAtOnce() {
  if (!bossClearStep_) return;
  // Set before the step changes, so the flag is already in place when OPEN_REWARD_BOX begins.
  bossClearStep_->SetImmediatelyOpenRewardBox(true);
  bossClearStep_->ChangeStoryBossStep(MirelBossClearStep::StoryBossStep::OPEN_REWARD_BOX);
}

bool MirelDungeons::IsStoryBossStatus(int step) {
  // Without a boss clear step, no step counts as current, so the answer is false for every value,
  // STORY_BOSS_NONE included.
  return bossClearStep_ && bossClearStep_->IsStoryBossStatus(static_cast<MirelBossClearStep::StoryBossStep>(step));
}

void MirelDungeons::ChangeStoryBossStep(int step) {
  // The cast needs a number within the enum, so values outside STORY_BOSS_NONE to
  // STORY_BOSS_OPEN_REWARD_BOX, both ends included, are ignored.
  if (!bossClearStep_ || step < STORY_BOSS_NONE || step > STORY_BOSS_OPEN_REWARD_BOX) return;
  bossClearStep_->ChangeStoryBossStep(static_cast<MirelBossClearStep::StoryBossStep>(step));
}

void MirelDungeons::ChangeStoryBossStep(int step, const engine::Vector3& startPos) {
  // Same bounds as the overload without a position; the start position is passed on unchecked.
  if (!bossClearStep_ || step < STORY_BOSS_NONE || step > STORY_BOSS_OPEN_REWARD_BOX) return;
  bossClearStep_->ChangeStoryBossStep(static_cast<MirelBossClearStep::StoryBossStep>(step), startPos);
}

void MirelDungeons::SetBossBattlePlayers(engine::SceneObject& panel, const KVNF::PCControlTTowerDungeon& state) {
  UIBossBattleActorPanel::Of(panel)->SetDungeonPlayerStatus(&state);
}

void MirelDungeons::SetBossBattleBosses(engine::SceneObject& panel,
                                        const std::vector<KVNF::PCControlFixActor>& fixActors) {
  UIBossBattleActorPanel::Of(panel)->SetDungeonBossStatus(fixActors);
}

void MirelDungeons::ResetBossBattle(engine::SceneObject& panel) {
  // Uses a lookup instead of Of, so an object without the battle panel is left as it is.
  if (UIBossBattleActorPanel* list = panel.GetComponent<UIBossBattleActorPanel>()) list->ResetDungeonPlayerData();
}

// Replaces both lists in the shared default context, so nothing from an earlier reward remains. It
// shows nothing by itself, and the two lengths are not compared here.
void MirelDungeons::SetTowerOfTrialReward(const std::vector<int>& itemKeys,
                                          const std::vector<std::int64_t>& itemCounts) {
  UITowerOfTrialRewardContext& context = *UITowerOfTrialRewardContext::getDefault();
  context.itemKeys = itemKeys;
  context.itemCounts = itemCounts;
}

// ---- the instant maze ----

bool MirelDungeons::IsInstantMazeHudOpen() { return UIHUDInstantMaze::IsOpened(); }

bool MirelDungeons::IsInstantDungeonResultPanelOpened() { return UIInstantDungeonResultPanel::IsOpened(); }

void MirelDungeons::NotifyInstantMazeActor(std::int64_t actorId) {
  // Without a HUD the actor is not remembered here, so a HUD that appears later does not learn of
  // it from this call.
  if (UIHUDInstantMaze* hud = UIHUDInstantMaze::Get()) hud->UpdateAddActor(actorId);
}

int MirelDungeons::SelectSummonSlotIndex() {
  const auto* run = Data::InstantMaze::Main::DungeonInfo();
  // Returns -1 when no maze run exists, so callers must check before using the result as an index.
  return run ? run->SelectSummonSlotIndex : -1;
}

bool MirelDungeons::IsChangeSummonMode() {
  // This and the joker query read the data of the current run; the three selection queries after
  // them read the entry data instead. Missing data gives false in all of them.
  const auto* run = Data::InstantMaze::Main::DungeonInfo();
  return run && run->IsChangeSummonMode;
}

bool MirelDungeons::HasJokerSummonSlot() {
  const auto* run = Data::InstantMaze::Main::DungeonInfo();
  return run && run->HasJoker();
}

bool MirelDungeons::IsInstantMazeSelectSummonMode() {
  const auto* entry = Data::InstantMaze::Main::EntryInfo();
  return entry && entry->IsSelectSummonMode();
}

bool MirelDungeons::IsInstantMazeSelectedSummon(const MazeServant& servant) {
  const auto* entry = Data::InstantMaze::Main::EntryInfo();
  // Both the entry data and the servant are tested first, so a null servant counts as not
  // selected.
  return entry && servant && entry->IsSelectedSummon(servant);
}

bool MirelDungeons::CheckInstantMazeSummonCondition(const MazeServant& servant) {
  const auto* entry = Data::InstantMaze::Main::EntryInfo();
  // A null servant also fails the condition here, so an empty slot is not offered as a match.
  return entry && servant && entry->CheckSelectFilterByCondition(servant);
}

void MirelDungeons::SelectInstantMazeSummon(const MazeServant& servant) {
  // The change is made on the entry source and finished with Update. The setters for the joker
  // position, picked actor and summon slot follow the same pattern on the run's source.
  Data::InstantMaze::EntryInfo::SourceEntryInfo::Get().Set(servant).Update();
}

void MirelDungeons::SetChangeJockerPosition(const engine::Vector3& serverPosition) {
  Data::InstantMaze::DungeonInfo::SourceDungeonInfo::Get().SetChangeJockerPosition(serverPosition).Update();
}

void MirelDungeons::SetPickActor(std::int64_t actorId) {
  using Data::InstantMaze::DungeonInfo::SourceDungeonInfo;
  // An id of 0 means no actor and is passed on as an empty optional: 0 clears the pick, while 42
  // picks actor 42.
  SourceDungeonInfo::Get().SetPickActor(actorId != 0 ? std::optional<std::int64_t>(actorId) : std::nullopt).Update();
}

void MirelDungeons::OpenInstantMazePanel() { UIContentsTopbar::PushContents<UIInstantMazePanel>(); }

void MirelDungeons::OpenInstantMazeRankingReward(int season, int myRank, int myGrade) {
  // The popup has to be open before it can take its data; if it cannot be opened, the call has no
  // effect.
  if (UIInstantMazeRankingRewardPopup* popup = UIInstantMazeRankingRewardPopup::OpenAndGet()) {
    popup->SetData(season, myRank, myGrade);
  }
}

void MirelDungeons::SetInstantMazeSummonSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) {
  Data::InstantMaze::DungeonInfo::SourceDungeonInfo::Get().SetSummonSlot(slot, thumbnail).Update();
}
