#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

// Shortcut.Directing.ContentOpenPlay: a frame later, opens the content-open
// banner with the content's text key. The node's routine runs on a host
// object of its own that goes when it is done.
class ContentOpenPlay {
 public:
  static void Play(const std::string& textKey);

 private:
  static engine::Routine Run(std::string textKey, engine::Ref<engine::SceneObject> host);
};
