#include "tools/devfield/DevSkillBook.h"

#include <google/protobuf/util/json_util.h>

#include "net/connector/records/skill.pb.h"

namespace devfield {

void DevSkillBook::Start() {
  if (started_ || !scenario_) return;
  started_ = true;
  KVNF::sc_skill_list_res start;
  if (!google::protobuf::util::JsonStringToMessage(scenario_->AnswerBody("sc_skill_list_res"), &start).ok()) return;
  for (const auto* list : {&start.active(), &start.passive()}) {
    for (const KVNF::Skill& skill : *list) levels_[skill.key()] = skill.level();
  }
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
  if (req.action() != kSPLevelUp) return;
  const DevFieldScenario::Skill* skill = ScenarioSkill(req.key());
  const int current = Level(req.key());
  if (!skill || req.value() != current + 1 || req.value() > skill->maxLevel) {
    res.set_result(kRefused);
    return;
  }
  levels_[req.key()] = static_cast<int>(req.value());
  KVNF::Skill* learned = current == 0 ? res.add_add_list() : res.add_update_list();
  learned->set_key(req.key());
  learned->set_level(static_cast<int>(req.value()));
}

}  // namespace devfield
