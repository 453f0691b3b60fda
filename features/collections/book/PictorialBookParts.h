#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

// Pieces of the pictorial book's built-in templates that only the book
// draws, made of the UI framework's parts (UiParts).
class PictorialBookParts {
 public:
  // A small red dot, hidden until a notice lights it.
  static engine::SceneObject* RedDot(engine::Transform* parent, const char* name, engine::Vector2 size,
                                     engine::Vector2 position);
  // Loads the sprite for the requester and puts it into the image when it
  // comes, releasing the one it replaces; a sprite that comes for an image
  // gone or no longer wanting it is released.
  static void LoadSpriteInto(int requester, const std::string& path, engine::Ref<engine::Image> image,
                             std::function<bool()> stillWanted = {});
  // Takes the image's sprite off and gives it back (one put there by
  // LoadSpriteInto); nothing for an image gone or empty.
  static void ReleaseSprite(const engine::Ref<engine::Image>& image);
};
