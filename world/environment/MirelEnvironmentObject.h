#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// The root of a far-environment template (distant scenery of a day
// setting): invisible when created, shown at once or faded in, faded out
// and then released, placed at the height of the player's tower floor.
// Fades work on the alpha of "_BaseColor" and "_Color" where a material has
// them. Main thread only.
class MirelEnvironmentObject : public engine::Behaviour {
 public:
  // Length of both fades, seconds.
  float MaxFadeTime = 2.0f;

  // With immediate, alpha 1 at once; otherwise one fade-in.
  void Enable(bool immediate);
  // One fade-out, which releases the object when it ends.
  void Disable();
  // (0, floor height, 0) when the local player stands on a tower floor that
  // has a stage row; the origin otherwise.
  void SetPositionByFloorHeight();

  bool updatingDisable = false;
  bool updatingEnable = false;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetAlpha(float alpha);
  engine::Routine DefferedEnable();
  engine::Routine DefferedDisable();

  // Particle renderers and mesh renderers, and their own material copies.
  std::vector<engine::Ref<engine::Renderer>> renderers;
  std::vector<engine::Material*> materials;
  std::vector<engine::Ref<engine::Renderer>> renderers2;
  std::vector<engine::Material*> materials2;
};
