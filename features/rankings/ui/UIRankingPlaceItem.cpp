/*
 * Shows the place of a ranking entry. BuildPlace lays the grade background and the rank label on
 * the same spot, and ShowPlace later fills both from one 0-based rank and returns the colour index
 * it used, which has the same two-way split that SetRankMaterial expects.
 */
#include "features/rankings/ui/UIRankingPlaceItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiMaterial.h"
#include "ui/framework/UiParts.h"

void UIRankingPlaceItem::BuildPlace(engine::Transform* row, engine::Vector2 size, float x) {
  _gradePanels.Build(row, size, {x, 0});
  _rankLabel = UiParts::RichLabel(row, "_rankLabel", size, {x, 0}, 18);
}

std::size_t UIRankingPlaceItem::ShowPlace(long long rank) {
  SetGradeBackground(rank);
  // Rank 2 is written as 3 and takes index 0; rank 3 is written as 4 and takes index 1.
  const std::size_t index = rank < 3 ? 0 : 1;
  if (engine::RichTextLabel* label = _rankLabel.Get()) {
    UiParts::WriteFormat(label, "unionRanking_ui_11", {rank + 1});
    label->SetColor(NumTextRankColors[index]);
  }
  return index;
}

engine::Color UIRankingPlaceItem::RankColor() const {
  return _rankLabel.Get() ? _rankLabel->color() : engine::Color{};
}

std::string UIRankingPlaceItem::Join(std::initializer_list<const engine::RichTextLabel*> labels) {
  std::string text;
  for (const engine::RichTextLabel* label : labels) {
    // The test looks at the text so far, so empty labels at the front add no separator, while a
    // null label after "a" gives "a | ".
    if (!text.empty()) text += " | ";
    text += label ? label->text() : std::string();
  }
  return text;
}

void UIRankingPlaceItem::SetRankMaterial(engine::RichTextLabel* label,
                                         const std::vector<engine::Ref<engine::UiMaterial>>& materials,
                                         std::size_t index) {
  if (!label || materials.size() < 2 || index >= materials.size()) return;
  if (engine::UiMaterial* material = materials[index].Get()) label->SetMaterial(material);
}
