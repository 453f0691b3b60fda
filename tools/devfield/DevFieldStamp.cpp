/*
 * Carves, equips and feeds stamps, and raises or resets their skills, by the tables of the
 * scenario's stamps object. A request builds a DevFieldStamp from that object and the character's
 * saved JSON part; its methods change the copies in memory, and Keep writes them back. Prices go
 * through DevFieldItems::Exchange first, so a refused payment returns before any level or stamp
 * changes. The stamp list and action requests are registered here, while skill requests arrive
 * through Owns, FillList and Change.
 */
#include "tools/devfield/DevFieldStamp.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/collection_book.pb.h"
#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"

namespace devfield {

namespace {

using Json = nlohmann::json;
constexpr const char* kDevFieldStampTag = "devfield";

// The bounds of a stamp's level and experience in a state file.
constexpr std::int64_t kMaxLevel = 1'000'000;
constexpr std::int64_t kMaxExp = 1'000'000'000'000'000;

// At most nine digits, so the largest is 999999999 and fits an int. The constructor's std::stoi
// relies on this.
bool IsKey(const std::string& key) {
  return !key.empty() && key.size() < 10 && key.find_first_not_of("0123456789") == std::string::npos;
}

// Falls back when the object is no object, the member is missing or it is not stored as an
// integer. A value written 2.0 counts as a float and so gives the fallback.
int IntOf(const Json& object, const char* name, int fallback) {
  return object.is_object() && object.contains(name) && object.at(name).is_number_integer() ? object.at(name).get<int>()
                                                                                          : fallback;
}

// Returns a reference, so a missing list needs the static empty one to refer to. A found list
// lives inside the object passed in, which must outlive its use.
const Json& ListOf(const Json& object, const char* name) {
  static const Json kEmpty = Json::array();
  return object.is_object() && object.contains(name) && object.at(name).is_array() ? object.at(name) : kEmpty;
}

std::vector<DevItemCatalog::Count> CountsOf(const Json& list) {
  std::vector<DevItemCatalog::Count> out;
  for (const Json& entry : list) out.push_back({IntOf(entry, "key", 0), IntOf(entry, "count", 0)});
  return out;
}

// A missing level counts as 1 and missing experience as 0, the same defaults the constructor reads
// with.
bool CheckCarved(const Json& carved) {
  if (!carved.is_object()) return false;
  for (const auto& [key, value] : carved.items()) {
    if (!IsKey(key) || !value.is_object() || !engine::Json::Integer(value.value("level", Json(1)), 1, kMaxLevel) ||
        !engine::Json::Integer(value.value("exp", Json(0)), 0, kMaxExp)) {
      return false;
    }
  }
  return true;
}

// Stamp type, then skill, then level. Levels start at 1, because a skill not learned is absent
// rather than stored as 0.
bool CheckSkills(const Json& skills) {
  if (!skills.is_object()) return false;
  for (const auto& [key, levels] : skills.items()) {
    if (!IsKey(key) || !levels.is_object()) return false;
    for (const auto& [skill, level] : levels.items()) {
      if (!IsKey(skill) || !engine::Json::Integer(level, 1, kMaxLevel)) return false;
    }
  }
  return true;
}

}  // namespace

void DevFieldStamp::Register(DevFieldRegistry& registry) {
  registry.Add("cs_stamp_list_req", OnList);
  registry.Add("cs_stamp_action_req", OnAction);
  registry.AddState(kFeature, CheckState);
}

// Refuses unknown members as well as bad values. The constructor converts keys and levels without
// checks of its own, so whatever it reads must satisfy these rules.
bool DevFieldStamp::CheckState(const Json& part, std::string* why) {
  for (const auto& [key, value] : part.items()) {
    const bool ok = (key == "equipped" && value.is_number_integer()) || (key == "carved" && CheckCarved(value)) ||
                    (key == "skills" && CheckSkills(value));
    if (!ok) {
      if (why) *why = "bad member \"" + key + "\"";
      return false;
    }
  }
  return true;
}

// Copies the saved part into the maps. A null part, or one that is no object, leaves a character
// with no stamps. The pointer is kept for Keep, so the part must outlive this object.
DevFieldStamp::DevFieldStamp(const Json& scenario, Json* part) : scenario_(scenario), part_(part) {
  if (!part_ || !part_->is_object()) return;
  equipped_ = IntOf(*part_, "equipped", 0);
  if (part_->contains("carved")) {
    for (const auto& [key, value] : part_->at("carved").items()) {
      carved_[std::stoi(key)] = Carved{IntOf(value, "level", 1), value.value("exp", std::int64_t{0})};
    }
  }
  if (part_->contains("skills")) {
    for (const auto& [key, levels] : part_->at("skills").items()) {
      for (const auto& [skill, level] : levels.items()) skills_[std::stoi(key)][std::stoi(skill)] = level.get<int>();
    }
  }
}

// Null means the scenario has no such type. The pointer leads into the scenario's own JSON and is
// not the caller's to free.
const Json* DevFieldStamp::Type(int key) const {
  for (const Json& type : ListOf(scenario_, "types")) {
    if (IntOf(type, "key", 0) == key) return &type;
  }
  return nullptr;
}

const Json* DevFieldStamp::Skill(int type, int skill) const {
  for (const Json& row : ListOf(scenario_, "skills")) {
    if (IntOf(row, "type", 0) == type && IntOf(row, "skill", 0) == skill) return &row;
  }
  return nullptr;
}

// The price of going from level - 1 to level, so costs[0] pays for level 1. The -1 for a level
// outside the table is kept apart from 0, which is a free level.
int DevFieldStamp::Cost(const Json& skill, int level) const {
  const Json& costs = ListOf(skill, "costs");
  if (level < 1 || level > static_cast<int>(costs.size()) || !costs[level - 1].is_number_integer()) return -1;
  return costs[level - 1].get<int>();
}

// The stamp level at which a step of a skill opens, with steps counted from 1. It gives -1 where
// the table has none.
int DevFieldStamp::StepLevel(const Json& skill, int step) const {
  const Json& steps = ListOf(skill, "steps");
  if (step < 1 || step > static_cast<int>(steps.size()) || !steps[step - 1].is_number_integer()) return -1;
  return steps[step - 1].get<int>();
}

int DevFieldStamp::MaxLevel() const { return static_cast<int>(ListOf(scenario_, "exp").size()); }

// The experience needed to leave a level, indexed by the level itself and not by level - 1. With
// three entries, levels 0 to 2 have a need and 3 is the highest level, where this returns 0.
std::int64_t DevFieldStamp::Need(int level) const {
  const Json& exp = ListOf(scenario_, "exp");
  if (level < 0 || level >= static_cast<int>(exp.size()) || !exp[level].is_number_integer()) return 0;
  return exp[level].get<std::int64_t>();
}

// Works for a stamp not carved too, which shows the default values. The experience is 64-bit here
// but 32-bit in the record, so both numbers are capped at INT32_MAX instead of wrapping to a
// negative.
KVNF::StampInfo DevFieldStamp::Info(int type) const {
  KVNF::StampInfo info;
  info.set_stampkey(type);
  if (const Json* row = Type(type)) info.set_stampname(row->value("name", std::string()));
  auto it = carved_.find(type);
  const Carved carved = it == carved_.end() ? Carved{} : it->second;
  info.set_stamplvl(carved.level);
  info.set_stampexp(static_cast<std::int32_t>(std::min<std::int64_t>(carved.exp, INT32_MAX)));
  info.set_stampexp_max(static_cast<std::int32_t>(std::min<std::int64_t>(Need(carved.level), INT32_MAX)));
  return info;
}

void DevFieldStamp::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_stamp_list_req>();
  const DevFieldStamp stamps(call.Scenario().stamps, &call.Part(kFeature));
  KVNF::sc_stamp_list_res res;
  res.set_action(req.action());
  for (const auto& [type, carved] : stamps.carved_) *res.add_stamps() = stamps.Info(type);
  res.set_equipped_stamp_key(stamps.equipped_);
  res.set_result(0);
  call.Answer(res);
}

