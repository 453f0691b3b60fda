/*
 * Plays one client against the field server over a gateway connection, in blocking steps. A
 * layer's tunnel has to be open before records go out on it, because each frame is stamped with
 * the sid the server answered for that layer. Incoming records pass one filter that drops what is
 * not of the awaited type, so the order of waits matters: a record passed over cannot be read
 * later. Login, character selection, channel entry, relay start and play start follow each other
 * in that order.
 */
#include "tools/devfield/testing/DevFieldPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "net/connector/records/RecordEncoding.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/login.pb.h"

namespace devfield::testing {

using devgateway::GatewayCodec;

DevFieldPlayer::DevFieldPlayer(std::uint16_t port) : client_(port) {}

bool DevFieldPlayer::Open() { return client_.Handshake() && OpenTunnel(0, kFieldSid); }

bool DevFieldPlayer::OpenTunnel(std::uint8_t layer, std::uint64_t sid) {
  client_.Send(GatewayCodec::Tunnel(GatewayCodec::kConnect, layer, sid, 0));
  // Records that came before the tunnel's answer are passed over.
  auto opened = client_.Next();
  while (opened && opened->header.param == GatewayCodec::kData) opened = client_.Next();
  if (!opened || opened->header.param != GatewayCodec::kConnect) return false;
  // The sid kept is the answer's, which can differ from the one asked for.
  sids_[layer] = opened->sid;
  return true;
}

void DevFieldPlayer::Send(const google::protobuf::Message& record, std::uint8_t layer) {
  const std::string bytes = RecordEncoding::Encode(record);
  const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  // A layer that was never opened goes out with sid 0, the map's default.
  client_.Send(GatewayCodec::Data(GatewayCodec::kData, layer, sids_[layer],
                                  GatewayCodec::Payload(RecordRegistry::MessageIdOf(record).value(), view)));
}

bool DevFieldPlayer::NextOf(google::protobuf::Message& out, int ms) {
  const google::protobuf::Descriptor* type = out.GetDescriptor();
  // The end is fixed once, so a stream of other records cannot stretch the wait: with 1000 ms
  // asked and 300 used, the next read gets 700.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    const int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
    // At least 1 ms, since the clock may pass the end between the loop's check and the
    // subtraction.
    const auto frame = client_.Next(std::max(left, 1));
    if (!frame) return false;
    const auto msgid = frame->MessageId();
    if (!msgid || frame->header.param != GatewayCodec::kData) continue;
    const std::string& ns = type->file()->package();
    auto record = RecordRegistry::Instance().Create(ns, RecordDirection::kServerToClient, *msgid);
    // The id is resolved in the wanted type's own package, and the descriptors are then compared
    // by address.
    if (!record || record->GetDescriptor() != type) continue;
    if (RecordEncoding::Decode(frame->Record().data(), frame->Record().size(), out)) return true;
  }
  return false;
}

void DevFieldPlayer::Select(const std::string& account) {
  KVNF::cs_login_req login;
  login.mutable_login()->set_login_id(account);
  login.mutable_login()->set_session_key("1");
  Send(login);
  const auto logged = Next<KVNF::sc_login_res>();
  // A failed ASSERT leaves Select but not its caller: Enter goes on with the channel entry.
  ASSERT_TRUE(logged);
  ASSERT_EQ(logged->result(), 0);
  KVNF::cs_login_select_pc_req select;
  select.set_slot_index(1);
  Send(select);
  const auto selected = Next<KVNF::sc_login_select_pc_res>();
  ASSERT_TRUE(selected);
  ASSERT_EQ(selected->result(), 0);
}

KVNF::sc_channel_relaystart_res DevFieldPlayer::Enter(const std::string& account) {
  return Enter(account, KVNF::cs_channel_relaystart_req());
}

KVNF::sc_channel_relaystart_res DevFieldPlayer::Enter(const std::string& account, KVNF::cs_channel_relaystart_req relay) {
  Select(account);
  Send(KVNF::cs_channel_enter_req{});
  const auto entered = Next<KVNF::sc_channel_enter_res>();
  EXPECT_TRUE(entered);
  // Without an entry answer an empty record takes its place, so the later steps still run and
  // report their own failures.
  const auto started = Follow(entered.value_or(KVNF::sc_channel_enter_res{}), std::move(relay));
  EXPECT_TRUE(started && started->result() == 0);
  return started.value_or(KVNF::sc_channel_relaystart_res{});
}

