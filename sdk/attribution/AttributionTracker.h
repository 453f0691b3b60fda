#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace sdk::attribution {

// The mobile attribution service as a stand-in: it keeps the application
// token it was started with, how often each event token was tracked and the
// last event with its attributes ("currency", "value"), and the named text
// parameters it attaches to what it reports ("ta_account_id"). A deferred
// deep link the script gives reaches the listener when the service starts
// (or when the listener comes, if it started already).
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
  // A later value of the same name replaces the earlier one.
  void SetParameter(const std::string& name, std::string value) { parameters_[name] = std::move(value); }
  std::string Parameter(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? std::string() : it->second;
  }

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
  std::map<std::string, std::string> parameters_;
};

}  // namespace sdk::attribution
