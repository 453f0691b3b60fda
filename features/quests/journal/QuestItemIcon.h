#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class Image;
}  // namespace engine

// Item icons of the repeat-quest widgets, loaded for their owner: the
// image's old sprite is let go and the item's icon set at its native size
// when it arrives, while the owner and the image still exist.
class QuestItemIcon {
 public:
  // Nothing without the item's row.
  static void Load(engine::Behaviour& owner, const engine::Ref<engine::Image>& image, int itemKey);
  // Drops the owner's pending requests and lets the image's sprite go.
  static void Release(engine::Behaviour& owner, engine::Image* image);
};
