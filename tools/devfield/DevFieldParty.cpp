/*
 * Keeps parties of up to three characters as JSON in the world's shared state and answers the
 * requests that create, change, list and end them. A request is checked against the party found by
 * character or party id, the JSON is changed, and protobuf records built afresh from the JSON and
 * the live sessions are pushed to the members. Membership hangs on character ids, not sessions, so
 * a party outlasts a member's session, and pushes to a character that is not in the field are
 * dropped. Pointers and references to a party point into one JSON array, so starting or ending a
 * party can leave them dangling. For that reason the check that ends a party comes last in its
 * callers.
 */
#include "tools/devfield/DevFieldParty.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldFights.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldPartyTag = "devfield";
constexpr int kMemberDead = 1;  // a member's action state while at no hit points
// The party command types.
constexpr int kInviteRequest = 2, kInviteRefuse = 4, kInviteAccept = 5, kPartyLeave = 6, kKickOut = 7, kFollow = 8,
              kFollowCancel = 9, kFollowCheckPopup = 10, kInviteRequestCancel = 12;
// Leave reasons: the member left, the party ended.
constexpr int kLeftParty = 1, kPartyEnded = 4;
// Sent as an added status while a party is on the board and as a deleted status when it is taken
// off, so both sides must use the same value.
constexpr int kStatusBoardWaiting = 1;
// Pushes follow the answer of the request that made them.
constexpr int kAfterAnswerMs = 1;

// Compares each JSON element with the number, so it serves both the member list and the invitation
// list.
bool Contains(const nlohmann::json& list, std::int64_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Drops every occurrence of the id and leaves the list as it is when the id is absent. The
// remaining ids keep their order, which matters for members: the first one left becomes the leader
// when the leader goes.
void Erase(nlohmann::json& list, std::int64_t id) {
  list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

}  // namespace

// The requests registered with Add are answered in full by their handlers here. The two answer
// parts receive an answer message: the first fills a field of it, the second uses the moment to
// push to the party.
void DevFieldParty::Register(DevFieldRegistry& registry) {
  registry.Add("cs_party_action_req", OnPartyAction);
  registry.Add("cs_partyboard_list_req", OnBoardList);
  registry.Add("cs_partyboard_create_req", OnBoardCreate);
  registry.Add("cs_partyboard_join_req", OnBoardJoin);
  registry.Add("cs_partyboard_cancel_req", OnBoardCancel);
  registry.Add("cs_character_max_level_req", OnMaxLevel);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStart);
  registry.AddAnswerPart("sc_channel_action_res", OnActionAnswer);
}

// ---- the world's parties ----

nlohmann::json& DevFieldParty::Parties(DevFieldWorld& world) {
  // The part is set up on first use, so code that reads "next" must come through here first. Ids
  // start at 1, which leaves 0 free to mean "not made" in Gather and "no party named" in a board
  // join.
  nlohmann::json& part = world.Shared(kFeature);
  if (!part.is_object()) part = {{"next", 1}, {"parties", nlohmann::json::array()}};
  return part["parties"];
}

// A linear search that returns the first match. One match is enough because the paths that add a
// member first check that the character has no party. The pointer holds until a party is added to
// or removed from the array.
nlohmann::json* DevFieldParty::PartyOf(DevFieldWorld& world, std::int64_t character) {
  for (nlohmann::json& party : Parties(world)) {
    if (Contains(party["members"], character)) return &party;
  }
  return nullptr;
}

// Returns a copy of the ids, so the caller may keep it while parties change.
std::vector<std::int64_t> DevFieldParty::MembersOf(DevFieldWorld& world, std::int64_t character) {
  const nlohmann::json* party = PartyOf(world, character);
  return party ? (*party)["members"].get<std::vector<std::int64_t>>() : std::vector<std::int64_t>{};
}

nlohmann::json* DevFieldParty::PartyById(DevFieldWorld& world, std::int64_t id) {
  for (nlohmann::json& party : Parties(world)) {
    if (party["id"].get<std::int64_t>() == id) return &party;
  }
  return nullptr;
}

