/*
 * Answers the client's skill list and skill change requests. Each handler first offers the request
 * to the constellation, stamp and pictorial skills, and what none of them takes goes to a book
 * built for that one call over the character's stored part. The book works on an in-memory map of
 * levels, so a change lasts beyond the call only once Keep has written the map back to the part.
 * The map is seeded from the scenario's list answer the first time a character without stored
 * levels needs it.
 */
#include "tools/devfield/DevSkillBook.h"

#include <google/protobuf/util/json_util.h>

#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldConstellation.h"
#include "tools/devfield/DevFieldPictorialSkills.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldStamp.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

void DevSkillBook::Register(DevFieldRegistry& registry) {
  registry.Add("cs_skill_list_req", OnList);
  registry.Add("cs_skill_change_req", OnChange);
  registry.AddState(kFeature, CheckState);
}

// Accepts an empty part, which stands for a character whose levels were not stored yet. The
// constructor converts the keys and levels without checking them again, so whatever it relies on
// has to be refused here.
bool DevSkillBook::CheckState(const nlohmann::json& part, std::string* why) {
  for (const auto& [key, value] : part.items()) {
    if (key != "levels") {
      if (why) *why = "unknown member \"" + key + "\"";
      return false;
    }
  }
  if (!part.contains("levels")) return true;
  if (!part.at("levels").is_object()) {
    if (why) *why = "\"levels\" is not an object";
    return false;
  }
  for (const auto& [key, level] : part.at("levels").items()) {
    // A skill key: a positive number of at most nine digits.
    const bool numeric = !key.empty() && key.size() < 10 && key.find_first_not_of("0123456789") == std::string::npos &&
                         std::stoi(key) > 0;
    if (!numeric || !level.is_number_integer() || level.get<int>() < 0) {
      if (why) *why = "bad level of skill \"" + key + "\"";
      return false;
    }
  }
  return true;
}

// A stored "levels" member, even an empty one, marks the book as started, so the scenario's
// starting skills are not laid over what the character has.
DevSkillBook::DevSkillBook(const DevFieldScenario* scenario, nlohmann::json* part) : scenario_(scenario), part_(part) {
  if (part_ && part_->contains("levels")) {
    started_ = true;
    for (const auto& [key, level] : part_->at("levels").items()) levels_[std::stoi(key)] = level.get<int>();
  }
}

void DevSkillBook::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_skill_list_req>();
  KVNF::sc_skill_list_res res;
  call.Fill(res);
  // Set after Fill so that the request's own context and content type stand in the answer.
  res.set_context(req.context());
  res.set_content_type(req.content_type());
  if (req.content_type() == DevFieldConstellation::kContentType) {
    DevFieldConstellation(call.Scenario().constellations, &call.Part(DevFieldConstellation::kFeature)).FillList(res);
    call.Answer(res);
    return;
  }
  if (req.content_type() == DevFieldStamp::kContentType) {
    DevFieldStamp(call.Scenario().stamps, &call.Part(DevFieldStamp::kFeature)).FillList(req.stamp_key(), res);
    call.Answer(res);
    return;
  }
  if (req.content_type() == DevFieldPictorialSkills::kContentType) {
    DevFieldPictorialSkills::FillList(call, res);
    call.Answer(res);
    return;
  }
  DevSkillBook book(&call.Scenario(), &call.Part(kFeature));
  book.FillList(res);
  call.Answer(res);
}

void DevSkillBook::OnChange(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_skill_change_req>();
  // Built for every change request, since Owns is asked of an object here and not of the class as
  // with the other two. The first owner found answers alone, and the book's own levels stay
  // untouched.
  DevFieldConstellation constellation(call.Scenario().constellations, &call.Part(DevFieldConstellation::kFeature));
  if (constellation.Owns(req)) {
    KVNF::sc_skill_change_res res;
    constellation.Change(call, req, res);
    call.Answer(res);
    return;
  }
  if (DevFieldStamp::Owns(req)) {
    KVNF::sc_skill_change_res res;
    DevFieldStamp(call.Scenario().stamps, &call.Part(DevFieldStamp::kFeature)).Change(call, req, res);
    call.Answer(res);
    return;
  }
  if (DevFieldPictorialSkills::Owns(call, req)) {
    KVNF::sc_skill_change_res res;
    DevFieldPictorialSkills::Change(call, req, res);
    call.Answer(res);
    return;
  }
  DevSkillBook book(&call.Scenario(), &call.Part(kFeature));
  KVNF::sc_skill_change_res res;
  book.Change(call.Request<KVNF::cs_skill_change_req>(), res);
  call.Answer(res);
}

