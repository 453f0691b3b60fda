#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "services/DungeonsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the dungeon calls and answers from its fields (provide it with ScopedFace).
class RecordingDungeons : public DungeonsFace, public RecordingDouble {
 public:
  bool HasInstantDungeonManager() override { return hasInstantDungeonManager; }
  void ClearInstantDungeon() override { Note("ClearInstantDungeon"); }
  bool IsAreaInstantDungeon() override { return isAreaInstantDungeon; }
  void ShowExistDungeonPopup() override { Note("ShowExistDungeonPopup"); }
  void SetCurPlayDungeonId(int dungeonId) override { Note("SetCurPlayDungeonId", dungeonId); }
  void SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& /*dungeon*/) override {
    Note("SetInstantDungeonPCControl");
  }
  void ClearBossChallengeHud() override { Note("ClearBossChallengeHud"); }
  void SetTowerOfTrialReward(const std::vector<int>& itemKeys, const std::vector<std::int64_t>& itemCounts) override {
    Note("SetTowerOfTrialReward", fmt::format("{}", fmt::join(itemKeys, " ")), fmt::format("{}", fmt::join(itemCounts, " ")));
  }
  void UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& /*state*/) override {
    Note("UpdateBossChallengeHud");
  }
  void SetBossReadyCutSceneActive() override { Note("SetBossReadyCutSceneActive"); }
  void BossReadyCutSceneHideActors() override { Note("BossReadyCutSceneHideActors"); }
  bool IsBossReadyCutScenePlayed() override { return isBossReadyCutScenePlayed; }
  void AddBossReadyHiddenActor(std::int64_t actorId) override { Note("AddBossReadyHiddenActor", actorId); }
  bool IsInstantMazeHudOpen() override { return isInstantMazeHudOpen; }
  void NotifyInstantMazeActor(std::int64_t actorId) override { Note("NotifyInstantMazeActor", actorId); }
  bool IsBossClearActor(std::int64_t actorId) override { return bossClearActors.count(actorId) > 0; }
  bool IsShowLoadingScreen() override { return showLoadingScreen; }

  // The answers of the queries.
  bool hasInstantDungeonManager = false;
  bool isAreaInstantDungeon = false;
  bool isBossReadyCutScenePlayed = false;
  bool isInstantMazeHudOpen = false;
  std::set<std::int64_t> bossClearActors;
  bool showLoadingScreen = true;
};
