#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/create/CreateRecorder.h"

// The input groups of the input action maps (MirelInputAction) and the
// input method's composition string: the lobby
// switches its own group on and the prologue and in-game groups off; the
// creation panel takes the "Enter" and "Cancel" actions of the "Lobby" map.
// The stand-in records the calls and keeps the active groups and the
// action handlers; `FireAction` performs an action as the map would.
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

  // The handler of an action of a map; an empty one removes it.
  virtual void SetActionHandler(const std::string& map, const std::string& action, std::function<void()> handler) {
    Note("SetActionHandler", map, action, handler ? 1 : 0);
    if (handler) {
      actionHandlers[map + "/" + action] = std::move(handler);
    } else {
      actionHandlers.erase(map + "/" + action);
    }
  }

  // The input method's pending composition string (empty when none).
  virtual std::string CompositionString() { return composition; }

  // Test side: the action was performed; false when nothing handles it.
  bool FireAction(const std::string& map, const std::string& action) {
    auto it = actionHandlers.find(map + "/" + action);
    if (it == actionHandlers.end()) return false;
    auto handler = it->second;
    handler();
    return true;
  }

  std::vector<std::string> activeGroups;
  std::string composition;
  std::map<std::string, std::function<void()>> actionHandlers;
};
