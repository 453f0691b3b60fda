#pragma once

#include <map>

#include "engine/core/SceneObject.h"
#include "services/testing/RecordingActorPresentation.h"

class MirelActor;

namespace combattest {

// The presentation double with the actors' parts loaded (unless a test
// says otherwise), the sockets at the actor, and effects that load
// at once as empty scene objects (unless held).
class LoadingActorPresentation : public RecordingActorPresentation {
 public:
  bool partsLoaded = true;
  // With `holdLoads`, an effect is only recorded (in `effects`); the test
  // completes it through the request's own callback.
  bool holdLoads = false;

  bool IsLoadedPartsModel(const MirelActor&) override;
  // Every socket of an actor is one child object at the actor, made on
  // first use; a test may destroy it.
  std::map<const MirelActor*, engine::Ref<engine::SceneObject>> sockets;
  engine::Transform* GetSocketTransform(const MirelActor& actor, int, bool) override;
  void PlayAsync(EffectRequest request) override;
};

}  // namespace combattest
