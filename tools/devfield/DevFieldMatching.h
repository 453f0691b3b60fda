#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace KVNF {
class cs_waitting_action_req;
}

namespace google::protobuf {
class Message;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;
class DevFieldWorld;

// The waiting lists of the field: a waiting action puts the player on the
// list of what it waits for or takes it off. The alliance war's queue is
// the battle's own (DevFieldAlliance); the party matchings of a quest (1,
// "QUEST#" and a quest the character has taken up), a world-map place (2,
// "MAP#" and the place) and an instant dungeon (3, "<kind>#<key>") are kept
// here, for the world's run (its shared "matching" part: the characters
// waiting, by waiting id).
//
// A request answers 0 and pushes the player's waiting entry (searching,
// with the time waited, under the matching's title; a relay start carries
// the entries again); as soon as two to
// DevFieldParty::kPartyMax players without a party wait for the same id,
// they become a party (DevFieldParty::Gather) and each entry ends with
// kMatched. A cancel takes the player off and ends its entry with
// kCancelled. Refused (kRefused), nothing changing: a player not in the
// field, an id not of its kind or a quest not taken up, a second wait of
// the same kind, a player already in a party, a cancel of a wait the
// player is not on, any other action or kind.
class DevFieldMatching {
 public:
  static constexpr const char* kFeature = "matching";
  static constexpr int kQuest = 1, kWorldMap = 2, kInstanceDungeon = 3, kAllianceWar = 6;
  static constexpr int kRequest = 1, kCancel = 2;
  static constexpr int kRefused = 1;
  // Why an entry ended (the client's waiting states 3 and 4).
  static constexpr int kMatched = 1, kCancelled = 2;
  static constexpr int kSearching = 0;
  static constexpr const char* kTitleKey = "party_matching_title";

  static void Register(DevFieldRegistry& registry);

 private:
  static void OnWaitting(DevFieldCall& call);
  // A relay start carries the entries of the lists the player waits on.
  static void OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static int Join(DevFieldCall& call, const KVNF::cs_waitting_action_req& req);
  static int Leave(DevFieldCall& call, const KVNF::cs_waitting_action_req& req);
  // Whether the id names something of the kind the character may wait for.
  static bool IsOfKind(const DevFieldCall& call, int type, const std::string& id);
  // Makes a party of the players waiting for the id once enough wait.
  static void Match(DevFieldCall& call, const std::string& id);
  static nlohmann::json& Lists(DevFieldWorld& world);
};

}  // namespace devfield