nlohmann::json& DevFieldParty::NewParty(DevFieldWorld& world, std::int64_t leader) {
  // Calling Parties first guarantees that "next" exists when it is read below.
  nlohmann::json& parties = Parties(world);
  nlohmann::json& part = world.Shared(kFeature);
  const std::int64_t id = part["next"].get<std::int64_t>();
  // The counter moves on with each party and is not lowered when one ends, so a late answer to an
  // old invitation cannot hit a newer party with the same id.
  part["next"] = id + 1;
  // The leader is also the first member, and "board" stays null until the party is listed.
  // "follow" maps a member's id, written as a string because JSON keys are strings, to the id it
  // follows. Growing the array may move the other parties, so callers must not hold a reference to
  // one across this call.
  parties.push_back({{"id", id},
                     {"leader", leader},
                     {"members", nlohmann::json::array({leader})},
                     {"invited", nlohmann::json::array()},
                     {"follow", nlohmann::json::object()},
                     {"board", nullptr}});
  return parties.back();
}

std::int64_t DevFieldParty::Gather(DevFieldWorld& world, const std::vector<std::int64_t>& characters) {
  if (characters.size() < 2 || characters.size() > kPartyMax) return 0;
  // All characters are checked before anything is made, so a single one with a party leaves the
  // state untouched.
  for (std::int64_t c : characters) {
    if (PartyOf(world, c)) return 0;
  }
  nlohmann::json& party = NewParty(world, characters.front());
  for (std::size_t i = 1; i < characters.size(); ++i) party["members"].push_back(characters[i]);
  // Built after all members are in, so one message serves everybody and its member indexes are
  // final.
  KVNF::sc_party_command_push whole;
  *whole.mutable_partyupdate() = Whole(world, party);
  for (std::int64_t c : characters) PushTo(world, c, whole);
  return party["id"].get<std::int64_t>();
}

void DevFieldParty::EndIfAlone(DevFieldWorld& world, const nlohmann::json& party, std::int64_t who) {
  // Pending invitations keep a party of one alive: with members [7] and invited [9] it stays, and
  // once 9 refuses it ends.
  if (party["members"].size() >= 2 || !party["invited"].empty()) return;
  KVNF::sc_party_command_push end;
  *end.add_pc() = Command(kPartyLeave, who, kPartyEnded);
  end.mutable_partyupdate()->set_exit(true);
  // The remaining member must hear of the end before the party is erased, because its id is read
  // from the party's own member list.
  PushToMembers(world, party, end);
  // The id is passed by value since the erase destroys the object that `party` refers to. Callers
  // must not touch their party after this method returns.
  EndParty(world, party["id"].get<std::int64_t>());
}

// Takes an id rather than a reference because remove_if shifts the elements while it compares
// them. An unknown id removes nothing.
void DevFieldParty::EndParty(DevFieldWorld& world, std::int64_t id) {
  nlohmann::json& parties = Parties(world);
  parties.erase(std::remove_if(parties.begin(), parties.end(),
                               [id](const nlohmann::json& p) { return p["id"].get<std::int64_t>() == id; }),
                parties.end());
}

// A session whose relay has not started does not count, so such a character gets no pushes and
// appears in records as not being played.
DevFieldSession* DevFieldParty::SessionOf(DevFieldWorld& world, std::int64_t character) {
  for (DevFieldSession* s : world.Sessions()) {
    if (s->characterId == character && s->relayStarted) return s;
  }
  return nullptr;
}

// The same relay condition applies as in the search by character, so a guid that is logged in but
// not yet in the field cannot be invited or followed.
DevFieldSession* DevFieldParty::SessionOfGuid(DevFieldWorld& world, const std::string& guid) {
  for (DevFieldSession* s : world.Sessions()) {
    const DevFieldScenario::Character* pc = world.CharacterOf(*s);
    if (pc && pc->guid == guid && s->relayStarted) return s;
  }
  return nullptr;
}

// ---- records ----

