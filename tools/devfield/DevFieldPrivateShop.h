#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "net/connector/records/housing_exchange.pb.h"

namespace google::protobuf {
class Message;
}
namespace KVNF {
class PC;
}

namespace devfield {

class DevFieldCall;
class DevFieldCharacter;
class DevFieldRegistry;
struct DevFieldSession;

// Private shops in the field. A character stocks its shop's slots with
// item moves into the shop inventory (5) at a unit price (DevFieldItems),
// then opens it in person (no ticket is sold, and none opens one): it stands there
// as a shop (server state 11, its title as its display line) for the
// others in its capsule until it stops, sells out or the time runs out.
// The shop's state is the character's "privateshop" part:
//
//   {"status": 1, "title": "Cheap ore", "until": 1766800003000}
//
// Another character in the field lists the goods, looks one up (its price)
// and buys a count of it: the buyer pays the price in gold and gets the
// items, the sale moves to the seller's sales inventory (6), where the
// seller collects its proceeds less the commission. A shop that sells its
// last good closes and tells the capsule. The channel requests answer the
// one channel there is. Who acts is always the session's own character;
// the shop's owner comes from the request only as whose shop is bought
// from, never whose items move or who is paid.
class DevFieldPrivateShop {
 public:
  static constexpr const char* kFeature = "privateshop";
  static constexpr int kStatePrivateShop = 11;
  static constexpr int kTitleLength = 20;
  static constexpr std::int64_t kOpenMs = 4LL * 3600 * 1000;  // how long a shop stays open
  static constexpr double kCommissionRate = 0.05;
  // The actions of the private-shop request.
  static constexpr int kOpen = 1, kStop = 2, kBuy = 3, kCollect = 4, kLookUp = 5, kOpenWithTicket = 6,
                       kTickets = 7, kChannels = 8, kChannelMove = 9, kRandomChannel = 10;
  // Refusals (the client's message table).
  static constexpr int kNoShop = 1, kNoGoods = 2, kGoodGone = 3, kGoldShort = 4, kWrongPrice = 5, kOwnShop = 6,
                       kBagFull = 8, kOnlyChannel = 12;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // What players may see of a typed title: no white space, at most 20
  // characters.
  static std::string CleanTitle(const std::string& typed);
  // What the seller receives of a sale.
  static std::int64_t Proceeds(std::int64_t unitPrice, std::int64_t count);

 private:
  static void OnAction(DevFieldCall& call);
  static void OnList(DevFieldCall& call);
  static void OnItemListAnswer(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnPlayer(DevFieldCharacter& state, KVNF::PC& record);

  static int Open(const DevFieldCall& call, const std::string& title, KVNF::sc_privateshop_item_action_res& res);
  static int Stop(const DevFieldCall& call);
  static int LookUp(const DevFieldCall& call, const KVNF::cs_privateshop_item_action_req& req,
                    KVNF::sc_privateshop_item_action_res& res);
  static int Buy(DevFieldCall& call, const KVNF::cs_privateshop_item_action_req& req);
  static int Collect(DevFieldCall& call, const KVNF::cs_privateshop_item_action_req& req);
  static void Channels(const DevFieldCall& call, KVNF::sc_privateshop_item_action_res& res);

  static bool IsOpen(const nlohmann::json& shop);
  // The session of a character whose shop is open in the field; none.
  static DevFieldSession* ShopSession(const DevFieldCall& call, std::int64_t owner);
  // The owner's shop as the capsule sees it: its state and title, or idle.
  static void TellCapsule(const DevFieldCall& call, std::int64_t owner, bool open, const std::string& title);
  static void Close(const DevFieldCall& owner, bool soldOut);
};

}  // namespace devfield
