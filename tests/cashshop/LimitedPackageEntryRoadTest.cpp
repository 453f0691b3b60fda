/*
 * Sets up the cash shop test with one limited package: the base class starts first, then the main
 * road scenario gets the package and replaces the field server's scenario.
 */
#include "tests/cashshop/LimitedPackageEntryRoadTest.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/LocalFieldServers.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"

// The base set-up comes first because the scenario is swapped on its field server.
void LimitedPackageEntryRoadTest::SetUp() {
  CashShopRoadTest::SetUp();
  std::string error;
  std::optional<devfield::DevFieldScenario> scenario = LocalFieldServers::MainRoadScenario(&error);
  ASSERT_TRUE(scenario) << error;
  scenario->cashShop["limitedPackages"] =
      nlohmann::json::parse(R"([{"uid": 1006, "sub": "entry", "seconds": 3600}])");
  servers_.field().SetScenario(*scenario);
}
