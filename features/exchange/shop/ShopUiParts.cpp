/*
 * Static helpers that read a label, copy an inventory's items and fit the inventory control into a
 * side column; a missing label, list or control is tolerated.
 */
#include "features/exchange/shop/ShopUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"

const std::string& ShopUiParts::TextOf(const engine::Text* label) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return label ? label->text() : kNone;
}

std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> ShopUiParts::CopiesOf(int invenType) {
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> copies;
  const auto* items = ItemsFace::Get().GetInvenItemList(invenType);
  if (!items) return copies;
  for (const std::shared_ptr<KVNF::InvenItem>& record : *items) {
    if (!record) continue;
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    // The caller gets new objects, so changing one leaves the inventory's own record as it is.
    copy->CopyEx(*record);
    copies.push_back(std::move(copy));
  }
  return copies;
}

void ShopUiParts::PlaceInventoryControl(engine::SceneObject* control, engine::Vector2 centre) {
  constexpr float kScale = 0.7f;
  if (!control) return;
  engine::RectLayout::At({0.5f, 0.5f}, centre, {560, 560}).Place(control);
  // 560 units at 0.7 take up 392 on the parent; the tabs placed below are children and shrink with
  // it.
  control->transform()->SetLocalScale({kScale, kScale, 1.0f});
  if (engine::Transform* tabs = control->transform()->Find("InventoryTabGroup")) {
    engine::RectLayout::At({0.5f, 0.5f}, {0, 315}, {560, 50}).Place(tabs->sceneObject());
  }
}
