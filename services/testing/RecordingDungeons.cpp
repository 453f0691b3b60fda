/*
 * Writes dungeon commands to the call log and answers queries from public fields that a test sets.
 * Requests that carry an answer callback store it instead of running it, so the test decides when
 * the answer arrives. Some calls also change state that later queries read: the tower reward
 * queue, the story boss step and whether the boss challenge HUD is open. Plain getters such as
 * IsPlayDungeon leave no line in the log.
 */
#include "services/testing/RecordingDungeons.h"

#include <algorithm>

#include "net/connector/records/control.pb.h"
#include "net/connector/records/control_content.pb.h"

RecordingDungeons::RecordingDungeons() = default;
RecordingDungeons::~RecordingDungeons() = default;

bool RecordingDungeons::HasInstantDungeonManager() { return hasInstantDungeonManager; }
void RecordingDungeons::SendDungeonExitReq() { Note("SendDungeonExitReq"); }

void RecordingDungeons::ClearInstantDungeon() { Note("ClearInstantDungeon"); }

bool RecordingDungeons::IsAreaInstantDungeon() { return isAreaInstantDungeon; }

void RecordingDungeons::ShowExistDungeonPopup() { Note("ShowExistDungeonPopup"); }

bool RecordingDungeons::IsPlayDungeon() { return isPlayDungeon; }

void RecordingDungeons::ShowDungeonUI(int group, bool refresh) { Note("ShowDungeonUI", group, refresh); }
// Shares its logged name with the overload above, so Count("ShowDungeonUI") adds up both. The
// number of arguments tells them apart: "ShowDungeonUI(3,true)" against
// "ShowDungeonUI(3,10,true)".
void RecordingDungeons::ShowDungeonUI(int group, int level, bool refresh) { Note("ShowDungeonUI", group, level, refresh); }
void RecordingDungeons::SendDungeonInfoReqForDropItem(int groupKey, std::function<void()> onAnswer) {
  Note("SendDungeonInfoReqForDropItem", groupKey);
  // Callbacks are kept in request order, and a repeated request for the same group adds another
  // entry.
  dropItemInfoAnswers.push_back(std::move(onAnswer));
}

std::optional<int> RecordingDungeons::DungeonMonsterLevel(int dungeonId, int monsterKey) {
  // The key is the pair, so the same monster can have a different level in each dungeon. An
  // unknown pair gives nullopt, which a caller can tell from a level of 0.
  const auto it = dungeonMonsterLevels.find({dungeonId, monsterKey});
  if (it == dungeonMonsterLevels.end()) return std::nullopt;
  return it->second;
}

void RecordingDungeons::SendDungeonInfoReq(int groupKey, std::function<void()> onAnswer) {
  Note("SendDungeonInfoReq", groupKey);
  infoAnswers.push_back(std::move(onAnswer));
}

void RecordingDungeons::SendDungeonLockInfoReq(int showType, std::function<void(const DungeonLocks&)> onAnswer) {
  Note("SendDungeonLockInfoReq", showType);
  lockAnswers.push_back(std::move(onAnswer));
}

int RecordingDungeons::ClearedDungeonCount() { return clearedDungeonCount; }

// The type counts only inside an instant dungeon: with `curPlayDungeonType` 2 and
// `isAreaInstantDungeon` false, this and the query below both answer false.
bool RecordingDungeons::IsAreaThreeInstantDungeon() { return isAreaInstantDungeon && curPlayDungeonType == 2; }

bool RecordingDungeons::IsAreaAloneInstantDungeon() { return isAreaInstantDungeon && curPlayDungeonType == 1; }

int RecordingDungeons::CurPlayDungeonType() { return curPlayDungeonType; }

// Only logged: `curPlayDungeonType` stays as the test set it.
void RecordingDungeons::SetCurPlayDungeonId(int dungeonId) { Note("SetCurPlayDungeonId", dungeonId); }

