/*
 * Points the shared preferences at a folder named after the running test, and drops the settings
 * instance on both sides of it.
 */
#include "settings/testing/TestPrefsFolder.h"

#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "settings/store/MirelSetting.h"

namespace settings_test {

void TestPrefsFolder::Open(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Prefix "settings-" and a test named Saves give the folder "settings-Saves". It needs a running
  // test, as info is null outside one.
  dir_ = engine::Paths::TempDir() / (prefix + info->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  ASSERT_TRUE(engine::Prefs::Instance().Load(dir_ / "prefs.json"));
  MirelSetting::ClearVariablesSingleton();
}

void TestPrefsFolder::Close() {
  MirelSetting::ClearVariablesSingleton();
  engine::Prefs::Instance().DeleteAll();
}

void TestPrefsFolder::Remove() { std::filesystem::remove_all(dir_); }

}  // namespace settings_test