KVNF::PartyMember DevFieldParty::Member(DevFieldWorld& world, const nlohmann::json& party, std::int64_t character) {
  KVNF::PartyMember member;
  member.set_id(character);
  const nlohmann::json& members = party["members"];
  // The index is the 1-based place in join order: with members [7, 9, 12], character 9 gets 2. It
  // shifts down when an earlier member leaves.
  member.set_index(static_cast<int>(std::find(members.begin(), members.end(), character) - members.begin()) + 1);
  const std::string key = std::to_string(character);
  if (party["follow"].contains(key)) member.set_follow_target_id(party["follow"][key].get<std::int64_t>());
  DevFieldSession* session = SessionOf(world, character);
  // Without a session there is no player record to read, so the member goes out with its id,
  // index, any follow target and this status, and with name, level and hit points unset.
  if (!session) {
    member.set_online_status(3);
    return member;
  }
  const KVNF::PC pc = world.PlayerRecord(*session);
  member.set_name(pc.name());
  member.set_guid(pc.guid());
  member.set_level(pc.level());
  member.set_hp(pc.hp());
  member.set_hp_max(pc.hp_max());
  member.set_cuid(session->capsule);
  if (pc.has_pos()) *member.mutable_local_pos() = pc.pos().current_pos();
  return member;
}

KVNF::Party DevFieldParty::Record(DevFieldWorld& world, const nlohmann::json& party) {
  KVNF::Party record;
  record.set_id(party["id"].get<std::int64_t>());
  record.mutable_info()->set_leader_id(party["leader"].get<std::int64_t>());
  if (!party["board"].is_null()) record.mutable_info()->add_party_status(kStatusBoardWaiting);
  for (const nlohmann::json& id : party["members"]) *record.add_members() = Member(world, party, id.get<std::int64_t>());
  return record;
}

// Carries the id, the info and every member as an added member, which is enough for a client that
// knows nothing of the party. Pending invitations are not part of it, so Invite adds its entry
// separately.
KVNF::PartyUpdate DevFieldParty::Whole(DevFieldWorld& world, const nlohmann::json& party) {
  const KVNF::Party record = Record(world, party);
  KVNF::PartyUpdate update;
  update.set_id(record.id());
  *update.mutable_update_info() = record.info();
  *update.mutable_add_members() = record.members();
  return update;
}

KVNF::PartyCommand DevFieldParty::Command(int type, std::int64_t owner, std::int64_t value) {
  KVNF::PartyCommand command;
  command.set_id(type);
  command.set_owner_aid(owner);
  command.set_value(value);
  return command;
}

void DevFieldParty::PushTo(DevFieldWorld& world, std::int64_t character, const KVNF::sc_party_command_push& push) {
  // A character without a session in the field is passed over silently. The delay matters because
  // the command handlers send their pushes before OnPartyAction gives its answer.
  if (DevFieldSession* s = SessionOf(world, character)) world.Send(s->id, push, kAfterAnswerMs);
}

// Goes by the member list as it stands at the call, so callers change the list first to include a
// newcomer or leave out someone who left. The default `except` of 0 is meant to match no member.
void DevFieldParty::PushToMembers(DevFieldWorld& world, const nlohmann::json& party,
                                  const KVNF::sc_party_command_push& push, std::int64_t except) {
  for (const nlohmann::json& id : party["members"]) {
    if (id.get<std::int64_t>() != except) PushTo(world, id.get<std::int64_t>(), push);
  }
}

void DevFieldParty::RefuseTo(DevFieldWorld& world, std::int64_t character, int reason) {
  KVNF::sc_party_command_push push;
  *push.add_pc() = Command(kInviteRefuse, character, reason);
  PushTo(world, character, push);
}

// ---- commands ----

void DevFieldParty::OnPartyAction(DevFieldCall& call) {
  const KVNF::PartyCommand& command = call.Request<KVNF::cs_party_action_req>().command();
  const std::int64_t self = call.Session().characterId;
  // Starts as refused, so an unknown command type or a session whose relay has not started gets a
  // refusal without further code.
  int result = kRefused;
  if (call.Session().relayStarted) {
    switch (command.id()) {
      case kInviteRequest: result = Invite(call, command); break;
      case kInviteAccept: result = Accept(call, command); break;
      case kInviteRefuse: result = Refuse(call, command); break;
      case kInviteRequestCancel: result = CancelInvite(call, command); break;
      // A 0 as the last argument marks a voluntary leave; a kick passes the session's own
      // character there, which Leave compares with the leader.
      case kPartyLeave: result = Leave(call, self, 0); break;
      case kKickOut: result = Leave(call, command.target_id(), self); break;
      case kFollow:
      case kFollowCheckPopup: result = Follow(call, command, true); break;
      case kFollowCancel: result = Follow(call, command, false); break;
      default: break;
    }
  }
  engine::Log::Info(kDevFieldPartyTag, "party command {} of {}: result {}", command.id(), self, result);
  KVNF::sc_party_action_res res;
  res.set_result(result);
  call.Answer(res);
}

