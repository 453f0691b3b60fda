/*
 * Answers the connector calls when there is no network connector. Commands and queries alike call
 * absent_.Note(), then return failure, an empty value or, for GetLocalSID, the input itself. No
 * agent or tunnel is remembered, so Connect never makes a later Send or Recv succeed.
 */
#include "services/NullConnector.h"

ConnectorFace& ConnectorFace::Null() {
  static NullConnector instance;
  return instance;
}

void NullConnector::Create(int /*heartbeatTimeout*/) { absent_.Note(); }
void NullConnector::CreateAgent(AGENTTYPE /*agent*/, std::uint64_t /*serverId*/, const std::string& /*ns*/) {
  absent_.Note();
}
void NullConnector::CreateAgent(AGENTTYPE /*agent*/, const std::string& /*ns*/) { absent_.Note(); }
void NullConnector::Connect(const std::string& /*address*/, int /*port*/) { absent_.Note(); }
void NullConnector::Disconnect() { absent_.Note(); }
void NullConnector::OpenTunnel(AGENTTYPE /*agent*/, std::uint64_t /*serverId*/, bool /*keepAsDefault*/) {
  absent_.Note();
}
void NullConnector::CloseTunnel(AGENTTYPE /*agent*/, bool /*forgetDefault*/) { absent_.Note(); }

// The result is left untouched and must not be read after false. A loop that receives until false
// stops on its first call.
bool NullConnector::Recv(AGENTTYPE /*agent*/, ResultData& /*result*/) {
  absent_.Note();
  return false;
}

// False tells the caller that the record did not go out; it is not queued for later.
bool NullConnector::Send(AGENTTYPE /*agent*/, const google::protobuf::Message& /*record*/) {
  absent_.Note();
  return false;
}

// The id passes through unchanged, for example 1203 gives 1203, so code that compares or stores
// ids keeps working.
std::uint64_t NullConnector::GetLocalSID(std::uint64_t serverId) {
  absent_.Note();
  return serverId;
}

void NullConnector::InitRandom(std::uint64_t /*seed*/, std::uint64_t /*seq*/) { absent_.Note(); }

std::string NullConnector::LanguageName() {
  absent_.Note();
  return {};
}

// An empty list makes a loop over regions run zero times, but callers must check it before taking
// the first element.
std::vector<std::string> NullConnector::RegionName() {
  absent_.Note();
  return {};
}
