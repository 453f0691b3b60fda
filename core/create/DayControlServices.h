#pragma once

#include "core/create/CreateRecorder.h"
#include "net/session/WorldServices.h"

// The scene's day control (MirelDayControl): whether it exists, applying a
// day setting at once and resuming the day cycle. The stand-in records the
// calls and keeps the last applied setting.
class DayControlServices : public CreateRecorder {
 public:
  static DayControlServices& Get() { return SessionServiceSlot<DayControlServices>::Get(); }
  static void Install(DayControlServices* s) { SessionServiceSlot<DayControlServices>::Install(s); }

  virtual bool HasDayControl() { return hasDayControl; }
  virtual void ApplyImmediate(const MirelDaySetting& day) {
    Note("ApplyImmediate", day.name, day.fogEnd);
    lastApplied = day;
  }
  virtual void ResumeDayConrol() { Note("ResumeDayConrol"); }

  bool hasDayControl = false;
  MirelDaySetting lastApplied;
};
