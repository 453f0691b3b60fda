#pragma once

#include <array>
#include <string>

#include "actor/state/MirelActorBaseJumpState.h"

// The long portal jump in five animation phases timed by the flight: start
// (until the top of the curve or the end of its animation), start loop
// (until the top), transition (ending at arrival at the latest), end loop
// (until arrival) and end; then the arrival, a weapon change when the
// capsule type changes, and idle.
class MirelActorJumpLongState final : public MirelActorBaseJumpState {
 public:
  enum AniType { Start = 0, Up = 1, Transition = 2, Down = 3, End = 4 };
  struct AniData {
    float AniTime = 0.0f;
    float Period = 0.0f;
  };
  static constexpr std::array<const char*, 5> kAnimations = {
      "jumplong_start", "jumplong_startloop", "jumplong_transition", "jumplong_endloop", "jumplong_end"};
  // Beyond this distance a jump may be long.
  static constexpr float kJumpLongDistance = 15.0f;

  MirelActorJumpLongState(int stateKey, MirelActor& actor)
      : MirelActorBaseJumpState(stateKey, actor, JumpType::LongJump) {}

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;

  static bool CanJumpLong(const MirelActor& actor, const engine::Vector3& destPos);
  int Phase() const { return AniIdx; }
  const std::array<AniData, 5>& Periods() const { return AniTime; }

 private:
  void Play(int phase);

  float m_Time = 0.0f;
  float m_DurationAni = 0.0f;
  float m_WeaponTime = 0.0f;
  std::string m_strWeaponAni;
  int AniIdx = 0;
  std::array<AniData, 5> AniTime{};
};
