#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Transform;
}

// What the book's item and housing entry pages share: the twin tooltip of
// a copy (with the exchange shortcut, which closes the popups and the
// book), and the registration of a copy into the entry.
class PictorialRegistActions {
 public:
  // Where a page opens the twin tooltip: under `parent`, at the page's
  // tooltip marker (the shared default position without one), the `inside`
  // objects' touches keeping it open.
  struct TwinAnchor {
    engine::Transform* parent = nullptr;
    engine::Transform* marker = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> inside;
  };

  static void ShowTwin(const KVNFCopyClass::InvenItem& item, const TwinAnchor& anchor, std::function<void()> onClose);
  // Sends the registration; `onRegisted` runs after a successful reply, once
  // its sound has played and the tooltip has gone.
  static void Regist(int group, int collectionNumber, const KVNFCopyClass::InvenItem& item,
                     std::function<void()> onRegisted);
};
