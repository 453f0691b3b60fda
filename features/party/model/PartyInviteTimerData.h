#pragma once

// The countdown of one pending party invitation: the time-out it was given
// and the realtime stamp when it was made. A value kept by copy; the
// realtime clock is the client's shared one (MirelHelper).
struct PartyInviteTimerData {
  PartyInviteTimerData() = default;
  // The time-out in milliseconds, stamped now.
  explicit PartyInviteTimerData(float timeoutMs);

  // Seconds elapsed since the record was made (never below 0).
  float GetElapseTime() const;

  float remainTime = 0;
  float totalRemainTime = 0;
  float realTimeStamp = 0;
};