void DevFieldPlayer::EnterWithTheBags(const std::string& account) { Enter(account, SubscribingToTheBags()); }

std::optional<KVNF::sc_channel_relaystart_res> DevFieldPlayer::Follow(const KVNF::sc_channel_enter_res& entered) {
  return Follow(entered, KVNF::cs_channel_relaystart_req());
}

std::optional<KVNF::sc_channel_relaystart_res> DevFieldPlayer::Follow(const KVNF::sc_channel_enter_res& entered,
                                                                      KVNF::cs_channel_relaystart_req relay) {
  // Overwrites a sequence number the request already had; the play start below carries the same
  // one.
  relay.set_seq(entered.seq());
  Send(relay);
  // Read before the play start is sent and awaited, because that wait would drop a relay answer
  // still in the queue.
  std::optional<KVNF::sc_channel_relaystart_res> started = Next<KVNF::sc_channel_relaystart_res>();
  KVNF::cs_channel_playstart_req play;
  play.set_seq(entered.seq());
  Send(play);
  EXPECT_TRUE(Next<KVNF::sc_channel_playstart_res>());
  return started;
}

void DevFieldPlayer::UseSkill(std::int64_t target) {
  KVNF::cs_channel_action_req use;
  use.mutable_command()->set_id(7);
  use.mutable_command()->set_value(kSkillKey);
  use.mutable_command()->set_target_id(target);
  Send(use);
}

bool DevFieldPlayer::SkillReady(int ms) {
  constexpr int kReady = 0;
  // Each update push starts the time anew, so the wait ends once ms pass without one.
  while (const auto push = Next<KVNF::sc_channel_update_push>(ms)) {
    for (const KVNF::PCControlUpdate& control : push->controlupdate()) {
      for (const KVNF::Skill& skill : control.update_skill()) {
        if (skill.key() == kSkillKey && skill.active().state() == kReady) return true;
      }
    }
  }
  return false;
}

KVNF::cs_channel_relaystart_req DevFieldPlayer::SubscribingToTheBags() {
  KVNF::cs_channel_relaystart_req relay;
  // Pairs of inventory type and subscription id: type 1 comes under id 2, type 2 under id 3.
  for (auto [inven, sub] : {std::pair{1, 2}, std::pair{2, 3}}) {
    KVNF::InvenItemQuery& q = *relay.add_subscribe();
    q.set_inven_type(inven);
    q.set_subscribe_id(sub);
  }
  return relay;
}

KVNF::InvenItemQueryResult DevFieldPlayer::Listed(int inven) {
  constexpr int kListContext = 7701;
  KVNF::cs_management_item_list_req req;
  req.set_context(kListContext);
  req.add_query()->set_inven_type(inven);
  Send(req);
  const auto res = NextWhere<KVNF::sc_management_item_list_res>(
      [](const KVNF::sc_management_item_list_res& r) { return r.context() == kListContext; });
  EXPECT_TRUE(res && res->query_size() == 1) << "inventory " << inven << " was not listed";
  // Without a proper answer the result is empty, so Held gives 0 and IdsOf an empty list, next to
  // the recorded failure.
  return res && res->query_size() == 1 ? res->query(0) : KVNF::InvenItemQueryResult{};
}

std::int64_t DevFieldPlayer::Held(int inven, int key) {
  const KVNF::InvenItemQueryResult listed = Listed(inven);
  std::int64_t total = 0;
  // A key can lie in several items: counts of 30 and 12 make 42.
  for (const KVNF::InvenItem& i : listed.item()) total += i.item().key() == key ? i.item().count() : 0;
  return total;
}

std::vector<std::int64_t> DevFieldPlayer::IdsOf(int inven, int key) {
  const KVNF::InvenItemQueryResult listed = Listed(inven);
  std::vector<std::int64_t> ids;
  for (const KVNF::InvenItem& i : listed.item()) {
    if (i.item().key() == key) ids.push_back(i.item().id());
  }
  return ids;
}

}  // namespace devfield::testing
