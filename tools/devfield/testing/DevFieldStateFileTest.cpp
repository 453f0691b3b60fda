/*
 * Gives each test its own temporary folder and a path for a state file in it, then deletes both.
 */
#include "tools/devfield/testing/DevFieldStateFileTest.h"

#include <unistd.h>

namespace devfield::testing {

void DevFieldStateFileTest::SetUp() {
  char pattern[] = "/tmp/devfield-state-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  dir_ = pattern;
  file_ = dir_ / "state.json";
}

void DevFieldStateFileTest::TearDown() { std::filesystem::remove_all(dir_); }

}  // namespace devfield::testing
