#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/session/model/IMyCopyListItem.h"
#include "net/session/model/RecordCopy.h"

namespace KVNFCopyClass {

// The client's own copy of a party member, keyed by its 64-bit actor id.
class PartyMember : public RecordCopy<KVNF::PartyMember>, public IMyCopyListItem<KVNF::PartyMember, std::int64_t> {
 public:
  std::int64_t GetID() const override { return record().id(); }
  void CopyEx(const KVNF::PartyMember& src) override;
  bool EqualsEx(const KVNF::PartyMember& src) const override { return record().id() == src.id(); }

  // local_pos + pos, component by component; an absent position counts as zero.
  engine::Vector3 GetClientPos() const;
};

}  // namespace KVNFCopyClass
