/*
 * Binds a list cell to a product and keeps in it a slot borrowed from the page host's pool under
 * the product's itemPath. Bind looks up the row, swaps the slot when the path no longer fits, then
 * records the binding and hands the product to the slot. The held slot and _itemPath change
 * together, because the path is the key the slot is returned under.
 */
#include "features/cashshop/ui/UICashShopPageItemLoader.h"

#include "data/rows/GameCashShopData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "services/TutorialsFace.h"

namespace {
constexpr const char* kTag = "cashshop";
}  // namespace

void UICashShopPageItemLoader::Bind(int index, const MirelCashShopManager::CashShopItem& item,
                                    std::function<void(int)> onPurchase,
                                    const std::function<bool(UICashShopPageItem*)>& isOfType) {
  InitControl();
  _uid = item.uid;
  _cashshopData = GameCashShopData::Find(_uid);
  UICashShopPageContents* host = UICashShopPageContents::Get();
  if (!_cashshopData || !host) return;
  const std::string path = _cashshopData->itemPath.str();
  if (!_uiCahshopPageItem || _itemPath.empty() || _itemPath != path) {
    // The old slot goes back under the old path, so this push must come before _itemPath is
    // overwritten.
    if (UICashShopPageItem* held = _uiCahshopPageItem.Get()) host->PoolItemPush(_itemPath, held->sceneObject());
    _uiCahshopPageItem = engine::Ref<UICashShopPageItem>();
    _itemPath = path;
    UICashShopPageItem* slot = host->PoolItemPop(_itemPath, root ? root.Get() : transform());
    if (slot && isOfType(slot)) {
      _uiCahshopPageItem = slot;
    } else {
      // A cell of another class goes back to the pool: left lent, no loader
      // would ever host or return it again.
      if (slot) host->PoolItemPush(_itemPath, slot->sceneObject());
      engine::Log::Error(kTag, "ItemTemplate is Null. Please Check itemPath - uid : {} / itemPath : {}", _uid, _itemPath);
      // The slot reference is empty here, so the next Bind tries the pool again even for the same
      // path.
      return;
    }
  }
  _OnClickEvent = onPurchase;
  _curItem = item;
  _index = index;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  // onPurchase is moved last, after _OnClickEvent has taken its copy.
  _uiCahshopPageItem->SetData(index, item, std::move(onPurchase), nullptr);
}

TutorialDynamicValue UICashShopPageItemLoader::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  // With uid 41 at index 2, kTutorialKeyInt gives 41 and other value types give 2.
  return valueType == CashShopSlotRules::kTutorialKeyInt ? _uid : _index;
}
