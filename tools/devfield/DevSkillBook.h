#pragma once

#include <map>

#include "tools/devfield/DevFieldScenario.h"

namespace KVNF {
class cs_skill_change_req;
class sc_skill_change_res;
class sc_skill_list_res;
}  // namespace KVNF

namespace devfield {

// The character's skills as the scripted field server keeps them: the
// scenario's skill list answer gives the skills learned at the start; a
// skill level-up of a scenario skill to the next level, within the skill's
// highest level, is learned and answered with the new level; any other
// level-up is refused and changes nothing. Not thread-safe: the server
// calls it under its lock.
class DevSkillBook {
 public:
  static constexpr int kSPLevelUp = 1;
  static constexpr int kRefused = 1;

  explicit DevSkillBook(const DevFieldScenario* scenario = nullptr) : scenario_(scenario) {}

  // The list answer with the levels learned so far (the scenario's body
  // fills the rest).
  void FillList(KVNF::sc_skill_list_res& res);
  // The answer of a skill change request.
  void Change(const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);
  // The learned level of a skill, 0 when not learned.
  int Level(int key);

 private:
  void Start();
  const DevFieldScenario::Skill* ScenarioSkill(int key) const;

  const DevFieldScenario* scenario_;
  bool started_ = false;
  std::map<int, int> levels_;
};

}  // namespace devfield
