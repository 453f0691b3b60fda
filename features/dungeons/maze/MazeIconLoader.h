#pragma once

#include <memory>
#include <string>

namespace engine {
class Image;
}  // namespace engine

// An icon image of the maze screens filled from a sprite address loaded
// in the background: a sprite that arrives for an address no longer the
// one last asked for, or after the image is gone, is released instead of
// shown; no sprite leaves the image switched off.
class MazeIconLoader {
 public:
  // Shows the sprite at `path` on `image`; an empty path switches the
  // image off.
  void Load(engine::Image* image, const std::string& path);
  const std::string& Path() const { return *_path; }

 private:
  // Shared with the loads in flight, which outlive a destroyed view.
  std::shared_ptr<std::string> _path = std::make_shared<std::string>();
};