// Seeds the levels once, on first use. Without a scenario it does nothing and leaves the book
// unstarted. When the scenario's answer does not parse, the empty map is still kept, so the next
// book over the same part counts as started with no skills.
void DevSkillBook::Start() {
  if (started_ || !scenario_) return;
  started_ = true;
  KVNF::sc_skill_list_res start;
  if (google::protobuf::util::JsonStringToMessage(scenario_->AnswerBody("sc_skill_list_res"), &start).ok()) {
    for (const auto* list : {&start.active(), &start.passive()}) {
      for (const KVNF::Skill& skill : *list) levels_[skill.key()] = skill.level();
    }
  }
  Keep();
}

// Replaces the whole "levels" object from the map, with the keys turned to text because JSON
// members are named by strings. A book without a part keeps its levels in memory only.
void DevSkillBook::Keep() {
  if (!part_) return;
  nlohmann::json levels = nlohmann::json::object();
  for (const auto& [key, level] : levels_) levels[std::to_string(key)] = level;
  (*part_)["levels"] = std::move(levels);
}

const DevFieldScenario::Skill* DevSkillBook::ScenarioSkill(int key) const {
  if (!scenario_) return nullptr;
  for (const DevFieldScenario::Skill& skill : scenario_->skills) {
    if (skill.key == key) return &skill;
  }
  return nullptr;
}

int DevSkillBook::Level(int key) {
  Start();
  auto it = levels_.find(key);
  return it == levels_.end() ? 0 : it->second;
}

// Merges both ways. With 1101 at 2 and 1102 at 1 in the map and a body listing only 1101 at 1, the
// answer gives 1101 at 2 and gains 1102 at 1. A skill only the body lists enters the map at the
// body's level.
void DevSkillBook::FillList(KVNF::sc_skill_list_res& res) {
  Start();
  for (KVNF::Skill& skill : *res.mutable_active()) {
    auto it = levels_.find(skill.key());
    if (it != levels_.end()) skill.set_level(it->second);
    levels_.try_emplace(skill.key(), skill.level());
  }
  for (const auto& [key, level] : levels_) {
    bool listed = false;
    for (const KVNF::Skill& skill : res.active()) listed |= skill.key() == key;
    if (listed) continue;
    KVNF::Skill* added = res.add_active();
    added->set_key(key);
    added->set_level(level);
  }
  Keep();
}

void DevSkillBook::Change(const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res) {
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_key(req.key());
  res.set_value(req.value());
  res.set_sub_key(req.sub_key());
  res.set_weapontype_index(req.weapontype_index());
  res.set_bcommit(req.bcommit());
  res.set_result(0);
  // Any other action is echoed with result 0 and changes no level.
  if (req.action() != kSPLevelUp) return;
  const DevFieldScenario::Skill* skill = ScenarioSkill(req.key());
  // Level runs Start, so the starting levels are in the map before the write below; otherwise Keep
  // would store this one skill as the character's whole book.
  const int current = Level(req.key());
  // Levels rise one at a time: a skill at 2 with a highest level of 5 takes 3, and refuses 2, 4 or
  // a skill the scenario does not know.
  if (!skill || req.value() != current + 1 || req.value() > skill->maxLevel) {
    res.set_result(kRefused);
    return;
  }
  levels_[req.key()] = static_cast<int>(req.value());
  Keep();
  // A skill coming from level 0 is reported as added, a higher one as updated.
  KVNF::Skill* learned = current == 0 ? res.add_add_list() : res.add_update_list();
  learned->set_key(req.key());
  learned->set_level(static_cast<int>(req.value()));
}

}  // namespace devfield
