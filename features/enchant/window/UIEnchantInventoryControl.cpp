/*
 * Fills the enchant window's list with one icon per visible inventory item and turns touches into
 * attach or detach requests. Show subscribes to inventory changes and Hide or destruction
 * unsubscribes; each refresh throws the icons away and builds them anew. Icons carry only an item
 * id, and OnTouched fetches the current record for it when a touch comes.
 */
#include "features/enchant/window/UIEnchantInventoryControl.h"

#include <memory>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CraftingFace.h"
#include "services/ItemsFace.h"

namespace {

// Used for listing, for watching changes and for looking up a touched item; all three must name
// the same inventory, or a listed id might not be found again.
constexpr std::int32_t kCharInven = 2;

}  // namespace

UIEnchantInventoryControl* UIEnchantInventoryControl::BuildTemplate(engine::SceneObject& root) {
  auto* control = root.AddComponent<UIEnchantInventoryControl>();
  control->listRoot = engine::SceneObject::CreateWith<engine::RectTransform>("listRoot", root.transform());
  return control;
}

void UIEnchantInventoryControl::Show() {
  shown_ = true;
  sceneObject()->SetActive(true);
  // A handle of 0 means not subscribed, so calling Show twice keeps a single subscription. The
  // refresh below still runs on every call.
  if (changedHandle_ == 0) {
    engine::Ref<UIEnchantInventoryControl> self(this);
    changedHandle_ = ItemsFace::Get().AddChangedItemEvent(kCharInven, [self] {
      if (UIEnchantInventoryControl* list = self.Get(); list && list->shown_) list->RefreshInventory();
    });
  }
  RefreshInventory();
}

void UIEnchantInventoryControl::Hide() {
  shown_ = false;
  Unwatch();
  sceneObject()->SetActive(false);
}

void UIEnchantInventoryControl::Unwatch() {
  if (changedHandle_ != 0) ItemsFace::Get().RemoveChangedItemEvent(changedHandle_);
  // Resetting to 0 makes a second call do nothing, as when a hidden list is destroyed, and lets
  // the next Show subscribe again.
  changedHandle_ = 0;
}

void UIEnchantInventoryControl::OnDestroy() { Unwatch(); }

// Clears the old icons and ids before checking the sources, so a missing root or inventory leaves
// an empty list, not a stale one. icons_ and listed_ are filled together and stay in step: entry n
// of both belongs to the same item.
void UIEnchantInventoryControl::RefreshInventory() {
  for (auto& icon : icons_) {
    if (engine::SceneObject* object = icon.Get()) engine::Lifecycle::Destroy(*object);
  }
  icons_.clear();
  listed_.clear();
  engine::SceneObject* root = listRoot.Get();
  const std::vector<std::shared_ptr<KVNF::InvenItem>>* items = ItemsFace::Get().GetInvenItemList(kCharInven);
  if (!root || !items) return;
  ItemsFace& itemsFace = ItemsFace::Get();
  for (const std::shared_ptr<KVNF::InvenItem>& record : *items) {
    if (!record) continue;
    KVNFCopyClass::InvenItem item;
    item.CopyEx(*record);
    if (!EnchantContext::IsCheckVisibleItemIcon(&item)) continue;
    engine::SceneObject* icon =
        engine::SceneObject::CreateWith<engine::RectTransform>("item" + std::to_string(item.Id()), root->transform());
    itemsFace.SetInvenItemData(*icon, item, InvenItemIconPreset::InventoryNormal, false, false);
    itemsFace.SetInvenItemToggle(*icon, CraftingFace::Get().IsContainEnchantItem(item.Id()));
    engine::Ref<UIEnchantInventoryControl> self(this);
    // The listener keeps the id, not the item, because this copy ends with the loop pass.
    const std::int64_t id = item.Id();
    itemsFace.SetInvenItemClickListener(*icon, [self, id](bool /*isOn*/) {
      if (UIEnchantInventoryControl* list = self.Get()) list->OnTouched(id);
      return false;
    });
    icons_.emplace_back(icon);
    listed_.push_back(id);
  }
}

bool UIEnchantInventoryControl::Touch(std::int64_t itemId) {
  for (std::int64_t id : listed_) {
    if (id != itemId) continue;
    OnTouched(itemId);
    // Return at once: the attach or detach may have refreshed the list, which rebuilds listed_ and
    // makes this loop's position invalid.
    return true;
  }
  return false;
}

void UIEnchantInventoryControl::OnTouched(std::int64_t itemId) {
  const std::shared_ptr<KVNF::InvenItem> record = ItemsFace::Get().GetItem(kCharInven, itemId);
  // The item may have left the inventory since the list was drawn; the touch is then ignored.
  if (!record) return;
  KVNFCopyClass::InvenItem item;
  item.CopyEx(*record);
  // Decided at the time of the touch, not from the icon's check mark. Without a default context
  // the item counts as not attached.
  const bool attached = EnchantContext::IsDefault() && EnchantContext::getDefault()->IsContainEnchantItem(itemId);
  const ItemEvent& event = attached ? onDetach_ : onAttach_;
  // An unset callback is skipped, since calling an empty std::function throws. The result is not
  // needed here: the window's callback refreshes the list itself on success.
  if (event) event(item);
}
