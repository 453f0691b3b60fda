#pragma once

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

// A mark of the crafting list's cells drawn by a sprite of the bundles: the
// sprite is loaded the first time the mark is drawn, shown in its own
// colours, and let go with the cell. Without the assets, or without the
// sprite, the mark keeps its flat look.
class MakingMarkSprite {
 public:
  MakingMarkSprite() = default;
  MakingMarkSprite(const MakingMarkSprite&) = delete;
  MakingMarkSprite& operator=(const MakingMarkSprite&) = delete;

  // The sprite of `path` on the mark's image; loaded once.
  void Draw(engine::SceneObject* mark, const char* path);
  // Lets the loaded sprite go (the cell's destruction).
  void Release();

 private:
  engine::Ref<engine::Sprite> sprite_;
  bool loaded_ = false;
};
