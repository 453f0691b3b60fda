#pragma once

#include <functional>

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
  static void ShowTwin(const KVNFCopyClass::InvenItem& item, engine::Transform* parent, std::function<void()> onClose);
  // Sends the registration; `onRegisted` runs after a successful reply, once
  // its sound has played and the tooltip has gone.
  static void Regist(int group, int collectionNumber, const KVNFCopyClass::InvenItem& item,
                     std::function<void()> onRegisted);
};
