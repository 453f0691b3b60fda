#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

// The field server, its scenario and the channel records are declared only:
// a test that reaches into them includes their headers.
namespace KVNF {
class cs_channel_relaystart_req;
class sc_channel_relaystart_res;
}  // namespace KVNF

namespace devfield {
class DevFieldScenario;
class DevFieldServer;
}  // namespace devfield

namespace devfield::testing {

// Tests of the field server on the main road's scenario: the gateway and
// the field started, and the players a test joins on them. The players
// leave first, then the field and the gateway stop.
class DevFieldRoadTest : public ::testing::Test {
 protected:
  DevFieldRoadTest();
  ~DevFieldRoadTest() override;
  void SetUp() override;
  void TearDown() override;
  // The scenario as the test wants it, before the field starts.
  virtual void Adjust(DevFieldScenario& scenario) { (void)scenario; }
  // A player of the account, connected and in the field with that relay
  // start (an empty one when none is given); the server's relay answer goes
  // to started when one is given.
  DevFieldPlayer& Join(const std::string& account);
  DevFieldPlayer& Join(const std::string& account, const KVNF::cs_channel_relaystart_req& relay,
                       KVNF::sc_channel_relaystart_res* started = nullptr);
  // A player of the account in the field with the relay start of
  // DevFieldPlayer::SubscribingToTheBags.
  DevFieldPlayer& JoinWithTheBags(const std::string& account);
  // A player of the account, connected with its character selected, not yet in the field.
  DevFieldPlayer& Connect(const std::string& account);
  // The player's connection closes; the reference is gone with it.
  void Leave(DevFieldPlayer& player);

  devgateway::DevGateway gw;
  std::unique_ptr<DevFieldServer> field;

 private:
  DevFieldPlayer& Added();
  static bool Opened(DevFieldPlayer& player, const std::string& account);

  std::vector<std::unique_ptr<DevFieldPlayer>> players_;
};

}  // namespace devfield::testing
