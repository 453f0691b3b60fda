#pragma once

#include "net/connector/records/shared_character.pb.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::PCTtowerGauge.
class PCTtowerGauge : public RecordCopy<KVNF::PCTtowerGauge> {
 public:
  void CopyEx(const KVNF::PCTtowerGauge& src) { KVNFCopyImplement::Copy(record(), src); }
};

}  // namespace KVNFCopyClass
