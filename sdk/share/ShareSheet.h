#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sdk::share {

// The phone's native share sheet as a stand-in: sharing a file answers
// later, on the main thread, with the scripted result and chosen target,
// and the sheet keeps the file it was last given.
class ShareSheet {
 public:
  enum class ShareResult { Unknown, Shared, NotShared };
  struct Script {
    ShareResult result = ShareResult::Shared;
    std::string target = "com.example.messenger";
  };

  Script script;

  void ShareFile(const std::string& path, std::function<void(ShareResult result, const std::string& target)> done);

  const std::string& LastFile() const { return lastFile_; }
  int Shares() const { return shares_; }

  static const char* Name(ShareResult result);

 private:
  std::string lastFile_;
  int shares_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk::share
