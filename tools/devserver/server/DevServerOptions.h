#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// Command line of mirel-devserver. Every argument must be understood:
// anything unknown, repeated or malformed is an error, never skipped.
struct DevServerOptions {
  int httpPort = 0;     // 0 picks a free port
  int gatewayPort = 0;  // 0 picks a free port
  std::filesystem::path root{};  // folder served over HTTP; required
  std::filesystem::path scenario{};  // field server script; none: no field server
  std::filesystem::path state{};     // the characters' state across runs; none: for the run only
  // The geo headers "countryCode" and "postalCode" of every HTTP answer, as
  // a content server sends them; empty: not sent.
  std::string country{};
  std::string postal{};
  // Fault switches of served files, "kind:file[:times]" (DevHttpFaults).
  std::vector<std::string> faults{};

  enum class Outcome { Run, Help, Error };
  struct Parsed;

  static Parsed Parse(const std::vector<std::string_view>& args);
  static std::string Usage(std::string_view program);
};

struct DevServerOptions::Parsed {
  Outcome outcome = Outcome::Error;
  DevServerOptions options;
  std::string error;  // for Outcome::Error
};

}  // namespace devserver
