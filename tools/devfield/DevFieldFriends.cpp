/*
 * Serves the friend requests of the field server by reading and editing each character's stored
 * friends JSON in place. The four handlers look users up among the scenario's characters, and a
 * session that has selected the character makes it count as online. Part wraps one character's
 * JSON, and Act opens one for the caller and one for the other user, so a request, an acceptance
 * or a deletion is written on both sides in the same call. Request age is worked out from the wall
 * clock whenever a list is read, so a lapsed entry can stay stored while it no longer counts.
 * SlotOf builds the user record that the list, online status and detail answers share.
 */
#include "tools/devfield/DevFieldFriends.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/io/Json.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

// The relations of LoginSlotExtra.friend_status.
constexpr int kNone = 0, kSent = 1, kFriend = 3, kReceived = 4;
// What a list request may ask for, matched in OnList; a value outside these is answered with an
// empty result list.
constexpr int kListFriends = 0, kListReceived = 1, kListSent = 2, kListSearch = 3, kListRecommended = 4,
              kListInCapsule = 5;
// What a friend action may ask for, matched in Act; a value outside these gets kNoRequest once the
// other user has been found.
constexpr int kRequest = 1, kAccept = 2, kDelete = 3, kCancel = 4, kReject = 5, kBookmark = 6, kRenew = 7,
              kVisit = 8;

// System clock rather than a steady one, because request times are stored and compared with later
// readings.
std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// One character's part, each list there (made when missing).
class Part {
 public:
  // Binds to the stored JSON itself, so every edit through a Part changes the character's state
  // directly. A value that is not an object is replaced and missing lists are added, which lets
  // the other methods index a list by name without checking for it.
  Part(DevFieldWorld& world, const DevFieldScenario::Character& pc) : json_(world.State().Of(pc).Feature(DevFieldFriends::kFeature)) {
    if (!json_.is_object()) json_ = nlohmann::json::object();
    for (const char* list : {"friends", "sent", "received", "bookmarks"})
      if (!json_.contains(list)) json_[list] = nlohmann::json::array();
  }
  bool IsFriend(const std::string& guid) const { return Has(json_["friends"], guid); }
  // A cap of 200 is full at 200 entries: the comparison is against the list before another friend
  // is added. Stored guids count even when no scenario character has them.
  bool Full(std::int64_t cap) const { return static_cast<std::int64_t>(json_["friends"].size()) >= cap; }
  bool Bookmarked(const std::string& guid) const { return Has(json_["bookmarks"], guid); }
  // When the request to or from a guid was made; 0 without one.
  std::int64_t Asked(const char* list, const std::string& guid) const {
    for (const nlohmann::json& entry : json_[list])
      if (entry.value("guid", "") == guid) return entry.value("at", std::int64_t{0});
    return 0;
  }
  // Appends without looking for an existing entry; Act calls Forget first so that Asked cannot
  // find an older time ahead of the new one.
  void Ask(const char* list, const std::string& guid, std::int64_t at) {
    json_[list].push_back({{"guid", guid}, {"at", at}});
  }
  // Works on both list shapes, plain guid strings and request objects, and removes every match.
  // The iterator is taken from erase because erasing invalidates the old one.
  void Forget(const char* list, const std::string& guid) {
    nlohmann::json& entries = json_[list];
    for (auto it = entries.begin(); it != entries.end();) {
      const bool same = it->is_string() ? it->get<std::string>() == guid : it->value("guid", "") == guid;
      it = same ? entries.erase(it) : it + 1;
    }
  }
  // Adding a guid that is already there changes nothing, so bookmarking the same friend twice
  // still leaves one entry.
  void Add(const char* list, const std::string& guid) {
    if (!Has(json_[list], guid)) json_[list].push_back(guid);
  }
  // The guids of a list of plain guids or of requests, lapsed requests left out.
  std::vector<std::string> Guids(const char* list, std::int64_t now) const {
    std::vector<std::string> out;
    for (const nlohmann::json& entry : json_[list]) {
      if (entry.is_string()) {
        out.push_back(entry.get<std::string>());
      } else if (entry.value("at", std::int64_t{0}) + DevFieldFriends::kRequestSeconds > now) {
        out.push_back(entry.value("guid", ""));
      }
    }
    return out;
  }
  // Friendship is tested first, so a leftover request entry cannot hide it. Lapsed requests give
  // kNone, which is what allows Act to accept a new request to the same user.
  int Relation(const std::string& guid, std::int64_t now) const {
    if (IsFriend(guid)) return kFriend;
    const std::vector<std::string> sent = Guids("sent", now), received = Guids("received", now);
    if (std::find(sent.begin(), sent.end(), guid) != sent.end()) return kSent;
    if (std::find(received.begin(), received.end(), guid) != received.end()) return kReceived;
    return kNone;
  }

