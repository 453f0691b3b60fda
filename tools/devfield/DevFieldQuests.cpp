/*
 * Answers the client's quest requests from two sources: the scenario, which says what a quest is,
 * and the character's own JSON part, which says how far it has come. That part is filled from the
 * scenario on first use, then changed by quest actions, kills and board actions; the other
 * handlers read it and copy it into records. A quest goes from accepted through counted kills to
 * completable, and a hand-in moves its id from the held quests to the completed list. The followed
 * quest is kept apart, with the link. Requests made without a character state are still answered,
 * but show and change nothing of a character.
 */
#include "tools/devfield/DevFieldQuests.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/login.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldQuestsTag = "devfield";

// The statuses and actions the server speaks.
constexpr int kActive = 0, kCancelled = 1, kAccepted = 2, kCompletable = 3, kFailed = 4, kCompleted = 5;
constexpr int kAccept = 0, kCancel = 1, kComplete = 3, kAutoTarget = 5;

// kFailed is open here and also among the statuses kCancel takes, so a failed quest can be
// accepted again or given up. kAccepted is not open, which keeps a second accept from resetting
// the progress.
bool IsOpen(int status) { return status == kActive || status == kCancelled || status == kFailed; }

// The character's part: {"quests": {id: {"status": s, "progress": [n...]}}, "completed": [id...]}.
nlohmann::json& Completed(nlohmann::json& part) {
  // Creates the array on a read too, so callers can search, iterate or append without checking for
  // the key.
  if (!part.contains("completed")) part["completed"] = nlohmann::json::array();
  return part["completed"];
}

// The sub-tab actions: take up a grade (ready to active) and give it up.
constexpr int kSubTabReady = 0, kSubTabActive = 1;
constexpr int kChallenge = 1, kGiveUp = 2;

// A board's sub-tab as the scenario lists it, with the status the
// character's part holds for its key.
KVNF::QuestSubTab SubTabRecord(const nlohmann::json& entry, const nlohmann::json& statuses) {
  KVNF::QuestSubTab tab;
  tab.set_key(entry.value("key", 0));
  // JSON object keys are strings, so the number 11 is looked up as "11". A stored status wins over
  // the scenario's, even when it is 0; the scenario's own, or ready when it gives none, holds
  // until the character first acts on the grade.
  const std::string key = std::to_string(tab.key());
  tab.set_status(statuses.contains(key) ? statuses[key].get<int>() : entry.value("status", kSubTabReady));
  tab.set_title(entry.value("title", std::string()));
  tab.set_grade(entry.value("grade", 0));
  tab.set_floor(entry.value("floor", 0));
  tab.set_itemkey_money(entry.value("itemkey_money", 0));
  tab.set_itemcount(entry.value("itemcount", 0));
  for (const nlohmann::json& id : entry.value("quests", nlohmann::json::array())) tab.add_quests(id.get<std::string>());
  return tab;
}

int MissionCount(const nlohmann::json* definition) {
  return definition ? static_cast<int>(definition->value("missions", nlohmann::json::array()).size()) : 0;
}

}  // namespace

