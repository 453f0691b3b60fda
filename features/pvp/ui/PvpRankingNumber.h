#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// The place shown on an arena ranking row: a medal for the first three
// with the ranked label, the fourth icon and the unranked label for every
// other place, "-" for an unplaced entry. Drawn only while its block is
// shown.
class PvpRankingNumber {
 public:
  static constexpr int kPlaceIcons = 4;

  // The block with its labels and place icons under `parent` at `x`.
  void Build(engine::Transform* parent, float x);
  void Set(std::int64_t number);

  engine::Ref<engine::SceneObject> _block;
  engine::Ref<engine::RichTextLabel> _rankedLabel, _unrankedLabel;
  std::vector<engine::Ref<engine::SceneObject>> _places;
};
