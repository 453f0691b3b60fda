/*
 * Builds and fills the place block of a ranking row. Build creates two overlapping labels and a
 * stack of icons once, and Set then switches their visibility, so Build has to run first.
 */
#include "features/pvp/ui/PvpRankingNumber.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

void PvpRankingNumber::Build(engine::Transform* parent, float x) {
  engine::SceneObject* block = UiParts::Rect(parent, "_rankingNumber", {50, 40}, {x, 0});
  _block = block;
  engine::Transform* t = block->transform();
  for (int i = 0; i < kPlaceIcons; ++i) {
    _places.emplace_back(UiParts::Panel(t, "_place" + std::to_string(i), {36, 36}, {0, 0}, UITheme::kWineButton)->sceneObject());
  }
  _rankedLabel = UiParts::RichLabel(t, "_rankedLabel", {50, 40}, {0, 0}, 18);
  _unrankedLabel = UiParts::RichLabel(t, "_unrankedLabel", {50, 40}, {0, 0}, 18);
}

void PvpRankingNumber::Set(std::int64_t number) {
  const engine::SceneObject* block = _block.Get();
  // A block hidden by itself or by a parent keeps its old text, so Set must be called again once
  // it is shown.
  if (block && !block->activeInHierarchy()) return;
  const bool ranked = number >= 1;
  if (!ranked) {
    UiParts::SetText(_unrankedLabel.Get(), "-");
  } else {
    UiParts::WriteFormat(_rankedLabel.Get(), "unionRanking_ui_11", {number});
    UiParts::WriteFormat(_unrankedLabel.Get(), "unionRanking_ui_11", {number});
  }
  UiParts::Show(_rankedLabel.Get(), ranked && number <= 3);
  UiParts::Show(_unrankedLabel.Get(), !ranked || number > 3);
  for (std::size_t i = 0; i < _places.size(); ++i) {
    // Place 2 shows icon 1; place 7, or 0 for unplaced, falls to the last icon.
    const bool shown =
        number >= 1 && number <= 3 ? static_cast<std::int64_t>(i) == number - 1 : i == _places.size() - 1;
    UiParts::Show(_places[i].Get(), shown);
  }
}