// OnSelect is bound to an answer, not a request: it is handed the login answer and adds the quests
// to it. CheckState is tied to kFeature, the key under which the part is read, so the two have to
// change together.
void DevFieldQuests::Register(DevFieldRegistry& registry) {
  registry.Add("cs_quest_action_req", OnAction);
  registry.Add("cs_quest_completed_list_req", OnCompletedList);
  registry.Add("cs_quest_subtab_list_req", OnSubTabList);
  registry.Add("cs_quest_subtab_action_req", OnSubTabAction);
  registry.Add("cs_quest_worldmap_info_req", OnWorldmapInfo);
  registry.Add("cs_reward_info_req", OnRewardInfo);
  registry.Add("cs_quest_tab_list_req", OnTabList);
  registry.AddAnswerPart("sc_login_select_pc_res", OnSelect);
  registry.AddKill(OnKill);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldQuests::CheckState(const nlohmann::json& part, std::string* why) {
  // A part that is not an object becomes null here and fails the next test before value() is
  // called on the part itself, which would throw. Missing keys pass as empty, so an empty object
  // is accepted.
  const nlohmann::json quests = part.is_object() ? part.value("quests", nlohmann::json::object()) : nlohmann::json();
  if (!quests.is_object() || !part.value("completed", nlohmann::json::array()).is_array()) {
    if (why) *why = "the quests part is not one: " + engine::Json::Excerpt(part);
    return false;
  }
  const nlohmann::json subtabs = part.value("subtabs", nlohmann::json::object());
  // Whole numbers are demanded because SubTabRecord reads these values with get<int>(), which
  // throws on a string or an object.
  const bool subtabsOk =
      subtabs.is_object() &&
      std::all_of(subtabs.begin(), subtabs.end(), [](const nlohmann::json& v) { return v.is_number_integer(); });
  if (!subtabsOk) {
    if (why) *why = "the quest board sub-tabs are not statuses: " + engine::Json::Excerpt(subtabs);
    return false;
  }
  for (const auto& [id, quest] : quests.items()) {
    const bool ok = quest.is_object() && quest.contains("status") && quest["status"].is_number_integer() &&
                    quest.value("progress", nlohmann::json::array()).is_array();
    if (!ok) {
      if (why) *why = "the quest " + id + " is not one: " + engine::Json::Excerpt(quest);
      return false;
    }
  }
  return true;
}

bool DevFieldQuests::IsCompleted(const DevFieldCall& call, const std::string& questId) {
  if (!call.State()) return false;
  const nlohmann::json& completed = Completed(call.Part(kFeature));
  return std::find(completed.begin(), completed.end(), questId) != completed.end();
}

bool DevFieldQuests::IsAccepted(const DevFieldCall& call, const std::string& questId) {
  if (!call.State()) return false;
  const nlohmann::json& quests = Quests(call);
  const auto quest = quests.find(questId);
  // A quest handed in is no longer held and answers false. The status must be exactly kAccepted,
  // so once OnKill has made a quest kCompletable this is false too, and Followed names no quest.
  return quest != quests.end() && quest->value("status", kActive) == kAccepted;
}

const nlohmann::json* DevFieldQuests::Definition(const DevFieldCall& call, const std::string& id) {
  // The first entry with the id wins. The pointer leads into the scenario, which owns the entry,
  // so it must not be kept beyond the scenario's life.
  for (const nlohmann::json& q : call.Scenario().quests) {
    if (q.value("id", std::string()) == id) return &q;
  }
  return nullptr;
}

std::string DevFieldQuests::Followed(const DevFieldCall& call) {
  // Act stores the target unchecked, so it is checked here on each read: an id that is unknown,
  // not taken up or since handed in comes back as an empty string. The stored id stays, and counts
  // again if the quest is accepted later.
  const std::string id = call.LinkPart(kFeature).value("followed", std::string());
  return !id.empty() && IsAccepted(call, id) ? id : std::string();
}

nlohmann::json& DevFieldQuests::Quests(const DevFieldCall& call) {
  nlohmann::json& part = call.Part(kFeature);
  // The presence of the key, not its content, marks the quests as made. A quest erased by a
  // hand-in is therefore not brought back from the scenario, even when none are left.
  if (!part.contains("quests")) {
    nlohmann::json quests = nlohmann::json::object();
    for (const nlohmann::json& q : call.Scenario().quests) {
      const int missions = static_cast<int>(q.value("missions", nlohmann::json::array()).size());
      // One zero for each mission, so that progress[i] belongs to missions[i] of the definition;
      // OnKill pairs them by index. Two missions start as [0, 0].
      quests[q.value("id", std::string())] = {{"status", q.value("status", kActive)},
                                              {"progress", std::vector<int>(missions, 0)}};
    }
    part["quests"] = std::move(quests);
  }
  return part["quests"];
}

KVNF::Quest DevFieldQuests::Record(const std::string& id, const nlohmann::json& quest) {
  KVNF::Quest r;
  r.set_id(id);
  r.set_status(quest.value("status", kActive));
  for (const nlohmann::json& p : quest.value("progress", nlohmann::json::array())) {
    r.add_missions()->set_progress(p.get<int>());
  }
  return r;
}

void DevFieldQuests::OnSelect(const DevFieldCall& call, google::protobuf::Message& answer) {
  if (!call.State()) return;
  auto& res = static_cast<KVNF::sc_login_select_pc_res&>(answer);
  KVNF::LoginResult_PCControl_Quests& list = *res.mutable_login_result()->mutable_control()->mutable_quests();
  // Whatever list the answer already holds is dropped, so no quest is listed twice.
  list.clear_quests();
  for (const auto& [id, quest] : Quests(call).items()) *list.add_quests() = Record(id, quest);
}

// ---- actions ----

int DevFieldQuests::Act(DevFieldCall& call, const KVNF::cs_quest_action_req& req,
                        KVNF::sc_quest_update_push& push) {
  // Handled before the lookup below, so the id need not be a held quest and is taken with result
  // 0. The push stays empty, and the client gets the answer alone.
  if (req.action() == kAutoTarget) {
    // The target followed, for the quest teleport; an empty id clears it.
    call.LinkPart(kFeature)["followed"] = req.quest_id();
    return 0;
  }
  nlohmann::json& quests = Quests(call);
  if (!quests.contains(req.quest_id())) return kUnknownQuest;
  nlohmann::json& quest = quests[req.quest_id()];
  const int status = quest.value("status", kActive);
  switch (req.action()) {
    case kAccept:
      if (!IsOpen(status)) return kWrongStatus;
      quest["status"] = kAccepted;
      // Starting again wipes old progress, which a cancel leaves in place: a quest given up at [1,
      // 0] restarts at [0, 0]. The list is sized from the scenario; a quest without a definition
      // gets an empty one.
      quest["progress"] = std::vector<int>(MissionCount(Definition(call, req.quest_id())), 0);
      *push.add_update_quest() = Record(req.quest_id(), quest);
      return 0;
    case kCancel:
      if (status != kAccepted && status != kCompletable && status != kFailed) return kWrongStatus;
      quest["status"] = kCancelled;
      *push.add_update_quest() = Record(req.quest_id(), quest);
      return 0;
    case kComplete: {
      if (status != kCompletable) return kWrongStatus;
      // The scenario's rewards come with the hand-in.
      std::vector<DevItemCatalog::Count> rewards;
      if (const nlohmann::json* definition = Definition(call, req.quest_id())) {
        for (const nlohmann::json& item : definition->value("rewards", nlohmann::json::array())) {
          const std::vector<DevItemCatalog::Count> one = DevFieldItems::Price(item);
          rewards.insert(rewards.end(), one.begin(), one.end());
        }
      }
      // The rewards are given before the quest is touched, so a refused exchange leaves it
      // completable and the hand-in can be tried again. Any failure of the exchange is reported as
      // kBagFull.
      if (!rewards.empty() && DevFieldItems::Exchange(call, {}, rewards, [](const std::vector<KVNF::InvenItem>&) {}) != 0) {
        return kBagFull;
      }
      // The reference "quest" dangles after this erase and must not be used below. The search
      // before the append keeps an id from being listed twice as completed.
      quests.erase(req.quest_id());
      nlohmann::json& completed = Completed(call.Part(kFeature));
      if (std::find(completed.begin(), completed.end(), req.quest_id()) == completed.end()) {
        completed.push_back(req.quest_id());
      }
      push.add_del_quest(req.quest_id());
      return 0;
    }
    default: return kRefused;
  }
}

void DevFieldQuests::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_quest_action_req>();
  KVNF::sc_quest_action_res res;
  res.set_quest_id(req.quest_id());
  res.set_action(req.action());
  res.set_context(req.context());
  res.set_quest_tab(req.quest_tab());
  res.set_sub_tab(req.sub_tab());
  KVNF::sc_quest_update_push push;
  // Act fills the push only when it succeeds, so after a refusal none is sent.
  const int result = call.State() ? Act(call, req, push) : kRefused;
  res.set_result(result);
  if (result != 0) engine::Log::Info(kDevFieldQuestsTag, "quest action {} of {} refused with {}", req.action(), req.quest_id(), result);
  call.Answer(res);
  if (push.update_quest_size() > 0 || push.del_quest_size() > 0) call.Push(push);
}

