#pragma once

#include "core/playfx/PlayFxService.h"

// What the play scene uses of PvP: the alliance battle.
class PlayPvpServices : public PlayFxService {
 public:
  static PlayPvpServices& Get() { return PlayFxServiceSlot<PlayPvpServices>::Get(); }
  static void Install(PlayPvpServices* s) { PlayFxServiceSlot<PlayPvpServices>::Install(s); }

  // MirelAllianceBattle.IsAllianceMap.
  virtual bool IsAllianceMap() { return allianceMap; }

  bool allianceMap = false;
};
