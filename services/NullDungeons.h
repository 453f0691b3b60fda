/*
 * Declares the dungeon implementation for use without dungeons, reached through a DungeonsFace
 * reference. Because its methods hold no dungeon state, setup and cleanup calls can come in any
 * order, be repeated or be left out. Callers decide what to do from the queries, whose fixed
 * answers describe a player outside any dungeon.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/DungeonsFace.h"

// No dungeons: no instant dungeon, no cut scene, no maze HUD.
class NullDungeons final : public DungeonsFace {
 public:
  bool HasInstantDungeonManager() override;
  void ClearInstantDungeon() override;
  bool IsAreaInstantDungeon() override;
  void ShowExistDungeonPopup() override;
  bool IsPlayDungeon() override;
  // With the two overloads declared here, the number of arguments picks the method. A call such as
  // ShowDungeonUI(3, 10) lands on this one and turns 10 into true, so a level must be passed
  // together with an explicit refresh flag.
  void ShowDungeonUI(int group, bool refresh) override;
  void ShowDungeonUI(int group, int level, bool refresh) override;
  // Callers must not put work that has to happen into onAnswer, since this implementation never
  // runs it.
  void SendDungeonInfoReqForDropItem(int groupKey, std::function<void()> onAnswer) override;
  bool IsAreaThreeInstantDungeon() override;
  bool IsAreaAloneInstantDungeon() override;
  int CurPlayDungeonType() override;
  void SetCurPlayDungeonId(int dungeonId) override;
  void SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& dungeon) override;
  void ClearBossChallengeHud() override;
  void SetTowerOfTrialReward(const std::vector<int>& itemKeys, const std::vector<std::int64_t>& itemCounts) override;
  void UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& state) override;
  void SetBossReadyCutSceneActive() override;
  void BossReadyCutSceneHideActors() override;
  bool IsBossReadyCutScenePlayed() override;
  void AddBossReadyHiddenActor(std::int64_t actorId) override;
  bool IsInstantMazeHudOpen() override;
  void NotifyInstantMazeActor(std::int64_t actorId) override;
  int SelectSummonSlotIndex() override;
  bool IsChangeSummonMode() override;
  bool HasJokerSummonSlot() override;
  void SetChangeJockerPosition(const engine::Vector3& serverPosition) override;
  void SetPickActor(std::int64_t actorId) override;
  bool IsShowLoadingScreen() override;
  // The panel is a required reference, while info is a pointer that may be null; neither is
  // touched.
  void AddTowerReward(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) override;
  void SkipAllTowerRewards(engine::SceneObject& panel) override;
  void SetTowerRewardDirect(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) override;
  // Takes the panel whose rewards are meant, but the answer is the same for every panel.
  int TowerRewardRemainCount(engine::SceneObject& panel) override;
  void PlayNextTowerReward(engine::SceneObject& panel, int dropType) override;
  void HideRewardBoxHelpMsg(engine::SceneObject& panel) override;
  void ShowBossAppearTimeGage(engine::SceneObject& gauge, int status, int ttowerKey) override;
  void SetBossAppearTimer(engine::SceneObject& gauge, int current, int max) override;
  void SetBossAppearGauge(engine::SceneObject& gauge, float ratio) override;
  void HideBossAppearTimeGage(engine::SceneObject& gauge) override;
  void CloseBossAppearHelpMessage(engine::SceneObject& gauge) override;
  // A false answer here goes with the clear-step commands below, which show nothing and store no
  // reward data.
  bool HasBossClearStep() override;
  void ShowOrdealClearProcess(const KVNF::PCTtowerGauge& info) override;
  void SetBossClearRewardData(const KVNF::PCTtowerGauge& info, int grade, int jackpot) override;
  void OpenBossClearRewardBoxAtOnce() override;
  bool CreateBossClearTrail(const engine::Vector3& start, const engine::Vector3& target, float delayTime,
                            float speed) override;
  void OpenInstantMazePanel() override;
  bool IsStoryBossStatus(int step) override;
  void ChangeStoryBossStep(int step) override;
  // The list is returned by value, so a caller would own its copy; here the optional is empty and
  // has to be tested first.
  std::optional<std::vector<std::int64_t>> OpenAndGetBossChallengeHud() override;
  std::optional<std::vector<std::int64_t>> GetBossChallengeHud() override;
  // Creates nothing, so CleanupBossClearTrail has nothing to release and may be called without it.
  void InitBossClearTrail() override;
  void CleanupBossClearTrail() override;

 private:
  // The only data member; the fixed answers above don't depend on it.
  AbsentSubsystem absent_{kFaceName};
};
