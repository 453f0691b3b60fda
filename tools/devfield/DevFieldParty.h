#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/party.pb.h"

namespace google::protobuf {
class Message;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;
class DevFieldWorld;
struct DevFieldSession;

// Parties in the field, kept across the sessions of the world for the run
// (its shared "party" part): each party has an id, a leader, its members
// in join order and its pending invitations. A party command is answered,
// then applied and pushed as party commands and party updates:
//
// - an invitation (by the invitee's guid) makes the inviter's party when it
//   has none, lists the invitation for the party and asks the invitee;
// - the invitee's acceptance of a pending invitation adds it to the party
//   (the newcomer gets the whole party), a refusal withdraws it, as does
//   the leader's cancel;
// - a member leaves, or the leader kicks one; the next member in join
//   order leads when the leader leaves, and a party left with one member
//   and no invitation ends;
// - a follow or its cancel names whom the member follows.
//
// Who acts is the session's own character: the owner fields of a command
// are never trusted. The relay start hands a member its party; a member's
// skill use pushes its hit points and position to the others, so the
// party's view follows the fight. The party board lists the parties that
// wait for members on a content, puts the player's party there (its
// status 1) and takes it off, and joins a listed party.
//
// What the server refuses changes nothing: the action answer carries the
// result and the issuer gets the refusal as a pushed command (kRefuse*
// reasons, the client's refusal texts), or the board's join result (a
// character below an entry's level limit does not join it, kJoinCondition;
// a quick join passes such entries by).
class DevFieldParty {
 public:
  static constexpr const char* kFeature = "party";
  static constexpr int kPartyMax = 3;
  static constexpr int kInviteTimeoutMs = 30000;
  // Result of a refused action answer.
  static constexpr int kRefused = 1;
  // Refusal reasons pushed with an InviteRefuse command.
  static constexpr int kRefuseAnswered = 1;   // the invitee said no
  static constexpr int kRefuseOtherParty = 2;  // the invitee has a party
  static constexpr int kRefuseOffline = 4;     // nobody plays that guid
  static constexpr int kRefuseNotAllowed = 5;  // full, not the leader, self
  // Board join results (the client's texts).
  static constexpr int kJoinGone = 2;
  static constexpr int kJoinFull = 3;
  static constexpr int kJoinHasParty = 5;
  static constexpr int kJoinCondition = 13;  // below the entry's level limit

  static void Register(DevFieldRegistry& registry);
  // The members of the character's party, itself among them; none when it
  // has no party.
  static std::vector<std::int64_t> MembersOf(DevFieldWorld& world, std::int64_t character);
  // A party of the characters a matching found, the first leading: none of
  // them may have a party, and there are two to kPartyMax of them. Each is
  // pushed the whole party. The party's id, or 0 when it was not made.
  static std::int64_t Gather(DevFieldWorld& world, const std::vector<std::int64_t>& characters);
  // The other members of the character's party hear its combat state: its
  // hit points, dead while at none, and its downed time left (`downedMs`;
  // 0: it is not down, the list stays empty). Nothing without a party.
  static void PushMemberState(DevFieldWorld& world, std::int64_t character, int downedMs);

 private:
  static void OnPartyAction(DevFieldCall& call);
  static void OnBoardList(DevFieldCall& call);
  static void OnBoardCreate(DevFieldCall& call);
  static void OnBoardJoin(DevFieldCall& call);
  static void OnBoardCancel(DevFieldCall& call);
  static void OnMaxLevel(DevFieldCall& call);
  static void OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnActionAnswer(const DevFieldCall& call, google::protobuf::Message& answer);

  // The result of the command of the session's character (0: done).
  static int Invite(const DevFieldCall& call, const KVNF::PartyCommand& command);
  static int Accept(const DevFieldCall& call, const KVNF::PartyCommand& command);
  static int Refuse(const DevFieldCall& call, const KVNF::PartyCommand& command);
  static int CancelInvite(const DevFieldCall& call, const KVNF::PartyCommand& command);
  static int Leave(const DevFieldCall& call, std::int64_t who, std::int64_t kickedBy);
  static int Follow(const DevFieldCall& call, const KVNF::PartyCommand& command, bool follow);

  static nlohmann::json& Parties(DevFieldWorld& world);
  // The party of a character; none when it has none.
  static nlohmann::json* PartyOf(DevFieldWorld& world, std::int64_t character);
  static nlohmann::json* PartyById(DevFieldWorld& world, std::int64_t id);
  static nlohmann::json& NewParty(DevFieldWorld& world, std::int64_t leader);
  static void EndParty(DevFieldWorld& world, std::int64_t id);
  // A party left with one member and no invitation ends; `who` made it so.
  static void EndIfAlone(DevFieldWorld& world, const nlohmann::json& party, std::int64_t who);
  // The session that plays a character, or a guid, in the field; none.
  static DevFieldSession* SessionOf(DevFieldWorld& world, std::int64_t character);
  static DevFieldSession* SessionOfGuid(DevFieldWorld& world, const std::string& guid);

  static KVNF::PartyMember Member(DevFieldWorld& world, const nlohmann::json& party, std::int64_t character);
  static KVNF::Party Record(DevFieldWorld& world, const nlohmann::json& party);
  // The whole party as an update, for a newcomer.
  static KVNF::PartyUpdate Whole(DevFieldWorld& world, const nlohmann::json& party);
  static void PushTo(DevFieldWorld& world, std::int64_t character, const KVNF::sc_party_command_push& push);
  static void PushToMembers(DevFieldWorld& world, const nlohmann::json& party, const KVNF::sc_party_command_push& push,
                            std::int64_t except = 0);
  static KVNF::PartyCommand Command(int type, std::int64_t owner, std::int64_t value = 0);
  static void RefuseTo(DevFieldWorld& world, std::int64_t character, int reason);
};

}  // namespace devfield
