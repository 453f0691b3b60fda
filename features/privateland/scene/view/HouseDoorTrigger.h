#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/physics/TriggerListener.h"

namespace engine {
class Collider;
}

namespace PrivateLand {

// Sits on a house's door trigger collider: the local player's actor
// stepping in opens the house's door unless the land is being edited;
// stepping out closes it. Other colliders pass unheard.
class HouseDoorTrigger : public engine::Behaviour, public engine::TriggerListener {
 public:
  // Called with true to open the door, false to close it.
  std::function<void(bool)> onDoor;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  static bool IsControlActor(const engine::Collider* other);
};

}  // namespace PrivateLand