void DevFieldStamp::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_stamp_action_req>();
  DevFieldStamp stamps(call.Scenario().stamps, &call.Part(kFeature));
  KVNF::sc_stamp_action_res res;
  res.set_action(req.action());
  res.set_context(req.context());
  res.set_stampkey(req.stamp_key());
  // An action other than the two below keeps this refusal.
  int result = kMasterInfo;
  if (req.action() == kEquip) result = stamps.Equip(call, req.stamp_key());
  if (req.action() == kLevelUp) result = stamps.Feed(call, req.stamp_key(), req.item_key(), req.item_count());
  // The stamp is read after the action, so the answer carries its new level and experience, or the
  // unchanged ones after a refusal.
  res.set_result(result);
  *res.mutable_stamp() = stamps.Info(req.stamp_key());
  call.Answer(res);
}

// The first equip also carves the stamp and takes its "carve" price; later ones are free. The
// payment comes before the stamp is added, so a refusal leaves both the stamps and the equipped
// one as they were.
int DevFieldStamp::Equip(DevFieldCall& call, int type) {
  const Json* row = Type(type);
  if (!row) return kMasterInfo;
  if (equipped_ == type) return kSameStamp;
  if (!carved_.count(type)) {
    const int taken = DevFieldItems::Exchange(call, CountsOf(ListOf(*row, "carve")), {},
                                              [](const std::vector<KVNF::InvenItem>&) {});
    if (taken != 0) return kNotEnough;
    carved_[type] = Carved{};
    engine::Log::Info(kDevFieldStampTag, "carved stamp {}", type);
  }
  equipped_ = type;
  Keep();
  return 0;
}

