/*
 * Shows a rank change as an arrow and a distance, or hides both, by toggling parts inherited from
 * the base row.
 */
#include "features/rankings/ui/UIRankingCharacterLevelItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

UIRankingCharacterLevelItem* UIRankingCharacterLevelItem::Build(engine::Transform* parent, const char* name, float x,
                                                                float y) {
  return UIRankingItem::BuildAs<UIRankingCharacterLevelItem>(parent, name, x, y);
}

// From 8 to 5 shows the up arrow and "3", from 5 to 8 the down arrow and "3". All three parts are
// set on every call because a recycled row still carries the previous entry's state. Testing moved
// first also keeps an empty preRank from being read.
void UIRankingCharacterLevelItem::SetLevelVariation(std::optional<std::int64_t> preRank, std::int64_t curRank) {
  engine::RichTextLabel* change = _changeLabel.Get();
  const bool moved = preRank && *preRank != curRank;
  UiParts::Show(change ? change->sceneObject() : nullptr, moved);
  UiParts::Show(_upArrow.Get(), moved && curRank < *preRank);
  UiParts::Show(_downArrow.Get(), moved && curRank > *preRank);
  if (moved) UiParts::SetText(change, std::to_string(curRank < *preRank ? *preRank - curRank : curRank - *preRank));
}

void UIRankingCharacterLevelItem::SetLevel() { UiParts::SetText(_scoreLabel.Get(), "-"); }