int DevFieldParty::Invite(const DevFieldCall& call, const KVNF::PartyCommand& command) {
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  // The checks run from the invitee to the inviter, and the first that fails decides the reason
  // pushed back. The comma expressions push that reason and then yield kRefused as the result.
  DevFieldSession* invitee = SessionOfGuid(world, command.target_guid());
  if (!invitee) return RefuseTo(world, self, kRefuseOffline), kRefused;
  const std::int64_t target = invitee->characterId;
  if (target == self) return RefuseTo(world, self, kRefuseNotAllowed), kRefused;
  if (PartyOf(world, target)) return RefuseTo(world, self, kRefuseOtherParty), kRefused;
  nlohmann::json* found = PartyOf(world, self);
  // Pending invitations count as taken seats: two members and one invitation make 3, so a further
  // invitation is refused. This is skipped when the inviter has no party yet, as one is then made
  // with free seats.
  if (found && (found->at("leader").get<std::int64_t>() != self ||
                found->at("members").size() + found->at("invited").size() >= kPartyMax ||
                Contains(found->at("invited"), target))) {
    return RefuseTo(world, self, kRefuseNotAllowed), kRefused;
  }
  const bool made = !found;
  nlohmann::json& party = made ? NewParty(world, self) : *found;
  party["invited"].push_back(target);
  const KVNF::PC invited = world.PlayerRecord(*invitee);
  KVNF::sc_party_command_push toParty;
  KVNF::PartyUpdate& update = *toParty.mutable_partyupdate();
  update.set_id(party["id"].get<std::int64_t>());
  // The assignment replaces the whole message, so it must come before the invitation entry is
  // added or that entry would be lost. An inviter that already had a party needs just the id and
  // the new entry.
  if (made) update = Whole(world, party);
  KVNF::PartyInvited& entry = *update.add_add_invited();
  entry.set_id(target);
  entry.set_name(invited.name());
  // The character can be used without a null check because SessionOfGuid accepts a session only
  // when it has one.
  entry.set_char_id(world.CharacterOf(*invitee)->slot);
  entry.set_level(invited.level());
  entry.set_hp(invited.hp());
  entry.set_hp_max(invited.hp_max());
  entry.set_timeout(kInviteTimeoutMs);
  entry.set_owner_aid(self);
  PushToMembers(world, party, toParty);
  const KVNF::PC inviter = world.PlayerRecord(call.Session());
  KVNF::sc_party_command_push ask;
  KVNF::PartyCommand& request = *ask.add_pc() = Command(kInviteRequest, self, kInviteTimeoutMs);
  request.set_owner_name(inviter.name());
  request.set_owner_level(inviter.level());
  // The party id travels as the sub id; Accept and Refuse look the party up by the sub id of the
  // command they receive.
  request.set_sub_id(party["id"].get<std::int64_t>());
  request.set_target_id(target);
  world.Send(invitee->id, ask, kAfterAnswerMs);
  return 0;
}

