/*
 * Stands in for the actors' presentation with one socket per actor and effects that finish loading
 * inside the PlayAsync call.
 */
#include "combat/testing/LoadingActorPresentation.h"

#include "actor/MirelActor.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace combattest {

bool LoadingActorPresentation::IsLoadedPartsModel(const MirelActor&) { return partsLoaded; }

engine::Transform* LoadingActorPresentation::GetSocketTransform(const MirelActor& actor, int, bool) {
  // The lookup adds an empty reference for a new actor. A destroyed socket also reads as none, so
  // the next call replaces it.
  engine::Ref<engine::SceneObject>& socket = sockets[&actor];
  if (!socket.Get()) socket = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("socket", actor.transform()));
  return socket.Get()->transform();
}

void LoadingActorPresentation::PlayAsync(EffectRequest request) {
  RecordingActorPresentation::PlayAsync(request);
  // The request is recorded by now; without a callback, or while loads are held, no object is
  // made.
  if (!request.loaded || holdLoads) return;
  engine::SceneObject* obj = engine::SceneObject::Create(request.effectPath);
  // The effect's particles wait to be played.
  auto* particles = engine::SceneObject::Create("child", obj->transform())->AddComponent<engine::ParticleSystem>();
  particles->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  request.loaded(obj);
}

}  // namespace combattest
