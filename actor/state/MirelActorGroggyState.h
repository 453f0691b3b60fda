#pragma once

#include <array>

#include "actor/state/MirelActorState.h"

// Knocked down but not dead: the start animation, then its loop; ends only
// by another command (the revive).
class MirelActorGroggyState final : public MirelActorState {
 public:
  struct GroggyAnimationState {
    static constexpr int START = 0, LOOP = 1, MAX = 2;
  };

  using MirelActorState::MirelActorState;

  void EnterState() override;
  void UpdateState(float fDelta) override;

  int Status() const { return _status; }
  float RemainChangeTick() const { return _remainChangeTick; }

 private:
  int _status = GroggyAnimationState::START;
  std::array<float, 2> _groggyAnimTime{};
  float _remainChangeTick = 0.0f;
};
