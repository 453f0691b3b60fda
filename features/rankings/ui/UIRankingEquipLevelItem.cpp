/*
 * Assembles the entry from the base row's parts alone, so its value column is the base's score
 * label.
 */
#include "features/rankings/ui/UIRankingEquipLevelItem.h"

#include "ui/framework/UiParts.h"

UIRankingEquipLevelItem* UIRankingEquipLevelItem::Build(engine::Transform* parent, const char* name, float x,
                                                        float y) {
  return UIRankingItem::BuildAs<UIRankingEquipLevelItem>(parent, name, x, y);
}

void UIRankingEquipLevelItem::SetEquipLevel() { UiParts::SetText(_scoreLabel.Get(), "-"); }
