/*
 * Gives placed objects their interaction parts when their view is made, and answers seat look-ups
 * with a plain info struct. Install hands the callback to CapsuleView, so it has to run before the
 * views that need these parts are made. The look-up takes the same target text that the registry
 * understands.
 */
#include "features/privateland/scene/interaction/InteractionObjects.h"

#include "engine/core/SceneObject.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/scene/interaction/Interaction.h"
#include "features/privateland/scene/interaction/InteractionObject.h"
#include "features/privateland/scene/interaction/InteractionSocket.h"
#include "features/privateland/scene/interaction/WorkingObjectComponents.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"

namespace Interaction {

void InteractionObjects::Install() { PrivateLand::CapsuleView::SetOnObjectViewMade(&OnObjectViewMade); }

void InteractionObjects::OnObjectViewMade(PrivateLand::ObjectView& view) {
  // Comes before the record checks, so the capsule is served even by a view without a record or of
  // another kind.
  if (PrivateLand::CapsuleView* capsule = view.Capsule()) PrivateLand::WorkingObjectComponents::AttachTo(*capsule);
  const auto& record = view.ObjectData();
  if (!record || !record->IsPcAction()) return;
  // An existing component is reused, so a repeated call only sets the id again.
  InteractionObject* object = view.GetComponent<InteractionObject>();
  if (object == nullptr) object = view.sceneObject()->AddComponent<InteractionObject>();
  object->SetId(std::to_string(record->ObjectId));
}

std::optional<InteractionSocketInfo> InteractionObjects::GetTargetSocket(const std::string& targetId) {
  InteractionObject* object = nullptr;
  InteractionSocket* socket = Interaction::GetTargetSocket(targetId, &object);
  // The object can be found while its seat is not, so both are checked.
  if (socket == nullptr || object == nullptr) return std::nullopt;
  InteractionSocketInfo info;
  info.transform = socket->transform();
  info.interpolationDuration = socket->InterpolationDuration();
  info.attachSocket = socket->EmotionType() == SocketEmotionType::AttachSocket;
  info.pickableObject = object->sceneObject();
  info.capsuleId = object->capsuleId();
  return info;
}

}  // namespace Interaction
