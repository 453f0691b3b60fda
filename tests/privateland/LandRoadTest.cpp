#include "tests/privateland/LandRoadTest.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/devfield/DevFieldScenario.h"

void LandRoadTest::SetUp() {
  LocalRoadTest::SetUp();
  std::string error;
  std::optional<devfield::DevFieldScenario> scenario =
      devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  ASSERT_TRUE(scenario) << error;
  if (land_ != nullptr) scenario->privateLand = nlohmann::json::parse(land_);
  servers_.field().SetScenario(*scenario);
}
