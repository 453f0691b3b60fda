/*
 * Maps object ids to housing objects in a singleton component that is created on first need.
 * InteractionObject::Update calls Add once its capsule is known, and GetTargetSocket splits a
 * target id, finds the object and asks it for the seat. Lookups read the existing instance
 * directly, so they never create the registry.
 */
#include "features/privateland/scene/interaction/Interaction.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "features/privateland/scene/interaction/InteractionObject.h"
#include "features/privateland/scene/interaction/InteractionSocket.h"
#include "util/SingleInstance.h"

namespace Interaction {

namespace {

}  // namespace

Interaction* Interaction::instance() {
  if (SingleInstance<Interaction>::Get() != nullptr) return SingleInstance<Interaction>::Get();
  engine::SceneObject* object = engine::SceneObject::Create("[Singleton]Interaction");
  SingleInstance<Interaction>::Set(object->AddComponent<Interaction>());
  engine::Object::DontDestroyOnLoad(object);
  return SingleInstance<Interaction>::Get();
}

void Interaction::ResetForTests() {
  // Immediate destruction takes the old registry away at once, and the next instance() call starts
  // with an empty map.
  if (Interaction* registry = SingleInstance<Interaction>::Get())
    engine::Object::DestroyImmediate(registry->sceneObject());
  SingleInstance<Interaction>::Forget();
}

void Interaction::Add(InteractionObject& interactionObject) {
  // The object id is checked by itself because Id() always contains a '#', even when the parts
  // around it are empty.
  if (interactionObject.ObjectId().empty()) return;
  const std::string id = interactionObject.Id();
  if (id.empty()) return;
  // The map does not own the object. An entry whose object is gone stays in the map with a null
  // reference, which the lookups skip.
  instance()->_interactionObjects[id] = &interactionObject;
}

std::vector<InteractionObject*> Interaction::Objects() {
  std::vector<InteractionObject*> objects;
  if (Interaction* registry = SingleInstance<Interaction>::Get()) {
    for (const auto& [id, object] : registry->_interactionObjects) {
      if (object.Get() != nullptr) objects.push_back(object.Get());
    }
  }
  return objects;
}

InteractionSocket* Interaction::GetTargetSocket(const std::string& targetId, InteractionObject** object) {
  // Cleared first, so an early return cannot leave the caller with an object from a previous
  // lookup.
  if (object != nullptr) *object = nullptr;
  // "cap#12&3" splits at the first '&' into the key "cap#12" and the seat number 3.
  const std::size_t split = targetId.find('&');
  if (split == std::string::npos) return nullptr;
  Interaction* registry = SingleInstance<Interaction>::Get();
  if (registry == nullptr) return nullptr;
  auto found = registry->_interactionObjects.find(targetId.substr(0, split));
  if (found == registry->_interactionObjects.end() || found->second.Get() == nullptr) return nullptr;
  if (object != nullptr) *object = found->second.Get();
  const std::string number = targetId.substr(split + 1);
  int socketId = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), socketId);
  // The number has to fill the whole rest of the id, so "3x" is refused and not read as 3.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return nullptr;
  return found->second->GetSocketById(socketId);
}

}  // namespace Interaction
