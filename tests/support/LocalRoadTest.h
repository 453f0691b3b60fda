#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "app/ClientHost.h"
#include "engine/testing/FrameDriver.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"

// Tests of the assembled client: the local servers started, the client on
// its empty data folder with the options on (its log at warnings, or at
// infos with MAINROAD_LOG set), the road to walk on the manual clock, and
// everything stopped and cleaned at the end.
class LocalRoadTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
};
