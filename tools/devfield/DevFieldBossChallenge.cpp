/*
 * Answers the tower's control requests without keeping any state; leaving also sends the client a
 * state push.
 */
#include "tools/devfield/DevFieldBossChallenge.h"

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

void OnControl(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_ttower_control_req>();
  KVNF::sc_ttower_control_res res;
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_value(req.value());
  // Any action other than a choice is answered with 0, an unknown one included.
  res.set_result(req.action() == DevFieldBossChallenge::kSelect ? DevFieldBossChallenge::kRefused : 0);
  call.Answer(res);
  // Only leaving changes what the client shows, so other actions end with the answer.
  if (req.action() != DevFieldBossChallenge::kLeave) return;
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  // The client's state is reset by this status alone; no other field is set.
  push.add_controlupdate()->mutable_update_ttower_dungeon()->set_status(DevFieldBossChallenge::kStatusNone);
  // After the answer that caused it.
  call.Push(push, 1);
}

}  // namespace

void DevFieldBossChallenge::Register(DevFieldRegistry& registry) { registry.Add("cs_ttower_control_req", OnControl); }

}  // namespace devfield
