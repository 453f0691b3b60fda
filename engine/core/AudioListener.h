#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Where the sounds of the scene are heard from: its object's position. The
// headless engine makes no sound; sources work out from the active listener
// how loud they would be heard.
class AudioListener : public Behaviour {
 public:
  // The first listener, in the order they were enabled, that is enabled on
  // an active object; none without one.
  static AudioListener* active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
