#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "services/FaceSlot.h"

namespace KVNF {
class PCControlInstanceDungeon;
class PCControlTTowerDungeon;
}  // namespace KVNF

// Dungeons: the instant-dungeon manager, the boss challenge HUD, the
// boss-ready and boss-clear cut scenes and the instant maze HUD. The
// instant-dungeon manager's start follows the play scene through
// SceneLifecycle.
class DungeonsFace {
 public:
  static constexpr std::string_view kFaceName = "dungeons";
  static constexpr int kSubsystem = 29;

  virtual ~DungeonsFace() = default;

  static DungeonsFace& Get() { return FaceSlot<DungeonsFace>::Get(); }
  static DungeonsFace& Null();

  // ---- the instant-dungeon manager ----
  virtual bool HasInstantDungeonManager() = 0;
  virtual void ClearInstantDungeon() = 0;
  virtual bool IsAreaInstantDungeon() = 0;
  // MirelInstantDungeonManager.ShowExistDungeonPopup: asks to leave the
  // dungeon (only while the manager exists).
  virtual void ShowExistDungeonPopup() = 0;
  virtual void SetCurPlayDungeonId(int dungeonId) = 0;
  virtual void SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& dungeon) = 0;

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
  virtual void NotifyInstantMazeActor(std::int64_t actorId) = 0;
  virtual bool IsBossClearActor(std::int64_t actorId) = 0;
  // MirelBossClearStep.IsShowLoadingScreen of the play scene: false while
  // a story-boss step runs, when the loading cover must not hide the game.
  virtual bool IsShowLoadingScreen() = 0;
};