int DevFieldParty::Accept(const DevFieldCall& call, const KVNF::PartyCommand& command) {
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  nlohmann::json* party = PartyById(world, command.sub_id());
  // The sub id comes from the client, so the invitation must be found in the party's own list. An
  // invitee that joined another party in the meantime is refused as well.
  if (!party || !Contains((*party)["invited"], self) || PartyOf(world, self)) return kRefused;
  // Invite reserves seats, but a board join counts members alone. With two members and one
  // invitation, a board join can take the third seat, and the later acceptance is refused here.
  if ((*party)["members"].size() >= kPartyMax) return kRefused;
  Erase((*party)["invited"], self);
  (*party)["members"].push_back(self);
  KVNF::sc_party_command_push toOthers;
  KVNF::PartyUpdate& update = *toOthers.mutable_partyupdate();
  update.set_id((*party)["id"].get<std::int64_t>());
  update.add_del_invited(self);
  *update.add_add_members() = Member(world, *party, self);
  // The newcomer is left out because it gets the whole party below instead of a change to a party
  // it has not seen.
  PushToMembers(world, *party, toOthers, self);
  KVNF::sc_party_command_push toNewcomer;
  *toNewcomer.mutable_partyupdate() = Whole(world, *party);
  PushTo(world, self, toNewcomer);
  return 0;
}

int DevFieldParty::Refuse(const DevFieldCall& call, const KVNF::PartyCommand& command) {
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  nlohmann::json* party = PartyById(world, command.sub_id());
  if (!party || !Contains((*party)["invited"], self)) return kRefused;
  Erase((*party)["invited"], self);
  KVNF::sc_party_command_push push;
  *push.add_pc() = Command(kInviteRefuse, self, kRefuseAnswered);
  push.mutable_partyupdate()->set_id((*party)["id"].get<std::int64_t>());
  push.mutable_partyupdate()->add_del_invited(self);
  PushToMembers(world, *party, push);
  // Ends a party that was made just for this invitation: members [7] with no invitation left is
  // dissolved, after 7 has been told of the refusal.
  EndIfAlone(world, *party, self);
  return 0;
}

int DevFieldParty::CancelInvite(const DevFieldCall& call, const KVNF::PartyCommand& command) {
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  nlohmann::json* party = PartyOf(world, self);
  // The target must be in the pending list, so neither a member nor a stranger can be sent a
  // cancel through this command.
  if (!party || (*party)["leader"].get<std::int64_t>() != self || !Contains((*party)["invited"], command.target_id())) {
    return kRefused;
  }
  Erase((*party)["invited"], command.target_id());
  KVNF::sc_party_command_push cancelled;
  *cancelled.add_pc() = Command(kInviteRequestCancel, self);
  // The invitee is not a member, so the push to the members below would not reach it and it needs
  // its own message.
  PushTo(world, command.target_id(), cancelled);
  KVNF::sc_party_command_push push;
  push.mutable_partyupdate()->set_id((*party)["id"].get<std::int64_t>());
  push.mutable_partyupdate()->add_del_invited(command.target_id());
  PushToMembers(world, *party, push);
  return 0;
}

int DevFieldParty::Leave(const DevFieldCall& call, std::int64_t who, std::int64_t kickedBy) {
  DevFieldWorld& world = call.World();
  nlohmann::json* found = PartyOf(world, who);
  if (!found) return kRefused;
  nlohmann::json& party = *found;
  // A kick needs the leader and another target than the leader itself; leaving by oneself skips
  // the check.
  if (kickedBy != 0 && (party["leader"].get<std::int64_t>() != kickedBy || who == kickedBy)) return kRefused;
  const std::int64_t id = party["id"].get<std::int64_t>();
  KVNF::PartyCommand told = kickedBy ? Command(kKickOut, kickedBy) : Command(kPartyLeave, who, kLeftParty);
  told.set_target_id(who);
  KVNF::sc_party_command_push toLeaver;
  *toLeaver.add_pc() = told;
  toLeaver.mutable_partyupdate()->set_exit(true);
  PushTo(world, who, toLeaver);
  // The leaver is taken out before the others are told, so it does not get their update on top of
  // its own exit message.
  Erase(party["members"], who);
  party["follow"].erase(std::to_string(who));
  KVNF::sc_party_command_push toOthers;
  *toOthers.add_pc() = told;
  KVNF::PartyUpdate& update = *toOthers.mutable_partyupdate();
  update.set_id(id);
  update.add_del_members(who);
  // With members [7, 9, 12] led by 7, its leaving gives [9, 12] led by 9, and the new leader goes
  // out in the same update. When nobody is left there is no one to lead.
  if (party["leader"].get<std::int64_t>() == who && !party["members"].empty()) {
    party["leader"] = party["members"][0];
    update.mutable_update_info()->set_leader_id(party["leader"].get<std::int64_t>());
  }
  PushToMembers(world, party, toOthers);
  EndIfAlone(world, party, who);
  return 0;
}

