#include "services/NullDungeons.h"

DungeonsFace& DungeonsFace::Null() {
  static NullDungeons instance;
  return instance;
}

bool NullDungeons::HasInstantDungeonManager() {
  absent_.Note();
  return false;
}

void NullDungeons::ClearInstantDungeon() { absent_.Note(); }

bool NullDungeons::IsAreaInstantDungeon() {
  absent_.Note();
  return false;
}

void NullDungeons::SetCurPlayDungeonId(int /*dungeonId*/) { absent_.Note(); }

void NullDungeons::SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& /*dungeon*/) { absent_.Note(); }

void NullDungeons::ClearBossChallengeHud() { absent_.Note(); }
void NullDungeons::SetTowerOfTrialReward(const std::vector<int>& /*itemKeys*/,
                                         const std::vector<std::int64_t>& /*itemCounts*/) {
  absent_.Note();
}

void NullDungeons::UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& /*state*/) { absent_.Note(); }

void NullDungeons::SetBossReadyCutSceneActive() { absent_.Note(); }

void NullDungeons::BossReadyCutSceneHideActors() { absent_.Note(); }

bool NullDungeons::IsBossReadyCutScenePlayed() {
  absent_.Note();
  return false;
}

void NullDungeons::AddBossReadyHiddenActor(std::int64_t /*actorId*/) { absent_.Note(); }

bool NullDungeons::IsInstantMazeHudOpen() {
  absent_.Note();
  return false;
}

void NullDungeons::NotifyInstantMazeActor(std::int64_t /*actorId*/) { absent_.Note(); }

bool NullDungeons::IsBossClearActor(std::int64_t /*actorId*/) {
  absent_.Note();
  return false;
}

// No story-boss step without the dungeons.
bool NullDungeons::IsShowLoadingScreen() {
  absent_.Note();
  return true;
}

void NullDungeons::ShowExistDungeonPopup() { absent_.Note(); }
