#pragma once

#include <functional>
#include <memory>

namespace KVNFCopyClass {
class InvenItem;
}

// Where an item tooltip's shortcut buttons lead, shared by the detail panel
// and the single tooltip: the contents under the top bar are left first,
// then the target opens as the bar's main content.
class TooltipShortCutRoutes {
 public:
  using Item = std::shared_ptr<const KVNFCopyClass::InvenItem>;

  // When the top bar shows content its top-most hide-only entry goes, all
  // its contents close and `open` runs 10 ms later (the closed contents let
  // go of their assets first); else `open` runs at once.
  static void LeaveContentsThen(std::function<void()> open);

  // The exchange searching for the item; without one its first tab.
  static void OpenExchange(const Item& item);
  static void OpenPictorialBook();
  // The collection at the item's collection, when it has one.
  static void OpenCollection(const Item& item);
};
