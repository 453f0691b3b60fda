#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputProcessor.h"

namespace engine {

// One binding of an action map: a control path ("<Keyboard>/w",
// "<Gamepad>/leftStick", "*/{Back}"), or a composite ("2DVector",
// "1DAxis") followed by its parts. `action` names the bound action of the
// same map; `groups` lists binding groups separated by ';'. An empty path
// binds nothing.
struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;
  // `processors`, parsed when the binding is loaded.
  std::vector<InputProcessor> processorList;

  bool HasGroup(std::string_view group) const;
};

}  // namespace engine
