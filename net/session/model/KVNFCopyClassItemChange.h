#pragma once

#include <cstdint>

#include "net/connector/records/shared_commands.pb.h"
#include "net/session/model/IMyCopyListItem.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::ItemChange, keyed by its `key`.
class ItemChange : public RecordCopy<KVNF::ItemChange>, public IMyCopyListItem<KVNF::ItemChange, std::int32_t> {
 public:
  std::int32_t GetID() const override { return record().key(); }
  void CopyEx(const KVNF::ItemChange& src) override { KVNFCopyImplement::Copy(record(), src); }
  bool EqualsEx(const KVNF::ItemChange& src) const override { return record().key() == src.key(); }
};

}  // namespace KVNFCopyClass
