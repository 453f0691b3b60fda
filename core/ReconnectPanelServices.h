#pragma once

#include <string>
#include <vector>

// What the reconnect panel uses of its neighbours: the sleep mode's
// RECONNECT permission (power saving may start only while every permission
// is granted), the store's purchase-in-progress flag, and the canvas
// controller that draws the panel's canvas. Those subsystems install their
// implementation; until then this base stands in: it keeps the values and
// records each call in `calls`.
class ReconnectPanelServices {
 public:
  virtual ~ReconnectPanelServices() = default;

  // MirelSleepMode.SetActiveSetType(allow, RECONNECT).
  virtual void SetSleepModeReconnectAllowed(bool allow) {
    reconnectAllowed = allow;
    Note(allow ? "AllowSleepReconnect" : "WithholdSleepReconnect");
  }
  // MirelIAPManager2.IsPurchasing.
  virtual bool IsPurchasing() { return purchasing; }
  virtual void ClearPurchasing() { purchasing = false; }
  // The panel's canvas taken into use and released.
  virtual void UseCanvas() { Note("UseCanvas"); }
  virtual void UnuseCanvas() { Note("UnuseCanvas"); }

  std::vector<std::string> calls;
  bool reconnectAllowed = true;
  bool purchasing = false;

  static ReconnectPanelServices& Get();
  // Null restores the stand-in.
  static void Install(ReconnectPanelServices* services);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};
