#include "tools/devfield/DevFieldPictorialSkills.h"

#include <string>
#include <vector>

#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldPictorialBook.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;
constexpr int kLevelUp = 1;
constexpr int kReset = 5;
constexpr int kRefused = 1;

const Json* ScenarioSkill(const DevFieldCall& call, int key) {
  const Json& book = call.Scenario().pictorialBook;
  const auto skills = book.find("skills");
  if (skills == book.end() || !skills->is_array()) return nullptr;
  for (const Json& s : *skills) {
    if (s.value("key", 0) == key) return &s;
  }
  return nullptr;
}

Json& Levels(const DevFieldCall& call) {
  Json& part = call.Part(DevFieldPictorialBook::kFeature);
  if (!part.contains("skills") || !part.at("skills").is_object()) part["skills"] = Json::object();
  return part["skills"];
}

int Level(const DevFieldCall& call, int key) { return Levels(call).value(std::to_string(key), 0); }

// The points the levels bought cost.
int Spent(const DevFieldCall& call) {
  int spent = 0;
  for (const auto& [key, level] : Levels(call).items()) {
    const Json* skill = ScenarioSkill(call, std::stoi(key));
    const std::vector<int> points = skill ? skill->value("points", std::vector<int>{}) : std::vector<int>{};
    for (int l = 0; l < level.get<int>() && l < static_cast<int>(points.size()); ++l) spent += points[static_cast<std::size_t>(l)];
  }
  return spent;
}

}  // namespace

void DevFieldPictorialSkills::FillList(const DevFieldCall& call, KVNF::sc_skill_list_res& res) {
  for (const auto& [key, level] : Levels(call).items()) {
    if (level.get<int>() < 1) continue;
    KVNF::Skill& s = *res.add_pictorial();
    s.set_key(std::stoi(key));
    s.set_level(level.get<int>());
  }
}

bool DevFieldPictorialSkills::Owns(const DevFieldCall& call, const KVNF::cs_skill_change_req& req) {
  if (req.action() == kReset) return req.pictorial();
  return req.action() == kLevelUp && ScenarioSkill(call, req.key()) != nullptr;
}

void DevFieldPictorialSkills::Change(DevFieldCall& call, const KVNF::cs_skill_change_req& req,
                                     KVNF::sc_skill_change_res& res) {
  res.set_context(req.context());
  res.set_action(req.action());
  res.set_key(req.key());
  res.set_value(req.value());
  res.set_bcommit(req.bcommit());
  res.set_pictorial(true);
  if (req.action() == kReset) {
    KVNF::InvenItem& back = *res.add_items();
    back.mutable_item()->set_key(kPointItem);
    back.mutable_item()->set_count(Spent(call));
    if (!req.bcommit()) return;
    for (const auto& [key, level] : Levels(call).items()) res.add_del_list(std::stoi(key));
    Levels(call) = Json::object();
    call.World().MarkChanged();
    return;
  }
  const Json* skill = ScenarioSkill(call, req.key());
  const int current = Level(call, req.key());
  if (!skill || req.value() != current + 1 || req.value() > skill->value("maxLevel", 1)) {
    res.set_result(kRefused);
    return;
  }
  Levels(call)[std::to_string(req.key())] = current + 1;
  call.World().MarkChanged();
  KVNF::Skill& s = current == 0 ? *res.add_add_list() : *res.add_update_list();
  s.set_key(req.key());
  s.set_level(current + 1);
}

}  // namespace devfield
