#pragma once

// A preference store of the test's own in a temporary folder, with no
// settings instance, put back when the test ends. Bodies in
// TestPrefsFolder.cpp.

#include <filesystem>
#include <string>

namespace settings_test {

class TestPrefsFolder {
 public:
  void Open(const std::string& prefix);
  void Close();
  const std::filesystem::path& dir() const { return dir_; }
  // After the engine's reset.
  void Remove();

 private:
  std::filesystem::path dir_;
};

}  // namespace settings_test
