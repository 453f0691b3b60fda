/*
 * Answers a share from the script on the main thread, while the file and the count are recorded at
 * once.
 */
#include "sdk/share/ShareSheet.h"

#include "engine/core/MainThread.h"

namespace sdk::share {

void ShareSheet::ShareFile(const std::string& path,
                           std::function<void(ShareResult result, const std::string& target)> done) {
  lastFile_ = path;
  ++shares_;
  // Copied now, so later script changes do not reach a queued answer, and the lambda needs no
  // access to this.
  const Script now = script;
  engine::MainThread::Post([alive = std::weak_ptr<int>(alive_), now, done = std::move(done)] {
    if (!alive.expired() && done) done(now.result, now.result == ShareResult::Shared ? now.target : std::string());
  });
}

const char* ShareSheet::Name(ShareResult result) {
  switch (result) {
    case ShareResult::Shared:
      return "Shared";
    case ShareResult::NotShared:
      return "NotShared";
    default:
      return "Unknown";
  }
}

}  // namespace sdk::share
