/*
 * Finds parts of the default inventory screen by object name, afresh on each call, so no pointer
 * is kept that could outlive the screen. A missing screen travels as null through Screen and
 * FindPart, and the public methods turn it into null or an empty list.
 */
#include "features/items/inventory/InventoryScreenParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

// The inventory screen's default object and the names of its parts (the
// screen's template gives them).
constexpr const char* kScreenType = "UIInventoryPanel";
constexpr const char* kButtonNormal = "ButtonNormal";
constexpr const char* kGrid = "CommonInvenItemPanel";

engine::SceneObject* Screen() { return KVUI::UITemplateBehaviourManager::GetDefault(kScreenType); }

// Searches depth first: the root itself, then each child's whole subtree in child order. When a
// name occurs more than once, the first match in that order wins.
engine::SceneObject* FindPart(engine::SceneObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  engine::Transform* t = root->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    if (engine::SceneObject* found = FindPart(t->GetChild(i)->sceneObject(), name)) return found;
  }
  return nullptr;
}

}  // namespace

engine::Transform* InventoryScreenParts::TooltipParent() {
  engine::SceneObject* screen = Screen();
  return screen ? screen->transform() : nullptr;
}

std::vector<engine::SceneObject*> InventoryScreenParts::TooltipInsideObjects() {
  std::vector<engine::SceneObject*> objects;
  if (engine::SceneObject* buttons = FindPart(Screen(), kButtonNormal)) objects.push_back(buttons);
  return objects;
}

UIInvenItem* InventoryScreenParts::ShownIcon(std::int64_t itemId) {
  engine::SceneObject* grid = FindPart(Screen(), kGrid);
  if (!grid) return nullptr;
  for (UIInvenItem* icon : grid->GetComponentsInChildren<UIInvenItem>(false)) {
    // Icons that hold no item are passed over before the ids are compared.
    if (icon->InvenItem() && icon->InvenItem()->Id() == itemId) return icon;
  }
  return nullptr;
}
