/*
 * Keeps waiting lists in the world's shared JSON, one per requested id, and gathers those waiting
 * on a list into a party once two or more are ready. OnWaitting lets Join or Leave change the
 * list, answers the request, and runs Match only after a successful join. Players learn of their
 * entry and its end through delayed pushes, and the relay start answer lists the entries they
 * still have. Requests of the alliance war type are passed on whole.
 */
#include "tools/devfield/DevFieldMatching.h"

#include <algorithm>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/freefight.pb.h"
#include "tools/devfield/DevFieldAlliance.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldParty.h"
#include "tools/devfield/DevFieldQuests.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {
namespace matching {

// Join and Leave send their pushes before OnWaitting has answered, so this delay is what puts a
// push behind the answer.
constexpr int kAfterAnswerMs = 1;

// `list` must be a JSON object. One without "waiting" counts as empty, and an entry without an id
// reads as 0.
bool Waits(const nlohmann::json& list, std::int64_t character) {
  const nlohmann::json waiting = list.value("waiting", nlohmann::json::array());
  return std::any_of(waiting.begin(), waiting.end(),
                     [character](const nlohmann::json& w) { return w.value("id", std::int64_t{0}) == character; });
}

// A push of one waiting entry of the player, or of its end.
KVNF::sc_channel_update_push EntryPush() {
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  return push;
}

// The player's entry of a list it waits on, `waited` milliseconds in.
void FillEntry(KVNF::PCControlWaittingEntry& entry, const std::string& id, int type, std::int64_t character,
               std::int64_t waited) {
  entry.set_waitting_id(id);
  entry.set_type(type);
  entry.mutable_title()->set_stringkey(DevFieldMatching::kTitleKey);
  entry.set_duration(waited);
  entry.set_status(DevFieldMatching::kSearching);
  entry.add_waitting_aid(character);
}

// A character without a session is skipped, and nothing is kept to tell it later.
void PushEnd(DevFieldWorld& world, std::int64_t character, const std::string& id, int reason) {
  DevFieldSession* session = world.SessionOfCharacter(character);
  if (session == nullptr) return;
  KVNF::sc_channel_update_push push = EntryPush();
  KVNF::PCControlDelWaittingEntry& end = *push.add_controlupdate()->add_delete_waitting();
  end.set_waitting_id(id);
  end.set_cancel_reason_code(reason);
  world.Send(session->id, push, kAfterAnswerMs);
}

}  // namespace matching
}  // namespace

void DevFieldMatching::Register(DevFieldRegistry& registry) {
  registry.Add("cs_waitting_action_req", OnWaitting);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStart);
}

void DevFieldMatching::OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer) {
  // The cast is unchecked and rests on Register adding this part under that answer's name.
  auto& res = static_cast<KVNF::sc_channel_relaystart_res&>(answer);
  const std::int64_t self = call.Session().characterId;
  const std::int64_t now = DevFieldWorld::NowMs();
  for (const auto& [id, list] : Lists(call.World()).items()) {
    for (const nlohmann::json& w : list.value("waiting", nlohmann::json::array())) {
      if (w.value("id", std::int64_t{0}) != self) continue;
      // An entry from 1000 seen at 4500 has waited 3500. One without "since" gives 0, and a clock
      // set back is held at 0.
      matching::FillEntry(*res.mutable_control()->add_watting(), id, list.value("type", 0), self,
                          std::max<std::int64_t>(0, now - w.value("since", now)));
    }
  }
}

// The reference leads into the shared state, so changes to it last. Anything but an object is
// replaced first, since the callers look lists up by key.
nlohmann::json& DevFieldMatching::Lists(DevFieldWorld& world) {
  nlohmann::json& lists = world.Shared(kFeature);
  if (!lists.is_object()) lists = nlohmann::json::object();
  return lists;
}

void DevFieldMatching::OnWaitting(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_waitting_action_req>();
  if (req.type() == kAllianceWar) {
    DevFieldAlliance::OnWaitting(call);
    return;
  }
  KVNF::sc_waitting_action_res res;
  res.set_context(req.context());
  res.set_id(req.id());
  res.set_type(req.type());
  res.set_action(req.action());
  const bool ours = req.type() == kQuest || req.type() == kWorldMap || req.type() == kInstanceDungeon;
  // Types and actions that neither branch below handles keep this refusal.
  int result = kRefused;
  if (ours && req.action() == kRequest) result = Join(call, req);
  if (ours && req.action() == kCancel) result = Leave(call, req);
  res.set_result(result);
  call.Answer(res);
  // Matching comes after the answer, so the player learns that it waits before it can learn that
  // it was matched.
  if (result == 0 && req.action() == kRequest) Match(call, req.id());
}

