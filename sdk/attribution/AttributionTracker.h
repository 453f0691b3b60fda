#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace sdk::attribution {

// The mobile attribution service as a stand-in: it keeps the application
// token it was started with, how often each event token was tracked and the
// last event with its attributes ("currency", "value"). A deferred deep
// link the script gives reaches the listener when the service starts (or
// when the listener comes, if it started already).
class AttributionTracker {
 public:
  struct Event {
    std::string token;
    std::map<std::string, std::string> attributes;
  };

  void Init(std::string appToken) {
    appToken_ = std::move(appToken);
    initialized_ = true;
    DeliverDeeplink();
  }
  // The link of the install's campaign, as scripted; empty for none.
  std::string deferredDeeplink;
  void SetDeferredDeeplinkListener(std::function<void(const std::string& url)> listener) {
    onDeeplink_ = std::move(listener);
    if (initialized_) DeliverDeeplink();
  }
  bool IsInitialized() const { return initialized_; }
  void TrackEvent(const std::string& token, std::map<std::string, std::string> attributes = {}) {
    ++counts_[token];
    last_ = {token, std::move(attributes)};
  }
  int Count(const std::string& token) const {
    auto it = counts_.find(token);
    return it == counts_.end() ? 0 : it->second;
  }
  const Event& Last() const { return last_; }

 private:
  void DeliverDeeplink() {
    if (deferredDeeplink.empty() || !onDeeplink_) return;
    const std::string url = std::exchange(deferredDeeplink, std::string());
    onDeeplink_(url);
  }

  std::function<void(const std::string&)> onDeeplink_;
  std::string appToken_;
  bool initialized_ = false;
  std::map<std::string, int> counts_;
  Event last_;
};

}  // namespace sdk::attribution
