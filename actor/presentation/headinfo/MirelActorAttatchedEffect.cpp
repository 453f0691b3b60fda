/*
 * Keeps a reference to the effect object hung on an actor in an array indexed by effect type, and
 * registers that object to be hidden during cut scenes and NPC talks.
 */
#include "actor/presentation/headinfo/MirelActorAttatchedEffect.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "services/InputCameraFace.h"

MirelActorAttatchedEffect::MirelActorAttatchedEffect() { _attachedEffectItemArray[0].type = ActorEffectType::QUEST; }

void MirelActorAttatchedEffect::AddEffect(int type, engine::SceneObject* effect) {
  if (type != ActorEffectType::QUEST) return;
  _attachedEffectItemArray[0].obj = effect;
  // The quest mark hides during cut scenes and NPC conversations.
  InputCameraFace::Get().AddSceneObjectHideControl(effect, InputCameraFace::kHideWhileCutSceneOrNpcTalk, false);
}

engine::SceneObject* MirelActorAttatchedEffect::GetEffect(int type) const {
  // With MAX at 1, type 0 passes while -1 and 1 give null instead of reading outside the array.
  if (type < 0 || type >= ActorEffectType::MAX) return nullptr;
  return _attachedEffectItemArray[static_cast<std::size_t>(type)].obj.Get();
}

void MirelActorAttatchedEffect::Destroy(int type) {
  if (type != ActorEffectType::QUEST) return;
  if (engine::SceneObject* obj = _attachedEffectItemArray[0].obj.Get()) engine::Object::Destroy(obj);
}
