#pragma once

#include "actor/state/MirelActorState.h"

// Standing: for most actors the idle animation alternates with an
// occasional idle act (an idle for a drawn wait, then one act for the act
// animation's length). Never ends by itself.
class MirelActorIdleState final : public MirelActorState {
 public:
  struct IdleAnimState {
    static constexpr int NONE = 0, IDLE = 1, IDLE_ACT = 2;
  };
  // The system value of the base wait before an idle act (milliseconds).
  static constexpr int kIdleActWaitSystemValue = 275;

  using MirelActorState::MirelActorState;

  void EnterState() override;
  void UpdateState(float fDelta) override;

  bool IsCanPlayIdleAct() const;
  int GetIdleActAnimState() const;
  int GetIdleAnimState() const;
  void PlayIdle(bool randomAnimStartRatio);
  void PlayIdleAct();
  // Draws a wait of 0.7 to 1.0 times the base wait when none is drawn.
  float ToPlayIdleActTime();
  void SetToPlayIdleActTime(float value) { _toPlayIdleActTime = value; }
  int IdleAnim() const { return _idleAnimState; }
  int idleStatePlayType = 3;

 private:
  bool IsTownNpc() const;

  float _toPlayIdleActSystemTime = -1.0f;
  float _toPlayIdleActTime = -1.0f;
  float _toPlayIdleTime = -1.0f;
  float _accTime = 0.0f;
  bool _isPlayIdleAct = false;
  bool _isUpdate = true;
  bool _isPlayIdleTown = false;
  int _idleAnimState = IdleAnimState::NONE;
};