int DevFieldParty::Follow(const DevFieldCall& call, const KVNF::PartyCommand& command, bool follow) {
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  nlohmann::json* party = PartyOf(world, self);
  DevFieldSession* target = SessionOfGuid(world, command.target_guid());
  // Both a follow and its cancel need a target that is in the field, belongs to the same party and
  // is not the character itself.
  if (!party || !target || !Contains((*party)["members"], target->characterId) || target->characterId == self) {
    return kRefused;
  }
  if (follow) {
    (*party)["follow"][std::to_string(self)] = target->characterId;
  } else {
    (*party)["follow"].erase(std::to_string(self));
  }
  KVNF::sc_party_command_push push;
  push.mutable_partyupdate()->set_id((*party)["id"].get<std::int64_t>());
  KVNF::PartyMemberUpdate& changed = *push.mutable_partyupdate()->add_update_members();
  changed.set_id(self);
  // A follow target of 0 tells the clients that the member follows nobody. The update goes to all
  // members, the sender included.
  changed.set_follow_target_id(follow ? target->characterId : 0);
  PushToMembers(world, *party, push);
  return 0;
}

// ---- answers the party adds to ----

void DevFieldParty::OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto* res = dynamic_cast<KVNF::sc_channel_relaystart_res*>(&answer);
  // The cast yields null for any other answer type, and the lookup is then skipped. A character
  // without a party leaves the field of the answer unset.
  nlohmann::json* party = res ? PartyOf(call.World(), call.Session().characterId) : nullptr;
  if (party) *res->mutable_party() = Record(call.World(), *party);
}

void DevFieldParty::PushMemberState(DevFieldWorld& world, std::int64_t character, int downedMs) {
  nlohmann::json* party = PartyOf(world, character);
  if (!party) return;
  const KVNF::PartyMember now = Member(world, *party, character);
  KVNF::sc_party_command_push push;
  KVNF::PartyUpdate& update = *push.mutable_partyupdate();
  update.set_id((*party)["id"].get<std::int64_t>());
  KVNF::PartyActionUpdate& action = *update.add_actions();
  action.set_id(character);
  action.set_hp(now.hp());
  action.set_hp_max(now.hp_max());
  action.set_state(now.hp() > 0 ? 0 : kMemberDead);
  // The time is a repeated field, so leaving it empty is how a member that is not downed is told
  // apart.
  if (downedMs > 0) action.add_groggy_time(downedMs);
  PushToMembers(world, *party, push, character);
}

void DevFieldParty::OnActionAnswer(const DevFieldCall& call, google::protobuf::Message& /*answer*/) {
  const auto* req = dynamic_cast<const KVNF::cs_channel_action_req*>(&call.RequestRecord());
  // Other actions pass without a push, so the party's view of position and hit points moves on
  // with skill uses here.
  if (!req || req->command().id() != DevFieldFights::kSkill) return;
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  nlohmann::json* party = PartyOf(world, self);
  if (!party) return;
  const KVNF::PartyMember now = Member(world, *party, self);
  KVNF::sc_party_command_push push;
  KVNF::PartyUpdate& update = *push.mutable_partyupdate();
  update.set_id((*party)["id"].get<std::int64_t>());
  KVNF::PartyActionUpdate& action = *update.add_actions();
  action.set_id(self);
  action.set_hp(now.hp());
  action.set_hp_max(now.hp_max());
  KVNF::PartyMemberUpdate& changed = *update.add_update_members();
  changed.set_id(self);
  changed.set_cuid(now.cuid());
  changed.set_level(now.level());
  // The position is taken from the request itself and sent as both current and target, so the
  // others see the member standing there rather than moving on. Without one in the request, just
  // hit points, capsule and level go out.
  if (req->command().has_current_pos()) {
    const KVNF::Position& at = req->command().current_pos();
    *changed.mutable_pos() = at;
    KVNF::PartyPositionUpdate& move = *update.add_moves();
    move.set_id(self);
    *move.mutable_current_pos() = at;
    *move.mutable_target_pos() = at;
  }
  PushToMembers(world, *party, push, self);
}

