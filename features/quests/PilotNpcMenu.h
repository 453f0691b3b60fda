#pragma once

#include <string>

namespace engine {
class Button;
}  // namespace engine

// The NPC interaction menu as the pilot's steps press it.
class PilotNpcMenu {
 public:
  // The press button of the shown menu's action of that ability (a menu key
  // such as "call_roulette"); null while the menu or the action is not shown.
  static engine::Button* ButtonOf(const std::string& ability);
};
