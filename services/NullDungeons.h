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
  bool IsBossClearActor(std::int64_t actorId) override;
  bool IsShowLoadingScreen() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
