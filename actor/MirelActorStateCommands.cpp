// The actor's commands that the installed states carry out (the portal
// jumps, the server's emotions) and the boss flight.
#include "actor/MirelActor.h"

#include "data/strings/GameEmotionData.h"

namespace {

// One slot shared by all actors, null until SetStateCommands fills it. The returned reference lets
// the setter write the very pointer the commands read. Nothing here owns the object, so it must
// outlive its stay in the slot.
MirelActor::StateCommands*& Commands() {
  static MirelActor::StateCommands* commands = nullptr;
  return commands;
}

// MoveCtrlType.BOSSFLY.
constexpr int kBossFly = 1;

}  // namespace

void MirelActor::SetStateCommands(StateCommands* commands) { Commands() = commands; }

// False means either that no commands are installed or that they returned false. In the first case
// the completion callback is dropped without being called.
bool MirelActor::DoJumpPortal(engine::Ref<engine::Component> destPortalIdent, const engine::Vector3& offset,
                              StateCommands::OnCompleted onCompletedMoveToCapsule) {
  StateCommands* commands = Commands();
  return commands && commands->DoJumpPortal(*this, std::move(destPortalIdent), offset, std::move(onCompletedMoveToCapsule));
}

void MirelActor::DoJump(engine::Ref<engine::Component> destPortalIdent, const engine::Vector3& target_pos,
                        StateCommands::OnCompleted onCompletedMoveToCapsule) {
  if (StateCommands* commands = Commands()) {
    commands->DoJump(*this, std::move(destPortalIdent), target_pos, std::move(onCompletedMoveToCapsule));
  }
}

// Goes straight to the state machine, so it works with no commands installed. Before the base
// model is loaded nothing happens and the callback does not run.
void MirelActor::FlyMove(float arriveTime, const engine::Vector3& destPos,
                         StateCommands::OnCompleted onCompletedMoveToCapsule) {
  if (!model_.IsLoadedBaseModel()) return;
  SetEnablePhysics(false);
  // The state gets these values by position, the move kind first and arriveTime last, so their
  // order and types are a contract with the Jump state.
  stateMachine_.ChangeState(MirelActorStateType::Jump, kBossFly, destPos, std::move(onCompletedMoveToCapsule),
                            arriveTime);
}

bool MirelActor::AddJumpFinishEvent(std::function<void()> onFinish) {
  StateCommands* commands = Commands();
  return commands && commands->AddJumpFinishEvent(*this, std::move(onFinish));
}

bool MirelActor::SkipJumpAfterAction() {
  StateCommands* commands = Commands();
  return commands && commands->SkipJumpAfterAction(*this);
}

// This overload does not check for a loaded base model, unlike the two below.
void MirelActor::DoEmotion(const KVNF::PCEmotion& emotion) {
  if (StateCommands* commands = Commands()) commands->DoEmotion(*this, emotion);
}

void MirelActor::DoEmotion(EmotionType emotion_type, bool bAnimationEndToIdle, const std::string& play_anim_name,
                           std::function<void()> onEndEvent, float hideTime) {
  if (!model_.IsLoadedBaseModel()) return;
  if (StateCommands* commands = Commands()) {
    // The closing 0 takes the place of the aniLock value that the row-based overload passes.
    commands->DoEmotion(*this, emotion_type, bAnimationEndToIdle, play_anim_name, std::move(onEndEvent), hideTime, 0);
  }
}

void MirelActor::DoEmotion(EmotionType emotion_type, const GameEmotionData& emotionData, bool bAnimationEndToIdle,
                           std::function<void()> onEndEvent, float hideTime) {
  if (!model_.IsLoadedBaseModel()) return;
  if (StateCommands* commands = Commands()) {
    commands->DoEmotion(*this, emotion_type, bAnimationEndToIdle, emotionData.animationName.str(),
                        std::move(onEndEvent), hideTime, emotionData.aniLock);
  }
}
