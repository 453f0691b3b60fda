/*
 * Gives each test a running gateway with a field server attached, whose scenario the test may
 * change through Adjust first. Players are held by pointer in one list, so a reference from Join
 * or Connect stays good while others come and go, until its own player leaves or the test ends. A
 * player that cannot connect is returned all the same, with a failure recorded, and skips the
 * login.
 */
#include "tools/devfield/testing/DevFieldRoadTest.h"

#include <optional>
#include <vector>
#include <utility>

#include "net/connector/records/channel.pb.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"

namespace devfield::testing {

DevFieldRoadTest::DevFieldRoadTest() = default;

DevFieldRoadTest::~DevFieldRoadTest() = default;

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
  // SetUp can end at an assertion before the field is made, which leaves this null.
  if (field) field->Detach();
  gw.Stop();
}

DevFieldPlayer& DevFieldRoadTest::Join(const std::string& account) {
  return Join(account, KVNF::cs_channel_relaystart_req());
}

DevFieldPlayer& DevFieldRoadTest::Join(const std::string& account, const KVNF::cs_channel_relaystart_req& relay,
                                       KVNF::sc_channel_relaystart_res* started) {
  DevFieldPlayer& player = Added();
  if (!Opened(player, account)) return player;
  KVNF::sc_channel_relaystart_res answer = player.Enter(account, relay);
  if (started) *started = std::move(answer);
  return player;
}

DevFieldPlayer& DevFieldRoadTest::JoinWithTheBags(const std::string& account) {
  return Join(account, DevFieldPlayer::SubscribingToTheBags());
}

DevFieldPlayer& DevFieldRoadTest::Connect(const std::string& account) {
  DevFieldPlayer& player = Added();
  if (Opened(player, account)) player.Select(account);
  return player;
}

void DevFieldRoadTest::Leave(DevFieldPlayer& player) {
  // Found by address, so the argument has to be a reference handed out by this fixture.
  std::erase_if(players_, [&](const std::unique_ptr<DevFieldPlayer>& p) { return p.get() == &player; });
}

DevFieldPlayer& DevFieldRoadTest::Added() { return *players_.emplace_back(std::make_unique<DevFieldPlayer>(gw.Port())); }

bool DevFieldRoadTest::Opened(DevFieldPlayer& player, const std::string& account) {
  if (player.Open()) return true;
  ADD_FAILURE() << account << " could not connect";
  return false;
}

}  // namespace devfield::testing
