#pragma once

#include "services/SceneLifecycle.h"

class MirelActor;
namespace engine {
class Transform;
}

// The plates in the play scene: builds the piece pools when the play scene
// starts and destroys them when it ends; each frame it refreshes the plate
// of every actor (the play camera's late pass then turns the plates to the
// camera, ActorPresentationFace::ApplyActiveBillboard). The presentation gives
// each actor its plate when the actor asks for its model, sets it up when
// the model is in and resets it with the model.
class MirelActorHeadInfos {
 public:
  MirelActorHeadInfos();

  // The actor's plate on its "headInfo" child, made and bound on first use.
  static void Bind(MirelActor& actor);
  // The base model is in: the plate stands at its head socket, takes the
  // actor's name and colours and may show from now on.
  static void OnBaseModelLoaded(MirelActor& actor, const engine::Transform* headSocket);
  static void Reset(MirelActor& actor);
  // One frame: every actor's plate refresh.
  static void Update(float deltaTime);

 private:
  SceneLifecycle::Subscription playScene_;
};
