#pragma once

#include <cstdint>
#include <functional>

#include "ui/widgets/itemmodel/ItemListModel.h"

// The live items of one inventory as its item query holds them, in the
// query's order; its change is raised once for each list or push the
// inventory takes, and its version also moves with the query's own count
// of changes (an inventory emptied without a push). An inventory the query
// does not have lists nothing.
class ItemQueryList : public ItemListModel {
 public:
  // How the list reaches the inventories: an inventory's live list (none
  // without the inventory), a change listener's handle (0: none) and its
  // removal.
  struct Access {
    std::function<const ItemList*(std::int32_t invenType)> list;
    std::function<int(std::int32_t invenType, std::function<void()> onChanged)> listen;
    std::function<void(std::int32_t invenType, int handle)> stopListening;
    // The query's count of changes (none: the listener's calls alone).
    std::function<std::int64_t(std::int32_t invenType)> changeCount;
  };
  // Through the items face (the listener is left alone once the face went).
  static Access FaceAccess();

  ItemQueryList(Access access, std::int32_t invenType);
  ~ItemQueryList() override;

  std::int32_t InvenType() const { return invenType_; }
  // Follows another inventory from now on; its change is raised when the
  // inventory is another.
  void SetInvenType(std::int32_t invenType);
  // Reaches the inventories another way from now on; its change is raised.
  void SetAccess(Access access);

  const ItemList& Items() const override;
  std::uint64_t Version() const override;

 private:
  void Listen();
  void StopListening();
  void OnChanged();

  Access access_;
  std::int32_t invenType_;
  int handle_ = 0;
  mutable std::uint64_t version_ = 0;
  mutable std::int64_t seenChangeCount_ = 0;
};