void DevFieldQuests::OnKill(DevFieldCall& call, std::int64_t target) {
  if (!call.State()) return;
  KVNF::sc_quest_update_push push;
  // One kill can advance several quests, and several missions of one quest, as each is checked by
  // itself; all changes go out in one push.
  for (auto& [id, quest] : Quests(call).items()) {
    if (quest.value("status", kActive) != kAccepted) continue;
    const nlohmann::json* definition = Definition(call, id);
    if (!definition) continue;
    const nlohmann::json& missions = definition->value("missions", nlohmann::json::array());
    nlohmann::json& progress = quest["progress"];
    bool counted = false;
    bool done = true;
    // With counts 1 and 2 and progress [1, 1], a kill listed for the second mission gives [1, 2]:
    // done stays true and the quest becomes completable. From [0, 1] it gives [0, 2], and the
    // first mission turns done to false. The test now < count stops progress at the count.
    for (std::size_t i = 0; i < missions.size() && i < progress.size(); ++i) {
      const nlohmann::json& targets = missions[i].value("targets", nlohmann::json::array());
      const int count = missions[i].value("count", 1);
      int now = progress[i].get<int>();
      if (now < count && std::find(targets.begin(), targets.end(), target) != targets.end()) {
        progress[i] = ++now;
        counted = true;
      }
      done = done && now >= count;
    }
    // done starts as true, so without this test a quest with an empty mission list would become
    // completable on any kill.
    if (!counted) continue;
    if (done) quest["status"] = kCompletable;
    KVNF::Quest& record = *push.add_update_quest();
    record = Record(id, quest);
    for (int i = 0; i < record.missions_size(); ++i) {
      record.mutable_missions(i)->set_completed(record.missions(i).progress() >= missions[i].value("count", 1));
    }
  }
  if (push.update_quest_size() == 0) return;
  call.Push(push);
}

