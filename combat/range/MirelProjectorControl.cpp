/*
 * Gives a projector a private copy of its material and, each physics step, writes alpha and colour
 * only when they differ from the last values applied.
 */
#include "combat/range/MirelProjectorControl.h"

#include "combat/range/ProjectorColors.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"

void MirelProjectorControl::Start() {
  if (!projector) projector = GetComponent<engine::Projector>();
  engine::Projector* p = projector.Get();
  if (!p || !p->material()) return;
  _copy = std::make_shared<engine::Material>(*p->material(), std::string());
  p->SetMaterial(_copy);
}

void MirelProjectorControl::OnDestroy() {
  // A material that someone else has put on the projector meanwhile is left in place.
  if (engine::Projector* p = projector.Get(); p && _copy && p->material() == _copy) p->SetMaterial(nullptr);
  _copy.reset();
}

void MirelProjectorControl::FixedUpdate() {
  if (!projector) projector = GetComponent<engine::Projector>();
  engine::Projector* p = projector.Get();
  engine::Material* material = p ? p->material().get() : nullptr;
  if (!material) return;
  // The applied alpha starts at -1, so the first step writes even the default of 1.
  if (alpha != appliedAlpha) {
    appliedAlpha = alpha;
    material->SetFloat("_Alpha", alpha);
  }
  if (ProjectorColors::Differ(color, appliedColor)) {
    appliedColor = color;
    material->SetColor("_Color", color);
  }
}
