#pragma once

#include "net/connector/records/shared_character.pb.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::PCTtowerGauge_RewardSimpleInfo.
class PCTtowerGauge_RewardSimpleInfo : public RecordCopy<KVNF::PCTtowerGauge_RewardSimpleInfo> {
 public:
  void CopyEx(const KVNF::PCTtowerGauge_RewardSimpleInfo& src) { KVNFCopyImplement::Copy(record(), src); }
};

}  // namespace KVNFCopyClass
