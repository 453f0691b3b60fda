/*
 * Lets a test play the dungeon side of the game: it sets the answer fields, runs the code under
 * test, then reads `calls` and the stored callbacks. The fields are public and sit next to the
 * methods that use them. Some are only inputs, such as `isPlayDungeon`, while others, such as
 * `towerRewards` and `storyBossStep`, are also changed by the calls.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "services/DungeonsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the dungeon calls and answers from its fields (provide it with ScopedFace).
class RecordingDungeons : public DungeonsFace, public RecordingDouble {
 public:
  RecordingDungeons();
  ~RecordingDungeons() override;

  bool HasInstantDungeonManager() override;
  void SendDungeonExitReq() override;
  void ClearInstantDungeon() override;
  bool IsAreaInstantDungeon() override;
  void ShowExistDungeonPopup() override;
  bool IsPlayDungeon() override;
  void ShowDungeonUI(int group, bool refresh) override;
  void ShowDungeonUI(int group, int level, bool refresh) override;
  // The questions wait in `dropItemInfoAnswers` for the test to answer.
  void SendDungeonInfoReqForDropItem(int groupKey, std::function<void()> onAnswer) override;
  // Entries stay after the test has run them, so the index follows the request order: the second
  // request is at [1]. An empty callback is stored as well, and running it throws
  // std::bad_function_call.
  std::vector<std::function<void()>> dropItemInfoAnswers;
  // The monster levels of the last dungeon info answer, by (dungeon, monster).
  std::map<std::pair<int, int>, int> dungeonMonsterLevels;
  std::optional<int> DungeonMonsterLevel(int dungeonId, int monsterKey) override;
  // The group questions wait in `infoAnswers`; ClearedDungeonCount answers
  // `clearedDungeonCount`.
  void SendDungeonInfoReq(int groupKey, std::function<void()> onAnswer) override;
  // Kept apart from `dropItemInfoAnswers`, so each index counts only requests of its own kind.
  std::vector<std::function<void()>> infoAnswers;
  // The lock questions wait in `lockAnswers`.
  void SendDungeonLockInfoReq(int showType, std::function<void(const DungeonLocks&)> onAnswer) override;
  // The test builds the DungeonLocks value itself and passes it when it runs the entry.
  std::vector<std::function<void(const DungeonLocks&)>> lockAnswers;
  int ClearedDungeonCount() override;
  // Doesn't change when an answer callback runs, so a test that acts out new data sets this first
  // and then runs the callback.
  int clearedDungeonCount = 0;
  bool IsAreaThreeInstantDungeon() override;
  bool IsAreaAloneInstantDungeon() override;
  int CurPlayDungeonType() override;
  void SetCurPlayDungeonId(int dungeonId) override;
  void SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& /*dungeon*/) override;
  // The caller must keep the returned token for as long as it wants notices; ignoring the result
  // ends the subscription at once.
  std::shared_ptr<void> SubscribeInstantDungeonEntryChange(std::function<void()> onChange) override;
  // Tells every listener whose token is still held that the entry changed.
  void ChangeInstantDungeonEntry();
  // Its size counts all subscriptions ever made, not the live ones, because expired entries aren't
  // removed.
  std::vector<std::weak_ptr<std::function<void()>>> entryChangeListeners;
  void ClearBossChallengeHud() override;
  void SetTowerOfTrialReward(const std::vector<int>& itemKeys, const std::vector<std::int64_t>& itemCounts) override;
  void UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& /*state*/) override;
  void SetBossReadyCutSceneActive() override;
  void BossReadyCutSceneHideActors() override;
  bool IsBossReadyCutScenePlayed() override;
  void AddBossReadyHiddenActor(std::int64_t actorId) override;
  bool IsInstantMazeHudOpen() override;
  bool IsInstantDungeonResultPanelOpened() override;
  void NotifyInstantMazeActor(std::int64_t actorId) override;
  int SelectSummonSlotIndex() override;
  bool IsChangeSummonMode() override;
  bool HasJokerSummonSlot() override;
  void SetChangeJockerPosition(const engine::Vector3& serverPosition) override;
  void SetPickActor(std::int64_t actorId) override;
  void SetInstantMazeSummonSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) override;
  // Set by the test alone; SetInstantMazeSummonSlot logs its slot without storing it here.
  int selectSummonSlotIndex = -1;
  bool changeSummonMode = false;
  bool jokerSummonSlot = false;
  bool IsInstantMazeSelectSummonMode() override;
  bool IsInstantMazeSelectedSummon(const MazeServant& servant) override;
  bool CheckInstantMazeSummonCondition(const MazeServant& servant) override;
  void SelectInstantMazeSummon(const MazeServant& servant) override;
  // The maze entry as the servant list reads it: waiting for a servant, the
  // servants chosen and those failing the floor's conditions; the servants
  // handed to it, in order.
  bool mazeSelectSummonMode = false;
  // The first two are inputs, matched by actor key only, so a listed servant still matches after
  // its level changes. `mazeChosen` is output: it grows with each selection and keeps duplicates.
  std::vector<MazeServant> mazeSelected, mazeFailing, mazeChosen;
  bool IsShowLoadingScreen() override;
  // The tower reward panel's queue: 1 per gauge queued (null ones too, as -1).
  void AddTowerReward(engine::SceneObject&, const KVNF::PCTtowerGauge* info) override;
  void SkipAllTowerRewards(engine::SceneObject&) override;
  void SetTowerRewardDirect(engine::SceneObject&, const KVNF::PCTtowerGauge* info) override;
  // Counts the entries still queued, null gauges included, and isn't logged.
  int TowerRewardRemainCount(engine::SceneObject&) override;
  void PlayNextTowerReward(engine::SceneObject&, int dropType) override;
  void HideRewardBoxHelpMsg(engine::SceneObject&) override;
  void ShowBossAppearTimeGage(engine::SceneObject&, int status, int ttowerKey) override;
  void SetBossAppearTimer(engine::SceneObject&, int current, int max) override;
  void SetBossAppearGauge(engine::SceneObject&, float ratio) override;
  void HideBossAppearTimeGage(engine::SceneObject&) override;
  void SetBossAppearReReqInfo(engine::SceneObject&, int ttowerKey, int reqBeginFloor, int reqEndFloor) override;
  void CloseBossAppearHelpMessage(engine::SceneObject&) override;
  bool HasBossClearStep() override;
  void ShowOrdealClearProcess(const KVNF::PCTtowerGauge&) override;
  void SetBossClearRewardData(const KVNF::PCTtowerGauge&, int grade, int jackpot) override;
  void OpenBossClearRewardBoxAtOnce() override;
  bool CreateBossClearTrail(const engine::Vector3& start, const engine::Vector3& target, float delayTime,
                            float speed) override;
  // The answer of CreateBossClearTrail; set it to false to test the path where no trail is made.
  // The call is logged in both cases.
  bool bossClearTrails = true;
  bool IsStoryBossStatus(int step) override;
  void ChangeStoryBossStep(int step) override;
  void ChangeStoryBossStep(int step, const engine::Vector3& startPos) override;
  // The call that opens the HUD: GetBossChallengeHud has nothing to give before it.
  std::optional<std::vector<std::int64_t>> OpenAndGetBossChallengeHud() override;
  std::optional<std::vector<std::int64_t>> GetBossChallengeHud() override;
  // Follows from the last OpenAndGetBossChallengeHud call; setting `bossChallengeHud` alone
  // doesn't open the HUD.
  bool bossChallengeHudOpen = false;

  // The answers of the queries.
  bool hasInstantDungeonManager = false;
  // Must be true for the two type queries to answer true, whatever `curPlayDungeonType` holds.
  bool isAreaInstantDungeon = false;
  bool isPlayDungeon = false;
  // 1 makes IsAreaAloneInstantDungeon true and 2 makes IsAreaThreeInstantDungeon true, so the two
  // are never true together; the initial 0 matches neither.
  int curPlayDungeonType = 0;
  bool isBossReadyCutScenePlayed = false;
  bool isInstantMazeHudOpen = false;
  bool instantDungeonResultPanelOpened = false;
  // Starts true, unlike the other flags in this group, so a test of the case without a loading
  // screen has to clear it.
  bool showLoadingScreen = true;
  // Gates the story boss step: while false, ChangeStoryBossStep stores nothing and
  // IsStoryBossStatus answers false.
  bool hasBossClearStep = false;
  // Oldest entry first. A test may fill it directly to start with rewards waiting, as the count is
  // simply its size.
  std::vector<int> towerRewards;
  void OpenInstantMazePanel() override;
  void OpenInstantMazeRankingReward(int season, int myRank, int myGrade) override;
  // Can be set directly to start a test in the middle of the sequence; IsStoryBossStatus compares
  // for equality, so at step 3 it answers false for 2.
  int storyBossStep = 0;
  // The boss challenge HUD's cleared players (none: no HUD opens).
  std::optional<std::vector<std::int64_t>> bossChallengeHud;
  void InitBossClearTrail() override;
  void CleanupBossClearTrail() override;
  void OpenAssembleOrdealTowerAlarm() override;
  void SetBossBattlePlayers(engine::SceneObject& panel, const KVNF::PCControlTTowerDungeon& state) override;
  void SetBossBattleBosses(engine::SceneObject& panel, const std::vector<KVNF::PCControlFixActor>& fixActors) override;
  void ResetBossBattle(engine::SceneObject& panel) override;
};
