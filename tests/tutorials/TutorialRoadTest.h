#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

#include "app/ClientHost.h"
#include "engine/math/Vector2.h"
#include "engine/testing/FrameDriver.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"

namespace engine {
class SceneObject;
}
class TutorialPlayItem;

// The tutorials' road tests: the local servers started with the main road's
// scenario (which a test's fixture may adjust before the client starts),
// the client on its empty data folder, and the forced tutorial's finders.
class TutorialRoadTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kTutorialRoadCharacter = 1001;

  void SetUp() override;
  void TearDown() override;

  // The field server's scenario before the client starts.
  virtual void Adjust(devfield::DevFieldScenario& /*scenario*/) {}
  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }
  static TutorialPlayItem& Force();
  // The forced tutorial waits for the input its step asks for.
  static bool WaitsForInput();
  // The topmost UI element under a screen point.
  static engine::SceneObject* TopmostAt(engine::Vector2 point);
  // What the field server recorded of the character's tutorials.
  nlohmann::json Recorded() const;

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
};
