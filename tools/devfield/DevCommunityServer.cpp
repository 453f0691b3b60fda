/*
 * Decodes a call from a chat tunnel and handles it against the shared field world. A login stores
 * the room key in the session's `community` entry for the layer, and a later chat line goes to the
 * selected sessions that hold such an entry and belong to the circle. A sender with no circle is
 * turned away through Refuse, which sends to it alone.
 */
#include "tools/devfield/DevCommunityServer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "net/connector/records/community.pb.h"
#include "tools/devfield/DevFieldChat.h"
#include "tools/devfield/DevFieldChatCircles.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"

namespace devfield {

void DevCommunityServer::Handle(const devgateway::TunnelCall& call) {
  std::unique_ptr<google::protobuf::Message> request = field_.Decode("KVNC", call);
  if (!request) return;
  // Held to the end of the call, Refuse included: the world, its sessions and `seq_` are read and
  // changed below.
  std::lock_guard lock(field_.mutex_);
  DevFieldWorld& world = field_.world_;
  DevFieldSession& session = world.Session(call.session);
  field_.Log(call, *request);
  const DevFieldScenario::Character* pc = world.CharacterOf(session);
  if (request->GetDescriptor() == KVNC::cs_community_login_req::descriptor()) {
    const auto& req = static_cast<const KVNC::cs_community_login_req&>(*request);
    KVNC::sc_community_login_res res;
    // The scenario's body goes in first, so that the fields set after it win.
    world.FillFromScenario(res);
    *res.mutable_info() = req.info();
    // The circle's member is the session's character, not the id the
    // request names.
    res.mutable_info()->set_id(pc ? pc->id : 0);
    res.set_result(pc ? 0 : 1);
    if (pc) session.community[call.layer] = req.info().serverkey();
    field_.Answer(call, "cs_community_login_req", res);
  } else if (request->GetDescriptor() == KVNC::cs_community_message_req::descriptor()) {
    if (!pc) return;
    const auto& req = static_cast<const KVNC::cs_community_message_req&>(*request);
    const int category = DevFieldChatCircles::CategoryOfLayer(call.layer);
    const std::optional<std::vector<std::int64_t>> members = DevFieldChatCircles::Members(world, category, pc->id);
    // No list means no limit by member, so the selected sessions logged in on the layer read the
    // line; an empty list means the character has no circle here.
    if (members && members->empty()) return Refuse(world, session, call.layer);
    KVNC::sc_community_message_push push;
    const std::int64_t now = DevFieldWorld::NowMs();  // lines carry unix seconds
    for (const KVNC::ChattingMessage& line : req.messages()) {
      KVNC::ChattingMessage& echoed = *push.add_messages() = line;
      // Numbers run per layer and start at 1, as a missing map entry counts as 0.
      echoed.set_seq(++seq_[call.layer]);
      echoed.set_sender_id(pc->id);
      echoed.set_sender_name(pc->name);
      echoed.set_timestamp(now / 1000);
    }
    std::vector<DevFieldSession*> circle;
    for (DevFieldSession* member : world.Sessions()) {
      const bool reads = member->Selected() && member->community.contains(call.layer) &&
                         (!members || std::find(members->begin(), members->end(), member->characterId) != members->end());
      // The sender gets its own line back even when it has not logged in on this layer.
      if (member->id == session.id || reads) circle.push_back(member);
    }
    world.SendToAll(circle, push, call.layer);
  }
}

void DevCommunityServer::Refuse(DevFieldWorld& world, const DevFieldSession& session, std::uint8_t layer) {
  const int category = DevFieldChatCircles::CategoryOfLayer(layer);
  const char* text = DevFieldChatCircles::RefusalText(world, category, session.characterId);
  engine::Log::Info("devfield", "a line of character {} to circle {} is refused: {}", session.characterId, layer,
                    text ? text : "no circle");
  if (!text) return;
  KVNC::sc_community_message_push push;
  KVNC::ChattingMessage& line = *push.add_messages();
  line.set_type(DevFieldChat::kTypeSystem);
  line.set_category(category);
  line.set_timestamp(DevFieldWorld::NowMs() / 1000);
  line.mutable_message()->set_stringkey(text);
  world.Send(session.id, push, 0, layer);
}

}  // namespace devfield