 private:
  static bool Has(const nlohmann::json& list, const std::string& guid) {
    return std::any_of(list.begin(), list.end(), [&](const nlohmann::json& g) { return g.is_string() && g == guid; });
  }
  nlohmann::json& json_;
};

const DevFieldScenario::Character* ByGuid(const DevFieldCall& call, const std::string& guid) {
  for (const DevFieldScenario::Character& pc : call.Scenario().characters)
    if (pc.guid == guid) return &pc;
  return nullptr;
}

// Needs the whole name to match exactly, unlike the substring search in OnList.
const DevFieldScenario::Character* ByName(const DevFieldCall& call, const std::string& name) {
  for (const DevFieldScenario::Character& pc : call.Scenario().characters)
    if (pc.name == name) return &pc;
  return nullptr;
}

// A session counts only once it has selected a character; null means nobody is playing this one.
DevFieldSession* Playing(DevFieldCall& call, std::int64_t id) {
  for (DevFieldSession* session : call.World().Sessions())
    if (session->Selected() && session->characterId == id) return session;
  return nullptr;
}

}  // namespace

void DevFieldFriends::Register(DevFieldRegistry& registry) {
  registry.Add("cs_friend_list_req", OnList);
  registry.Add("cs_friend_action_req", OnAction);
  registry.Add("cs_char_online_status_info_req", OnOnlineStatus);
  registry.Add("cs_detail_pc_info_req", OnDetail);
  registry.AddState(kFeature, CheckState);
}

// Missing lists are accepted because Part adds them on first use. The contains test has to come
// before part[list], as indexing a const JSON object with an absent key is undefined.
bool DevFieldFriends::CheckState(const nlohmann::json& part, std::string* why) {
  // Friends and bookmarks are guids; requests a guid and when it was made.
  const auto guid = [](const nlohmann::json& g) { return g.is_string(); };
  const auto request = [](const nlohmann::json& r) {
    // The upper bound of half the 64-bit range keeps the later sum of the time and kRequestSeconds
    // from overflowing.
    return r.is_object() && r.contains("guid") && r.at("guid").is_string() &&
           engine::Json::Integer(r.value("at", nlohmann::json(0)), 0, INT64_MAX / 2).has_value();
  };
  bool ok = part.is_object();
  for (const char* list : {"friends", "sent", "received", "bookmarks"}) {
    const bool requests = std::string_view(list) == "sent" || std::string_view(list) == "received";
    ok = ok && (!part.contains(list) ||
                (part[list].is_array() && (requests ? std::all_of(part[list].begin(), part[list].end(), request)
                                                    : std::all_of(part[list].begin(), part[list].end(), guid))));
  }
  if (!ok && why) *why = "the friends part is not one: " + engine::Json::Excerpt(part);
  return ok;
}

