#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

class PictorialCollectionIcon;
namespace engine {
class Transform;
}

// The icons of a collection strip, kept while the strip lives: a rebuild
// takes the first `count` (made when missing) and hides the rest, so an
// icon keeps what it showed before its next binding.
class PictorialIconStrip {
 public:
  // Icons `count` shown under the parent; the first `count` of Icons().
  void Resize(engine::Transform* parent, std::size_t count);
  PictorialCollectionIcon* Icon(std::size_t index) const;
  std::size_t Count() const { return count_; }

 private:
  std::vector<engine::Ref<PictorialCollectionIcon>> icons_;
  std::size_t count_ = 0;
};