void RecordingDungeons::SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& /*dungeon*/) {
  // The line shows that the call was made, but nothing of the record's contents.
  Note("SetInstantDungeonPCControl");
}

std::shared_ptr<void> RecordingDungeons::SubscribeInstantDungeonEntryChange(std::function<void()> onChange) {
  Note("SubscribeInstantDungeonEntryChange");
  // The returned token is the only owner of the callback, since the list below keeps just a weak
  // pointer. When the caller drops the token, the subscription ends without an unsubscribe call.
  auto held = std::make_shared<std::function<void()>>(std::move(onChange));
  entryChangeListeners.push_back(held);
  return held;
}

void RecordingDungeons::ChangeInstantDungeonEntry() {
  // Works on a copy because a listener may subscribe again while it runs; growing the member
  // vector would then invalidate the loop's iterators. Listeners added during the round are first
  // called in the next one.
  const auto listeners = entryChangeListeners;
  for (const auto& listener : listeners) {
    // The locked pointer keeps the callback alive until it returns, even if it drops its own
    // token. Expired entries are skipped but stay in the list.
    if (const auto held = listener.lock()) (*held)();
  }
}

// Leaves `bossChallengeHudOpen` alone, so GetBossChallengeHud answers after this call as it did
// before.
void RecordingDungeons::ClearBossChallengeHud() { Note("ClearBossChallengeHud"); }

void RecordingDungeons::SetTowerOfTrialReward(const std::vector<int>& itemKeys,
                                              const std::vector<std::int64_t>& itemCounts) {
  // The lists are joined with spaces so that the comma still separates the two arguments: keys
  // 101, 102 with counts 1, 5 give "SetTowerOfTrialReward(101 102,1 5)".
  Note("SetTowerOfTrialReward", fmt::format("{}", fmt::join(itemKeys, " ")),
       fmt::format("{}", fmt::join(itemCounts, " ")));
}

void RecordingDungeons::UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& /*state*/) {
  Note("UpdateBossChallengeHud");
}

void RecordingDungeons::SetBossReadyCutSceneActive() { Note("SetBossReadyCutSceneActive"); }

void RecordingDungeons::BossReadyCutSceneHideActors() { Note("BossReadyCutSceneHideActors"); }

bool RecordingDungeons::IsBossReadyCutScenePlayed() { return isBossReadyCutScenePlayed; }

void RecordingDungeons::AddBossReadyHiddenActor(std::int64_t actorId) { Note("AddBossReadyHiddenActor", actorId); }

bool RecordingDungeons::IsInstantMazeHudOpen() { return isInstantMazeHudOpen; }
bool RecordingDungeons::IsInstantDungeonResultPanelOpened() { return instantDungeonResultPanelOpened; }

void RecordingDungeons::NotifyInstantMazeActor(std::int64_t actorId) { Note("NotifyInstantMazeActor", actorId); }

int RecordingDungeons::SelectSummonSlotIndex() { return selectSummonSlotIndex; }

bool RecordingDungeons::IsChangeSummonMode() { return changeSummonMode; }

bool RecordingDungeons::HasJokerSummonSlot() { return jokerSummonSlot; }

bool RecordingDungeons::IsInstantMazeSelectSummonMode() { return mazeSelectSummonMode; }

namespace {

// A servant is listed by its actor key, whatever its rank and level now.
bool Lists(const std::vector<ServantRecord>& list, const ServantRecord& servant) {
  return std::any_of(list.begin(), list.end(),
                     [&servant](const ServantRecord& listed) { return listed.actorKey == servant.actorKey; });
}

}  // namespace

bool RecordingDungeons::IsInstantMazeSelectedSummon(const MazeServant& servant) {
  // The servant is tested first, so one that converts to false is never reported as selected, and
  // its actor key isn't read.
  return servant && Lists(mazeSelected, servant);
}

