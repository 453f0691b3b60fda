#include "features/rankings/ui/UIRankingCharacterLevelItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/hud/PvpUiParts.h"

using P = PvpUiParts;

UIRankingCharacterLevelItem* UIRankingCharacterLevelItem::Build(engine::Transform* parent, const char* name, float x,
                                                                float y) {
  return UIRankingItem::BuildAs<UIRankingCharacterLevelItem>(parent, name, x, y);
}

void UIRankingCharacterLevelItem::SetLevelVariation(std::optional<std::int64_t> preRank, std::int64_t curRank) {
  engine::RichTextLabel* change = _changeLabel.Get();
  const bool moved = preRank && *preRank != curRank;
  P::Show(change ? change->sceneObject() : nullptr, moved);
  P::Show(_upArrow.Get(), moved && curRank < *preRank);
  P::Show(_downArrow.Get(), moved && curRank > *preRank);
  if (moved) P::SetText(change, std::to_string(curRank < *preRank ? *preRank - curRank : curRank - *preRank));
}

void UIRankingCharacterLevelItem::SetLevel() { P::SetText(_scoreLabel.Get(), "-"); }
