#pragma once

#include <cstdint>

#include "net/connector/records/shared_commands.pb.h"
#include "net/session/model/IMyCopyListItem.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::Param, keyed by its `id`.
class Param : public RecordCopy<KVNF::Param>, public IMyCopyListItem<KVNF::Param, std::int32_t> {
 public:
  std::int32_t GetID() const override { return record().id(); }
  void CopyEx(const KVNF::Param& src) override { KVNFCopyImplement::Copy(record(), src); }
  bool EqualsEx(const KVNF::Param& src) const override { return record().id() == src.id(); }
};

}  // namespace KVNFCopyClass
