/*
 * Loads the main road scenario, overrides its roulette settings in memory and hands the result to
 * the field server.
 */
#include "tests/minigames/RouletteRoadScenario.h"

#include <optional>

#include "tests/support/LocalFieldServers.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"

std::string UseRouletteRoadScenario(LocalFieldServers& servers, int bettingMs) {
  std::string error;
  std::optional<devfield::DevFieldScenario> scenario =
      devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  // Callers take an empty string as success, so a failed load that left no message gets one here.
  if (!scenario) return error.empty() ? "the scenario did not load" : error;
  scenario->roulette["bettingMs"] = bettingMs;
  scenario->roulette["launchMs"] = 800;
  scenario->roulette["resultMs"] = 800;
  scenario->roulette["results"] = nlohmann::json::array({17});
  servers.field().SetScenario(*scenario);
  return {};
}
