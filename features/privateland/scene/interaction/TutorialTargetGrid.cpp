/*
 * Builds the flat marker grid and fits it to an object's footprint. Show must be called while the
 * object stands on the target, because the grid takes its place from the object at that moment.
 */
#include "features/privateland/scene/interaction/TutorialTargetGrid.h"

#include <string>

#include "assets/MirelAddressables.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"

namespace PrivateLand::Interaction {

void TutorialTargetGrid::Build(engine::SceneObject& root, const engine::TemplateParams& /*params*/) {
  if (auto* grid = root.AddComponent<engine::MeshRenderer>()) grid->SetLocalBounds(engine::Bounds({0, 0, 0}, {1, 0.01f, 1}));
}

void TutorialTargetGrid::Register() { engine::TemplateRegistry::Register(std::string(kBuilder), &Build); }

engine::SceneObject* TutorialTargetGrid::Show(ObjectView& selected) {
  engine::SceneObject* grid = MirelAddressables::Instantiate(kTemplate, selected.transform());
  if (grid == nullptr) return nullptr;
  const engine::Vector3 centre = selected.UsingCenter();
  const engine::Vector3 size = selected.Size();  // world units: tiles x 0.5
  engine::Transform* t = grid->transform();
  // Half the height below the centre is the bottom: centre 0.75 and height 1.5 give 0.
  t->SetLocalPosition({centre.x, centre.y - size.y * 0.5f, centre.z});
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale({size.x, 0.5f, size.z});
  // Reparented last, after the local values were set relative to the selected object; the true
  // argument keeps the grid's place in the world.
  if (ObjectView* editing = View::EditingObject()) t->SetParent(editing->transform(), true);
  return grid;
}

}  // namespace PrivateLand::Interaction
