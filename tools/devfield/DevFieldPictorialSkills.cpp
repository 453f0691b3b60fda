/*
 * Keeps the levels of the book's skills: lists them, sells the next one and gives the points back
 * on a reset. Levels are stored in the character's book part under "skills", by skill key, while
 * costs come from the scenario. Owns tells whether a request belongs here; Change then answers it
 * and passes a reset on to Reset. Levels change inside the callback of DevFieldItems::Exchange, so
 * a price that cannot be paid leaves them as they were.
 */
#include "tools/devfield/DevFieldPictorialSkills.h"

#include <optional>
#include <string>
#include <vector>

#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPictorialBook.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;
constexpr int kLevelUp = 1;
constexpr int kReset = 5;
constexpr int kRefused = 1;

// Gives null for a key that is no book skill, which is how Owns tells these requests from others.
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
  // Puts an empty object in place when there is none, so callers can read and write through the
  // reference without checking; even a plain read may add it.
  if (!part.contains("skills") || !part.at("skills").is_object()) part["skills"] = Json::object();
  return part["skills"];
}

int Level(const DevFieldCall& call, int key) { return Levels(call).value(std::to_string(key), 0); }

// The book points a level costs (its row's), none for a level without a row.
std::optional<int> LevelCost(const Json& skill, int level) {
  const std::vector<int> points = skill.value("points", std::vector<int>{});
  // With points [2, 4], level 2 costs 4 and level 3 has no cost, which Change takes as a refusal.
  if (level < 1 || level > static_cast<int>(points.size())) return std::nullopt;
  return points[static_cast<std::size_t>(level - 1)];
}

// What a level costs besides its points: the item its row names ("items",
// one entry per level, {"key", "count"}), nothing for a level without one.
std::vector<DevItemCatalog::Count> LevelItems(const Json& skill, int level) {
  const auto items = skill.find("items");
  if (items == skill.end() || !items->is_array() || level < 1 || level > static_cast<int>(items->size())) return {};
  return DevFieldItems::Price((*items)[static_cast<std::size_t>(level - 1)]);
}

// The points the levels bought cost.
int Spent(const DevFieldCall& call) {
  int spent = 0;
  // Adds up today's scenario costs from level 1 to the level held: [2, 4] at level 2 gives 6. A
  // skill no longer in the scenario adds nothing.
  for (const auto& [key, level] : Levels(call).items()) {
    const Json* skill = ScenarioSkill(call, std::stoi(key));
    for (int l = 1; skill && l <= level.get<int>(); ++l) {
      const std::optional<int> cost = LevelCost(*skill, l);
      if (!cost) break;
      spent += *cost;
    }
  }
  return spent;
}

// A count of book points as what an exchange takes or gives: nothing for none.
std::vector<DevItemCatalog::Count> Points(int count) {
  if (count < 1) return {};
  return {{DevFieldPictorialSkills::kPointItem, count}};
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
  // A reset names no skill to go by, so the request's flag decides.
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
  if (req.action() == kReset) return Reset(call, req, res);
  const Json* skill = ScenarioSkill(call, req.key());
  const int current = Level(call, req.key());
  const std::optional<int> cost = skill ? LevelCost(*skill, current + 1) : std::nullopt;
  // The cost is tested first: it is empty when the skill is unknown, so `skill` is not null by the
  // time maxLevel is read. The value must be exactly one above the level held.
  if (!cost || req.value() != current + 1 || req.value() > skill->value("maxLevel", 1)) {
    res.set_result(kRefused);
    return;
  }
  // Points and items form one price, so a level is paid in full or not at all.
  std::vector<DevItemCatalog::Count> price = Points(*cost);
  for (const DevItemCatalog::Count& item : LevelItems(*skill, current + 1)) price.push_back(item);
  const int charged = DevFieldItems::Exchange(call, price, {}, [&](const std::vector<KVNF::InvenItem>&) {
    Levels(call)[std::to_string(req.key())] = current + 1;
    call.World().MarkChanged();
    // `current` was read before the level was stored, so it still tells a first level from a
    // raised one.
    KVNF::Skill& s = current == 0 ? *res.add_add_list() : *res.add_update_list();
    s.set_key(req.key());
    s.set_level(current + 1);
  });
  if (charged != 0) res.set_result(kRefused);
}

void DevFieldPictorialSkills::Reset(DevFieldCall& call, const KVNF::cs_skill_change_req& req,
                                    KVNF::sc_skill_change_res& res) {
  // Summed before the levels are cleared, since they are the record of what was spent.
  const int spent = Spent(call);
  // Filled in before the commit check, so a preview shows the same amount that a committed reset
  // gives.
  KVNF::InvenItem& back = *res.add_items();
  back.mutable_item()->set_key(kPointItem);
  back.mutable_item()->set_count(spent);
  if (!req.bcommit()) return;
  const Json& book = call.Scenario().pictorialBook;
  const std::vector<DevItemCatalog::Count> price = DevFieldItems::Price(book.value("resetPrice", Json()));
  const int given = DevFieldItems::Exchange(call, price, Points(spent), [&](const std::vector<KVNF::InvenItem>&) {
    // The keys are collected before the next line empties the map they come from.
    for (const auto& [key, level] : Levels(call).items()) res.add_del_list(std::stoi(key));
    Levels(call) = Json::object();
    call.World().MarkChanged();
  });
  if (given != 0) res.set_result(kRefused);
}

}  // namespace devfield
