#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/playfx/PlayFxService.h"
#include "core/playfx/SkillUIRange.h"

namespace KVNF {
class Buff;
}

// One buff packet for an actor (MirelBuffManager.DisposePacket).
struct PlayBuffPacket {
  std::int64_t actorId = 0;
  int durationMs = 0;
  std::int64_t timeStamp = 0;
  std::vector<const KVNF::Buff*> addList;
  std::vector<std::int64_t> delList;
  std::vector<const KVNF::Buff*> updateList;
  bool isInit = false;
  bool isSilence = false;
};

// What the play scene uses of combat and skills: the fired
// skill ranges, the buff manager and the skill HUD panel.
class PlayCombatServices : public PlayFxService {
 public:
  static PlayCombatServices& Get() { return PlayFxServiceSlot<PlayCombatServices>::Get(); }
  static void Install(PlayCombatServices* s) { PlayFxServiceSlot<PlayCombatServices>::Install(s); }

  // MirelFiredSkillRangeManager (gameSkillFiredRangeMgr).
  virtual void ShowFiredSkillRange(const SkillUIRange& range) {
    Note("ShowFiredSkillRange", range.owner, static_cast<int>(range.type));
    ranges.push_back(range);
  }
  virtual void HideFiredSkillRange(std::int64_t owner) { Note("HideFiredSkillRange", owner); }

  // MirelBuffManager.DisposePacket. The record pointers are valid during
  // the call only.
  virtual void DisposePacket(const PlayBuffPacket& packet) {
    Note("DisposePacket", packet.actorId, packet.addList.size(), packet.delList.size(), packet.updateList.size(),
         packet.isInit, packet.isSilence);
  }

  // UISkillHUDPanel (the open one).
  virtual bool HasSkillHud() { return hasSkillHud; }
  virtual void ShowSkillHud(bool show) { Note("ShowSkillHud", show); }
  virtual void SetSkillHudActiveUI(int flags) { Note("SetSkillHudActiveUI", flags); }

  bool hasSkillHud = false;
  std::vector<SkillUIRange> ranges;
};
