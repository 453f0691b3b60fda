#pragma once

// A preference store of the test's own in a temporary folder, with no
// settings instance, put back when the test ends. Header-only.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "settings/store/MirelSetting.h"

namespace settings_test {

class TestPrefsFolder {
 public:
  void Open(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = engine::Paths::TempDir() / (prefix + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(engine::Prefs::Instance().Load(dir_ / "prefs.json"));
    MirelSetting::ClearVariablesSingleton();
  }
  void Close() {
    MirelSetting::ClearVariablesSingleton();
    engine::Prefs::Instance().DeleteAll();
  }
  const std::filesystem::path& dir() const { return dir_; }
  // After the engine's reset.
  void Remove() { std::filesystem::remove_all(dir_); }

 private:
  std::filesystem::path dir_;
};

}  // namespace settings_test
