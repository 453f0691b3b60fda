/*
 * Keeps the character's chosen constellation, its talent levels and the slots the talents sit in,
 * and answers requests about them. Handlers build a short-lived book from the scenario and the
 * character's part; changes are made on the book's members and reach the part only through Keep.
 * OnInfo and OnAction serve their own requests, while Owns, Change and FillList work on skill
 * messages passed in by a caller, with Owns telling which changes belong here. The choice comes
 * first, because Talents reads the chosen row and without one no key is a talent.
 */
#include "tools/devfield/DevFieldConstellation.h"

#include <vector>

#include "engine/io/Json.h"
#include "net/connector/records/collection_book.pb.h"
#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevItemCatalog.h"

namespace devfield {

namespace {

using Json = nlohmann::json;

// The highest talent level or talent key a state file may give.
constexpr std::int64_t kMaxValue = 1'000'000'000;

// At most nine digits, so the largest key is 999999999 and std::stoi in ReadMap can neither
// overflow nor meet a sign or a letter.
bool IsKey(const std::string& key) {
  return !key.empty() && key.size() < 10 && key.find_first_not_of("0123456789") == std::string::npos;
}

// A missing map is valid, as Keep leaves out empty ones. The upper limit on the values keeps them
// within the int that ReadMap reads.
bool CheckMap(const Json& part, const char* name, std::string* why) {
  if (!part.contains(name)) return true;
  const Json& map = part.at(name);
  bool ok = map.is_object();
  if (ok) {
    for (const auto& [key, value] : map.items()) ok = ok && IsKey(key) && engine::Json::Integer(value, 0, kMaxValue);
  }
  if (!ok && why) *why = std::string("bad \"") + name + "\"";
  return ok;
}

// Expects a map that CheckMap has accepted: std::stoi throws on a key that is not a number.
std::map<int, int> ReadMap(const Json& part, const char* name) {
  std::map<int, int> out;
  if (!part.contains(name)) return out;
  for (const auto& [key, value] : part.at(name).items()) out[std::stoi(key)] = value.get<int>();
  return out;
}

Json WriteMap(const std::map<int, int>& map) {
  Json out = Json::object();
  for (const auto& [key, value] : map) out[std::to_string(key)] = value;
  return out;
}

// Takes the fallback for a missing member, a value that is not an integer and even a parent that
// is not an object, so callers need no checks of their own.
int IntOf(const Json& object, const char* name, int fallback) {
  return object.is_object() && object.contains(name) && object.at(name).is_number_integer() ? object.at(name).get<int>()
                                                                                          : fallback;
}

}  // namespace

void DevFieldConstellation::Register(DevFieldRegistry& registry) {
  registry.Add("cs_constellation_info_req", OnInfo);
  registry.Add("cs_constellation_action_req", OnAction);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldConstellation::CheckState(const Json& part, std::string* why) {
  // Only the members Keep writes are accepted, so a member added there has to be added here too.
  for (const auto& [key, value] : part.items()) {
    if (key != "chosen" && key != "levels" && key != "slots") {
      if (why) *why = "unknown member \"" + key + "\"";
      return false;
    }
  }
  if (part.contains("chosen") && !part.at("chosen").is_number_integer()) {
    if (why) *why = "\"chosen\" is not a number";
    return false;
  }
  return CheckMap(part, "levels", why) && CheckMap(part, "slots", why);
}

DevFieldConstellation::DevFieldConstellation(const Json& scenario, Json* part) : scenario_(scenario), part_(part) {
  // Without a usable part the book stays as its members start out.
  if (!part_ || !part_->is_object()) return;
  chosen_ = IntOf(*part_, "chosen", 0);
  levels_ = ReadMap(*part_, "levels");
  slots_ = ReadMap(*part_, "slots");
}

void DevFieldConstellation::OnInfo(DevFieldCall& call) {
  DevFieldConstellation book(call.Scenario().constellations, &call.Part(kFeature));
  KVNF::sc_constellation_info_res res;
  res.set_constellation_key(book.chosen_);
  res.set_max_opened_slot_index(IntOf(book.scenario_, "slots", 0));
  call.Answer(res);
}

void DevFieldConstellation::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_constellation_action_req>();
  DevFieldConstellation book(call.Scenario().constellations, &call.Part(kFeature));
  KVNF::sc_constellation_action_res res;
  res.set_action(req.action());
  res.set_max_opened_slot_index(IntOf(book.scenario_, "slots", 0));
  // A choice stands until Reset clears it: a second one is refused, even for the same key. The
  // refusal carries the standing choice, or 0 if the key was simply unknown.
  if (book.chosen_ != 0 || !book.Row(req.constellation_key())) {
    res.set_result(kRefused);
    res.set_constellation_key(book.chosen_);
  } else {
    book.chosen_ = req.constellation_key();
    book.Keep();
    res.set_result(0);
    res.set_constellation_key(book.chosen_);
  }
  call.Answer(res);
}

// Key 0 stands for no choice and never finds a row, even if one lacks its key and so reads as 0.
// The result points into scenario_ and must not outlive it.
const Json* DevFieldConstellation::Row(int key) const {
  if (key == 0 || !scenario_.is_object() || !scenario_.contains("list")) return nullptr;
  for (const Json& row : scenario_.at("list")) {
    if (IntOf(row, "key", 0) == key) return &row;
  }
  return nullptr;
}

std::vector<int> DevFieldConstellation::Talents() const {
  std::vector<int> out;
  const Json* row = Row(chosen_);
  if (!row || !row->contains("talents")) return out;
  for (const Json& talent : row->at("talents")) {
    if (talent.is_number_integer()) out.push_back(talent.get<int>());
  }
  return out;
}

bool DevFieldConstellation::IsTalent(int key) const {
  for (int talent : Talents()) {
    if (talent == key) return true;
  }
  return false;
}

// A reset names a constellation and not a talent, so a key other than 0 is enough to claim it;
// whether it is the chosen one is left to Reset. The other two actions are claimed by their talent
// key.
bool DevFieldConstellation::Owns(const KVNF::cs_skill_change_req& req) const {
  if (req.action() == kReset) return req.constellation_key() != 0;
  return (req.action() == kSPLevelUp || req.action() == kSlotSave) && IsTalent(req.key());
}

void DevFieldConstellation::FillList(KVNF::sc_skill_list_res& res) const {
  res.set_constellation_key(chosen_);
  for (int talent : Talents()) {
    KVNF::Skill& skill = *res.add_constellation();
    skill.set_key(talent);
    auto it = levels_.find(talent);
    // A talent never raised has no entry in levels_ and is listed at level 0.
    skill.set_level(it == levels_.end() ? 0 : it->second);
  }
  for (const auto& [slot, talent] : slots_) {
    KVNF::SkillSlot& entry = *res.add_slots();
    entry.set_slot(slot);
    entry.set_skill(talent);
  }
}

void DevFieldConstellation::Change(DevFieldCall& call, const KVNF::cs_skill_change_req& req,
                                   KVNF::sc_skill_change_res& res) {
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_key(req.key());
  res.set_value(req.value());
  res.set_constellation_key(req.constellation_key());
  res.set_bcommit(req.bcommit());
  // Success is set first because the handlers below write a result only when they refuse.
  res.set_result(0);
  if (req.action() == kSPLevelUp) LevelUp(call, req, res);
  if (req.action() == kSlotSave) SlotSave(req, res);
  if (req.action() == kReset) Reset(call, req, res);
  // Filled after the handlers, so the answer shows the slots as they are now, also after a
  // refusal.
  FillSlots(res);
}

void DevFieldConstellation::LevelUp(DevFieldCall& call, const KVNF::cs_skill_change_req& req,
                                    KVNF::sc_skill_change_res& res) {
  const int current = levels_.count(req.key()) ? levels_.at(req.key()) : 0;
  const Json* row = Row(chosen_);
  // Levels rise one at a time: from level 2 only a request for 3 passes, and with a maxLevel of 3
  // the next one is refused. Without a chosen row the limit is 0.
  const int highest = row ? IntOf(*row, "maxLevel", 1) : 0;
  if (!IsTalent(req.key()) || req.value() != current + 1 || req.value() > highest) {
    res.set_result(kRefused);
    return;
  }
  // A level costs exactly what Reset gives back for it, in the same item.
  const int price = IntOf(scenario_, "resetReturn", 0);
  std::vector<DevItemCatalog::Count> taken;
  if (price > 0) taken.push_back({IntOf(scenario_, "resetItem", 0), price});
  // The price is taken before the level is raised, so a failed exchange leaves the book as it was.
  if (DevFieldItems::Exchange(call, taken, {}, [](const std::vector<KVNF::InvenItem>&) {}) != 0) {
    res.set_result(kRefused);
    return;
  }
  levels_[req.key()] = static_cast<int>(req.value());
  Keep();
  // Every talent is listed from the choice on, so each level-up updates
  // one; the first also tells that the talent is learnt.
  KVNF::Skill& raised = *res.add_update_list();
  raised.set_key(req.key());
  raised.set_level(static_cast<int>(req.value()));
  if (current == 0) *res.add_add_list() = raised;
}

// The request's value is the slot, and 0 takes the talent out. All checks come before the first
// change, so a refusal leaves the slots alone.
void DevFieldConstellation::SlotSave(const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res) {
  const int opened = IntOf(scenario_, "slots", 0);
  const bool learnt = levels_.count(req.key()) && levels_.at(req.key()) > 0;
  if (!IsTalent(req.key()) || req.value() < 0 || req.value() > opened || (req.value() > 0 && !learnt)) {
    res.set_result(kRefused);
    return;
  }
  // The talent leaves its old slot first, or it would sit in two. Moving it from slot 1 to slot 2
  // empties slot 1 and replaces whatever slot 2 held.
  for (auto it = slots_.begin(); it != slots_.end();) {
    it = it->second == req.key() ? slots_.erase(it) : std::next(it);
  }
  if (req.value() > 0) slots_[static_cast<int>(req.value())] = req.key();
  Keep();
}

void DevFieldConstellation::Reset(DevFieldCall& call, const KVNF::cs_skill_change_req& req,
                                  KVNF::sc_skill_change_res& res) {
  if (chosen_ == 0 || req.constellation_key() != chosen_) {
    res.set_result(kRefused);
    return;
  }
  int spent = 0;
  // Levels are summed over all talents: levels 2 and 1 with a resetReturn of 4 give back 3 * 4 =
  // 12.
  for (const auto& [talent, level] : levels_) spent += level;
  const int returned = spent * IntOf(scenario_, "resetReturn", 0);
  const int back = IntOf(scenario_, "resetItem", 0);
  if (returned > 0) {
    KVNF::Item& item = *res.add_items()->mutable_item();
    item.set_key(back);
    item.set_count(returned);
  }
  // Without the commit flag the request is a preview: the answer names the items to come back, but
  // nothing is paid or cleared.
  if (!req.bcommit()) return;
  // The reset's price is paid before the talent currency comes back.
  const std::vector<DevItemCatalog::Count> taken =
      DevFieldItems::Price(scenario_.is_object() ? scenario_.value("reset", Json::object()) : Json::object());
  std::vector<DevItemCatalog::Count> made;
  if (returned > 0) made.push_back({back, returned});
  if (DevFieldItems::Exchange(call, taken, made, [](const std::vector<KVNF::InvenItem>&) {}) != 0) {
    res.set_result(kRefused);
    // The items were listed before the exchange, so a refusal has to take them out again.
    res.clear_items();
    return;
  }
  chosen_ = 0;
  levels_.clear();
  slots_.clear();
  Keep();
}

void DevFieldConstellation::FillSlots(KVNF::sc_skill_change_res& res) const {
  for (const auto& [slot, talent] : slots_) {
    KVNF::SkillSlot& entry = *res.add_slots();
    entry.set_slot(slot);
    entry.set_skill(talent);
  }
}

// Rebuilds the part from nothing, so cleared values disappear instead of lingering; after a reset
// it is an empty object.
void DevFieldConstellation::Keep() {
  if (!part_) return;
  *part_ = Json::object();
  if (chosen_ != 0) (*part_)["chosen"] = chosen_;
  if (!levels_.empty()) (*part_)["levels"] = WriteMap(levels_);
  if (!slots_.empty()) (*part_)["slots"] = WriteMap(slots_);
}

}  // namespace devfield
