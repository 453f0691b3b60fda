/*
 * Turns the argument list into options, or into a request for help or an error with its reason.
 * Parse walks the arguments once, splits each into a name and a value, checks the value and stores
 * it, and stops at the first one it can't accept. Conditions between options are checked after the
 * walk, because options may come in any order. Nothing here touches the file system, so a root
 * that doesn't exist passes and is refused by DevServer::Start.
 */
#include "tools/devserver/server/DevServerOptions.h"

#include <charconv>
#include <set>

#include "tools/devserver/http/DevHttpFaults.h"

namespace devserver {
namespace {

// The number must fill the whole text: for "80x" the parse stops at the x, short of the end, and
// is refused. "65536" parses but is out of range. On failure `out` keeps its value.
bool ParsePort(std::string_view text, int& out) {
  int value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 65535) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

DevServerOptions::Parsed DevServerOptions::Parse(const std::vector<std::string_view>& args) {
  Parsed parsed;
  std::set<std::string_view> seen;
  auto fail = [&parsed](std::string message) {
    parsed.outcome = Outcome::Error;
    parsed.error = std::move(message);
    return parsed;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // Help wins over what follows and over a missing root, but not over an error found earlier.
    // After an option that waits for its value it is taken as that value: "--root -h" names a
    // folder "-h".
    if (arg == "-h" || arg == "--help") {
      parsed.outcome = Outcome::Help;
      return parsed;
    }
    std::string_view name = arg;
    std::string_view value;
    bool hasValue = false;
    // Only the first '=' splits, so "--root=/a=b" gives the name "--root" and the value "/a=b".
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      hasValue = true;
    }
    if (name != "--port" && name != "--gateway-port" && name != "--root" && name != "--scenario" && name != "--state" &&
        name != "--country" && name != "--postal" && name != "--fault") {
      return fail("unknown argument: " + std::string(arg));
    }
    // The name is compared without its value, so "--root=/a --root /b" counts as repeated. --fault
    // is exempt because one run may have several.
    if (name != "--fault" && !seen.insert(name).second) return fail("repeated option: " + std::string(name));
    if (!hasValue) {
      if (i + 1 >= args.size()) return fail("missing value for " + std::string(name));
      // Moves the index on as well, so that the loop doesn't read the value as an argument.
      value = args[++i];
    }
    if (name == "--port" || name == "--gateway-port") {
      int& port = name == "--port" ? parsed.options.httpPort : parsed.options.gatewayPort;
      if (!ParsePort(value, port)) return fail("bad port: " + std::string(value));
    } else if (name == "--country" || name == "--postal") {
      if (value.empty()) return fail("empty " + std::string(name));
      (name == "--country" ? parsed.options.country : parsed.options.postal) = std::string(value);
    } else if (name == "--fault") {
      std::string why;
      // Parsed into a temporary only to check it; the text is what is kept. DevServer::Start
      // parses it again without looking at the result, so a bad fault has to be caught here.
      if (!DevHttpFaults().Parse(value, &why)) return fail(why);
      parsed.options.faults.emplace_back(value);
    } else if (name == "--scenario") {
      if (value.empty()) return fail("empty --scenario");
      parsed.options.scenario = std::filesystem::path(value);
    } else if (name == "--state") {
      if (value.empty()) return fail("empty --state");
      parsed.options.state = std::filesystem::path(value);
    } else {
      if (value.empty()) return fail("empty --root");
      parsed.options.root = std::filesystem::path(value);
    }
  }
  if (parsed.options.root.empty()) return fail("--root is required");
  // Only the field server keeps state, and without a scenario there is none.
  if (!parsed.options.state.empty() && parsed.options.scenario.empty()) return fail("--state needs --scenario");
  parsed.outcome = Outcome::Run;
  return parsed;
}

std::string DevServerOptions::Usage(std::string_view program) {
  return "usage: " + std::string(program) +
         " --root DIR [--port N] [--gateway-port N] [--scenario FILE [--state FILE]] [--country CC --postal CODE]\n"
         "  --root DIR          folder served over HTTP (required)\n"
         "  --port N            HTTP port on 127.0.0.1; 0 (default) picks a free one\n"
         "  --gateway-port N    gateway port on 127.0.0.1; 0 (default) picks a free one\n"
         "  --scenario FILE     field and community server script behind the gateway\n"
         "  --state FILE        keeps the characters' state in FILE across runs (read at the\n"
         "                      start, refused whole when bad; written as it changes)\n"
         "  --country CC        the \"countryCode\" header of every HTTP answer\n"
         "  --postal CODE       the \"postalCode\" header of every HTTP answer\n"
         "  --fault KIND:FILE[:TIMES]  a fault on a served file (drop, truncate, error, md5);\n"
         "                      repeatable\n"
         "Prints the HTTP port on the first line of stdout and the gateway port on the\n"
         "second; stops on SIGTERM or SIGINT.\n";
}

}  // namespace devserver
