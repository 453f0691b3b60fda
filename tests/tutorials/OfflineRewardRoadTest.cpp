/*
 * Gives the field server an hour's absence at offline-reward level 2 and finds the popup that pays
 * it out. Adjust runs inside the base class's SetUp, on the scenario already loaded there.
 */
#include "tests/tutorials/OfflineRewardRoadTest.h"

#include <nlohmann/json.hpp>

#include "tools/devfield/DevFieldScenario.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"

void OfflineRewardRoadTest::Adjust(devfield::DevFieldScenario& scenario) {
  scenario.progression["offline"] = nlohmann::json::parse(R"({"awaySec": 3600, "maxSec": 43200,
      "perMinute": [{"key": 2001, "count": 1}], "level": 2, "levels": [
      {"level": 1, "perMinute": [{"key": 100, "count": 5}, {"key": 101, "count": 20}]},
      {"level": 2, "perMinute": [{"key": 100, "count": 9}, {"key": 101, "count": 40}, {"key": 102, "count": 3},
                                 {"key": 2001, "count": 1}]},
      {"level": 3, "perMinute": [{"key": 100, "count": 14}]}]})");
}

UICommonRewardPanel* OfflineRewardRoadTest::OfflinePanel() {
  UICommonRewardPanel* panel = UICommonRewardPanel::Get();
  // A panel not yet revealed or without items counts as none, so a Pump can poll this.
  return panel && panel->IsRevealed() && !panel->Items().empty() ? panel : nullptr;
}
