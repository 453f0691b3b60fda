#pragma once

#include <map>
#include <string>

namespace sdk::attribution {

// The mobile attribution service as a stand-in: it keeps the application
// token it was started with, how often each event token was tracked and the
// last event with its attributes ("currency", "value").
class AttributionTracker {
 public:
  struct Event {
    std::string token;
    std::map<std::string, std::string> attributes;
  };

  void Init(std::string appToken) {
    appToken_ = std::move(appToken);
    initialized_ = true;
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
  std::string appToken_;
  bool initialized_ = false;
  std::map<std::string, int> counts_;
  Event last_;
};

}  // namespace sdk::attribution
