#pragma once

#include <cstdint>
#include <optional>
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
  bool IsPlayDungeon() override { return isPlayDungeon; }
  void ShowDungeonUI(int group, bool refresh) override { Note("ShowDungeonUI", group, refresh); }
  bool IsAreaThreeInstantDungeon() override { return isAreaInstantDungeon && curPlayDungeonType == 2; }
  bool IsAreaAloneInstantDungeon() override { return isAreaInstantDungeon && curPlayDungeonType == 1; }
  int CurPlayDungeonType() override { return curPlayDungeonType; }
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
  int SelectSummonSlotIndex() override { return selectSummonSlotIndex; }
  bool IsChangeSummonMode() override { return changeSummonMode; }
  bool HasJokerSummonSlot() override { return jokerSummonSlot; }
  void SetChangeJockerPosition(const engine::Vector3& serverPosition) override {
    Note("SetChangeJockerPosition", serverPosition.x, serverPosition.y, serverPosition.z);
  }
  void SetPickActor(std::int64_t actorId) override { Note("SetPickActor", actorId); }
  int selectSummonSlotIndex = -1;
  bool changeSummonMode = false;
  bool jokerSummonSlot = false;
  bool IsShowLoadingScreen() override { return showLoadingScreen; }
  // The tower reward panel's queue: 1 per gauge queued (null ones too, as -1).
  void AddTowerReward(engine::SceneObject&, const KVNF::PCTtowerGauge* info) override {
    Note("AddTowerReward", info != nullptr);
    towerRewards.push_back(info ? 1 : -1);
  }
  void SkipAllTowerRewards(engine::SceneObject&) override {
    Note("SkipAllTowerRewards");
    towerRewards.clear();
  }
  void SetTowerRewardDirect(engine::SceneObject&, const KVNF::PCTtowerGauge* info) override {
    Note("SetTowerRewardDirect", info != nullptr);
    towerRewards.clear();
  }
  int TowerRewardRemainCount(engine::SceneObject&) override { return static_cast<int>(towerRewards.size()); }
  void PlayNextTowerReward(engine::SceneObject&, int dropType) override {
    Note("PlayNextTowerReward", dropType);
    if (!towerRewards.empty()) towerRewards.erase(towerRewards.begin());
  }
  void HideRewardBoxHelpMsg(engine::SceneObject&) override { Note("HideRewardBoxHelpMsg"); }
  void ShowBossAppearTimeGage(engine::SceneObject&, int status, int ttowerKey) override {
    Note("ShowBossAppearTimeGage", status, ttowerKey);
  }
  void SetBossAppearTimer(engine::SceneObject&, int current, int max) override {
    Note("SetBossAppearTimer", current, max);
  }
  void SetBossAppearGauge(engine::SceneObject&, float ratio) override { Note("SetBossAppearGauge", ratio); }
  void HideBossAppearTimeGage(engine::SceneObject&) override { Note("HideBossAppearTimeGage"); }
  void CloseBossAppearHelpMessage(engine::SceneObject&) override { Note("CloseBossAppearHelpMessage"); }
  bool HasBossClearStep() override { return hasBossClearStep; }
  void ShowOrdealClearProcess(const KVNF::PCTtowerGauge&) override { Note("ShowOrdealClearProcess"); }
  void SetBossClearRewardData(const KVNF::PCTtowerGauge&, int grade, int jackpot) override {
    Note("SetBossClearRewardData", grade, jackpot);
  }
  void OpenBossClearRewardBoxAtOnce() override { Note("OpenBossClearRewardBoxAtOnce"); }
  bool CreateBossClearTrail(const engine::Vector3& start, const engine::Vector3& target, float delayTime,
                            float speed) override {
    Note("CreateBossClearTrail", start.x, start.y, start.z, target.x, target.y, target.z, delayTime, speed);
    return bossClearTrails;
  }
  bool bossClearTrails = true;
  bool IsStoryBossStatus(int step) override { return hasBossClearStep && storyBossStep == step; }
  void ChangeStoryBossStep(int step) override {
    Note("ChangeStoryBossStep", step);
    if (hasBossClearStep) storyBossStep = step;
  }
  std::optional<std::vector<std::int64_t>> OpenAndGetBossChallengeHud() override {
    Note("OpenAndGetBossChallengeHud");
    bossChallengeHudOpen = bossChallengeHud.has_value();
    return bossChallengeHud;
  }
  std::optional<std::vector<std::int64_t>> GetBossChallengeHud() override {
    return bossChallengeHudOpen ? bossChallengeHud : std::nullopt;
  }
  bool bossChallengeHudOpen = false;

  // The answers of the queries.
  bool hasInstantDungeonManager = false;
  bool isAreaInstantDungeon = false;
  bool isPlayDungeon = false;
  int curPlayDungeonType = 0;
  bool isBossReadyCutScenePlayed = false;
  bool isInstantMazeHudOpen = false;
  bool showLoadingScreen = true;
  bool hasBossClearStep = false;
  std::vector<int> towerRewards;
  void OpenInstantMazePanel() override { Note("OpenInstantMazePanel"); }
  int storyBossStep = 0;
  // The boss challenge HUD's cleared players (none: no HUD opens).
  std::optional<std::vector<std::int64_t>> bossChallengeHud;
  void InitBossClearTrail() override { Note("InitBossClearTrail"); }
  void CleanupBossClearTrail() override { Note("CleanupBossClearTrail"); }
};
