/*
 * Answers two yes/no questions by asking the camera, quest, actor and fade objects at the moment
 * of the call; it keeps no state, and a null actor or fade view gives false.
 */
#include "actor/MirelCheckCondition.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorStateMachine.h"
#include "core/MirelHelper.h"
#include "services/InputCameraFace.h"
#include "services/QuestsFace.h"
#include "ui/framework/UIFadeInOut.h"

bool MirelCheckCondition::IsCheckFixMove(const MirelActor* actor) {
  if (!actor) return false;
  if (InputCameraFace::Get().IsPlaying()) return false;
  if (QuestsFace::Get().IsDialogShow()) return false;
  return !actor->ActorStateMachine().IsState(MirelActorStateType::Emotion);
}

bool MirelCheckCondition::IsCutSceneOnlyFade() {
  const UIFadeInOut* fade = MirelHelper::GetUIFadeInOut();
  return fade && fade->IsOnlyFadeOut();
}
