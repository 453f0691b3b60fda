#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// The sprite an image shows, loaded by address for its owner: the sprite
// shown before is given back when the new one is set, and one that arrives
// for an image that is gone, for an address no longer wanted or after the
// holder went is given back at once. Release gives back the one shown: an
// owner calls it when it is destroyed. Main thread only.
class ShownSprite {
 public:
  ShownSprite();
  ~ShownSprite();
  ShownSprite(const ShownSprite&) = delete;
  ShownSprite& operator=(const ShownSprite&) = delete;

  // Asks for the sprite at `path` for `image` (the owner's instance id
  // keys the load); an empty path asks for nothing.
  void Load(int ownerId, const engine::Ref<engine::Image>& image, const std::string& path);
  // Takes the shown sprite off the image and gives it back.
  void Release();
  engine::Sprite* Sprite() const;
  const std::string& Path() const;

 private:
  struct State {
    std::string wanted;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Sprite> sprite;
  };
  std::shared_ptr<State> state_;
};
