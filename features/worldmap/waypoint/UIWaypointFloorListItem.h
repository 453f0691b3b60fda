#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One floor row of the waypoint panel: its floor label, a ban mark when
// the floor has no registered waypoint, the player's mark on the player's
// floor and a selection mark; a touch selects it.
class UIWaypointFloorListItem : public engine::Behaviour {
 public:
  static UIWaypointFloorListItem* Build(engine::Transform* parent);

  void SetData(int floor, bool possible_move, bool isMyTower);
  void SetSelected(bool selected);
  int Index() const { return index; }

  engine::Ref<engine::Button> toggle;
  engine::Ref<engine::SceneObject> selectImg;
  engine::Ref<engine::Text> floorText;
  engine::Ref<engine::SceneObject> myIconImg;
  engine::Ref<engine::SceneObject> banIcon;
  std::function<void(int index, bool selected)> onSelectItem;

 private:
  int index = 0;
};