int DevFieldStamp::Feed(DevFieldCall& call, int type, int food, std::int64_t count) {
  auto it = carved_.find(type);
  if (it == carved_.end() || !Type(type)) return kMasterInfo;
  // -1 stands for an item that is no food, since a food may be worth 0. If an item is listed
  // twice, the last entry counts.
  std::int64_t exp = -1;
  for (const Json& entry : ListOf(scenario_, "foods")) {
    if (IntOf(entry, "item", 0) == food) exp = IntOf(entry, "exp", 0);
  }
  if (exp < 0) return kMasterInfo;
  // Checked before the exchange, so no food is taken for a stamp already at its highest level.
  if (count <= 0 || it->second.level >= MaxLevel()) return kNotEnough;
  const int taken = DevFieldItems::Exchange(call, {{food, count}}, {}, [](const std::vector<KVNF::InvenItem>&) {});
  if (taken != 0) return kNotEnough;
  Carved& carved = it->second;
  carved.exp += exp * count;
  // One feeding may pass several levels, and what is left carries over. With needs of 0, 100 and
  // 200 and a stamp at level 1 with 0, gaining 250 pays 100 for level 2 and keeps 150. Gaining 350
  // pays 100 and 200, reaches level 3, the highest, and the remaining 50 is dropped below.
  while (carved.level < MaxLevel() && carved.exp >= Need(carved.level)) {
    carved.exp -= Need(carved.level);
    ++carved.level;
  }
  if (carved.level >= MaxLevel()) carved.exp = 0;
  Keep();
  return 0;
}

// Tells a stamp's skill change from the other kinds that share the record. Change should be given
// requests that pass this, since it does nothing but echo other actions.
bool DevFieldStamp::Owns(const KVNF::cs_skill_change_req& req) {
  return !req.pictorial() && req.constellation_key() == 0 && req.stamp_key() != 0 &&
         (req.action() == kSPLevelUp || req.action() == kReset);
}

void DevFieldStamp::FillList(int stampKey, KVNF::sc_skill_list_res& res) const {
  // Set before the early return, so an empty list still says which stamp it is for.
  res.set_stamp_key(stampKey);
  auto it = skills_.find(stampKey);
  if (it == skills_.end()) return;
  for (const auto& [skill, level] : it->second) {
    KVNF::Skill& entry = *res.add_stamp();
    entry.set_key(skill);
    entry.set_level(level);
  }
}

void DevFieldStamp::Change(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res) {
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_key(req.key());
  res.set_value(req.value());
  res.set_sub_key(req.sub_key());
  res.set_stamp_key(req.stamp_key());
  res.set_bcommit(req.bcommit());
  // Success is assumed here; LevelUp and Reset overwrite it when they refuse.
  res.set_result(0);
  if (req.action() == kSPLevelUp) LevelUp(call, req, res);
  if (req.action() == kReset) Reset(call, req, res);
}

