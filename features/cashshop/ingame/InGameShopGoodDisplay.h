#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
}
namespace KVNFCopyClass {
class InvenItem;
}
class GameItemData;
class GameShopItemData;

// How a good of the in-game shop shows what it gives, shared by its row
// and the numpad: an "item" good its fixed reward, a "reward" good the
// first item of its reward contents, a "random" good only its own name.
class InGameShopGoodDisplay {
 public:
  // Shows the reward of an "item" or "reward" good on the icon (view-only,
  // with the reward count when above 1) and gives its item row; null for
  // another kind, or when the reward cannot be found.
  static std::shared_ptr<const GameItemData> ShowReward(engine::SceneObject* icon, const GameShopItemData& good,
                                                        const KVNFCopyClass::InvenItem* rewardItem);
  // The item's name with the good's count ("UI_itemNum_needs").
  static std::string ItemName(const GameItemData& item, int rewardCount);
  // A "random" good's own name with its count.
  static std::string RandomName(const GameShopItemData& good);
  // The currency's icon on every image (loaded at once), the sprites shown
  // before given back; ReleaseCurrencyIcons gives them back and empties
  // the images.
  static void ShowCurrencyIcons(const std::vector<engine::Ref<engine::Image>>& images, const GameItemData& currency);
  static void ReleaseCurrencyIcons(const std::vector<engine::Ref<engine::Image>>& images);
  // The reward item's key of a good; 0 when it has none.
  static int RewardItemKey(const GameShopItemData& good, const KVNFCopyClass::InvenItem* rewardItem);
};
