#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// A small 3D icon standing on a world map model: a town, a dungeon door,
// the player, a party member or a death shadow. It is placed in the map
// model's space (a game position's x, -z, y) and turned to face away from
// a centre point; a party member's icon stands at a fixed height and steps
// aside by its party order so that two members on one spot stay apart.
// Main thread only.
class MirelWorldmapModelIcon : public engine::Component {
 public:
  enum class ModelIconType { Town = 0, DungeonDoor = 1, MyActor = 2, PartyActor = 3, DeathShadow = 4 };

  // The height of a party member's icon over its map model.
  static constexpr float kPartyIconHeight = 3.7f;
  // How far a party member's icon steps aside, by its order.
  static constexpr float kPartySideStep = 0.5f;
  // How far ahead the icon looks, away from the centre point.
  static constexpr float kLookDistance = 10.0f;

  void Show(engine::Transform* parent, const engine::Vector3& target_pos, const engine::Vector3& rot_dir_center_pos);
  // order 0 steps to one side, order 1 to the other, any other stays.
  void ShowPartyIcon(engine::Transform* parent, const engine::Vector3& target_pos,
                     const engine::Vector3& worldmapCenterPos, int order);
  void Hide();
  // The help text of a person's icon; empty for places.
  std::string GetHelpMessage() const;

  ModelIconType type = ModelIconType::Town;

 private:
  void Attach(engine::Transform* parent);
};
