// The actor's jump commands: the portal jumps go to the installed states,
// the boss flight changes to the jump state.
#include "actor/MirelActor.h"

namespace {

// Returning a reference to the pointer lets one function serve both reading and installing. The
// pointer is not owned, so the installed object must outlive its use here; it is null until one is
// installed.
MirelActor::JumpCommands*& Commands() {
  static MirelActor::JumpCommands* commands = nullptr;
  return commands;
}

// MoveCtrlType.BOSSFLY.
constexpr int kBossFly = 1;

}  // namespace

void MirelActor::SetJumpCommands(JumpCommands* commands) { Commands() = commands; }

bool MirelActor::DoJumpPortal(engine::Ref<engine::Component> destPortalIdent, const engine::Vector3& offset,
                              JumpCommands::OnCompleted onCompletedMoveToCapsule) {
  JumpCommands* commands = Commands();
  // Returns false when no commands are installed; the completion callback is then dropped without
  // being called.
  return commands && commands->DoJumpPortal(*this, std::move(destPortalIdent), offset, std::move(onCompletedMoveToCapsule));
}

void MirelActor::DoJump(engine::Ref<engine::Component> destPortalIdent, const engine::Vector3& target_pos,
                        JumpCommands::OnCompleted onCompletedMoveToCapsule) {
  if (JumpCommands* commands = Commands()) {
    commands->DoJump(*this, std::move(destPortalIdent), target_pos, std::move(onCompletedMoveToCapsule));
  }
}

void MirelActor::FlyMove(float arriveTime, const engine::Vector3& destPos,
                         JumpCommands::OnCompleted onCompletedMoveToCapsule) {
  // Without a loaded base model the flight does not start: physics stays as it is and the callback
  // is not called.
  if (!model_.IsLoadedBaseModel()) return;
  // Physics goes off before the change to the jump state, which receives the destination, the
  // callback and the arrival time as its arguments.
  SetEnablePhysics(false);
  stateMachine_.ChangeState(MirelActorStateType::Jump, kBossFly, destPos, std::move(onCompletedMoveToCapsule),
                            arriveTime);
}
