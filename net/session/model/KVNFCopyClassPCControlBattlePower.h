#pragma once

#include "net/connector/records/control.pb.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::PCControlBattlePower.
class PCControlBattlePower : public RecordCopy<KVNF::PCControlBattlePower> {
 public:
  void CopyEx(const KVNF::PCControlBattlePower& src) { KVNFCopyImplement::Copy(record(), src); }
};

}  // namespace KVNFCopyClass
