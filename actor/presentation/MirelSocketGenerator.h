#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

// A tool component used while preparing model templates: each operation
// makes a group of socket objects, each under the generator's own object or
// under the skeleton bone of that name found in the open scenes, at the
// parent's origin, unturned. A bone that is not found leaves its socket out.
class MirelSocketGenerator : public engine::Behaviour {
 public:
  void generateSockets_General();
  void generateSockets_handfoot();
  void generateSockets_Cape();
  void generateSockets_Shoulder_Spine_Pelvis();
  void generateSockets_Hit();
  void generateSockets_Hit_missile();
  void generateSockets_Add();

 private:
  // A socket under the generator (no bone) or under the named bone.
  void Make(std::string_view socketName, std::string_view boneName = {});
  // "{prefix}01" to "{prefix}09{suffix}" under the generator.
  void MakeNumbered(std::string_view prefix, std::string_view suffix);
};
