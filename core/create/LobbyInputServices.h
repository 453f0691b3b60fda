#pragma once

#include <string>
#include <vector>

#include "core/create/CreateRecorder.h"

// The input groups of the input action maps (MirelInputAction): the lobby
// switches its own group on and the prologue and in-game groups off. The
// stand-in records the calls and keeps the active groups.
class LobbyInputServices : public CreateRecorder {
 public:
  static LobbyInputServices& Get() { return SessionServiceSlot<LobbyInputServices>::Get(); }
  static void Install(LobbyInputServices* s) { SessionServiceSlot<LobbyInputServices>::Install(s); }

  // MirelInputAction.SetInputActiveGroup: `active` on, `inactive` off.
  virtual void SetInputActiveGroup(const std::vector<std::string>& active, const std::vector<std::string>& inactive) {
    std::string a, i;
    for (const auto& s : active) a += (a.empty() ? "" : "|") + s;
    for (const auto& s : inactive) i += (i.empty() ? "" : "|") + s;
    Note("SetInputActiveGroup", a, i);
    activeGroups = active;
  }

  std::vector<std::string> activeGroups;
};