KVNF::LoginPCSlot DevFieldFriends::SlotOf(DevFieldCall& call, const DevFieldScenario::Character& pc) {
  const std::int64_t now = NowSeconds();
  KVNF::LoginPCSlot slot;
  slot.set_guid(pc.guid);
  slot.set_char_id(static_cast<std::int32_t>(pc.id));
  slot.set_slot_index(pc.slot);
  slot.set_housing_open(1);
  const bool online = Playing(call, pc.id) != nullptr;
  // An offline character is always shown as last seen one hour ago; no real logout time is read
  // here.
  slot.set_lastaccesstime(online ? now : now - 3600);
  slot.mutable_create_data()->set_actor_key(pc.key);
  slot.mutable_create_data()->set_pc_name(pc.name);
  slot.mutable_data()->set_level(1);
  KVNF::LoginSlotExtra& extra = *slot.mutable_extra();
  extra.set_online_status(online ? 1 : 0);
  // Without a selected character there is nobody to relate to, so the relation and the request
  // time stay unset.
  if (const DevFieldScenario::Character* self = call.Character()) {
    const Part mine(call.World(), *self);
    extra.set_friend_status(mine.Relation(pc.guid, now));
    // An old entry can remain in one list while a newer request sits in the other, so the later
    // time is the one that matters.
    const std::int64_t asked = std::max(mine.Asked("sent", pc.guid), mine.Asked("received", pc.guid));
    // Sends the seconds left, not the time of the request: one made a day ago gives 604800 - 86400
    // = 518400. A lapsed entry is held at 0 instead of going negative.
    if (asked > 0) extra.set_friendcmdtime(std::max<std::int64_t>(0, asked + kRequestSeconds - now));
  }
  return slot;
}

void DevFieldFriends::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_friend_list_req>();
  KVNF::sc_friend_list_res res;
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_nickname(req.nickname());
  const DevFieldScenario::Character* self = call.Character();
  if (!self) {
    call.Answer(res);
    return;
  }
  const std::int64_t now = NowSeconds();
  Part mine(call.World(), *self);
  // Skips the caller and guids that no scenario character has, so the cases below can pass lookup
  // results without checking them.
  auto add = [&](const DevFieldScenario::Character* pc) {
    if (pc && pc->id != self->id) *res.add_result() = SlotOf(call, *pc);
  };
  switch (req.action()) {
    case kListFriends:
      for (const std::string& guid : mine.Guids("friends", now)) add(ByGuid(call, guid));
      // Bookmarks go out as bare guids, without the lookup that the friends go through.
      for (const std::string& guid : mine.Guids("bookmarks", now)) res.add_bookmarked_guids(guid);
      break;
    case kListReceived:
      for (const std::string& guid : mine.Guids("received", now)) add(ByGuid(call, guid));
      break;
    case kListSent:
      for (const std::string& guid : mine.Guids("sent", now)) add(ByGuid(call, guid));
      break;
    case kListSearch:
      // Matches any part of the name, case included. An empty search text finds nobody; without
      // that test it would match every name.
      for (const DevFieldScenario::Character& pc : call.Scenario().characters)
        if (!req.nickname().empty() && pc.name.find(req.nickname()) != std::string::npos) add(&pc);
      break;
    case kListRecommended:
      for (const DevFieldScenario::Character& pc : call.Scenario().characters)
        if (mine.Relation(pc.guid, now) != kFriend && mine.Relation(pc.guid, now) != kReceived) add(&pc);
      break;
    case kListInCapsule:
      for (DevFieldSession* session : call.World().InCapsule(call.Session().Place(), call.Session().id))
        add(call.World().CharacterOf(*session));
      break;
    default:
      break;
  }
  call.Answer(res);
}

void DevFieldFriends::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_friend_action_req>();
  KVNF::sc_friend_action_res res;
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_guid(req.guid());
  const DevFieldScenario::Character* self = call.Character();
  // The guid decides when there is one, and the nickname is only used without it. The result may
  // be null, which Act handles.
  const DevFieldScenario::Character* other = req.guid().empty() ? ByName(call, req.nickname()) : ByGuid(call, req.guid());
  res.set_result(self ? Act(call, req.action(), *self, other, req.bookmark()) : kNoUser);
  // Act returns its refusals before editing any list, so only a result of 0 marks the world as
  // changed.
  if (res.result() == 0) call.World().MarkChanged();
  call.Answer(res);
}

