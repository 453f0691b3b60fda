/*
 * Holds one received id-and-amount record for the client, filling it through KVNFCopyImplement and
 * matching it against later records by id.
 */
#pragma once

#include <cstdint>

#include "net/connector/records/items.pb.h"
#include "net/session/model/IMyCopyListItem.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::ItemIdAmountParam, keyed by its `itemids`.
class ItemIdAmountParam : public RecordCopy<KVNF::ItemIdAmountParam>, public IMyCopyListItem<KVNF::ItemIdAmountParam, std::int64_t> {
 public:
  std::int64_t GetID() const override { return record().itemids(); }
  void CopyEx(const KVNF::ItemIdAmountParam& src) override { KVNFCopyImplement::Copy(record(), src); }
  // Compares ids alone, so a record with the same itemids but another amount, slot or price still
  // counts as equal.
  bool EqualsEx(const KVNF::ItemIdAmountParam& src) const override { return record().itemids() == src.itemids(); }
};

}  // namespace KVNFCopyClass
