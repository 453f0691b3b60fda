#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "tools/devgateway/testing/GatewayTestClient.h"

// The channel and inventory records are declared only: a test that sends or
// reads them includes their headers, which are among the largest of the
// protocol.
namespace KVNF {
class cs_channel_relaystart_req;
class sc_channel_relaystart_res;
class sc_channel_enter_res;
class InvenItemQueryResult;
}  // namespace KVNF

namespace devfield::testing {

// A player of the field server on a plain gateway client, for tests: field
// records in and out on layer 0 (and the community's layers), and the steps
// of the road into the field.
class DevFieldPlayer {
 public:
  static constexpr std::uint64_t kFieldSid = 0x0001000100010005ULL;
  static constexpr int kSkillKey = 1101;  // the main road's skill, which UseSkill uses

  explicit DevFieldPlayer(std::uint16_t port);

  bool Open();
  // A tunnel on another layer (the community's, 1 to 5).
  bool OpenTunnel(std::uint8_t layer, std::uint64_t sid);
  void Send(const google::protobuf::Message& record, std::uint8_t layer = 0);

  // The next record of type T, skipping others; none within the time.
  template <class T>
  std::optional<T> Next(int ms = 1000) {
    T out;
    if (NextOf(out, ms)) return out;
    return std::nullopt;
  }
  // The next record of type T that the predicate takes.
  template <class T>
  std::optional<T> NextWhere(const std::function<bool(const T&)>& take, int ms = 1000) {
    while (std::optional<T> record = Next<T>(ms)) {
      if (take(*record)) return record;
    }
    return std::nullopt;
  }

  // Logs in and selects the account's character.
  void Select(const std::string& account);
  // Into the field: channel entry, relay start (the given request, with the
  // entry's sequence number; an empty one when none is given), play start.
  KVNF::sc_channel_relaystart_res Enter(const std::string& account);
  KVNF::sc_channel_relaystart_res Enter(const std::string& account, KVNF::cs_channel_relaystart_req relay);
  // Into the field with the relay start of SubscribingToTheBags.
  void EnterWithTheBags(const std::string& account);
  // Follows a channel entry (the server's, or an answer): relay start (the
  // given request, with the entry's sequence number; an empty one when none
  // is given) and play start.
  std::optional<KVNF::sc_channel_relaystart_res> Follow(const KVNF::sc_channel_enter_res& entered);
  std::optional<KVNF::sc_channel_relaystart_res> Follow(const KVNF::sc_channel_enter_res& entered,
                                                        KVNF::cs_channel_relaystart_req relay);
  void UseSkill(std::int64_t target);
  // Waits for the server's word that the skill used last is ready again
  // (the server refuses a use before); what comes before it is passed over.
  bool SkillReady(int ms = 3000);

  // A relay start that subscribes to the account's currencies (1) and the bag (2).
  static KVNF::cs_channel_relaystart_req SubscribingToTheBags();
  // An inventory as the server lists it now (answers to earlier lists skipped).
  KVNF::InvenItemQueryResult Listed(int inven);
  // The count of a key held in an inventory, and the ids of its items.
  std::int64_t Held(int inven, int key);
  std::vector<std::int64_t> IdsOf(int inven, int key);

 private:
  // The next record of the out record's type, decoded into it.
  bool NextOf(google::protobuf::Message& out, int ms);

  devgateway::GatewayTestClient client_;
  std::map<std::uint8_t, std::uint64_t> sids_;
};

}  // namespace devfield::testing