// ---- lists ----

void DevFieldQuests::OnCompletedList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_quest_completed_list_req>();
  KVNF::sc_quest_completed_list_res res;
  res.set_context(req.context());
  *res.mutable_tab() = req.tab();
  if (call.State()) {
    for (const nlohmann::json& id : Completed(call.Part(kFeature))) res.add_quests(id.get<std::string>());
  }
  call.Answer(res);
}

void DevFieldQuests::OnSubTabList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_quest_subtab_list_req>();
  KVNF::sc_quest_subtab_list_res res;
  res.set_context(req.context());
  res.set_tab(req.tab());
  res.set_ttowerkey(req.ttowerkey());
  res.set_floor(req.floor());
  res.set_public_only(req.public_only());
  res.set_public_completed(req.public_completed());
  if (req.public_completed() && call.State()) {
    for (const nlohmann::json& id : Completed(call.Part(kFeature))) res.add_completed_list(id.get<std::string>());
  }
  const nlohmann::json& boards = call.Scenario().questBoards;
  // An unknown tab keeps the echoed floor and gets no sub-tabs. For a known one the floor is
  // overwritten by the scenario's: a request with floor 0 is answered with 1 when questBoards has
  // "floor": 1.
  if (boards.contains(req.tab()) && call.State()) {
    const nlohmann::json statuses = call.Part(kFeature).value("subtabs", nlohmann::json::object());
    for (const nlohmann::json& entry : boards[req.tab()]) *res.add_subtab_list() = SubTabRecord(entry, statuses);
    res.set_floor(boards.value("floor", 0));
    res.set_ad_cooltime(boards.value("ad_cooltime", 0));
  }
  call.Answer(res);
}

