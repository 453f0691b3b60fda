#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

// Base of the narrow faces of the neighbouring subsystems that the play
// scene's presentation and actor events call. Until a subsystem installs its
// implementation, the base answers as if nothing were there and writes every
// call to `calls` as "Name(arguments)", so the code above it runs and a test
// reads back what it did.
class PlayFxService {
 public:
  virtual ~PlayFxService() = default;

  std::vector<std::string> calls;

  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& c : calls) {
      if (c == name || (c.size() > name.size() && c.compare(0, name.size(), name) == 0 && c[name.size()] == '(')) ++n;
    }
    return n;
  }

 protected:
  template <class... A>
  void Note(std::string_view name, const A&... args) {
    std::string line(name);
    line += '(';
    bool first = true;
    ((line += (first ? "" : ","), line += fmt::format("{}", args), first = false), ...);
    line += ')';
    calls.push_back(std::move(line));
  }
};

// The installed implementation of a service, or its stand-in.
template <class S>
class PlayFxServiceSlot {
 public:
  static S& Get() { return installed_ ? *installed_ : fallback_; }
  // Null puts the stand-in back.
  static void Install(S* service) { installed_ = service; }

 private:
  static inline S* installed_ = nullptr;
  static inline S fallback_{};
};
