#pragma once

#include <functional>
#include <utility>

namespace engine {

// Refers to one request sent through HttpClient. Copies refer to the same
// request; an empty handle does nothing. Outliving the client is safe.
class HttpHandle {
 public:
  HttpHandle() = default;
  explicit HttpHandle(std::function<bool()> cancel) : cancel_(std::move(cancel)) {}

  // Stops the request. True when it took effect: the transfer is dropped, a
  // download leaves no file (nor temporary file) behind, and the callback
  // fires exactly once with HttpResult::Cancelled. False when the request had
  // already finished (its callback reports the real outcome, or has run) or
  // was cancelled before. Main thread or any other.
  bool Cancel() const { return cancel_ ? cancel_() : false; }

  explicit operator bool() const { return static_cast<bool>(cancel_); }

 private:
  std::function<bool()> cancel_;
};

}  // namespace engine
