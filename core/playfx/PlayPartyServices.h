/*
 * Answers party membership from a set of actor ids that a test fills, so with the set left empty
 * nobody counts as a party member.
 */
#pragma once

#include <cstdint>
#include <set>

#include "core/playfx/PlayFxService.h"

// What the play scene uses of the parties.
class PlayPartyServices : public PlayFxService {
 public:
  static PlayPartyServices& Get() { return PlayFxServiceSlot<PlayPartyServices>::Get(); }
  static void Install(PlayPartyServices* s) { PlayFxServiceSlot<PlayPartyServices>::Install(s); }

  // MirelPartyManager.isPartyMember.
  virtual bool IsPartyMember(std::int64_t actorId) { return partyMembers.count(actorId) > 0; }

  std::set<std::int64_t> partyMembers;
};
