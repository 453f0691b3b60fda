#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/FrameDriver.h"

namespace engine::testing {

// Fixture base: a clean engine on a manual clock before each test, and a
// clean engine again after it (no lifecycle calls at teardown, so test
// locals that components point at may already be gone).
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    frames.Install();
  }
  void TearDown() override { Engine::Reset(); }

  FrameDriver frames;
};

}  // namespace engine::testing
