#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/collections/book/DataPictorial.h"
#include "features/collections/book/SourcePictorialItemSet.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace Data::PictorialBook {

// The item entries of the book, in the order they were first told, and per
// entry the owned items the server says can be registered there. An entry
// keeps the id it was made with ("group#slot#item"); the item the server
// last named for the slot is kept beside it.
class TargetPictorialItem : public Core::DataObserver::BaseTarget<TargetPictorialItem>,
                            public Core::DataObserver::ITarget<SourcePictorialItemSet> {
 public:
  using Entry = std::shared_ptr<DataPictorial>;
  using ItemList = std::vector<std::shared_ptr<const KVNFCopyClass::InvenItem>>;

  std::vector<std::shared_ptr<const IDataPictorial>> GetPictorialsByGroup(std::int32_t group) const;
  std::shared_ptr<const IDataPictorial> GetPictorial(std::int32_t group, std::int32_t collectNumber) const;
  // The item of the entry's slot; -1 for no entry.
  static std::int32_t GetPictorialItemKey(const IDataPictorial* pictorial);
  // The registrable items of the entry; none for no entry or no list.
  const ItemList* GetRegistrableItems(const IDataPictorial* pictorial) const;

  void OnUpdate(SourcePictorialItemSet& source) override;

 private:
  Entry Find(std::int32_t group, std::int32_t collectNumber) const;
  void Apply(std::int32_t group, const KVNF::Collection_Item_RegistState& state, bool isSet);

  std::vector<Entry> _pictorials;
  std::map<std::string, ItemList> _registrableItems;
};

}  // namespace Data::PictorialBook
