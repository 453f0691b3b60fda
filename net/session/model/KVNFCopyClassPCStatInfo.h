#pragma once

#include "net/connector/records/shared_character.pb.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a KVNF::PCStatInfo.
class PCStatInfo : public RecordCopy<KVNF::PCStatInfo> {
 public:
  void CopyEx(const KVNF::PCStatInfo& src) { KVNFCopyImplement::Copy(record(), src); }
};

}  // namespace KVNFCopyClass
