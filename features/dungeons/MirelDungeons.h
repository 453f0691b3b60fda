#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "features/dungeons/boss/MirelBossClearStep.h"
#include "features/dungeons/cutscene/UIBossReadyCutScene.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/MirelInstantMazePlay.h"
#include "services/DungeonsFace.h"
#include "services/SceneLifecycle.h"

// The dungeons as the other subsystems reach them: the instant dungeon
// manager (the current dungeon from the PC control records, the dungeon
// info, list, control, recommend and lock-info requests with their
// replies, the dungeon groups of the menu, the give-up question and the
// party waiting popup), the instant dungeon window on a dungeon group
// (UIInstantDungeon), and the end of a run: the result panel, whose
// countdown or OK button asks to leave the dungeon, and the fail popup;
// the tower boss challenge HUD (UIBossChallengeHUD) and the boss appear
// gauge of a host panel (UIBossAppearTimeGage), the guild's ordeal tower
// call (UIAssembleOrdealTowerAlram) and the boss-clear trails
// (MirelBossClearTrail).
// The tower clear panel (UITowerClearPanel) presents a cleared boss's
// reward box and rewards; the play scene's boss clear steps
// (MirelBossClearStep, made when the play scene starts and dropped when it
// ends) show it and the clear time record.
// The skill HUD's tower reward panel (UITowerRewardPanel) queues and plays
// the tower gauge records; its tower information button opens the tower
// information (UITowerInfoPanel). The common display's tower of trial
// reward popup shows UITowerOfTrialReward, filled from the reward handed
// over here. The minimap's boss battle list (UIBossBattleActorPanel) lists
// a tower fight's bosses and players.
// The boss room entry's cut scene is never played (its switch answers
// no), so no actor is hidden for it.
// The manager is made with the face and registers its reply handlers when
// the play scene first starts; from then on it exists.
//
// The window carries its menu of dungeon kinds, the detail panel's picture
// with the boss preview, missions, monsters, items and mission reward
// track, and the story and reward information popups. The result panel
// draws its rewards as item icons from the shared reward data; a daily
// result first plays its chest's package opening.
// OpenInstantMazePanel pushes the instant maze's panel. The instant maze's runs drive its HUD, countdown and result
// (MirelInstantMazePlay) and its run state answers the pick and summon
// questions.
// Main thread only.
class MirelDungeons final : public DungeonsFace {
 public:
  MirelDungeons();
  MirelDungeons(const MirelDungeons&) = delete;
  MirelDungeons& operator=(const MirelDungeons&) = delete;

  MirelInstantDungeonManager& InstantDungeon() { return instant_; }

