#pragma once

#include <map>
#include <utility>

#include "actor/MirelActor.h"
#include "engine/core/SceneObject.h"
#include "services/testing/RecordingActorPresentation.h"

namespace combattest {

// The presentation double with the actors' parts loaded (unless a test
// says otherwise), the sockets at the actor, and effects that load
// at once as empty scene objects.
class LoadingActorPresentation : public RecordingActorPresentation {
 public:
  bool partsLoaded = true;

  bool IsLoadedPartsModel(const MirelActor&) override { return partsLoaded; }
  // Every socket of an actor is one child object at the actor, made on
  // first use; a test may destroy it.
  std::map<const MirelActor*, engine::Ref<engine::SceneObject>> sockets;
  engine::Transform* GetSocketTransform(const MirelActor& actor, int, bool) override {
    engine::Ref<engine::SceneObject>& socket = sockets[&actor];
    if (!socket.Get()) socket = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("socket", actor.transform()));
    return socket.Get()->transform();
  }
  void PlayAsync(EffectRequest request) override {
    RecordingActorPresentation::PlayAsync(request);
    if (!request.loaded) return;
    engine::SceneObject* obj = engine::SceneObject::Create(request.effectPath);
    engine::SceneObject::Create("child", obj->transform());
    request.loaded(obj);
  }
};

}  // namespace combattest
