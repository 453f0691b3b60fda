#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

// Opens a portal's door while the local player stands within its
// collider's box: five times a second the player's position is tested, and
// the animator's "isOpen" follows when the player comes in or goes out.
class MirelPortalAnimTrigger : public engine::Behaviour {
 public:
  static constexpr float kCheckTick = 0.2f;
  static constexpr const char* kIsOpen = "isOpen";

  bool isTriggerEnter() const { return _isTriggerEnter; }

 private:
  void Start() override;
  void Update() override;

  float _updateCheckTick = kCheckTick;
  float _updateTick = 0.0f;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::Animator> _animator;
  bool _isTriggerEnter = false;
};