  // ---- the instant-dungeon manager ----
  bool HasInstantDungeonManager() override { return instant_.bInit(); }
  void SendDungeonExitReq() override { instant_.SendDungeonExitReq(nullptr); }
  // The relay start's reset: the maze HUD mode by the capsule entered, then
  // the instant dungeon's state.
  void ClearInstantDungeon() override;
  bool IsAreaInstantDungeon() override { return instant_.IsAreaInstantDungeon(); }
  void ShowExistDungeonPopup() override { instant_.ShowExistDungeonPopup(); }
  bool IsPlayDungeon() override { return instant_.IsPlayDungeon(); }
  void SendDungeonInfoReqForDropItem(int groupKey, std::function<void()> onAnswer) override {
    instant_.SendDungeonInfoReqForDropItem(groupKey, std::move(onAnswer));
  }
  std::optional<int> DungeonMonsterLevel(int dungeonId, int monsterKey) override {
    return instant_.DungeonMonsterLevel(dungeonId, monsterKey);
  }
  bool IsAreaThreeInstantDungeon() override { return instant_.IsAreaThreeInstantDungeon(); }
  bool IsAreaAloneInstantDungeon() override { return instant_.IsAreaAloneInstantDungeon(); }
  int CurPlayDungeonType() override { return instant_.GetCurPlayingDungeonType(); }
  void SetCurPlayDungeonId(int dungeonId) override { instant_.cur_Play_dungeon_id = dungeonId; }
  // A state that ends the dungeon the player played also takes away the
  // boss's reward box still shown from it.
  void SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& dungeon) override;
  std::shared_ptr<void> SubscribeInstantDungeonEntryChange(std::function<void()> onChange) override;
  void SendDungeonInfoReq(int groupKey, std::function<void()> onAnswer) override {
    instant_.SendDungeonInfoReq(groupKey, std::move(onAnswer));
  }
  void SendDungeonLockInfoReq(int showType, std::function<void(const DungeonLocks&)> onAnswer) override;
  int ClearedDungeonCount() override { return instant_.ClearedDungeonCount(); }

  // ---- the instant dungeon window ----
  void ShowDungeonUI(int group, bool refresh) override { instant_.ShowDungeonUI(group, 0, refresh); }
  void ShowDungeonUI(int group, int level, bool refresh) override { instant_.ShowDungeonUI(group, level, refresh); }

  // ---- the boss challenge HUD ----
  void ClearBossChallengeHud() override;
  void UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& state) override;
  std::optional<std::vector<std::int64_t>> OpenAndGetBossChallengeHud() override;
  std::optional<std::vector<std::int64_t>> GetBossChallengeHud() override;

  // ---- the boss appear gauge (UIBossAppearTimeGage on `gauge`) ----
  void ShowBossAppearTimeGage(engine::SceneObject& gauge, int status, int ttowerKey) override;
  void SetBossAppearTimer(engine::SceneObject& gauge, int current, int max) override;
  void SetBossAppearGauge(engine::SceneObject& gauge, float ratio) override;
  void HideBossAppearTimeGage(engine::SceneObject& gauge) override;
  void SetBossAppearReReqInfo(engine::SceneObject& gauge, int ttowerKey, int reqBeginFloor, int reqEndFloor) override;
  void CloseBossAppearHelpMessage(engine::SceneObject& gauge) override;
  void OpenAssembleOrdealTowerAlarm() override;
  // ---- the boss-clear trails (MirelBossClearTrail) ----
  bool CreateBossClearTrail(const engine::Vector3& start, const engine::Vector3& target, float delayTime,
                            float speed) override;
  void InitBossClearTrail() override;
  void CleanupBossClearTrail() override;

  // ---- the boss battle list of the minimap (UIBossBattleActorPanel) ----
  void SetBossBattlePlayers(engine::SceneObject& panel, const KVNF::PCControlTTowerDungeon& state) override;
  void SetBossBattleBosses(engine::SceneObject& panel, const std::vector<KVNF::PCControlFixActor>& fixActors) override;
  void ResetBossBattle(engine::SceneObject& panel) override;

  // ---- the boss room entry's cut scene ----
  void SetBossReadyCutSceneActive() override { bossReady_.SetActive(true); }
  void BossReadyCutSceneHideActors() override { bossReady_.SetHideActor(); }
  bool IsBossReadyCutScenePlayed() override { return bossReady_.IsPlayed(); }
  void AddBossReadyHiddenActor(std::int64_t actorId) override { bossReady_.AddHideActor(actorId); }

  // ---- the tower reward panel of the skill HUD ----
  void AddTowerReward(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) override;
  void SkipAllTowerRewards(engine::SceneObject& panel) override;
  void SetTowerRewardDirect(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) override;
  int TowerRewardRemainCount(engine::SceneObject& panel) override;
  void PlayNextTowerReward(engine::SceneObject& panel, int dropType) override;
  void HideRewardBoxHelpMsg(engine::SceneObject& panel) override;

  // ---- the tower of trial reward view's context ----
  void SetTowerOfTrialReward(const std::vector<int>& itemKeys, const std::vector<std::int64_t>& itemCounts) override;
  // ---- MirelBossClearStep of the play scene (none outside it) ----
  bool IsShowLoadingScreen() override;
  bool HasBossClearStep() override { return bossClearStep_ != nullptr; }
  void ShowOrdealClearProcess(const KVNF::PCTtowerGauge& info) override;
  void SetBossClearRewardData(const KVNF::PCTtowerGauge& info, int grade, int jackpot) override;
  void OpenBossClearRewardBoxAtOnce() override;
  bool IsStoryBossStatus(int step) override;
  void ChangeStoryBossStep(int step) override;
  void ChangeStoryBossStep(int step, const engine::Vector3& startPos) override;
  MirelBossClearStep* BossClearStep() { return bossClearStep_.get(); }

  // ---- the instant maze ----
  bool IsInstantMazeHudOpen() override;
  bool IsInstantDungeonResultPanelOpened() override;
  void NotifyInstantMazeActor(std::int64_t actorId) override;
  int SelectSummonSlotIndex() override;
  bool IsChangeSummonMode() override;
  bool HasJokerSummonSlot() override;
  bool IsInstantMazeSelectSummonMode() override;
  bool IsInstantMazeSelectedSummon(const MazeServant& servant) override;
  bool CheckInstantMazeSummonCondition(const MazeServant& servant) override;
  void SelectInstantMazeSummon(const MazeServant& servant) override;
  void SetChangeJockerPosition(const engine::Vector3& serverPosition) override;
  void SetPickActor(std::int64_t actorId) override;
  void SetInstantMazeSummonSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) override;
  // ---- the instant maze panel ----
  void OpenInstantMazePanel() override;
  void OpenInstantMazeRankingReward(int season, int myRank, int myGrade) override;

 private:
  MirelInstantDungeonManager instant_;
  MirelInstantMazePlay maze_;
  UIBossReadyCutScene bossReady_;
  std::unique_ptr<MirelBossClearStep> bossClearStep_;
  SceneLifecycle::Subscription playScene_;
};
