#pragma once

#include "net/session/SessionServiceBase.h"

// What the session uses of the settings: the push flags of MirelSetting.
class SettingsServices : public SessionServiceBase {
 public:
  static SettingsServices& Get() { return SessionServiceSlot<SettingsServices>::Get(); }
  static void Install(SettingsServices* s) { SessionServiceSlot<SettingsServices>::Install(s); }

  // The settings single instance exists.
  virtual bool HasSetting() { return false; }
  virtual bool IsDayPushAlram() { return false; }
  virtual bool IsNightPushAlram() { return false; }
};
