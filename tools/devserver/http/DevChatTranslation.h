#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

namespace devserver {

class DevHttpSite;

// The chat translation relay of the devserver:
//   GET /default/chat_trans?src=..&dst=..&text=..   answers {"src", "dst",
//       "text"} with the scripted translation: "[dst] text" unless a test
//       set a reply ("{0}" in it stands for the text), or the status a test
//       set (no body), after the delay a test set.
// Handlers run on the site's threads; every operation takes the lock.
class DevChatTranslation {
 public:
  struct Asked {
    std::string src, dst, text;
    int count = 0;
  };

  void Install(DevHttpSite& site);

  void SetReply(std::string reply);
  void SetStatus(int status);
  void SetDelay(std::chrono::milliseconds delay);
  Asked LastAsked() const;

 private:
  mutable std::mutex mutex_;
  std::optional<std::string> reply_;
  int status_ = 200;
  std::chrono::milliseconds delay_{0};
  Asked asked_;
};

}  // namespace devserver
