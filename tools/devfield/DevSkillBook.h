#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevFieldScenario.h"

namespace KVNF {
class cs_skill_change_req;
class sc_skill_change_res;
class sc_skill_list_res;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// A character's skills as the field server keeps them: the scenario's
// skill list answer gives the skills learned at the start; a skill level-up
// of a scenario skill to the next level, within the skill's highest level,
// is learned and answered with the new level; any other level-up is refused
// and changes nothing. The levels are the character's "skills" part of its
// state, {"levels": {"1101": 2}}.
class DevSkillBook {
 public:
  static constexpr int kSPLevelUp = 1;
  static constexpr int kRefused = 1;
  static constexpr const char* kFeature = "skills";

  static void Register(DevFieldRegistry& registry);
  // Whether a stored part is one the skill book wrote.
  static bool CheckState(const nlohmann::json& part, std::string* why);

  // Over a character's part (and written back to it as it changes).
  DevSkillBook(const DevFieldScenario* scenario, nlohmann::json* part);

  // The list answer with the levels learned so far (the scenario's body
  // fills the rest).
  void FillList(KVNF::sc_skill_list_res& res);
  // The answer of a skill change request.
  void Change(const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);
  // The learned level of a skill, 0 when not learned.
  int Level(int key);

 private:
  static void OnList(DevFieldCall& call);
  static void OnChange(DevFieldCall& call);
  void Start();
  void Keep();
  const DevFieldScenario::Skill* ScenarioSkill(int key) const;

  const DevFieldScenario* scenario_;
  nlohmann::json* part_;
  bool started_ = false;
  std::map<int, int> levels_;
};

}  // namespace devfield
