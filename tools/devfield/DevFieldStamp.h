#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace KVNF {
class cs_skill_change_req;
class sc_skill_change_res;
class sc_skill_list_res;
class StampInfo;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The stamps in the field: the scenario's stamp types, special skills,
// experience table and foods (its "stamps" part, as the sample rows have
// them) and each character's carved stamps, equipped stamp and learnt
// special skills (the character's "stamps" part,
// {"equipped": 1, "carved": {"1": {"level": 2, "exp": 40}}, "skills": {"1": {"9101": 3}}}).
//
//   "stamps": {"types": [{"key": 1, "name": "stamp_Guard", "point": 122, "carve": [{"key": 7301, "count": 1}]}],
//              "skills": [{"type": 1, "skill": 9101, "steps": [1, 3], "costs": [10, 10, 20]}],
//              "exp": [100, 200], "foods": [{"item": 7201, "exp": 60}], "reset": {"key": 8003, "count": 1}}
//
// Carving a stamp type the first time takes its "carve" materials from the
// inventory and makes it level 1; equipping a carved one is free. Feeding
// takes the food pieces and adds their experience, raising the level
// through the "exp" table (entry L is what level L needs) up to its end.
// A special skill rises one level at a time for that level's cost in the
// stamp's "point" item, the step holding the level (five levels a step)
// opening at the stamp level of "steps". A reset asked without commit
// answers the points it gives back; committed, it takes the reset items,
// gives the points back and forgets the stamp's skills. Refused, changing
// nothing: an unknown stamp type, food or skill, a reset of a stamp never
// carved (kMasterInfo), equipping
// the equipped stamp (kSameStamp), missing materials, food, points, stamp
// level or a level out of step (kNotEnough).
class DevFieldStamp {
 public:
  static constexpr const char* kFeature = "stamps";
  static constexpr int kContentType = 3;
  static constexpr int kEquip = 1;
  static constexpr int kLevelUp = 2;
  static constexpr int kMasterInfo = 1;
  static constexpr int kNotEnough = 3;
  static constexpr int kSameStamp = 5;
  static constexpr int kSPLevelUp = 1;
  static constexpr int kReset = 5;
  static constexpr int kStepLevels = 5;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);

  DevFieldStamp(const nlohmann::json& scenario, nlohmann::json* part);

  // Whether a skill change is the stamps': it names a stamp type.
  static bool Owns(const KVNF::cs_skill_change_req& req);
  void FillList(int stampKey, KVNF::sc_skill_list_res& res) const;
  void Change(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);

 private:
  struct Carved {
    int level = 1;
    std::int64_t exp = 0;
  };

  static void OnList(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);
  const nlohmann::json* Type(int key) const;
  const nlohmann::json* Skill(int type, int skill) const;
  int Cost(const nlohmann::json& skill, int level) const;
  int StepLevel(const nlohmann::json& skill, int step) const;
  std::int64_t Need(int level) const;
  int MaxLevel() const;
  KVNF::StampInfo Info(int type) const;
  int Equip(DevFieldCall& call, int type);
  int Feed(DevFieldCall& call, int type, int food, std::int64_t count);
  void LevelUp(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);
  void Reset(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);
  void Keep();

  const nlohmann::json& scenario_;
  nlohmann::json* part_;
  int equipped_ = 0;
  std::map<int, Carved> carved_;
  std::map<int, std::map<int, int>> skills_;
};

}  // namespace devfield