const nlohmann::json* DevFieldQuests::SubTab(const DevFieldCall& call, int key) {
  for (const auto& [tab, entries] : call.Scenario().questBoards.items()) {
    // The settings "floor" and "ad_cooltime" sit beside the tabs as numbers and are skipped. The
    // key is searched across all tabs and the first match wins, so a key has to be unique over the
    // whole of questBoards.
    if (!entries.is_array()) continue;
    for (const nlohmann::json& entry : entries) {
      if (entry.value("key", 0) == key) return &entry;
    }
  }
  return nullptr;
}

void DevFieldQuests::OnSubTabAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_quest_subtab_action_req>();
  KVNF::sc_quest_subtab_action_res res;
  res.set_context(req.context());
  res.set_key(req.key());
  res.set_action(req.action());
  res.set_quest_id(req.quest_id());
  res.set_ad_cooltime(call.Scenario().questBoards.value("ad_cooltime", 0));
  const nlohmann::json* entry = SubTab(call, req.key());
  if (!call.State() || !entry) {
    res.set_result(entry ? kRefused : kUnknownQuest);
    return call.Answer(res);
  }
  nlohmann::json& part = call.Part(kFeature);
  if (!part.contains("subtabs")) part["subtabs"] = nlohmann::json::object();
  // Read the way the list reads it, so a grade not yet acted on counts with its scenario status. A
  // grade at 2 can be neither taken up nor given up: both actions yield kWrongStatus, while any
  // other action yields kRefused.
  const int status = SubTabRecord(*entry, part["subtabs"]).status();
  const bool challenge = req.action() == kChallenge && status == kSubTabReady;
  const bool giveUp = req.action() == kGiveUp && status == kSubTabActive;
  if (!challenge && !giveUp) {
    res.set_result(req.action() == kChallenge || req.action() == kGiveUp ? kWrongStatus : kRefused);
    return call.Answer(res);
  }
  // Stored before the answer's record is built, because SubTabRecord reads the status back from
  // the part.
  part["subtabs"][std::to_string(req.key())] = challenge ? kSubTabActive : kSubTabReady;
  *res.add_update_list() = SubTabRecord(*entry, part["subtabs"]);
  res.set_result(0);
  call.Answer(res);
}

