#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

// Base of the services that the session layer calls in other subsystems.
// Each service is an abstract face of one neighbouring subsystem, named
// after what that subsystem offers; the subsystem installs its own
// implementation when it is built. Until then the defaults answer as if the
// managers behind the service did not exist (nothing happens, queries give
// "none"), and every default operation reports itself through Called, so
// that a recording double sees each call with its arguments.
class SessionServiceBase {
 public:
  virtual ~SessionServiceBase() = default;

 protected:
  // One default operation ran. `arguments` is a short text of its arguments.
  virtual void Called(std::string_view operation, const std::string& arguments) {
    (void)operation;
    (void)arguments;
  }

  template <class... A>
  void Note(std::string_view operation, const A&... args) {
    Called(operation, Join(args...));
  }

 private:
  static std::string Join() { return {}; }
  template <class A, class... R>
  static std::string Join(const A& first, const R&... rest) {
    std::string out = fmt::format("{}", first);
    ((out += ",", out += fmt::format("{}", rest)), ...);
    return out;
  }
};

// The installed implementation of a service, or a default one.
template <class S>
class SessionServiceSlot {
 public:
  static S& Get() { return installed_ ? *installed_ : fallback_; }
  // Null puts the default back.
  static void Install(S* service) { installed_ = service; }
  static bool IsInstalled() { return installed_ != nullptr; }

 private:
  static inline S* installed_ = nullptr;
  static inline S fallback_{};
};
