#pragma once

#include <string>

namespace engine {
class Image;
class SceneObject;
class Slider;
}  // namespace engine

// The detail views' small shared pieces: a picture by its address (an
// empty address or a missing sprite hides the image) and a gauge
// (a whole-number slider that the player cannot drag).
class ServantSprites {
 public:
  static void Show(engine::Image* image, const std::string& address);
  static engine::Slider* Gauge(engine::SceneObject& parent, const std::string& name);
};
