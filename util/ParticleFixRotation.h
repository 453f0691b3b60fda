#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Keeps a particle effect under a turning object facing the same way: each
// frame its local euler angles are the negated world euler angles of the
// parent it had at its first frame.
class ParticleFixRotation : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> parent_tranform;

 protected:
  void Start() override { parent_tranform = transform()->parent(); }
  void Update() override {
    if (engine::Transform* p = parent_tranform.Get()) transform()->SetLocalEulerAngles(-p->eulerAngles());
  }
};
