/*
 * Keeps a two-valued setting per character and tells the client about it in three places. Register
 * ties a request handler, an addition to the relay start answer and a check of stored state to the
 * registry. OnChange writes the value that Mode later reads, so the next relay start shows the
 * latest accepted change.
 */
#include "tools/devfield/DevFieldGuardianMode.h"

#include <cstdint>

#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

bool IsMode(std::int64_t mode) {
  return mode >= DevFieldGuardianMode::kFirstMode && mode <= DevFieldGuardianMode::kLastMode;
}

}  // namespace

void DevFieldGuardianMode::Register(DevFieldRegistry& registry) {
  registry.Add("cs_guardian_mode_change_req", OnChange);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStart);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldGuardianMode::CheckState(const nlohmann::json& part, std::string* why) {
  // A part without "mode" passes, because the default put in its place is itself in range; 0 or 3
  // fails.
  const std::optional<std::int64_t> mode = engine::Json::Integer(part.value("mode", nlohmann::json(kFirstMode)),
                                                                 kFirstMode, kLastMode);
  if (!mode && why) *why = "the guardian part is not one: " + engine::Json::Excerpt(part);
  return mode.has_value();
}

int DevFieldGuardianMode::Mode(const DevFieldCall& call) { return call.Part(kFeature).value("mode", kFirstMode); }

void DevFieldGuardianMode::OnChange(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_guardian_mode_change_req>();
  KVNF::sc_guardian_mode_change_res res;
  res.set_context(req.context());
  // A refusal still names the mode in force: asking for 3 while 2 is kept answers type 2 with
  // kBadMode. Without a selected character there is no part to read, so kFirstMode stands in.
  if (!call.State() || !IsMode(req.type())) {
    res.set_type(call.State() ? Mode(call) : kFirstMode);
    res.set_result(kBadMode);
    call.Answer(res);
    return;
  }
  call.Part(kFeature)["mode"] = req.type();
  call.World().MarkChanged();
  res.set_type(req.type());
  res.set_result(0);
  call.Answer(res);
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  push.add_controlupdate()->mutable_update_ai_state_guardian()->set_type(req.type());
  // After the answer that caused it.
  call.Push(push, 1);
}

void DevFieldGuardianMode::OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  if (!call.State()) return;
  // The cast holds because Register ties this handler to that message name alone.
  KVNF::PCControl& control = *static_cast<KVNF::sc_channel_relaystart_res&>(answer).mutable_control();
  control.mutable_ai_state_guardian()->set_type(Mode(call));
}

}  // namespace devfield
