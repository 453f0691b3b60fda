#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The four grade backgrounds of a ranking row (gold, silver, bronze and
// the plain one for every other place), one shown at a time.
class RankingGradePanels {
 public:
  static constexpr int kCount = 4;
  static constexpr int kOther = 3;
  void Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position);
  // The panel of index, none for an index outside 0..3.
  void Show(int index);
  // The grade of a 0-based place: 0 to 2 for the first three, else the
  // other panel.
  void ShowForRank(long long rank) { Show(rank >= 0 && rank < 3 ? static_cast<int>(rank) : kOther); }
  // The panel shown, -1 for none.
  int Shown() const;

  std::array<engine::Ref<engine::SceneObject>, kCount> _panels;
};
