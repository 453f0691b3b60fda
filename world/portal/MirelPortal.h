#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "world/capsule/CapsuleEnums.h"

namespace engine {
class SceneObject;
}

// A portal marker placed in a capsule's scene: which portal of which
// capsule it stands for, the capsule it links to, and its effect (the
// child named "portal", taken at start). It has no per-frame work.
class MirelPortal : public engine::Behaviour {
 public:
  static constexpr const char* kEffectName = "portal";

  PortalIndex portalIndex = NONE_0;
  std::string capsuleUid;
  std::string linkCapsuleUid;
  engine::Ref<engine::SceneObject> portalEffect;

 protected:
  void Start() override;
};
