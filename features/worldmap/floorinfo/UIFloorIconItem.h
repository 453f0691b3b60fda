#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

// A small mark inside a floor row: the player, a quest, a boss, friends or
// party members on that floor. Its button only plays the click sound.
class UIFloorIconItem : public engine::Behaviour {
 public:
  enum class FloorIconType : int { Me = 0, QuestActive = 1, QuestComplete = 2, Boss = 3, Friends = 4, Party = 5 };

  static UIFloorIconItem* Build(const char* name, engine::Transform* parent, FloorIconType type);

  FloorIconType floorType = FloorIconType::Me;
  int floor = 0;
  std::vector<std::string> lstNickName;
  engine::Ref<engine::Button> button;
};
