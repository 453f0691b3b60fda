#pragma once

#include "net/session/SessionServiceBase.h"

namespace KVNF {
class PCControlInstanceDungeon;
class PCControlTTowerDungeon;
}  // namespace KVNF

// What the session uses of dungeons: the instant-dungeon manager, the boss
// challenge HUD and the boss-ready cut scene.
class DungeonServices : public SessionServiceBase {
 public:
  static DungeonServices& Get() { return SessionServiceSlot<DungeonServices>::Get(); }
  static void Install(DungeonServices* s) { SessionServiceSlot<DungeonServices>::Install(s); }

  virtual bool HasInstantDungeonManager() { return false; }
  virtual void ClearInstantDungeon() { Note("ClearInstantDungeon"); }
  virtual bool IsAreaInstantDungeon() { return false; }
  virtual void SetCurPlayDungeonId(int dungeonId) { Note("SetCurPlayDungeonId", dungeonId); }
  virtual void SetInstantDungeonPCControl(const KVNF::PCControlInstanceDungeon& dungeon) {
    (void)dungeon;
    Note("SetInstantDungeonPCControl");
  }

  // UIBossChallengeHUD.
  virtual void ClearBossChallengeHud() { Note("ClearBossChallengeHud"); }
  // Opens the HUD and gives it the state.
  virtual void UpdateBossChallengeHud(const KVNF::PCControlTTowerDungeon& state) {
    (void)state;
    Note("UpdateBossChallengeHud");
  }

  // UIBossReadyCutScene.
  virtual void SetBossReadyCutSceneActive() { Note("SetBossReadyCutSceneActive"); }
  virtual void BossReadyCutSceneHideActors() { Note("BossReadyCutSceneHideActors"); }
};
