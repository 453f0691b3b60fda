#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientHost.h"
#include "net/connector/records/shared_items.pb.h"
#include "engine/testing/FrameDriver.h"
#include "tests/peers/ClientPushLog.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"
#include "tools/devpeer/DevPeer.h"

// The local servers in the process with the main road's scenario and as
// many scripted players' characters as a test asks for (account
// "peer-<n>", character 5000 + n), and the assembled client in play with
// the developer account's character; the client's field pushes are logged.
class PeersTestFixture : public ::testing::Test {
 protected:
  using DevPeer = devpeer::DevPeer;
  static constexpr std::int64_t kClientCharacter = 1001;
  static constexpr std::int64_t kFirstPeerCharacter = 5000;
  static constexpr std::int64_t kWolf = 3001;

  void SetUp() override;
  void TearDown() override;

  // Gives the scenario the peers' accounts and characters.
  void AddPeerCharacters(int count);
  // The client from its start to play start, its pushes logged from there.
  void StartClientInPlay();
  // Steps frames until done, waiting a little between frames (as long as
  // the main road does: a loaded machine answers late, never wrongly).
  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }
  DevPeer::Options PeerOptions();
  // The peer of the account connects, logs in and enters the field with its
  // first character; the step that failed with the peer's error, or none.
  static std::optional<std::string> EnterPeer(DevPeer& peer, const std::string& account);
  // The peer's items of an inventory as an item list request answers
  // them (under `context`); none when it is not answered.
  static std::optional<std::vector<KVNF::InvenItem>> PeerItems(DevPeer& peer, int inven, std::int64_t context);

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
  ClientPushLog log_;
};
