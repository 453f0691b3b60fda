#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"
#include "services/ServantRecord.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace KVNF {
class PCControlFixActor;
class PCControlInstanceDungeon;
class PCControlTTowerDungeon;
class PCTtowerGauge;
class ThumbnailMonster;
}  // namespace KVNF

// Dungeons: the instant-dungeon manager, the boss challenge HUD, the
// boss-ready and boss-clear cut scenes and the instant maze HUD. The
// instant-dungeon manager's start follows the play scene through
// SceneLifecycle.
class DungeonsFace {
 public:
  static constexpr std::string_view kFaceName = "dungeons";

  virtual ~DungeonsFace() = default;

  static DungeonsFace& Get() { return FaceSlot<DungeonsFace>::Get(); }

  // ---- the instant-dungeon manager ----
  virtual bool HasInstantDungeonManager() = 0;
  // MirelInstantDungeonManager.SendDungeonExitReq, no answer callback: the
  // player leaves the dungeon.
  virtual void SendDungeonExitReq() = 0;
  virtual void ClearInstantDungeon() = 0;
  virtual bool IsAreaInstantDungeon() = 0;
  // MirelInstantDungeonManager.ShowExistDungeonPopup: asks to leave the
  // dungeon (only while the manager exists).
  virtual void ShowExistDungeonPopup() = 0;
  // IsPlayDungeon: a dungeon run is under way (its status is not 0).
  virtual bool IsPlayDungeon() = 0;
  // ShowDungeonUI(group, refresh): opens the dungeon window on a group.
  virtual void ShowDungeonUI(int group, bool refresh) = 0;
  // ShowDungeonUI(group, level, refresh): the window on a group at a level.
  virtual void ShowDungeonUI(int group, int level, bool refresh) = 0;
  // SendDungeonInfoReqForDropItem: asks what a dungeon group holds, for the
  // item source panel; `onAnswer` runs on the answer.
  virtual void SendDungeonInfoReqForDropItem(int groupKey, std::function<void()> onAnswer) = 0;
  // From the last dungeon info answer: the level of the monster `monsterKey`
  // in the dungeon `dungeonId` (0: the answer's first dungeon); none without
  // an answer, that dungeon or that monster.
  virtual std::optional<int> DungeonMonsterLevel(int dungeonId, int monsterKey) = 0;
  // IsAreaThreeInstantDungeon: in a party instant dungeon;
  // IsAreaAloneInstantDungeon: in a solo one.
  virtual bool IsAreaThreeInstantDungeon() = 0;
  virtual bool IsAreaAloneInstantDungeon() = 0;
  // cur_Play_dungeon_type: 1 alone, 2 party, 3 guild; 0 outside.
  virtual int CurPlayDungeonType() = 0;
  virtual void SetCurPlayDungeonId(int dungeonId) = 0;
  virtual void SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& dungeon) = 0;
  // MirelInstantDungeonManager.EventChangeEntryInstantDungeon: `onChange`
  // hears every change of the dungeon entry (the reset at relay start and
  // every applied PC control state) until the returned token is dropped.
  virtual std::shared_ptr<void> SubscribeInstantDungeonEntryChange(std::function<void()> onChange) = 0;
  // MirelInstantDungeonManager.SendDungeonInfoReq: asks for the dungeons of
  // a dungeon group; `onAnswer` runs once the answer is stored (a later
  // request for the same group takes the callback over).
  virtual void SendDungeonInfoReq(int groupKey, std::function<void()> onAnswer) = 0;
  // SendDungeonLockInfoReq: which dungeons of a show type (2: the party
  // dungeons) are closed to the player; the answer, once, as (dungeon id,
  // closed) in the reply's order.
  using DungeonLocks = std::vector<std::pair<int, bool>>;
  virtual void SendDungeonLockInfoReq(int showType, std::function<void(const DungeonLocks&)> onAnswer) = 0;
  // The dungeons of the last dungeon info answer that are cleared (0
  // before the first answer).
  virtual int ClearedDungeonCount() = 0;

  // ---- UIBossChallengeHUD ----
  virtual void ClearBossChallengeHud() = 0;
  // The default UITowerOfTrialRewardContext takes the item keys and counts
  // that the tower-of-trials reward template shows.
  virtual void SetTowerOfTrialReward(const std::vector<int>& itemKeys, const std::vector<std::int64_t>& itemCounts) = 0;
  // Opens the HUD and gives it the state.
  virtual void UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& state) = 0;

  // ---- UIBossReadyCutScene ----
  virtual void SetBossReadyCutSceneActive() = 0;
  virtual void BossReadyCutSceneHideActors() = 0;
  virtual bool IsBossReadyCutScenePlayed() = 0;
  // An actor that appears while the cut scene plays stays hidden.
  virtual void AddBossReadyHiddenActor(std::int64_t actorId) = 0;

  // ---- the instant maze HUD and the boss clear ----
  virtual bool IsInstantMazeHudOpen() = 0;
  // UIInstantDungeonResultPanel.IsOpened: an instant dungeon's result panel
  // is on screen.
  virtual bool IsInstantDungeonResultPanelOpened() = 0;
  virtual void NotifyInstantMazeActor(std::int64_t actorId) = 0;
  // The instant maze's dungeon information (Data.InstantMaze.Main.DungeonInfo):
  // the selected summon slot (-1 none), the summon-change mode, a joker
  // summon slot; SetChangeJockerPosition (a server position) and
  // SetPickActor set its source and publish it.
  virtual int SelectSummonSlotIndex() = 0;
  virtual bool IsChangeSummonMode() = 0;
  virtual bool HasJokerSummonSlot() = 0;
  virtual void SetChangeJockerPosition(const engine::Vector3& serverPosition) = 0;
  virtual void SetPickActor(std::int64_t actorId) = 0;
  // SourceDungeonInfo.SetSummonSlot: a summon slot (1 to 3) of the maze run
  // holds the servant (none: empty); the skill slot manager reports it
  // during maze play.
  virtual void SetInstantMazeSummonSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) = 0;
  // The instant maze entry (Data.InstantMaze.Main.EntryInfo) waiting for a
  // servant for one of its slots (IsSelectSummonMode); a servant already
  // chosen for it (IsSelectedSummon); a servant meeting the floor's
  // conditions (CheckSelectFilterByCondition); the servant chosen for the
  // slot (SourceEntryInfo.Set with SelectSummon, pushed).
  using MazeServant = ServantRecord;
  virtual bool IsInstantMazeSelectSummonMode() = 0;
  virtual bool IsInstantMazeSelectedSummon(const MazeServant& servant) = 0;
  virtual bool CheckInstantMazeSummonCondition(const MazeServant& servant) = 0;
  virtual void SelectInstantMazeSummon(const MazeServant& servant) = 0;
  // MirelBossClearStep.IsShowLoadingScreen of the play scene: false while
  // a story-boss step runs, when the loading cover must not hide the game.
  virtual bool IsShowLoadingScreen() = 0;

  // ---- UITowerRewardPanel, the component on `panel` (the skill HUD's
  // object; made there on first use) ----
  // Add(info): a null gauge or one of status 3 hides the panel and empties
  // the queue; otherwise the panel shows and queues it.
  virtual void AddTowerReward(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) = 0;
  // SkipAll: the last queued gauge at once, the queue emptied.
  virtual void SkipAllTowerRewards(engine::SceneObject& panel) = 0;
  // SetDirect(info): this gauge at once (hides and empties for null or status 3).
  virtual void SetTowerRewardDirect(engine::SceneObject& panel, const KVNF::PCTtowerGauge* info) = 0;
  // RemainCount: the queued entries (0 without the panel).
  virtual int TowerRewardRemainCount(engine::SceneObject& panel) = 0;
  // PlayNext(dropType): the next queued gauge fills.
  virtual void PlayNextTowerReward(engine::SceneObject& panel, int dropType) = 0;
  virtual void HideRewardBoxHelpMsg(engine::SceneObject& panel) = 0;

  // ---- UIBossAppearTimeGage, the component on `gauge` (as above) ----
  virtual void ShowBossAppearTimeGage(engine::SceneObject& gauge, int status, int ttowerKey) = 0;
  // SetTimer(cur, max) in seconds; SetGauge(ratio).
  virtual void SetBossAppearTimer(engine::SceneObject& gauge, int current, int max) = 0;
  virtual void SetBossAppearGauge(engine::SceneObject& gauge, float ratio) = 0;
  virtual void HideBossAppearTimeGage(engine::SceneObject& gauge) = 0;
  // SetReReqInfo: the tower and floors whose boss status it asks again
  // when its timer ends.
  virtual void SetBossAppearReReqInfo(engine::SceneObject& gauge, int ttowerKey, int reqBeginFloor,
                                      int reqEndFloor) = 0;
  // OnClickHelpMessageCloseBtn: its help message closes.
  virtual void CloseBossAppearHelpMessage(engine::SceneObject& gauge) = 0;

  // ---- MirelBossClearStep of the play scene ----
  virtual bool HasBossClearStep() = 0;
  virtual void ShowOrdealClearProcess(const KVNF::PCTtowerGauge& info) = 0;
  virtual void SetBossClearRewardData(const KVNF::PCTtowerGauge& info, int grade, int jackpot) = 0;
  // isImmediatelyOpenRewardBox set, then ChangeStoryBossStep(OPEN_REWARD_BOX).
  virtual void OpenBossClearRewardBoxAtOnce() = 0;

  // MirelBossClearTrail.Create: a trail of the boss-clear pool flies from
  // 1 unit above `start` to 1 unit above `target` after `delayTime` at
  // `speed`; false when the pool is exhausted (or absent).
  virtual bool CreateBossClearTrail(const engine::Vector3& start, const engine::Vector3& target, float delayTime,
                                    float speed) = 0;
  // UIContentsTopbar.PushContents<UIInstantMazePanel>(), no arguments.
  virtual void OpenInstantMazePanel() = 0;
  // BaseUIView<UIInstantMazeRankingRewardPopup>.OpenAndGet, then its
  // SetData(season, myRank, myGrade): the maze ranking's rewards by band
  // for the season, the player's own band (rank from 1, 0 for none, and
  // grade) on top.
  virtual void OpenInstantMazeRankingReward(int season, int myRank, int myGrade) = 0;
  // MirelBossClearStep.StoryBossStep.
  static constexpr int STORY_BOSS_NONE = 0;
  static constexpr int STORY_BOSS_UPGRADE_REWARD_BOX = 1;
  static constexpr int STORY_BOSS_OPEN_REWARD_BOX = 2;
  // IsStoryBossStatus: the current story boss step is `step` (false
  // without a clear step); ChangeStoryBossStep: the step changes and its
  // directing starts (nothing without a clear step).
  virtual bool IsStoryBossStatus(int step) = 0;
  virtual void ChangeStoryBossStep(int step) = 0;
  // The same, for a step whose directing starts at `startPos` (client
  // coordinates): the tower reward box of the player's own clear.
  virtual void ChangeStoryBossStep(int step, const engine::Vector3& startPos) = 0;
  // BaseUIView<UIBossChallengeHUD>.OpenAndGet(""): opens (or gets) the
  // HUD and gives its BossCleardPlayersID, in clear order; none when no
  // HUD opens.
  virtual std::optional<std::vector<std::int64_t>> OpenAndGetBossChallengeHud() = 0;
  // BaseUIView<UIBossChallengeHUD>.Get: the same of the HUD while it is
  // open, without opening it; none otherwise.
  virtual std::optional<std::vector<std::int64_t>> GetBossChallengeHud() = 0;
  // MirelBossClearTrail.Init: the boss-clear trails' pool is built (once);
  // Cleanup: it is released.
  virtual void InitBossClearTrail() = 0;
  virtual void CleanupBossClearTrail() = 0;
  // UIAssembleOrdealTowerAlram: the guild's call to the ordeal tower opens
  // in the HUD's alarm area (nothing when one is open).
  virtual void OpenAssembleOrdealTowerAlarm() = 0;

  // ---- UIBossBattleActorPanel, the component on `panel` (the minimap's
  // battle panel object; made there on first use) ----
  // SetDungeonPlayerStatus: the fighting players of the state;
  // SetDungeonBossStatus: the bosses among the capsule's fixed actors (an
  // empty list keeps the bosses listed); ResetDungeonPlayerData: both
  // forgotten (the rows stay until the next entries).
  virtual void SetBossBattlePlayers(engine::SceneObject& panel, const KVNF::PCControlTTowerDungeon& state) = 0;
  virtual void SetBossBattleBosses(engine::SceneObject& panel, const std::vector<KVNF::PCControlFixActor>& fixActors) = 0;
  virtual void ResetBossBattle(engine::SceneObject& panel) = 0;
};
