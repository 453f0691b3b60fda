/*
 * Moves one icon object onto a map model and shows or hides it through the object's active state.
 * Both show paths run Attach first, then set the local position, then read the world position
 * back, because the turn and the side step are worked out in world space.
 */
#include "features/worldmap/map/MirelWorldmapModelIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "services/StringsFace.h"

void MirelWorldmapModelIcon::Attach(engine::Transform* parent) {
  sceneObject()->SetActive(true);
  engine::Transform* t = transform();
  t->SetParent(parent, true);
  // Set after the parenting, so whatever local scale the icon had before is replaced.
  t->SetLocalScale(engine::Vector3::One());
}

void MirelWorldmapModelIcon::Show(engine::Transform* parent, const engine::Vector3& target_pos,
                                  const engine::Vector3& rot_dir_center_pos) {
  Attach(parent);
  engine::Transform* t = transform();
  t->SetLocalPosition({target_pos.x, -target_pos.z, target_pos.y});
  const engine::Vector3 here = t->position();
  const engine::Vector3 towardsCentre = (rot_dir_center_pos - here).Normalized();
  t->LookAt(here - towardsCentre * kLookDistance);
}

void MirelWorldmapModelIcon::ShowPartyIcon(engine::Transform* parent, const engine::Vector3& target_pos,
                                           const engine::Vector3& worldmapCenterPos, int order) {
  Attach(parent);
  engine::Transform* t = transform();
  t->SetLocalPosition({target_pos.x, -target_pos.z, kPartyIconHeight});
  const engine::Vector3 here = t->position();
  engine::Vector3 towardsCentre = worldmapCenterPos - here;
  // Dropping the height keeps the side step level: from (14, 0, 3.7) towards a centre at (10, 5,
  // 3.7) the direction becomes (-1, 0, 0), side is (0, 0, -1), and order 0 ends at z 3.2.
  towardsCentre.y = 0.0f;
  towardsCentre = towardsCentre.Normalized();
  const engine::Vector3 side = engine::Quaternion::AngleAxis(-90.0f, engine::Vector3::Up()) * towardsCentre;
  if (order == 1) t->SetPosition(here - side * kPartySideStep);
  if (order == 0) t->SetPosition(here + side * kPartySideStep);
}

void MirelWorldmapModelIcon::Hide() { sceneObject()->SetActive(false); }

std::string MirelWorldmapModelIcon::GetHelpMessage() const {
  switch (type) {
    case ModelIconType::MyActor:
      return StringsFace::Text("System_Text1");
    case ModelIconType::PartyActor:
      return StringsFace::Text("System_Text2");
    case ModelIconType::DeathShadow:
      return StringsFace::Text("System_Text3");
    default:
      return {};
  }
}
