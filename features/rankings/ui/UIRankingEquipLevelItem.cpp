#include "features/rankings/ui/UIRankingEquipLevelItem.h"

#include "features/pvp/hud/PvpUiParts.h"

UIRankingEquipLevelItem* UIRankingEquipLevelItem::Build(engine::Transform* parent, const char* name, float x,
                                                        float y) {
  return UIRankingItem::BuildAs<UIRankingEquipLevelItem>(parent, name, x, y);
}

void UIRankingEquipLevelItem::SetEquipLevel() { PvpUiParts::SetText(_scoreLabel.Get(), "-"); }
