/*
 * Answers a character's crafting requests from the scenario's recipes and keeps its level,
 * experience and favourite mark per recipe in the character's own part. The recipes are parsed
 * anew for each list or action request, so no parsed copy outlives the handler. A start checks the
 * recipe, the count and the holdings before it changes anything, then hands the totals to
 * DevFieldItems::Exchange. The record is raised and the success answered inside the exchange's
 * callback, so a refused craft leaves the record alone. CheckState guards the shape and bounds of
 * stored records that the handlers later read without checks of their own.
 */
#include "tools/devfield/DevFieldCrafting.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldCraftingTag = "devfield";

// The key is required, and a missing one throws from at(); the count defaults to 1, so {"key":
// 1001} means one of item 1001. A key or count below 1 throws too.
DevItemCatalog::Count ParseCount(const nlohmann::json& c) {
  DevItemCatalog::Count count{c.at("key").get<int>(), c.value("count", std::int64_t{1})};
  if (count.key < 1 || count.count < 1) throw std::runtime_error("a recipe count that is not one: " + c.dump());
  return count;
}

// The result points into the given vector, which must outlive it. If a key occurs twice, the first
// recipe wins.
const DevFieldCrafting::Recipe* FindRecipe(const std::vector<DevFieldCrafting::Recipe>& recipes, int key) {
  for (const auto& r : recipes) {
    if (r.key == key) return &r;
  }
  return nullptr;
}

// The character's record of a recipe, made at level 1 on first use.
nlohmann::json& Record(nlohmann::json& part, int recipe) {
  // The index operator adds a null entry when there are no records yet, which the next line turns
  // into an empty array.
  nlohmann::json& records = part["records"];
  if (!records.is_array()) records = nlohmann::json::array();
  for (nlohmann::json& r : records) {
    if (r.value("recipe", 0) == recipe) return r;
  }
  records.push_back({{"recipe", recipe}, {"level", 1}, {"exp", 0.0}, {"favorite", false}});
  // This reference points into the array, where a later push_back may move the elements, so finish
  // with it before another record is added.
  return records.back();
}

// The fallbacks equal the values of a new record, so a stored record without a level reads as
// level 1 with no experience.
void ToInfo(const nlohmann::json& r, KVNF::ProductInfo& info) {
  info.set_recipe_id(r.value("recipe", 0));
  info.set_level(r.value("level", 1));
  info.set_exp(r.value("exp", 0.0));
  info.set_favorite(r.value("favorite", false));
}

}  // namespace

// Only "key" and "makes" are required. One bad recipe throws and so fails the whole list, not just
// its own entry.
std::vector<DevFieldCrafting::Recipe> DevFieldCrafting::Parse(const nlohmann::json& recipes) {
  std::vector<Recipe> out;
  for (const nlohmann::json& r : recipes) {
    Recipe recipe;
    recipe.key = r.at("key").get<int>();
    recipe.tab = r.value("tab", std::string());
    for (const nlohmann::json& m : r.value("materials", nlohmann::json::array())) recipe.materials.push_back(ParseCount(m));
    // Without "money" the field keeps its default; OnAction charges gold only when money.key is
    // above 0.
    if (r.contains("money")) recipe.money = ParseCount(r.at("money"));
    recipe.makes = ParseCount(r.at("makes"));
    recipe.exp = r.value("exp", 0);
    recipe.levelExp = r.value("levelExp", 100);
    recipe.free = r.value("free", false);
    // OnAction divides by levelExp, so zero must not get through.
    if (recipe.levelExp < 1) throw std::runtime_error("a recipe level that needs no experience: " + r.dump());
    out.push_back(std::move(recipe));
  }
  return out;
}

void DevFieldCrafting::Register(DevFieldRegistry& registry) {
  registry.Add("cs_production_list_req", OnList);
  registry.Add("cs_production_action_req", OnAction);
  registry.AddState(kFeature, CheckState);
}

// The reason is written only when why is not null.
bool DevFieldCrafting::CheckState(const nlohmann::json& part, std::string* why) {
  if (!part.is_object()) {
    if (why) *why = "the crafting part is not an object";
    return false;
  }
  for (const nlohmann::json& r : part.value("records", nlohmann::json::array())) {
    const auto exp = r.is_object() ? r.find("exp") : r.end();
    // A missing "exp" passes, as readers take it for 0. Experience up to kMostExp, 1e15, still
    // fits a double to the whole number.
    const bool expOk = !r.is_object() || exp == r.end() ||
                       (exp->is_number() && exp->get<double>() >= 0 && exp->get<double>() <= kMostExp);
    // The type of "recipe" matters because the handlers read it with value(), which throws on a
    // string.
    if (!r.is_object() || !r.contains("recipe") || !r.at("recipe").is_number_integer() || !expOk ||
        (r.contains("level") && !engine::Json::Integer(r.at("level"), 1, kMostLevel))) {
      if (why) *why = "a production record that is not one: " + engine::Json::Excerpt(r);
      return false;
    }
  }
  return true;
}

