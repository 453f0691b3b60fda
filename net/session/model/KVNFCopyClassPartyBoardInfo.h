#pragma once

#include <cstdint>

#include "net/connector/records/party.pb.h"
#include "net/session/model/IMyCopyListItem.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a party board entry, keyed by its party id.
class PartyBoardInfo : public RecordCopy<KVNF::PartyBoardInfo>,
                       public IMyCopyListItem<KVNF::PartyBoardInfo, std::int64_t> {
 public:
  std::int64_t GetID() const override { return record().party_id(); }
  void CopyEx(const KVNF::PartyBoardInfo& src) override { Copy(record(), src); }
  bool EqualsEx(const KVNF::PartyBoardInfo& src) const override { return record().party_id() == src.party_id(); }

  // The party board copy: the entry's values, whether the player may not
  // join it, and a copy of each member (the dimension is left out). The
  // join flag is kept because the board's entry reads it from this copy to
  // offer or refuse joining; left out, every entry would look open.
  static void Copy(KVNF::PartyBoardInfo& o, const KVNF::PartyBoardInfo& t);
};

}  // namespace KVNFCopyClass
