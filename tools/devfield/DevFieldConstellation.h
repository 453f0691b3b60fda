#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace KVNF {
class cs_skill_change_req;
class sc_skill_change_res;
class sc_skill_list_res;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The constellations in the field: the scenario's constellations (its
// "constellations" part) and each character's choice, talent levels and
// talent slots (the character's "constellation" part,
// {"chosen": 10, "levels": {"3001": 1}, "slots": {"1": 3001}}).
//
//   "constellations": {"slots": 2, "resetItem": 112, "resetReturn": 1, "reset": {"key": 112, "count": 1},
//                      "list": [{"key": 10, "talents": [3001, 3002], "maxLevel": 3}]}
//
// A character chooses one constellation once; its talents start unlearnt
// and a level-up to the next level (up to "maxLevel") learns or raises
// one (answered as an update, and the first also as learnt). A talent learnt goes into one of the opened slots (value 0 takes it
// out). A reset asked without commit answers what it gives back (a
// "resetReturn" of "resetItem" per talent level); committed, it takes the
// reset's price ("reset": the item and count, as the static data's
// constellationResetItemKey and constellationResetItemNum give it; none is
// free), gives that back and forgets the choice, the levels and the slots.
// Refused, changing nothing: a reset whose price the character does not
// hold (kRefused, its items cleared), a
// second choice or an unknown constellation (kRefused), a change of a
// talent not of the chosen constellation, a level out of step, a slot
// outside the opened ones or a talent not learnt.
class DevFieldConstellation {
 public:
  static constexpr const char* kFeature = "constellation";
  static constexpr int kRefused = 1;
  static constexpr int kContentType = 2;
  static constexpr int kSPLevelUp = 1;
  static constexpr int kSlotSave = 3;
  static constexpr int kReset = 5;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);

  DevFieldConstellation(const nlohmann::json& scenario, nlohmann::json* part);

  // Whether a skill change is the constellation's: a reset naming a
  // constellation, or a change of a talent of the chosen one.
  bool Owns(const KVNF::cs_skill_change_req& req) const;
  void FillList(KVNF::sc_skill_list_res& res) const;
  // A level of a talent takes the scenario's "resetReturn" of its
  // "resetItem", which a committed reset gives back.
  void Change(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);
  int Chosen() const { return chosen_; }

 private:
  static void OnInfo(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);
  const nlohmann::json* Row(int key) const;
  std::vector<int> Talents() const;
  bool IsTalent(int key) const;
  void LevelUp(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);
  void SlotSave(const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);
  void Reset(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);
  void FillSlots(KVNF::sc_skill_change_res& res) const;
  void Keep();

  const nlohmann::json& scenario_;
  nlohmann::json* part_;
  int chosen_ = 0;
  std::map<int, int> levels_;
  std::map<int, int> slots_;
};

}  // namespace devfield