// The id is split at its first '#', and both sides must be filled: "MAP#12" gives MAP and 12,
// while "#12" and "MAP#" fail. A quest must also be accepted by the player, and an instance
// dungeon takes any prefix.
bool DevFieldMatching::IsOfKind(const DevFieldCall& call, int type, const std::string& id) {
  const auto hash = id.find('#');
  if (hash == std::string::npos || hash == 0 || hash + 1 == id.size()) return false;
  const std::string kind = id.substr(0, hash), key = id.substr(hash + 1);
  switch (type) {
    case kQuest: return kind == "QUEST" && DevFieldQuests::IsAccepted(call, key);
    case kWorldMap: return kind == "MAP";
    default: return true;
  }
}

int DevFieldMatching::Join(DevFieldCall& call, const KVNF::cs_waitting_action_req& req) {
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  if (!call.Session().inField || !call.State() || !IsOfKind(call, req.type(), req.id())) return kRefused;
  if (!DevFieldParty::MembersOf(world, self).empty()) return kRefused;
  nlohmann::json& lists = Lists(world);
  for (const auto& [id, list] : lists.items()) {
    // A player waits on at most one list per type, which also keeps it from standing twice on the
    // same one.
    if (list.value("type", 0) == req.type() && matching::Waits(list, self)) return kRefused;
  }
  // This creates the list if it is new, so it comes after all refusals and a refused request
  // leaves no empty list behind.
  nlohmann::json& list = lists[req.id()];
  list["type"] = req.type();
  if (!list.contains("waiting")) list["waiting"] = nlohmann::json::array();
  list["waiting"].push_back({{"id", self}, {"since", DevFieldWorld::NowMs()}});

  KVNF::sc_channel_update_push push = matching::EntryPush();
  matching::FillEntry(*push.add_controlupdate()->add_update_waitting(), req.id(), req.type(), self, 0);
  call.Push(push, matching::kAfterAnswerMs);
  return 0;
}

int DevFieldMatching::Leave(DevFieldCall& call, const KVNF::cs_waitting_action_req& req) {
  DevFieldWorld& world = call.World();
  const std::int64_t self = call.Session().characterId;
  nlohmann::json& lists = Lists(world);
  // The id is looked up with contains first, because [] on a missing key would add an empty entry.
  if (!lists.contains(req.id()) || lists[req.id()].value("type", 0) != req.type() ||
      !matching::Waits(lists[req.id()], self)) {
    return kRefused;
  }
  nlohmann::json& waiting = lists[req.id()]["waiting"];
  waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                               [self](const nlohmann::json& w) { return w.value("id", std::int64_t{0}) == self; }),
                waiting.end());
  // This ends the life of `waiting`, which must not be used afterwards.
  if (waiting.empty()) lists.erase(req.id());
  matching::PushEnd(world, self, req.id(), kCancelled);
  return 0;
}

void DevFieldMatching::Match(DevFieldCall& call, const std::string& id) {
  DevFieldWorld& world = call.World();
  nlohmann::json& lists = Lists(world);
  if (!lists.contains(id)) return;
  nlohmann::json& waiting = lists[id]["waiting"];
  // Who left the field, or found a party meanwhile, waits no more.
  std::vector<std::int64_t> ready;
  nlohmann::json still = nlohmann::json::array();
  // Entries stand in order of joining, so those who have waited longest are taken first. Beyond
  // kPartyMax players stay on the list for a later match.
  for (const nlohmann::json& w : waiting) {
    const std::int64_t c = w.value("id", std::int64_t{0});
    if (world.SessionOfCharacter(c) == nullptr || !DevFieldParty::MembersOf(world, c).empty()) continue;
    still.push_back(w);
    if (ready.size() < DevFieldParty::kPartyMax) ready.push_back(c);
  }
  // The cleaned list is stored even when no party comes about.
  waiting = still;
  // A result of 0 from Gather means no party, and everyone ready goes on waiting.
  if (ready.size() < 2 || DevFieldParty::Gather(world, ready) == 0) return;
  waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                               [&ready](const nlohmann::json& w) {
                                 return std::find(ready.begin(), ready.end(), w.value("id", std::int64_t{0})) !=
                                        ready.end();
                               }),
                waiting.end());
  // `waiting` is gone after this, so the pushes below rely only on `ready` and on `id`, which
  // comes from the request and not from the list.
  if (waiting.empty()) lists.erase(id);
  for (std::int64_t c : ready) matching::PushEnd(world, c, id, kMatched);
}

}  // namespace devfield
