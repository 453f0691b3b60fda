#pragma once

#include "net/connector/records/control.pb.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::PCControlSmBattlePower.
class PCControlSmBattlePower : public RecordCopy<KVNF::PCControlSmBattlePower> {
 public:
  void CopyEx(const KVNF::PCControlSmBattlePower& src) { KVNFCopyImplement::Copy(record(), src); }
};

}  // namespace KVNFCopyClass
