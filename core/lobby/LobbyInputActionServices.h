#pragma once

#include <string>
#include <vector>

#include "core/create/CreateRecorder.h"

// What the lobby uses of the input action maps beyond the input groups:
// switching input types on or off (MirelInputAction.SetInputActive). The
// stand-in records the calls.
class LobbyInputActionServices : public CreateRecorder {
 public:
  static LobbyInputActionServices& Get() { return SessionServiceSlot<LobbyInputActionServices>::Get(); }
  static void Install(LobbyInputActionServices* s) { SessionServiceSlot<LobbyInputActionServices>::Install(s); }

  virtual void SetInputActive(bool active, const std::vector<std::string>& inputTypes) {
    std::string types;
    for (const auto& t : inputTypes) types += (types.empty() ? "" : "|") + t;
    Note("SetInputActive", active, types);
  }
};
