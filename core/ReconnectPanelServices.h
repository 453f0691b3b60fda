#pragma once

#include <string>
#include <vector>

// What the reconnect panel uses of the UI framework: the canvas controller
// that draws the panel's canvas. (The sleep mode's RECONNECT permission is
// the HUD face, the purchase in progress the cash shop's.) Until the
// framework installs its implementation this base stands in and records
// each call in `calls`.
class ReconnectPanelServices {
 public:
  virtual ~ReconnectPanelServices() = default;

  // The panel's canvas taken into use and released.
  virtual void UseCanvas() { Note("UseCanvas"); }
  virtual void UnuseCanvas() { Note("UnuseCanvas"); }

  std::vector<std::string> calls;

  static ReconnectPanelServices& Get();
  // Null restores the stand-in.
  static void Install(ReconnectPanelServices* services);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};
