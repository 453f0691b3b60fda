/*
 * Fills a client-owned party board entry from a received one: plain values are set one by one,
 * then the member list is emptied and rebuilt, each member through the PartyMember copy.
 */
#include "net/session/model/KVNFCopyClassPartyBoardInfo.h"

#include "net/connector/records/shared_content.pb.h"
#include "net/session/model/KVNFCopyImplement.h"

namespace KVNFCopyClass {

namespace {
// CopyList deduces its callable's type, which an overloaded name cannot give; this wrapper fixes
// the overload.
void CopyMember(KVNF::PartyMember& o, const KVNF::PartyMember& t) { KVNFCopyImplement::Copy(o, t); }
}  // namespace

void PartyBoardInfo::Copy(KVNF::PartyBoardInfo& o, const KVNF::PartyBoardInfo& t) {
  o.set_party_id(t.party_id());
  o.set_contents_type(t.contents_type());
  o.set_contents_type_value(t.contents_type_value());
  o.set_sub_value(t.sub_value());
  o.set_limit_lv(t.limit_lv());
  o.set_goal(t.goal());
  o.set_intro_msg(t.intro_msg());
  o.set_master_aid(t.master_aid());
  o.set_master_name(t.master_name());
  o.set_party_sid(t.party_sid());
  o.set_party_context_id(t.party_context_id());
  o.set_not_allow(t.not_allow());
  KVNFCopyImplement::CopyList(*o.mutable_member(), t.member(), CopyMember);
}

}  // namespace KVNFCopyClass
