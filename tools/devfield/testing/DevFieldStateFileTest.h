#pragma once

#include <filesystem>

#include <gtest/gtest.h>

namespace devfield::testing {

// Tests of a state file: a fresh folder of their own for it, removed after.
class DevFieldStateFileTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path dir_;
  std::filesystem::path file_;  // "state.json" in it, not yet written
};

}  // namespace devfield::testing
