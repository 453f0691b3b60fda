#pragma once

#include <vector>

#include <array>
#include <initializer_list>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/rankings/ui/RankingGradePanels.h"

namespace engine {
class RichTextLabel;
class Transform;
class UiMaterial;
}  // namespace engine

// What the entries of the guild rankings share: the grade background of
// the place and the place (0-based, shown from 1) in the colour of its
// grade.
class UIRankingPlaceItem : public engine::Behaviour {
 public:
  void SetGradeBackground(long long rank) { _gradePanels.ShowForRank(rank); }
  int ShownGrade() const { return _gradePanels.Shown(); }
  engine::Color RankColor() const;

  RankingGradePanels _gradePanels;
  engine::Ref<engine::RichTextLabel> _rankLabel;
  // Index 0 for places 0 to 2, index 1 for the rest.
  std::array<engine::Color, 2> NumTextRankColors{engine::Color{1, 1, 1, 1},
                                                 engine::Color{56 / 255.0f, 56 / 255.0f, 59 / 255.0f, 1}};

 protected:
  // The grade and the place label at the left of the row.
  void BuildPlace(engine::Transform* row, engine::Vector2 size, float x);
  // The place's grade, its text and colour; the colour index it took.
  std::size_t ShowPlace(long long rank);
  static std::string Join(std::initializer_list<const engine::RichTextLabel*> labels);
  // The label's font material of the grade's index, from a whole pair only.
  static void SetRankMaterial(engine::RichTextLabel* label,
                              const std::vector<engine::Ref<engine::UiMaterial>>& materials, std::size_t index);
};
