/*
 * Answers the dungeon calls when there are no dungeons. The shared object from
 * DungeonsFace::Null() takes commands, calls absent_.Note() and leaves the arguments as they were.
 * Queries return fixed values, mostly false, zero or an empty optional, so entering a dungeon or
 * setting a step never shows up in a later answer. The values that stand out are -1 for the
 * selected summon slot and true from IsShowLoadingScreen. TowerRewardRemainCount and
 * HasBossClearStep answer without a note.
 */
#include "services/NullDungeons.h"

DungeonsFace& DungeonsFace::Null() {
  // Every caller shares this object and its absent_ member. It lives until normal program exit, so
  // references to it must not be used by statics destroyed later.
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

bool NullDungeons::IsAreaThreeInstantDungeon() { return absent_.Note(), false; }

bool NullDungeons::IsAreaAloneInstantDungeon() { return absent_.Note(), false; }

// Always 0, also after SetCurPlayDungeonId, which stores nothing.
int NullDungeons::CurPlayDungeonType() { return absent_.Note(), 0; }

void NullDungeons::SetCurPlayDungeonId(int /*dungeonId*/) { absent_.Note(); }

void NullDungeons::SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& /*dungeon*/) { absent_.Note(); }

void NullDungeons::ClearBossChallengeHud() { absent_.Note(); }
// The two lists are not read, so their lengths need not match here.
void NullDungeons::SetTowerOfTrialReward(const std::vector<int>& /*itemKeys*/,
                                         const std::vector<std::int64_t>& /*itemCounts*/) {
  absent_.Note();
}

void NullDungeons::UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& /*state*/) { absent_.Note(); }

void NullDungeons::SetBossReadyCutSceneActive() { absent_.Note(); }

void NullDungeons::BossReadyCutSceneHideActors() { absent_.Note(); }

// Remains false after SetBossReadyCutSceneActive, since the activation is not recorded.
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
// Returns -1 and not 0, because 0 could be taken for the first slot. Callers must check for a
// negative value before using the result as an index.
int NullDungeons::SelectSummonSlotIndex() { return absent_.Note(), -1; }
bool NullDungeons::IsChangeSummonMode() { return absent_.Note(), false; }
bool NullDungeons::HasJokerSummonSlot() { return absent_.Note(), false; }
void NullDungeons::SetChangeJockerPosition(const engine::Vector3& /*serverPosition*/) { absent_.Note(); }
void NullDungeons::SetPickActor(std::int64_t /*actorId*/) { absent_.Note(); }

// No story-boss step without the dungeons.
bool NullDungeons::IsShowLoadingScreen() {
  absent_.Note();
  // The only true among the bool answers in this class, so it must not be changed to false merely
  // to match its neighbours.
  return true;
}

void NullDungeons::AddTowerReward(engine::SceneObject&, const KVNF::PCTtowerGauge*) { absent_.Note(); }
void NullDungeons::SkipAllTowerRewards(engine::SceneObject&) { absent_.Note(); }
void NullDungeons::SetTowerRewardDirect(engine::SceneObject&, const KVNF::PCTtowerGauge*) { absent_.Note(); }
// The count doesn't follow AddTowerReward: after three additions it is still 0. A loop that plays
// rewards while the count is above zero makes no pass.
int NullDungeons::TowerRewardRemainCount(engine::SceneObject&) { return 0; }
void NullDungeons::PlayNextTowerReward(engine::SceneObject&, int) { absent_.Note(); }
void NullDungeons::HideRewardBoxHelpMsg(engine::SceneObject&) { absent_.Note(); }
void NullDungeons::ShowBossAppearTimeGage(engine::SceneObject&, int, int) { absent_.Note(); }
void NullDungeons::SetBossAppearTimer(engine::SceneObject&, int, int) { absent_.Note(); }
void NullDungeons::SetBossAppearGauge(engine::SceneObject&, float) { absent_.Note(); }
void NullDungeons::HideBossAppearTimeGage(engine::SceneObject&) { absent_.Note(); }
void NullDungeons::CloseBossAppearHelpMessage(engine::SceneObject&) { absent_.Note(); }
bool NullDungeons::HasBossClearStep() { return false; }
void NullDungeons::ShowOrdealClearProcess(const KVNF::PCTtowerGauge&) { absent_.Note(); }
void NullDungeons::SetBossClearRewardData(const KVNF::PCTtowerGauge&, int, int) { absent_.Note(); }
void NullDungeons::OpenBossClearRewardBoxAtOnce() { absent_.Note(); }
// False reports that no trail was created, whatever the start, target, delay or speed.
bool NullDungeons::CreateBossClearTrail(const engine::Vector3&, const engine::Vector3&, float, float) {
  absent_.Note();
  return false;
}
void NullDungeons::ShowExistDungeonPopup() { absent_.Note(); }
bool NullDungeons::IsPlayDungeon() { return absent_.Note(), false; }
void NullDungeons::ShowDungeonUI(int /*group*/, bool /*refresh*/) { absent_.Note(); }
void NullDungeons::ShowDungeonUI(int /*group*/, int /*level*/, bool /*refresh*/) { absent_.Note(); }
// The answer callback is neither called nor kept, as no request is made that could be answered.
void NullDungeons::SendDungeonInfoReqForDropItem(int /*groupKey*/, std::function<void()> /*onAnswer*/) { absent_.Note(); }

void NullDungeons::OpenInstantMazePanel() { absent_.Note(); }
// False for every step, including one just passed to ChangeStoryBossStep: after
// ChangeStoryBossStep(2), IsStoryBossStatus(2) is still false.
bool NullDungeons::IsStoryBossStatus(int /*step*/) {
  absent_.Note();
  return false;
}

void NullDungeons::ChangeStoryBossStep(int /*step*/) { absent_.Note(); }

// An empty optional means there is no HUD at all, which differs from a HUD with an empty list of
// values. Opening has no effect, so GetBossChallengeHud gives the same answer afterwards.
std::optional<std::vector<std::int64_t>> NullDungeons::OpenAndGetBossChallengeHud() {
  absent_.Note();
  return std::nullopt;
}

std::optional<std::vector<std::int64_t>> NullDungeons::GetBossChallengeHud() {
  absent_.Note();
  return std::nullopt;
}

void NullDungeons::InitBossClearTrail() { absent_.Note(); }
void NullDungeons::CleanupBossClearTrail() { absent_.Note(); }