// ---- the party board ----

void DevFieldParty::OnBoardList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_partyboard_list_req>();
  DevFieldWorld& world = call.World();
  KVNF::sc_partyboard_list_res res;
  res.set_contents_type(req.contents_type());
  res.set_contents_type_value(req.contents_type_value());
  *res.mutable_sub_value() = req.sub_value();
  for (const nlohmann::json& party : Parties(world)) {
    const nlohmann::json& board = party["board"];
    if (board.is_null() || board["contents_type"] != req.contents_type() ||
        board["contents_type_value"] != req.contents_type_value()) {
      continue;
    }
    const int sub = board["sub_value"].get<int>();
    // An empty list in the request means no filter on the sub value; otherwise the entry's sub
    // value must be among those asked for.
    if (!req.sub_value().empty() && std::find(req.sub_value().begin(), req.sub_value().end(), sub) == req.sub_value().end()) {
      continue;
    }
    KVNF::PartyBoardInfo& info = *res.add_info();
    info.set_party_id(party["id"].get<std::int64_t>());
    info.set_contents_type(req.contents_type());
    info.set_contents_type_value(req.contents_type_value());
    info.set_sub_value(sub);
    info.set_limit_lv(board["limit_lv"].get<int>());
    info.set_goal(board["goal"].get<std::string>());
    info.set_intro_msg(board["intro_msg"].get<std::string>());
    info.set_master_aid(party["leader"].get<std::int64_t>());
    const KVNF::Party record = Record(world, party);
    for (const KVNF::PartyMember& m : record.members()) {
      // The leader's name comes from its member record, so it stays empty while the leader is not
      // in the field.
      if (m.id() == info.master_aid()) info.set_master_name(m.name());
      *info.add_member() = m;
    }
    const int level = call.State() ? call.State()->level : 0;
    // Marks entries the asker could not join: full, asker already in a party, or level too low. At
    // level 42 an entry with limit 50 is marked; without a character state the level counts as 0.
    info.set_not_allow(record.members_size() >= kPartyMax || PartyOf(world, call.Session().characterId) != nullptr ||
                       level < board.value("limit_lv", 0));
  }
  call.Answer(res);
}

void DevFieldParty::OnBoardCreate(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_partyboard_create_req>();
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  KVNF::sc_partyboard_create_res res;
  nlohmann::json* found = PartyOf(world, self);
  // A character without a party may list itself and gets a party for it. One that has a party must
  // lead it and have a free seat.
  if (!call.Session().relayStarted || (found && (*found)["leader"].get<std::int64_t>() != self) ||
      (found && (*found)["members"].size() >= kPartyMax)) {
    res.set_result(kRefused);
    call.Answer(res);
    return;
  }
  const bool made = !found;
  nlohmann::json& party = made ? NewParty(world, self) : *found;
  // Replaces any earlier entry of the party. It must be stored before Whole is called below, since
  // the waiting status is derived from this field being set.
  party["board"] = {{"contents_type", req.contents_type()}, {"contents_type_value", req.contents_type_value()},
                    {"sub_value", req.sub_value()},         {"limit_lv", req.limit_lv()},
                    {"goal", req.goal()},                   {"intro_msg", req.intro_msg()}};
  res.set_result(0);
  KVNF::PartyBoardInfo& info = *res.add_create_info();
  info.set_party_id(party["id"].get<std::int64_t>());
  info.set_contents_type(req.contents_type());
  info.set_contents_type_value(req.contents_type_value());
  info.set_sub_value(req.sub_value());
  info.set_limit_lv(req.limit_lv());
  info.set_goal(req.goal());
  info.set_intro_msg(req.intro_msg());
  info.set_master_aid(self);
  call.Answer(res);
  KVNF::sc_party_command_push push;
  KVNF::PartyUpdate& update = *push.mutable_partyupdate();
  if (made) {
    update = Whole(world, party);
  } else {
    update.set_id(party["id"].get<std::int64_t>());
    update.mutable_update_info()->set_leader_id(self);
    update.mutable_update_info()->add_party_status(kStatusBoardWaiting);
  }
  PushToMembers(world, party, push);
}