void DevFieldStamp::LevelUp(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res) {
  const int type = req.stamp_key();
  const Json* skill = Skill(type, req.key());
  const Json* row = Type(type);
  auto carved = carved_.find(type);
  if (!skill || !row || carved == carved_.end()) {
    res.set_result(kMasterInfo);
    return;
  }
  // This makes an empty entry even if the request is then refused. It does not reach the saved
  // state, as Keep leaves empty entries out.
  std::map<int, int>& levels = skills_[type];
  const int current = levels.count(req.key()) ? levels.at(req.key()) : 0;
  // The request names the level to reach, not how many to add.
  const int wanted = static_cast<int>(req.value());
  const int cost = Cost(*skill, wanted);
  // Levels are grouped in steps of kStepLevels, and the first level of a group needs the next step
  // open. If a group were 5 levels, 1 to 5 would fall in step 1 and 6 in step 2.
  const int opensAt = StepLevel(*skill, (wanted - 1) / kStepLevels + 1);
  // Levels go up one at a time. The negative cost also serves as the skill's cap, because a level
  // past the end of its cost table has no price.
  if (wanted != current + 1 || cost < 0 || opensAt < 0 || carved->second.level < opensAt) {
    res.set_result(kNotEnough);
    return;
  }
  const int paid = DevFieldItems::Exchange(call, {{IntOf(*row, "point", 0), cost}}, {},
                                           [](const std::vector<KVNF::InvenItem>&) {});
  if (paid != 0) {
    res.set_result(kNotEnough);
    return;
  }
  levels[req.key()] = wanted;
  Keep();
  // A skill's first level is reported as added, later ones as updated.
  KVNF::Skill& raised = current == 0 ? *res.add_add_list() : *res.add_update_list();
  raised.set_key(req.key());
  raised.set_level(wanted);
}

// Without bcommit this is a preview that lists the points to come back and changes nothing; with
// it the price is taken and the skills are cleared. The stamp stays carved and keeps its own
// level.
void DevFieldStamp::Reset(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res) {
  const int type = req.stamp_key();
  const Json* row = Type(type);
  // A stamp never carved has nothing to reset, and its price is not taken.
  if (!row || !carved_.count(type)) {
    res.set_result(kMasterInfo);
    return;
  }
  const int point = IntOf(*row, "point", 0);
  std::int64_t returned = 0;
  for (const auto& [skill, level] : skills_[type]) {
    const Json* skillRow = Skill(type, skill);
    // Adds up what each level cost: with costs of 1, 2 and 3, a skill at level 3 returns 6. A
    // skill the scenario no longer lists returns nothing, and the max keeps the -1 of a missing
    // cost from lowering the sum.
    for (int l = 1; skillRow && l <= level; ++l) returned += std::max(0, Cost(*skillRow, l));
  }
  if (returned > 0) {
    KVNF::Item& item = *res.add_items()->mutable_item();
    item.set_key(point);
    item.set_count(returned);
  }
  if (!req.bcommit()) return;
  // A scenario without a "reset" entry gives an empty price object.
  const Json& price = scenario_.is_object() && scenario_.contains("reset") ? scenario_.at("reset") : Json::object();
  const std::vector<DevItemCatalog::Count> taken = DevFieldItems::Price(price);
  std::vector<DevItemCatalog::Count> made;
  if (returned > 0) made.push_back({point, returned});
  // The price and the returned points go through one exchange. If it fails, the items already put
  // in the answer are cleared, so the client is not told of points it did not get.
  if (DevFieldItems::Exchange(call, taken, made, [](const std::vector<KVNF::InvenItem>&) {}) != 0) {
    res.set_result(kNotEnough);
    res.clear_items();
    return;
  }
  // The deleted skills are listed before the erase, which removes the map being read.
  for (const auto& [skill, level] : skills_[type]) res.add_del_list(skill);
  skills_.erase(type);
  Keep();
}

// Writes the whole part anew rather than patching it, so skills that were reset vanish from it.
// What is at its default is left out, and a character with no stamps saves an empty object. Each
// change of the maps has to end here or it is lost with this object.
void DevFieldStamp::Keep() {
  if (!part_) return;
  *part_ = Json::object();
  if (equipped_ != 0) (*part_)["equipped"] = equipped_;
  if (!carved_.empty()) {
    Json carved = Json::object();
    for (const auto& [type, c] : carved_) carved[std::to_string(type)] = {{"level", c.level}, {"exp", c.exp}};
    (*part_)["carved"] = std::move(carved);
  }
  Json skills = Json::object();
  for (const auto& [type, levels] : skills_) {
    if (levels.empty()) continue;
    Json entry = Json::object();
    for (const auto& [skill, level] : levels) entry[std::to_string(skill)] = level;
    skills[std::to_string(type)] = std::move(entry);
  }
  if (!skills.empty()) (*part_)["skills"] = std::move(skills);
}

}  // namespace devfield
