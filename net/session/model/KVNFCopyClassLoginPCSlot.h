#pragma once

#include <cstdint>

#include "net/connector/records/shared_accounts.pb.h"
#include "net/session/model/IMyCopyListItem.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::LoginPCSlot, keyed by its `char_id`.
// CopyEx throws std::invalid_argument, and changes nothing, for a record
// without create_data or data.
class LoginPCSlot : public RecordCopy<KVNF::LoginPCSlot>, public IMyCopyListItem<KVNF::LoginPCSlot, std::int32_t> {
 public:
  std::int32_t GetID() const override { return record().char_id(); }
  void CopyEx(const KVNF::LoginPCSlot& src) override { KVNFCopyImplement::Copy(record(), src); }
  bool EqualsEx(const KVNF::LoginPCSlot& src) const override { return record().char_id() == src.char_id(); }
};

}  // namespace KVNFCopyClass
