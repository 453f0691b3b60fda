#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ItemsFace.h"

class UIInvenItem;

namespace KVNF {
class InvenItem;
}
namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class SceneObject;
}

// A recycling-list cell that shows one item icon. The cell keeps its own
// copy of the item, filled anew for every item it shows.
class UIInvenItemForRecyclingListItem : public engine::Behaviour {
 public:
  engine::Ref<UIInvenItem> _uiInvenItem;

  UIInvenItemForRecyclingListItem();

  void SetInvenItem(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset);
  void SetInvenItem(const KVNF::InvenItem& item, InvenItemIconPreset preset);
  const std::shared_ptr<KVNFCopyClass::InvenItem>& CellItem() const { return _invenItem; }

  // The cell component on `cell`, made there with an icon child on first
  // use.
  static UIInvenItemForRecyclingListItem* GetOrBuild(engine::SceneObject& cell);

 private:
  std::shared_ptr<KVNFCopyClass::InvenItem> _invenItem;
};
