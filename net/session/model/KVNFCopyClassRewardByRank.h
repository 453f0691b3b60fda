#pragma once

#include "net/connector/records/shared_content.pb.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::RewardByRank.
class RewardByRank : public RecordCopy<KVNF::RewardByRank> {
 public:
  void CopyEx(const KVNF::RewardByRank& src) { KVNFCopyImplement::Copy(record(), src); }
};

}  // namespace KVNFCopyClass
