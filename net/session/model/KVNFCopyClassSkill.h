#pragma once

#include <cstdint>

#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/IMyCopyListItem.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::Skill, keyed by its `key`.
class Skill : public RecordCopy<KVNF::Skill>, public IMyCopyListItem<KVNF::Skill, std::int32_t> {
 public:
  std::int32_t GetID() const override { return record().key(); }
  void CopyEx(const KVNF::Skill& src) override { KVNFCopyImplement::Copy(record(), src); }
  bool EqualsEx(const KVNF::Skill& src) const override { return record().key() == src.key(); }
};

}  // namespace KVNFCopyClass