void DevFieldParty::OnMaxLevel(DevFieldCall& call) {
  // The highest level a board entry may ask of its joiners: the highest any
  // character of the world has reached, the asker's own among them.
  int highest = call.State() ? call.State()->level : 1;
  for (const auto& [id, character] : call.World().State().All()) highest = std::max(highest, character.level);
  KVNF::sc_character_max_level_res res;
  res.set_actor_key(call.Request<KVNF::cs_character_max_level_req>().actor_key());
  res.set_max_level(highest);
  call.Answer(res);
}

void DevFieldParty::OnBoardJoin(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_partyboard_join_req>();
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  KVNF::sc_partyboard_join_res res;
  res.set_contents_type(req.contents_type());
  res.set_contents_type_value(req.contents_type_value());
  res.set_sub_value(req.sub_value());
  res.set_limit_lv(req.limit_lv());
  res.set_goal(req.goal());
  res.set_party_id(req.party_id());
  nlohmann::json* party = nullptr;
  const int level = call.State() ? call.State()->level : 0;
  for (nlohmann::json& p : Parties(world)) {
    const nlohmann::json& board = p["board"];
    if (board.is_null() || board["contents_type"] != req.contents_type() ||
        board["contents_type_value"] != req.contents_type_value()) {
      continue;
    }
    // Quick join (no party named) takes the first listed party with room
    // whose level limit the character reaches.
    const bool fits = p["members"].size() < kPartyMax && level >= board.value("limit_lv", 0);
    // A named party is taken even when it is full or its limit is too high, so the checks below
    // can give the exact reason. A quick join skips such parties and ends up with kJoinGone when
    // none fits.
    if (req.party_id() == 0 ? fits : p["id"].get<std::int64_t>() == req.party_id()) {
      party = &p;
      break;
    }
  }
  int result = 0;
  // The order decides which result is reported: a character that already has a party gets
  // kJoinHasParty even if the party it named is full or gone.
  if (PartyOf(world, self)) {
    result = kJoinHasParty;
  } else if (!party) {
    result = kJoinGone;
  } else if ((*party)["members"].size() >= kPartyMax) {
    result = kJoinFull;
  } else if (level < (*party)["board"].value("limit_lv", 0)) {
    result = kJoinCondition;
  }
  res.set_result(result);
  // A quick join sent 0 as the party id, so the answer has to carry the id of the party that was
  // chosen.
  if (result == 0) res.set_party_id((*party)["id"].get<std::int64_t>());
  call.Answer(res);
  // Nothing has been changed up to this point, so a refused join leaves the party as it was.
  if (result != 0) return;
  (*party)["members"].push_back(self);
  KVNF::sc_party_command_push toOthers;
  KVNF::PartyUpdate& update = *toOthers.mutable_partyupdate();
  update.set_id((*party)["id"].get<std::int64_t>());
  *update.add_add_members() = Member(world, *party, self);
  PushToMembers(world, *party, toOthers, self);
  KVNF::sc_party_command_push toNewcomer;
  *toNewcomer.mutable_partyupdate() = Whole(world, *party);
  PushTo(world, self, toNewcomer);
}

void DevFieldParty::OnBoardCancel(DevFieldCall& call) {
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  nlohmann::json* party = PartyOf(world, self);
  KVNF::sc_partyboard_cancel_res res;
  // The null check on the party comes first because the other two conditions read from it.
  const bool listed = party && (*party)["leader"].get<std::int64_t>() == self && !(*party)["board"].is_null();
  res.set_result(listed ? 0 : kRefused);
  call.Answer(res);
  if (!listed) return;
  (*party)["board"] = nullptr;
  KVNF::sc_party_command_push push;
  push.mutable_partyupdate()->set_id((*party)["id"].get<std::int64_t>());
  push.mutable_partyupdate()->add_del_party_status(kStatusBoardWaiting);
  PushToMembers(world, *party, push);
  // A character that listed itself alone has a party of one, which ends along with its entry
  // unless an invitation is pending. The status push goes first, while the member list still
  // exists.
  EndIfAlone(world, *party, self);
}

}  // namespace devfield