bool RecordingDungeons::CheckInstantMazeSummonCondition(const MazeServant& servant) {
  // Passing is the default: with `mazeFailing` empty, any servant that converts to true meets the
  // condition. One that converts to false does not.
  return servant && !Lists(mazeFailing, servant);
}

void RecordingDungeons::SelectInstantMazeSummon(const MazeServant& servant) {
  Note("SelectInstantMazeSummon");
  // The servant goes into `mazeChosen`, not into the log line. `mazeSelected` stays unchanged, so
  // choosing a servant doesn't make IsInstantMazeSelectedSummon answer true for it.
  mazeChosen.push_back(servant);
}

void RecordingDungeons::SetChangeJockerPosition(const engine::Vector3& serverPosition) {
  Note("SetChangeJockerPosition", serverPosition.x, serverPosition.y, serverPosition.z);
}

void RecordingDungeons::SetPickActor(std::int64_t actorId) { Note("SetPickActor", actorId); }
void RecordingDungeons::SetInstantMazeSummonSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) {
  // Logs only whether a thumbnail came along, as in "SetInstantMazeSummonSlot(2,false)" for a null
  // one.
  Note("SetInstantMazeSummonSlot", slot, thumbnail != nullptr);
}

bool RecordingDungeons::IsShowLoadingScreen() { return showLoadingScreen; }

void RecordingDungeons::AddTowerReward(engine::SceneObject&, const KVNF::PCTtowerGauge* info) {
  Note("AddTowerReward", info != nullptr);
  // The panel argument is ignored here and in the calls below, so all panels share one queue. A
  // null gauge takes a place too: one real and one null gauge make a remaining count of 2.
  towerRewards.push_back(info ? 1 : -1);
}

void RecordingDungeons::SkipAllTowerRewards(engine::SceneObject&) {
  Note("SkipAllTowerRewards");
  towerRewards.clear();
}

void RecordingDungeons::SetTowerRewardDirect(engine::SceneObject&, const KVNF::PCTtowerGauge* info) {
  Note("SetTowerRewardDirect", info != nullptr);
  // Drops what was waiting and doesn't queue `info`, so the remaining count is 0 afterwards.
  towerRewards.clear();
}

int RecordingDungeons::TowerRewardRemainCount(engine::SceneObject&) { return static_cast<int>(towerRewards.size()); }

void RecordingDungeons::PlayNextTowerReward(engine::SceneObject&, int dropType) {
  Note("PlayNextTowerReward", dropType);
  // Takes the oldest entry, so a count of 2 becomes 1. The check is needed because erasing from an
  // empty vector is undefined; the call is logged either way.
  if (!towerRewards.empty()) towerRewards.erase(towerRewards.begin());
}

void RecordingDungeons::HideRewardBoxHelpMsg(engine::SceneObject&) { Note("HideRewardBoxHelpMsg"); }

void RecordingDungeons::ShowBossAppearTimeGage(engine::SceneObject&, int status, int ttowerKey) {
  Note("ShowBossAppearTimeGage", status, ttowerKey);
}

void RecordingDungeons::SetBossAppearTimer(engine::SceneObject&, int current, int max) {
  Note("SetBossAppearTimer", current, max);
}

void RecordingDungeons::SetBossAppearGauge(engine::SceneObject&, float ratio) { Note("SetBossAppearGauge", ratio); }

void RecordingDungeons::HideBossAppearTimeGage(engine::SceneObject&) { Note("HideBossAppearTimeGage"); }

void RecordingDungeons::SetBossAppearReReqInfo(engine::SceneObject&, int ttowerKey, int reqBeginFloor,
                                               int reqEndFloor) {
  Note("SetBossAppearReReqInfo", ttowerKey, reqBeginFloor, reqEndFloor);
}

void RecordingDungeons::CloseBossAppearHelpMessage(engine::SceneObject&) { Note("CloseBossAppearHelpMessage"); }