// The character's quests of a tab (the scenario's "tab" of each quest), by
// sub-tab, or those the request names; the statuses it leaves out are left
// out. Each extra value asked for is answered with 0.
void DevFieldQuests::OnTabList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_quest_tab_list_req>();
  KVNF::sc_quest_tab_list_res res;
  res.set_quest_tab(req.quest_tab());
  res.set_sub_tab(req.sub_tab());
  res.set_context(req.context());
  for (int expend : req.req_expend()) {
    KVNF::ExpendResult& r = *res.add_expend_result();
    r.set_expend_type(expend);
    r.set_result(0);
  }
  if (call.State()) {
    const std::vector<std::string> named(req.quest_list().begin(), req.quest_list().end());
    const std::vector<int> ignored(req.ignore_status().begin(), req.ignore_status().end());
    std::map<int, KVNF::Quest_Subtab*> groups;
    // The group is made with its first quest, so a sub-tab whose quests are all filtered out does
    // not appear empty. The map's pointers stay valid as groups are added, since protobuf does not
    // move messages when a repeated field grows.
    const auto GroupOf = [&](const nlohmann::json& definition) {
      const int subtab = definition.value("subtab", 1);
      KVNF::Quest_Subtab*& group = groups[subtab];
      if (!group) {
        group = res.add_quests();
        group->set_subtab(subtab);
      }
      return group;
    };
    for (const auto& [id, quest] : Quests(call).items()) {
      const nlohmann::json* definition = Definition(call, id);
      if (!definition) continue;
      // Named quests replace the tab as the filter, so they may belong to other tabs; the
      // requested tab is then only echoed.
      const bool asked = named.empty() ? definition->value("tab", std::string()) == req.quest_tab()
                                       : std::find(named.begin(), named.end(), id) != named.end();
      const int status = quest.value("status", kActive);
      if (!asked || std::find(ignored.begin(), ignored.end(), status) != ignored.end()) continue;
      *GroupOf(*definition)->add_quest() = Record(id, quest);
    }
    // A named quest handed in is no longer held: it answers as completed.
    const bool completedAsked = std::find(ignored.begin(), ignored.end(), kCompleted) == ignored.end();
    // Ids still held were dealt with in the loop above and are passed over here. These records
    // carry no missions, because the progress was erased at the hand-in.
    for (const std::string& id : named) {
      const nlohmann::json* definition = Definition(call, id);
      if (!completedAsked || !definition || Quests(call).contains(id) || !IsCompleted(call, id)) continue;
      *GroupOf(*definition)->add_quest() = Record(id, {{"status", kCompleted}});
    }
  }
  call.Answer(res);
}

void DevFieldQuests::OnRewardInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_reward_info_req>();
  KVNF::sc_reward_info_res res;
  res.set_context(req.context());
  res.set_klass(req.klass());
  // An unknown id is skipped before either list is added to, so entry i of quest_id and entry i of
  // reward are the same quest. No character state is needed.
  for (const std::string& id : req.quest_id()) {
    const nlohmann::json* definition = Definition(call, id);
    if (!definition) continue;
    res.add_quest_id(id);
    KVNF::RewardInfo& reward = *res.add_reward();
    reward.set_quest_id(id);
    for (const nlohmann::json& item : definition->value("rewards", nlohmann::json::array())) {
      KVNF::InvenItem& r = *reward.add_item();
      r.mutable_item()->set_key(item.value("key", 0));
      r.mutable_item()->set_count(item.value("count", 1));
    }
  }
  call.Answer(res);
}

// The world-map positions of the asked quests the scenario has: each of a
// quest's "worldmap" entries ({"status", "tower_key", "floor", "cuid",
// "points": [[x, y, z]...]}) is one position; quests without any have none.
void DevFieldQuests::OnWorldmapInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_quest_worldmap_info_req>();
  KVNF::sc_quest_worldmap_info_res res;
  res.set_result(0);
  for (const std::string& id : req.quest_id()) {
    const nlohmann::json* definition = Definition(call, id);
    if (!definition) continue;
    KVNF::Quest_Worldmap_Info& info = *res.add_infos();
    info.set_quest_id(id);
    for (const nlohmann::json& place : definition->value("worldmap", nlohmann::json::array())) {
      KVNF::Quest_Worldmap_position& position = *info.add_info();
      // A place that gives no status is sent as one for an accepted quest (2).
      position.set_quest_status(place.value("status", kAccepted));
      position.set_tower_key(place.value("tower_key", 0));
      position.set_floor(place.value("floor", 0));
      KVNF::Quest_Worldmap_position_unit& unit = *position.add_unit();
      unit.set_cuid(place.value("cuid", std::string()));
      for (const nlohmann::json& point : place.value("points", nlohmann::json::array())) {
        KVNF::Client_MapData_Pos& pos = *unit.add_pos();
        // at() throws on a point with fewer than three numbers, so the scenario has to give x, y
        // and z for each.
        pos.set_x(point.at(0).get<float>());
        pos.set_y(point.at(1).get<float>());
        pos.set_z(point.at(2).get<float>());
      }
    }
  }
  call.Answer(res);
}

}  // namespace devfield
