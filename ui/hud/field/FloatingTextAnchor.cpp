/*
 * Finds the point a floating text hangs on, checking the actor before its model and writing the
 * position only once both are there.
 */
#include "ui/hud/field/FloatingTextAnchor.h"

#include "actor/MirelActor.h"
#include "actor/presentation/BodySocketType.h"
#include "engine/core/Transform.h"

bool FloatingTextAnchor::Center(const MirelActor* actor, engine::Vector3& position) {
  if (!actor || !actor->Model().IsLoadedBaseModel()) return false;
  const engine::Transform* socket = actor->GetSocketTransform(BodySocketType::SOCKET_NAMES()[BodySocketType::CENTER]);
  position = socket ? socket->position() : actor->Position();
  return true;
}
