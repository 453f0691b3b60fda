#include "ui/widgets/modelview/UIActorModelViewContext.h"

UIActorModelViewContext& UIActorModelViewContext::SetItemKeys(const std::vector<int>& itemKeys) {
  return SetItemKeys(itemKeys, {});
}

UIActorModelViewContext& UIActorModelViewContext::SetItemKeys(const std::vector<int>& itemKeys,
                                                              const std::vector<ItemColors>& colors) {
  _itemKeys = itemKeys;
  _itemColors.assign(itemKeys.size(), ItemColors{});
  for (std::size_t i = 0; i < itemKeys.size() && i < colors.size(); ++i) _itemColors[i] = colors[i];
  return *this;
}

void UIActorModelViewContext::Clear() {
  _itemKeys.clear();
  _itemColors.clear();
  ActorData = nullptr;
  ModelTemplate.clear();
  OnFinishLoad = nullptr;
  HairColor = SkinColor = EyeColor = engine::Color(1, 1, 1, 1);
  WeaponEnchantLv = 0;
}
