#pragma once

#include <string>
#include <vector>

// What character creation needs of the lobby that opened it (the lobby lives
// above creation, so creation reaches it only through this port). The lobby
// installs its implementation while it exists; until then this base stands
// in: it records every call in `calls` and answers from `lobbyExists`.
class CreationLobbyPort {
 public:
  virtual ~CreationLobbyPort() = default;

  // Whether the lobby (MirelHelper::lobbyMain) is there.
  virtual bool LobbyExists() { return lobbyExists; }
  // Shows or hides the lobby's title bar (its TopbarObject); a weapon
  // preview hides it while its skill cut-scene plays.
  virtual void SetTopbarActive(bool active) { Note(active ? "SetTopbarActive:1" : "SetTopbarActive:0"); }
  // The lobby's ResetModelCamera: run when the creation panel is disabled.
  virtual void ResetModelCamera() { Note("ResetModelCamera"); }

  // The stand-in's record and answer.
  std::vector<std::string> calls;
  bool lobbyExists = false;

  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  // The installed port; the stand-in when none is.
  static CreationLobbyPort& Get();
  static void Install(CreationLobbyPort* port);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};
