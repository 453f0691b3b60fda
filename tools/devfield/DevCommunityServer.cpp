#include "tools/devfield/DevCommunityServer.h"

#include <chrono>

#include "net/connector/records/RecordEncoding.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/community.pb.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"

namespace devfield {

namespace {

void Reply(const devgateway::TunnelCall& call, const google::protobuf::Message& record) {
  const std::string bytes = RecordEncoding::Encode(record);
  call.Reply(RecordRegistry::MessageIdOf(record).value_or(0),
             {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

void DevCommunityServer::Handle(const devgateway::TunnelCall& call) {
  std::unique_ptr<google::protobuf::Message> request = field_.Decode("KVNC", call);
  if (!request) return;
  std::lock_guard lock(field_.mutex_);
  const DevFieldServer::Session& session = field_.CurrentSession();
  field_.Log(call, *request);
  const DevFieldScenario::Character& pc = field_.scenario_.character;
  if (request->GetDescriptor() == KVNC::cs_community_login_req::descriptor()) {
    const auto& req = static_cast<const KVNC::cs_community_login_req&>(*request);
    KVNC::sc_community_login_res res;
    field_.FillFromScenario(res);
    *res.mutable_info() = req.info();
    // The circle's member is the session's character, not the id the
    // request names.
    res.mutable_info()->set_id(session.selected ? pc.id : 0);
    res.set_result(session.selected ? 0 : 1);
    field_.Answer(call, "cs_community_login_req", res);
  } else if (request->GetDescriptor() == KVNC::cs_community_message_req::descriptor()) {
    if (!session.selected) return;
    const auto& req = static_cast<const KVNC::cs_community_message_req&>(*request);
    KVNC::sc_community_message_push push;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    for (const KVNC::ChattingMessage& line : req.messages()) {
      KVNC::ChattingMessage& echoed = *push.add_messages() = line;
      echoed.set_seq(++seq_);
      echoed.set_sender_id(pc.id);
      echoed.set_sender_name(pc.name);
      echoed.set_timestamp(now);
    }
    Reply(call, push);
  }
}

}  // namespace devfield