void DevFieldCrafting::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_production_list_req>();
  KVNF::sc_production_list_res res;
  call.Fill(res);
  res.set_create_tab(req.create_tab());
  // Without a character state the answer still goes out, with no products in it.
  if (call.State()) {
    nlohmann::json& part = call.Part(kFeature);
    for (const Recipe& recipe : Parse(call.Scenario().recipes)) {
      if (recipe.tab != req.create_tab()) continue;
      // Searches the records directly instead of through Record, which would create one for every
      // recipe merely listed. A recipe never crafted or marked therefore does not appear.
      for (const nlohmann::json& r : part.value("records", nlohmann::json::array())) {
        if (r.value("recipe", 0) == recipe.key) ToInfo(r, *res.add_products());
      }
    }
  }
  call.Answer(res);
}

void DevFieldCrafting::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_production_action_req>();
  KVNF::sc_production_action_res res;
  res.set_action(req.action());
  // Must stay alive to the end of the handler: recipe points into it, and the exchange's callback
  // reads through that pointer.
  const std::vector<Recipe> recipes = Parse(call.Scenario().recipes);
  const Recipe* recipe = FindRecipe(recipes, req.recipe_id());
  if (!call.State() || !recipe || (req.action() != kStart && req.action() != kSkip && req.action() != kFavorite)) {
    res.set_result(kError);
    call.Answer(res);
    return;
  }
  nlohmann::json& part = call.Part(kFeature);
  if (req.action() == kSkip) {
    call.Answer(res);
    return;
  }
  if (req.action() == kFavorite) {
    // Marking a recipe never crafted creates its record at level 1, and from then on the list
    // shows it.
    nlohmann::json& record = Record(part, recipe->key);
    record["favorite"] = req.favorite();
    res.set_favorite(req.favorite());
    ToInfo(record, *res.mutable_last_product());
    call.World().MarkChanged();
    call.Answer(res);
    return;
  }
  const int count = req.make_count();
  if (count < 1 || count > kMaxMakeCount) {
    res.set_result(kError);
    call.Answer(res);
    return;
  }
  std::vector<DevItemCatalog::Count> taken;
  if (!recipe->free) {
    // Materials are checked before gold, so a character short of both gets kNoMaterial. Nothing is
    // taken in this block; it only adds up what the exchange is to take. A free recipe skips it
    // and takes nothing.
    for (const auto& m : recipe->materials) {
      if (DevFieldItems::Holding(call, m.key) < m.count * count) {
        res.set_result(kNoMaterial);
        call.Answer(res);
        return;
      }
      taken.push_back({m.key, m.count * count});
    }
    if (recipe->money.key > 0) {
      if (DevFieldItems::Holding(call, recipe->money.key) < recipe->money.count * count) {
        res.set_result(kNoMoney);
        call.Answer(res);
        return;
      }
      taken.push_back({recipe->money.key, recipe->money.count * count});
    }
  }
  std::vector<DevItemCatalog::Count> made;
  // One entry per unit, not one entry with a multiplied count.
  for (int i = 0; i < count; ++i) made.push_back(recipe->makes);
  const int result = DevFieldItems::Exchange(call, taken, made, [&](const std::vector<KVNF::InvenItem>& records) {
    nlohmann::json& record = Record(part, recipe->key);
    double exp = record.value("exp", 0.0) + static_cast<double>(recipe->exp) * count;
    // Works out all levels gained at once and keeps the rest. With 10 experience a unit and
    // levelExp 100, a record at level 1 with 95 that makes 2 units reaches 115: one level gained,
    // 15 left, now level 2.
    const double levels = std::floor(exp / static_cast<double>(recipe->levelExp));
    exp -= levels * static_cast<double>(recipe->levelExp);
    // The cap is applied while the number is still a double; with 1e15 experience and a small
    // levelExp the level would not fit an int.
    const int level = static_cast<int>(std::min<double>(record.value("level", 1) + levels, kMostLevel));
    record["exp"] = exp;
    record["level"] = level;
    ToInfo(record, *res.mutable_last_product());
    for (const KVNF::InvenItem& r : records) {
      KVNF::ProductionMakeResult& unit = *res.add_results();
      unit.set_make_result(2);
      *unit.add_result_items() = r;
    }
    call.Answer(res);
  });
  // On 0 the callback has already sent the answer, so another must not follow.
  if (result == 0) return;
  engine::Log::Info(kDevFieldCraftingTag, "craft of recipe {} x{} refused with {}", recipe->key, count, result);
  // The client sees any refusal by the exchange as kFull; the exchange's own code appears only in
  // the log.
  res.set_result(kFull);
  call.Answer(res);
}

}  // namespace devfield
