#pragma once

#include <vector>

#include "actor/state/MirelActorState.h"
#include "engine/math/Vector3.h"

// A skill use: after the command's skill delay (frame time) the actor
// turns and the skill's animation plan runs, whose end leads to the
// follow-through or to idle. The command's skill movements (rushes and
// leaps) run meanwhile, one at a time in their order.
class MirelActorSkillState final : public MirelActorState {
 public:
  struct SkillMove {
    bool _isMoving = false;
    engine::Vector3 _moveStartPos;
    engine::Vector3 _moveTargetPos;
    float _moveTime = 0.0f;
    float _remainMoveTime = 0.0f;
    float _prevMoveTime = 0.0f;
    float _startHeight = 0.0f;
    float _highHeight = 0.0f;
    float _loopAnimTime = -1.0f;
    float _endAnimTime = -1.0f;
  };
  struct MirelActorSkillMoveCommand {
    float prev_time = 0.0f;
    float duration = 0.0f;
    float movetime = 0.0f;
    int AffectorModulesKey = 0;
    engine::Vector3 target_pos;
    bool jump = false;
  };

  using MirelActorState::MirelActorState;

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;
  void UpdateMove();

  const SkillMove& Move() const { return _skillMove; }
  float GetTotalSkillTime() const;
  bool IsExecuted() const { return _bSkill_Excute; }

  // The skill whose use on either creature writes an attribution event.
  static constexpr int kAttributionSkillKey = 1015;
  static constexpr int kAttributionActorKeyA = 301032002;
  static constexpr int kAttributionManualKeyA = 8;
  static constexpr int kAttributionActorKeyB = 105510;
  static constexpr int kAttributionManualKeyB = 7;

 private:
  void ShowPlayersSkillStart();
  void SetCasterReach();
  void WriteSkillAttribution() const;
  void StartMove();

  MirelActor* _target = nullptr;
  bool _IsNormalAttack = false;
  float _skill_excute_duration = 0.0f;
  float _skill_excute_prev_time = 0.0f;
  bool _bSkill_Excute = false;
  SkillMove _skillMove;
  std::vector<MirelActorSkillMoveCommand> lstSkillMoveCommand;
};
