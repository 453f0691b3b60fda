#include "tools/devfield/testing/DevFieldRoadTest.h"

#include <optional>
#include <utility>

namespace devfield::testing {

void DevFieldRoadTest::SetUp() {
  std::string error;
  std::optional<DevFieldScenario> scenario = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  ASSERT_TRUE(scenario) << error;
  Adjust(*scenario);
  ASSERT_TRUE(gw.Start());
  field = std::make_unique<DevFieldServer>(std::move(*scenario));
  field->Attach(gw);
}

void DevFieldRoadTest::TearDown() {
  players_.clear();
  if (field) field->Detach();
  gw.Stop();
}

DevFieldPlayer& DevFieldRoadTest::Join(const std::string& account, const KVNF::cs_channel_relaystart_req& relay) {
  DevFieldPlayer& player = *players_.emplace_back(std::make_unique<DevFieldPlayer>(gw.Port()));
  if (!player.Open()) {
    ADD_FAILURE() << account << " could not connect";
    return player;
  }
  player.Enter(account, relay);
  return player;
}

}  // namespace devfield::testing
