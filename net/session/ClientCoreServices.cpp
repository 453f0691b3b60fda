#include "net/session/ClientCoreServices.h"

#include <cmath>

#include "net/connector/records/shared_character.pb.h"
#include "util/MirelHelperState.h"

std::int64_t ClientCoreServices::GetGenerateContext() {
  return static_cast<std::int64_t>(std::llround(static_cast<double>(MirelHelperState::RealtimeSinceStartup()) * 1000.0));
}

bool ClientCoreServices::CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid, const std::string& ciid,
                                                 std::int64_t context, std::int64_t timestamp, bool capsuleAdjust) {
  (void)ciid;
  (void)context;
  (void)timestamp;
  Note("CheckCapsuleAndAddActor", pc.id(), cuid, capsuleAdjust);
  return false;
}

void ClientCoreServices::Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid,
                                                 const std::string& ciid, std::int64_t timestamp,
                                                 bool capsuleAdjust) {
  (void)ciid;
  (void)timestamp;
  Note("Relaystart_Res_AddActor", pc.id(), cuid, capsuleAdjust);
}
