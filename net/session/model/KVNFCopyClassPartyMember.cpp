/*
 * Fills the member record through the shared field copy, and adds its two optional positions into
 * one.
 */
#include "net/session/model/KVNFCopyClassPartyMember.h"

#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyImplement.h"

namespace KVNFCopyClass {

void PartyMember::CopyEx(const KVNF::PartyMember& src) { KVNFCopyImplement::Copy(record(), src); }

engine::Vector3 PartyMember::GetClientPos() const {
  const KVNF::PartyMember& m = record();
  // A null pointer marks an unset position; the other one then decides the sum.
  const engine::Vector3 local = DEZExtensions::toVector3(m.has_local_pos() ? &m.local_pos() : nullptr);
  const engine::Vector3 pos = DEZExtensions::toVector3(m.has_pos() ? &m.pos() : nullptr);
  return engine::Vector3(local.x + pos.x, local.y + pos.y, local.z + pos.z);
}

}  // namespace KVNFCopyClass
