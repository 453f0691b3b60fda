/*
 * Turns a character's stored season experience into a level and sells or reports levels against
 * the scenario's season. Only the total experience and the quests already counted are kept in the
 * character's part; the level is worked out from them on each read, so it cannot drift from the
 * total. Update adds what newly completed missions give and then reads the result, while Of reads
 * without counting. Product lists go through FillSeason, which updates first. A level purchase
 * should ask CanAddLevels before AddLevels, which does not refuse by itself.
 */
#include "tools/devfield/DevFieldSeasonPass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldQuests.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {
constexpr const char* kDevFieldSeasonPassTag = "devfield";
}  // namespace

void DevFieldSeasonPass::Register(DevFieldRegistry& registry) { registry.AddState(kFeature, CheckState); }

bool DevFieldSeasonPass::CheckState(const nlohmann::json& part, std::string* why) {
  // Both fields may be missing, as in a new character's empty part; Of then reads 0 experience and
  // Update makes the list.
  if (!part.is_object() || (part.contains("exp") && !engine::Json::Integer(part.at("exp"), 0, kMaxExp)) ||
      (part.contains("missions") && !part.at("missions").is_array())) {
    if (why) *why = "the season pass state is not an object with a whole experience and a mission list";
    return false;
  }
  return true;
}

const nlohmann::json& DevFieldSeasonPass::Season(const DevFieldCall& call) {
  const nlohmann::json& shop = call.Scenario().cashShop;
  // Static, so that the reference returned for a scenario without a season outlives the call.
  static const nlohmann::json none = nlohmann::json::object();
  const auto season = shop.find("seasonPass");
  return season != shop.end() && season->is_object() ? *season : none;
}

std::vector<int> DevFieldSeasonPass::NeedExps(const DevFieldCall& call) {
  return Season(call).value("needExps", std::vector<int>());
}

int DevFieldSeasonPass::LastLevel(const DevFieldCall& call) {
  // With needs 0, 100, 100, 150, 0 the last level is 4. An empty table gives 1, which keeps
  // FromExp from reading into it.
  return std::max(1, static_cast<int>(NeedExps(call).size()) - 1);
}

DevFieldSeasonPass::Progress DevFieldSeasonPass::FromExp(const std::vector<int>& needs, std::int64_t exp) {
  Progress progress;
  const int last = std::max(1, static_cast<int>(needs.size()) - 1);
  // With those needs a total of 250 pays 100 for level 1 and 100 for level 2, and ends at level 3
  // with 50 left of the 150 needed.
  while (progress.level < last) {
    const int need = needs[static_cast<std::size_t>(progress.level)];
    if (need <= 0 || exp < need) break;
    exp -= need;
    ++progress.level;
  }
  // The last level has nothing to fill, so what is left over is not shown.
  progress.exp = progress.level < last ? static_cast<int>(exp) : 0;
  return progress;
}

DevFieldSeasonPass::Progress DevFieldSeasonPass::Of(const DevFieldCall& call) {
  const std::int64_t exp = call.Part(kFeature).value("exp", std::int64_t{0});
  return FromExp(NeedExps(call), exp);
}

DevFieldSeasonPass::Progress DevFieldSeasonPass::Update(DevFieldCall& call) {
  nlohmann::json& part = call.Part(kFeature);
  if (!part.contains("missions")) part["missions"] = nlohmann::json::array();
  for (const nlohmann::json& mission : Season(call).value("missions", nlohmann::json::array())) {
    const std::string quest = mission.value("quest", std::string());
    nlohmann::json& counted = part["missions"];
    // The quest's name in the list is what makes a mission count once, also when two missions name
    // the same quest.
    if (quest.empty() || std::find(counted.begin(), counted.end(), quest) != counted.end()) continue;
    if (!DevFieldQuests::IsCompleted(call, quest)) continue;
    counted.push_back(quest);
    part["exp"] = part.value("exp", std::int64_t{0}) + mission.value("exp", 0);
    call.World().MarkChanged();
    engine::Log::Info(kDevFieldSeasonPassTag, "season pass mission {} counted", quest);
  }
  return Of(call);
}

void DevFieldSeasonPass::FillSeason(DevFieldCall& call, KVNF::sc_common_shop_product_list_res& res) {
  const nlohmann::json& season = Season(call);
  // A list of another page gets no season info and leaves the missions uncounted until the season
  // is next updated.
  if (!season.contains("group") || season.value("page", 0) != res.shop_page()) return;
  const Progress progress = Update(call);
  KVNF::Client_Common_Shop_SeasonPass& info = *res.add_seasonpass_info();
  info.set_groupkey(season.value("group", 0));
  info.set_status(kStart);
  info.set_status_duration(season.value("seconds", kDefaultSeconds));
  info.set_level(progress.level);
  info.set_exp(progress.exp);
  info.set_last_level(progress.level);
  info.set_last_exp(progress.exp);
}

bool DevFieldSeasonPass::CanAddLevels(const DevFieldCall& call, int count) {
  return count >= 1 && Of(call).level + count <= LastLevel(call);
}

void DevFieldSeasonPass::AddLevels(DevFieldCall& call, int count) {
  const std::vector<int> needs = NeedExps(call);
  const Progress progress = Of(call);
  nlohmann::json& part = call.Part(kFeature);
  // The levels are bought whole: the experience into the current level is
  // kept and every level's need is added.
  std::int64_t exp = part.value("exp", std::int64_t{0});
  // At level 1 with 30 experience, two levels add 100 and 100; the total of 230 reads back as
  // level 3, still with 30.
  for (int level = progress.level; level < progress.level + count && level < static_cast<int>(needs.size()); ++level) {
    exp += needs[static_cast<std::size_t>(level)];
  }
  part["exp"] = exp;
  call.World().MarkChanged();
}

}  // namespace devfield
