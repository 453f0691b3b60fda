/*
 * Keeps a pool of icons that grows but does not shrink: going from 5 to 3 hides the last two, and
 * 4 shows the fourth again.
 */
#include "features/collections/book/PictorialIconStrip.h"

#include "engine/core/SceneObject.h"
#include "features/collections/book/PictorialCollectionIcon.h"

void PictorialIconStrip::Resize(engine::Transform* parent, std::size_t count) {
  while (icons_.size() < count && parent) {
    icons_.emplace_back(PictorialCollectionIcon::Build(parent, static_cast<int>(icons_.size())));
  }
  // Without a parent no icon is made, so the count is capped to keep Icon within the vector.
  count_ = std::min(count, icons_.size());
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    if (PictorialCollectionIcon* icon = icons_[i].Get()) icon->sceneObject()->SetActive(i < count_);
  }
}

PictorialCollectionIcon* PictorialIconStrip::Icon(std::size_t index) const {
  return index < count_ ? icons_[index].Get() : nullptr;
}
