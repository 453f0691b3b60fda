#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace devserver {
class DevHttpSite;
}  // namespace devserver

namespace logintest {

// The versions file of the login tests on a loopback site: each request of
// /versions.json asks `answer` for the body, and gets a 500 without one.
class LoginVersionsSite {
 public:
  using Answer = std::function<std::optional<std::string>()>;

  LoginVersionsSite();
  ~LoginVersionsSite();
  // Starts serving on a free port; false (with `error` set) when it cannot.
  bool Start(Answer answer, std::string* error);
  void Stop();
  std::string BaseUrl() const;

 private:
  std::unique_ptr<devserver::DevHttpSite> site_;
};

}  // namespace logintest
