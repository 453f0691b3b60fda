// mirel-peer: scripted players against a running devserver's gateway, for
// load by hand. Each peer signs in with its own developer account, enters
// the field and moves at the given rate until the time is up; then the
// moves sent and the move pushes received are printed.
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/devpeer/DevPeerCrowd.h"

namespace {

// Prints to stderr for --help as well; the exit code tells the cases apart, 0 for --help and 2 for
// arguments that can't be used.
void Usage() {
  std::fprintf(stderr,
               "usage: mirel-peer --port N [--peers N] [--moves-per-second M] [--seconds S]\n"
               "                  [--account-prefix P] [--slot N]\n"
               "  accounts are P0, P1, ... (default prefix \"peer-\")\n");
}

// The whole text has to be a number: from_chars stops at the first character that doesn't fit, so
// "12x" leaves `end` short of the text's end and fails, as do an empty text and a value out of T's
// range.
template <class T>
bool Number(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  devpeer::DevPeerCrowd::Options options;
  double seconds = 10;
  std::string prefix = "peer-";
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      Usage();
      return 0;
    }
    // Every option but --help takes a value, so --help is tested before this check.
    if (i + 1 >= argc) {
      Usage();
      return 2;
    }
    const std::string_view value = argv[++i];
    bool ok = true;
    if (arg == "--port") {
      // Read into an int, so that 70000 is refused here instead of wrapping in the later cast to
      // 16 bits.
      ok = Number(value, port) && port > 0 && port < 65536;
    } else if (arg == "--peers") {
      ok = Number(value, options.peers) && options.peers > 0;
    } else if (arg == "--moves-per-second") {
      ok = Number(value, options.movesPerSecond) && options.movesPerSecond > 0;
    } else if (arg == "--seconds") {
      ok = Number(value, seconds) && seconds > 0;
    } else if (arg == "--account-prefix") {
      prefix = value;
    } else if (arg == "--slot") {
      ok = Number(value, options.slot);
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "mirel-peer: bad argument %s %s\n", std::string(arg).c_str(), std::string(value).c_str());
      Usage();
      return 2;
    }
  }
  // A given port is at least 1, so 0 means that --port was never passed.
  if (port == 0) {
    Usage();
    return 2;
  }
  options.peer.port = static_cast<std::uint16_t>(port);
  options.peer.queueLimit = 64;
  options.account = [prefix](int i) { return prefix + std::to_string(i); };
  // The product is cut to a whole number and one is added, so a fractional end still has room: 2.5
  // s at 3 moves/s is 7.5, giving 8.
  options.maxMoves = static_cast<int>(seconds * options.movesPerSecond) + 1;
  devpeer::DevPeerCrowd crowd(options);
  // Atomic because the crowd's reader threads add to it while this thread reads it.
  std::atomic<long> seen{0};
  crowd.SetObserver([&seen](const devpeer::DevPeerCrowd::Seen&) { ++seen; });
  std::string error;
  if (!crowd.Start(&error)) {
    std::fprintf(stderr, "mirel-peer: %s\n", error.c_str());
    return 1;
  }
  crowd.StartMoving();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  crowd.StopMoving();
  long sent = 0;
  for (int i = 0; i < crowd.Size(); ++i) sent += crowd.MovesSent(i);
  // Pushes of the last moves may still be on their way; they get half a second to arrive before
  // `seen` is read. One move is pushed to each other peer, so with 3 peers 10 moves sent can give
  // 20 pushes received.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::printf("peers %d, moves sent %ld, move pushes received %ld\n", crowd.Size(), sent, seen.load());
  crowd.Stop();
  return 0;
}
