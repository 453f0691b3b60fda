#pragma once

#include <cstdint>

#include "net/session/SessionServiceBase.h"

namespace KVNF { class Party; }

// What the session uses of guilds and parties.
class PartyServices : public SessionServiceBase {
 public:
  static PartyServices& Get() { return SessionServiceSlot<PartyServices>::Get(); }
  static void Install(PartyServices* s) { SessionServiceSlot<PartyServices>::Install(s); }

  virtual bool HasPartyManager() { return false; }
  virtual std::int64_t PartyInstanceID() { return 0; }
  virtual void PartyInit(const KVNF::Party* party) { Note("PartyInit", party != nullptr); }
  virtual void PartyUIInit() { Note("PartyUIInit"); }
  // GameGuildManager.SendSearchGuildJoinList(none, false).
  virtual void SendSearchGuildJoinList() { Note("SendSearchGuildJoinList"); }
};
