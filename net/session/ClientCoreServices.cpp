/*
 * Holds the two default bodies that read a field of KVNF::PC, a type the header only
 * forward-declares, so the full record comes from the include below.
 */
#include "net/session/ClientCoreServices.h"

#include "net/connector/records/shared_character.pb.h"

bool ClientCoreServices::CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                                 std::int64_t context, std::int64_t timestamp, bool capsuleAdjust) {
  (void)ciid;
  (void)context;
  (void)timestamp;
  Note("CheckCapsuleAndAddActor", pc.id(), cuid, capsuleAdjust);
  // False tells the caller not to add the actor now.
  return false;
}

void ClientCoreServices::Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid,
                                                 const std::string& ciid, std::int64_t timestamp,
                                                 bool capsuleAdjust) {
  (void)ciid;
  (void)timestamp;
  Note("Relaystart_Res_AddActor", pc.id(), cuid, capsuleAdjust);
}
