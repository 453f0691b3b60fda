/*
 * Turns the command line into an options object. Parse walks the arguments once, pairing each
 * option except help with the argument after it, and stops at the first bad one with the error set
 * and nothing returned. A repeated option keeps its last value.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace {

// Accepts a decimal number that fills the whole text and lies in [min, max]; otherwise out is left
// as it was. Comparing ptr with end is what refuses "30x", where from_chars stops after 30 without
// an error.
bool ParseInteger(const std::string& text, long long min, long long max, long long& out) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < min || value > max) return false;
  out = value;
  return true;
}

}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad option after this one still fails the call.
      options.help = true;
      continue;
    }
    // Tested before the value is looked for, so an unknown last option is not reported as lacking
    // one. The final else below takes whatever passes here as --config, so a new option needs its
    // own branch as well.
    if (arg != "--data-dir" && arg != "--fps" && arg != "--frames" && arg != "--log-level" &&
        arg != "--config") {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = "option " + arg + " needs a value";
      return std::nullopt;
    }
    const std::string& value = args[++i];
    long long number = 0;
    if (arg == "--data-dir") {
      if (value.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
      options.dataDir = value;
    } else if (arg == "--fps") {
      if (!ParseInteger(value, 1, 1000, number)) {
        error = "--fps takes a whole number from 1 to 1000, not '" + value + "'";
        return std::nullopt;
      }
      options.fps = static_cast<int>(number);
    } else if (arg == "--frames") {
      // 0 is accepted and differs from an absent option, which leaves frames empty.
      if (!ParseInteger(value, 0, 1LL << 62, number)) {
        error = "--frames takes a whole number of frames, not '" + value + "'";
        return std::nullopt;
      }
      options.frames = number;
    } else if (arg == "--log-level") {
      if (!engine::Log::ParseLevel(value, options.logLevel)) {
        error = "unknown log level '" + value + "'";
        return std::nullopt;
      }
    } else {
      if (value.empty()) {
        error = "--config needs a file";
        return std::nullopt;
      }
      options.configFile = value;
    }
  }
  return options;
}

const char* AppOptions::Usage() {
  return "usage: mirel [--data-dir DIR] [--fps N] [--frames N] [--log-level LEVEL] [--config FILE]\n"
         "  --data-dir DIR     persistent data folder (default: XDG data home/mirel)\n"
         "  --fps N            target frame rate (default 30)\n"
         "  --frames N         stop after N frames\n"
         "  --log-level LEVEL  trace, debug, info, warning, error or off (default info)\n"
         "  --config FILE      JSON settings file\n";
}
