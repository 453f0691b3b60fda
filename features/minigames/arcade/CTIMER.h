#pragma once

#include <array>
#include <cstdint>

#include "features/minigames/arcade/ETIMEROPTION.h"
#include "features/minigames/arcade/TFUNC_TIMER.h"

// Five one-shot timer slots counted in engine step time.
class CTIMER {
 public:
  static constexpr int kSlots = static_cast<int>(ETIMEROPTION::eMAX_TIMER_CNT);
  // The due time of a disarmed slot: it never comes due.
  static constexpr float kDisarmed = 4294967296.0f;

  // One slot: due time, callback and its data. A slot that holds a callback
  // is occupied, armed or not.
  class CTIMERINFO {
   public:
    void SetInfo(float due, TFUNC_TIMER pfn, void* pUser) {
      m_dwTick = due;
      m_fnPtr = std::move(pfn);
      m_pData = pUser;
    }
    void Reset() { SetInfo(kDisarmed, nullptr, nullptr); }
    void Disarm() { m_dwTick = kDisarmed; }
    float GetTick() const { return m_dwTick; }
    const TFUNC_TIMER& GetFnPtr() const { return m_fnPtr; }
    void* GetData() const { return m_pData; }
    bool CallFunc(float now);

   private:
    float m_dwTick = kDisarmed;
    TFUNC_TIMER m_fnPtr;
    void* m_pData = nullptr;
  };

  CTIMER() { Init(); }

  void Init();
  void OnTick(float deltaTime);
  float GetTick() const { return _tickAbs; }
  bool SetTimer(float tick, const TFUNC_TIMER& pfn, void* pUser);
  bool SetTimer(int timerID, float tick, const TFUNC_TIMER& pfn, void* pUser);
  void CancelTimer(const TFUNC_TIMER& pfn);
  void CancelTimer(std::uint32_t dwTimerID);
  int FindTimerIdx(const TFUNC_TIMER& pfn) const;
  int FindEmptyTimerIdx() const;
  const CTIMERINFO& Slot(int i) const { return m_TimerList[i]; }

 private:
  float _tickAbs = 0.0f;
  std::array<CTIMERINFO, kSlots> m_TimerList;
};