int DevFieldFriends::Act(DevFieldCall& call, int action, const DevFieldScenario::Character& self,
                         const DevFieldScenario::Character* other, bool bookmark) {
  // These two actions are settled before the other user is checked, so they get the same result
  // even when no such user was found.
  if (action == kRenew) return 0;
  if (action == kVisit) return kNoLand;
  if (!other) return kNoUser;
  if (other->id == self.id) return kSelf;
  const std::int64_t now = NowSeconds();
  Part mine(call.World(), self);
  Part theirs(call.World(), *other);
  const int relation = mine.Relation(other->guid, now);
  const std::int64_t cap = call.Scenario().friends.value("cap", kDefaultCap);
  switch (action) {
    case kRequest:
      // A pending request in either direction also counts as a relation, so a user who has been
      // asked cannot ask back and has to accept.
      if (relation != kNone) return kAlready;
      if (mine.Full(cap)) return kFull;
      // With no relation, an entry still in these lists must have lapsed. It is dropped on both
      // sides before the new one is stored.
      mine.Forget("sent", other->guid);
      theirs.Forget("received", self.guid);
      mine.Ask("sent", other->guid, now);
      theirs.Ask("received", self.guid, now);
      return 0;
    case kAccept:
      if (relation != kReceived) return kNoRequest;
      // Accepting adds an entry to both friend lists, so both need room; the request stays pending
      // when either is full.
      if (mine.Full(cap) || theirs.Full(cap)) return kFull;
      mine.Forget("received", other->guid);
      theirs.Forget("sent", self.guid);
      mine.Add("friends", other->guid);
      theirs.Add("friends", self.guid);
      return 0;
    case kDelete:
      if (relation != kFriend) return kNoRequest;
      mine.Forget("friends", other->guid);
      // A bookmark may only exist for a friend, so both characters lose theirs along with the
      // friendship.
      mine.Forget("bookmarks", other->guid);
      theirs.Forget("friends", self.guid);
      theirs.Forget("bookmarks", self.guid);
      return 0;
    case kCancel:
    case kReject: {
      // Cancel and reject remove the same pair of entries seen from opposite ends: the sender's
      // "sent" and the receiver's "received".
      const bool cancel = action == kCancel;
      if (relation != (cancel ? kSent : kReceived)) return kNoRequest;
      mine.Forget(cancel ? "sent" : "received", other->guid);
      theirs.Forget(cancel ? "received" : "sent", self.guid);
      return 0;
    }
    case kBookmark:
      if (relation != kFriend) return kNoRequest;
      if (bookmark) {
        mine.Add("bookmarks", other->guid);
      } else {
        mine.Forget("bookmarks", other->guid);
      }
      return 0;
    default:
      return kNoRequest;
  }
}

void DevFieldFriends::OnOnlineStatus(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_char_online_status_info_req>();
  KVNF::sc_char_online_status_info_res res;
  res.set_context(req.context());
  res.set_guid(req.guid());
  const DevFieldScenario::Character* pc = ByGuid(call, req.guid());
  if (!pc) {
    res.set_result(kNoUser);
  } else {
    // Taken from the same slot the friend list sends, so both answers agree on who is online.
    const KVNF::LoginPCSlot slot = SlotOf(call, *pc);
    res.set_result(0);
    res.set_online_status(slot.extra().online_status());
    res.set_last_accesstime(slot.lastaccesstime());
  }
  call.Answer(res);
}

void DevFieldFriends::OnDetail(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_detail_pc_info_req>();
  KVNF::sc_detail_pc_info_res res;
  res.set_context(req.context());
  // Here the nickname comes first and the guid is the fallback, the reverse of the order in
  // OnAction.
  const DevFieldScenario::Character* pc = req.nickname().empty() ? ByGuid(call, req.guid()) : ByName(call, req.nickname());
  if (!pc) {
    res.set_result(1);
    res.set_guid(req.guid());
    res.set_nickname(req.nickname());
  } else {
    res.set_result(0);
    res.set_aid(pc->id);
    res.set_guid(pc->guid);
    res.set_nickname(pc->name);
    *res.mutable_slot() = SlotOf(call, *pc);
  }
  call.Answer(res);
}

}  // namespace devfield
