#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk::messaging {

// The analytics service as a stand-in: it keeps the latest events it was
// given (at most kKept, the oldest go first) with their parameters, and how
// many it was given in all.
class Analytics {
 public:
  using Value = std::variant<int, float, std::string>;
  struct Event {
    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;
  };
  static constexpr std::size_t kKept = 64;

  void LogEvent(std::string name, std::vector<std::pair<std::string, Value>> parameters = {}) {
    ++total_;
    events_.push_back({std::move(name), std::move(parameters)});
    if (events_.size() > kKept) events_.pop_front();
  }
  const std::deque<Event>& Events() const { return events_; }
  std::size_t Total() const { return total_; }

 private:
  std::deque<Event> events_;
  std::size_t total_ = 0;
};

}  // namespace sdk::messaging
