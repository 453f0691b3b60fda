/*
 * Runs callbacks once their due time is reached, counted on a clock that advances only in OnTick.
 * SetTimer stores clock plus delay in a slot, and OnTick fires due slots in index order. Firing
 * disarms a slot but keeps its callback, so the slot stays occupied and can be found again until
 * it is cancelled or overwritten.
 */
#include "features/minigames/arcade/CTIMER.h"

bool CTIMER::CTIMERINFO::CallFunc(float now) {
  if (now < m_dwTick || !m_fnPtr) return false;
  Disarm();
  TFUNC_TIMER fn = m_fnPtr;
  fn(m_pData);
  return true;
}

void CTIMER::Init() {
  _tickAbs = 0.0f;
  for (auto& slot : m_TimerList) slot = CTIMERINFO{};
}

void CTIMER::OnTick(float deltaTime) {
  _tickAbs += deltaTime;
  for (auto& slot : m_TimerList) {
    if (!slot.GetFnPtr() || slot.GetTick() > _tickAbs) continue;
    // Disarming comes before the call, since a callback may rearm its own slot and a later disarm
    // would undo that.
    slot.Disarm();
    // The callback is copied because the call may change or reset the slot it came from.
    TFUNC_TIMER fn = slot.GetFnPtr();
    fn(slot.GetData());
  }
}

bool CTIMER::SetTimer(float tick, const TFUNC_TIMER& pfn, void* pUser) {
  // Reusing the callback's own slot makes a second call move the due time instead of taking
  // another slot.
  int slot = FindTimerIdx(pfn);
  if (slot < 0) slot = FindEmptyTimerIdx();
  if (slot < 0) return false;
  return SetTimer(slot, tick, pfn, pUser);
}

bool CTIMER::SetTimer(int timerID, float tick, const TFUNC_TIMER& pfn, void* pUser) {
  if (timerID >= kSlots || tick == 0.0f) return false;
  if (timerID < 0) timerID = FindEmptyTimerIdx();
  if (timerID < 0) return false;
  m_TimerList[timerID].SetInfo(_tickAbs + tick, pfn, pUser);
  return true;
}

void CTIMER::CancelTimer(const TFUNC_TIMER& pfn) {
  // The search goes on after a match, as the overload with a slot number can put one callback in
  // several slots.
  for (auto& slot : m_TimerList) {
    if (slot.GetFnPtr() == pfn) slot.Reset();
  }
}

void CTIMER::CancelTimer(std::uint32_t dwTimerID) {
  if (dwTimerID < static_cast<std::uint32_t>(kSlots)) m_TimerList[dwTimerID].Reset();
}

int CTIMER::FindTimerIdx(const TFUNC_TIMER& pfn) const {
  for (int i = 0; i < kSlots; ++i) {
    if (m_TimerList[i].GetFnPtr() == pfn) return i;
  }
  return -1;
}

int CTIMER::FindEmptyTimerIdx() const {
  for (int i = 0; i < kSlots; ++i) {
    if (!m_TimerList[i].GetFnPtr()) return i;
  }
  return -1;
}