bool RecordingDungeons::HasBossClearStep() { return hasBossClearStep; }

void RecordingDungeons::ShowOrdealClearProcess(const KVNF::PCTtowerGauge&) { Note("ShowOrdealClearProcess"); }

void RecordingDungeons::SetBossClearRewardData(const KVNF::PCTtowerGauge&, int grade, int jackpot) {
  Note("SetBossClearRewardData", grade, jackpot);
}

void RecordingDungeons::OpenBossClearRewardBoxAtOnce() { Note("OpenBossClearRewardBoxAtOnce"); }

bool RecordingDungeons::CreateBossClearTrail(const engine::Vector3& start, const engine::Vector3& target,
                                             float delayTime, float speed) {
  // Both positions are flattened, so the line holds eight numbers: start x, y, z, target x, y, z,
  // then delay and speed.
  Note("CreateBossClearTrail", start.x, start.y, start.z, target.x, target.y, target.z, delayTime, speed);
  return bossClearTrails;
}

// Without a clear step the answer is false for every step, even for 0, the value `storyBossStep`
// starts with.
bool RecordingDungeons::IsStoryBossStatus(int step) { return hasBossClearStep && storyBossStep == step; }

void RecordingDungeons::ChangeStoryBossStep(int step) {
  Note("ChangeStoryBossStep", step);
  // Without a clear step the request is logged but the stored step stays, so IsStoryBossStatus
  // can't begin to match through this call alone.
  if (hasBossClearStep) storyBossStep = step;
}

void RecordingDungeons::ChangeStoryBossStep(int step, const engine::Vector3& startPos) {
  Note("ChangeStoryBossStep", step, startPos.x, startPos.y, startPos.z);
  // Changes the step under the same condition as the overload above; the start position appears
  // only in the log.
  if (hasBossClearStep) storyBossStep = step;
}

std::optional<std::vector<std::int64_t>> RecordingDungeons::OpenAndGetBossChallengeHud() {
  Note("OpenAndGetBossChallengeHud");
  // Recomputed at each call: if the test has cleared `bossChallengeHud` since the last one, this
  // marks the HUD as closed again.
  bossChallengeHudOpen = bossChallengeHud.has_value();
  return bossChallengeHud;
}

std::optional<std::vector<std::int64_t>> RecordingDungeons::GetBossChallengeHud() {
  // Gives nullopt until the HUD has been opened, even if the test has already set the players.
  // Once open, it reads the field anew, so later changes to the list show up.
  return bossChallengeHudOpen ? bossChallengeHud : std::nullopt;
}

void RecordingDungeons::OpenInstantMazePanel() { Note("OpenInstantMazePanel"); }

void RecordingDungeons::OpenInstantMazeRankingReward(int season, int myRank, int myGrade) {
  Note("OpenInstantMazeRankingReward", season, myRank, myGrade);
}

void RecordingDungeons::InitBossClearTrail() { Note("InitBossClearTrail"); }

void RecordingDungeons::CleanupBossClearTrail() { Note("CleanupBossClearTrail"); }

void RecordingDungeons::OpenAssembleOrdealTowerAlarm() { Note("OpenAssembleOrdealTowerAlarm"); }

void RecordingDungeons::SetBossBattlePlayers(engine::SceneObject&, const KVNF::PCControlTTowerDungeon& state) {
  // Logs just the number of selected players, so two states with the same number give the same
  // line.
  Note("SetBossBattlePlayers", state.selected_players_size());
}

void RecordingDungeons::SetBossBattleBosses(engine::SceneObject&, const std::vector<KVNF::PCControlFixActor>& fixActors) {
  // As with the players, only the number of bosses is logged: three actors give
  // "SetBossBattleBosses(3)".
  Note("SetBossBattleBosses", fixActors.size());
}

void RecordingDungeons::ResetBossBattle(engine::SceneObject&) { Note("ResetBossBattle"); }
