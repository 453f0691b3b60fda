/*
 * Turns a good's reward type into an icon, an item row, an item key or a name with its count.
 * ShowReward and RewardItemKey branch on the same type strings, so a new type has to be added to
 * both. The currency icon methods work as a pair: a sprite is loaded for each image and given back
 * before the next one is shown.
 */
#include "features/cashshop/ingame/InGameShopGoodDisplay.h"

#include "data/rows/GameFixRewardItem.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameShopItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/AssetsFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

namespace {

// Falls back to the bare name when the text pattern cannot be formatted, so a bad string entry
// costs only the count.
std::string WithCount(const std::string& name, int rewardCount) {
  std::string out;
  const std::string pattern = StringsFace::Text("UI_itemNum_needs");
  return CompositeFormat::TryFormat(pattern, {name, rewardCount}, out) ? out : name;
}

}  // namespace

int InGameShopGoodDisplay::RewardItemKey(const GameShopItemData& good, const KVNFCopyClass::InvenItem* rewardItem) {
  const std::string type = good.rewardType.str();
  // A "reward" good depends on the item the caller passes in; without it the key is 0, the same as
  // for an unknown type.
  if (type == "reward") return rewardItem ? rewardItem->Key() : 0;
  if (type == "item") return GameFixRewardItem::FindSingle(good.rewardItem)->itemkey;
  return 0;
}

std::shared_ptr<const GameItemData> InGameShopGoodDisplay::ShowReward(engine::SceneObject* icon,
                                                                     const GameShopItemData& good,
                                                                     const KVNFCopyClass::InvenItem* rewardItem) {
  const std::string type = good.rewardType.str();
  if (type != "item" && type != "reward") return nullptr;
  ItemsFace& items = ItemsFace::Get();
  std::shared_ptr<const GameItemData> data;
  if (type == "reward") {
    if (!rewardItem) return nullptr;
    // The icon is optional: with a null icon a caller still gets the item row.
    if (icon) items.SetInvenItemData(*icon, *rewardItem, InvenItemIconPreset::InGameShopItem, false, false);
    data = GameItemData::Find(rewardItem->Key());
  } else {
    const std::shared_ptr<GameFixRewardItem> fixed = GameFixRewardItem::FindSingle(good.rewardItem);
    // Key 0 marks a fixed reward without an item, so the icon is left untouched.
    if (fixed->itemkey == 0) return nullptr;
    if (icon) items.SetInvenItemByKey(*icon, fixed->itemkey, fixed->st_tier, 0, 0, fixed->st_attribute);
    data = GameItemData::Find(fixed->itemkey);
  }
  if (icon && good.rewardCount > 1) items.SetInvenItemCountText(*icon, std::to_string(good.rewardCount));
  return data;
}

std::string InGameShopGoodDisplay::ItemName(const GameItemData& item, int rewardCount) {
  return WithCount(StringsFace::Text(item.GetItemNameKey()), rewardCount);
}

std::string InGameShopGoodDisplay::RandomName(const GameShopItemData& good) {
  return WithCount(StringsFace::Text(good.itemName.str() + "_name"), good.rewardCount);
}

void InGameShopGoodDisplay::ShowCurrencyIcons(const std::vector<engine::Ref<engine::Image>>& images,
                                              const GameItemData& currency) {
  // Runs before the path is checked, so a currency without an icon path leaves the images empty
  // instead of showing the previous currency.
  ReleaseCurrencyIcons(images);
  const std::string path = ResourcePathExtensions::GetItemIconPath(currency);
  if (path.empty()) return;
  for (const engine::Ref<engine::Image>& ref : images) {
    if (engine::Image* image = ref.Get()) image->SetSprite(AssetsFace::Get().LoadSprite(path));
  }
}

void InGameShopGoodDisplay::ReleaseCurrencyIcons(const std::vector<engine::Ref<engine::Image>>& images) {
  for (const engine::Ref<engine::Image>& ref : images) {
    engine::Image* image = ref.Get();
    if (!image || !image->sprite()) continue;
    AssetsFace::Get().ReleaseAsset(image->sprite());
    // Emptied only after the release, which needs the pointer; a second call then finds no sprite
    // and does not release it twice.
    image->SetSprite(nullptr);
  }
}
