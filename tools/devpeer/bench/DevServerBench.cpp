// mirel-devserver-bench: the devserver under a crowd. Starts mirel-devserver
// as a process of its own with the main road's scenario and a character
// for each peer, walks the peers into the field, lets them move at the
// given rate and measures, over the measuring window after a second of
// warm-up:
//   - the server's CPU time per second of wall time (user and system time
//     of the server process, from /proc), and the crowd's (this process);
//   - the delay from a move request to its push at each other peer
//     (median, 99th percentile, the largest), and the pushes counted
//     beside those due (every measured move at each other peer);
//   - of each move, the delay to the first peer it reached (the server's
//     handling and its gathering of sends) and from there to the last (the
//     fan-out to every link).
// The peers' links are read on a few threads over non-blocking sockets
// (--readers, default 4), each taking the pushes of many links per wake-up:
// a thread per peer (--readers 0) measures how long hundreds of threads
// wait for a core rather than the server.
// Usage: mirel-devserver-bench [--peers N] [--moves-per-second M] [--seconds S] [--readers R]
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/channel.pb.h"
#include "tools/devpeer/DevPeerCrowd.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kFirstCharacter = 5000;

struct Settings {
  int peers = 200;
  double movesPerSecond = 5;
  double seconds = 10;
  int readers = 4;
};

template <class T>
bool Number(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

std::optional<Settings> Parse(int argc, char** argv) {
  Settings s;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view arg = argv[i], value = argv[i + 1];
    bool ok = false;
    if (arg == "--peers") ok = Number(value, s.peers) && s.peers > 1;
    if (arg == "--moves-per-second") ok = Number(value, s.movesPerSecond) && s.movesPerSecond > 0;
    if (arg == "--seconds") ok = Number(value, s.seconds) && s.seconds > 0;
    if (arg == "--readers") ok = Number(value, s.readers) && s.readers >= 0;
    if (!ok) return std::nullopt;
  }
  if (argc % 2 == 0) return std::nullopt;
  return s;
}

// The main road's scenario with a developer account and a character of
// its own for every peer.
bool WriteScenario(const fs::path& file, int peers, std::string* error) {
  std::ifstream in(DEVSERVER_MAIN_ROAD);
  nlohmann::json scenario = nlohmann::json::parse(in, nullptr, false);
  if (scenario.is_discarded()) {
    *error = "cannot read " DEVSERVER_MAIN_ROAD;
    return false;
  }
  nlohmann::json characters = nlohmann::json::array();
  for (int n = 0; n < peers; ++n) {
    const std::string account = "peer-" + std::to_string(n);
    const std::int64_t id = kFirstCharacter + n;
    characters.push_back({{"id", id}, {"guid", "pc-" + std::to_string(id)}, {"name", "Peer" + std::to_string(n)},
                          {"slot", 0}, {"account", account}});
    scenario["developAccounts"].push_back(account);
  }
  scenario["characters"] = characters;
  std::ofstream(file) << scenario.dump();
  return true;
}

// A process's user and system time so far, in seconds.
double CpuSeconds(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command's closing parenthesis: state is the 3rd
  // field, user time the 14th and system time the 15th.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  double user = 0, system = 0;
  for (int n = 3; rest >> field; ++n) {
    if (n == 14) user = std::stod(field);
    if (n == 15) {
      system = std::stod(field);
      break;
    }
  }
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// mirel-devserver as a child process, its ports from its first two lines.
class ServerProcess {
 public:
  ~ServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (lines_) {
      std::fclose(lines_);
    } else if (out_ >= 0) {
      close(out_);
    }
  }

  bool Start(const fs::path& root, const fs::path& scenario, std::string* error) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      *error = "no pipe";
      return false;
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      std::string bin = MIREL_DEVSERVER_BIN, rootArg = root.string(), scenarioArg = scenario.string();
      std::string rootFlag = "--root", scenarioFlag = "--scenario";
      char* argv[] = {bin.data(), rootFlag.data(), rootArg.data(), scenarioFlag.data(), scenarioArg.data(), nullptr};
      execv(bin.c_str(), argv);
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
    const std::optional<std::string> http = Line(), gateway = Line();
    if (pid_ < 0 || !http || !gateway || !Number(*gateway, gatewayPort_)) {
      *error = "mirel-devserver did not print its ports";
      return false;
    }
    return true;
  }

  int GatewayPort() const { return gatewayPort_; }

  pid_t Pid() const { return pid_; }

 private:
  // A line of the server's output; none once it ended.
  std::optional<std::string> Line() {
    if (!lines_) lines_ = fdopen(out_, "r");
    char line[64];
    if (!lines_ || !std::fgets(line, sizeof line, lines_)) return std::nullopt;
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  FILE* lines_ = nullptr;  // over out_
  int gatewayPort_ = 0;
};

// When each move reached its first and its last peer, by mover and move
// number; written by the reader threads side by side.
class MoveSpans {
 public:
  MoveSpans(int peers, int maxMoves)
      : perPeer_(static_cast<std::size_t>(maxMoves) + 1),
        size_(static_cast<std::size_t>(peers) * perPeer_),
        spans_(std::make_unique<Span[]>(size_)) {}

  void Seen(int peer, int number, std::int64_t delayNs) {
    Span& s = spans_[static_cast<std::size_t>(peer) * perPeer_ + static_cast<std::size_t>(number)];
    for (std::int64_t v = s.first.load(); delayNs < v && !s.first.compare_exchange_weak(v, delayNs);) {
    }
    for (std::int64_t v = s.last.load(); delayNs > v && !s.last.compare_exchange_weak(v, delayNs);) {
    }
  }

  // The delays to the first peer and the spreads to the last, in ms, of
  // every move seen.
  void Collect(std::vector<double>& first, std::vector<double>& spread) const {
    for (std::size_t i = 0; i < size_; ++i) {
      const std::int64_t a = spans_[i].first.load(), b = spans_[i].last.load();
      if (a == kNone) continue;
      first.push_back(static_cast<double>(a) / 1e6);
      spread.push_back(static_cast<double>(b - a) / 1e6);
    }
  }

 private:
  static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
  struct Span {
    std::atomic<std::int64_t> first{kNone};
    std::atomic<std::int64_t> last{0};
  };
  std::size_t perPeer_;
  std::size_t size_;
  std::unique_ptr<Span[]> spans_;
};

double Percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1));
  return sorted[at];
}

int Run(const Settings& s) {
  char pattern[] = "/tmp/mirel-devserver-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const fs::path base = pattern;
  std::string error;
  fs::create_directories(base / "root");
  if (!WriteScenario(base / "scenario.json", s.peers, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  int status = 0;
  {
    ServerProcess server;
    if (!server.Start(base / "root", base / "scenario.json", &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      fs::remove_all(base);
      return 1;
    }
    devpeer::DevPeerCrowd::Options options;
    options.peer.port = static_cast<std::uint16_t>(server.GatewayPort());
    options.peer.queueLimit = 64;
    // The others' moves go to the observer alone, decoded into a record
    // each peer keeps.
    options.peer.observedOnly = {*RecordRegistry::MessageIdOf(*KVNF::sc_channel_update_position_push::descriptor())};
    options.peer.timeout = std::chrono::seconds(10);
    options.peers = s.peers;
    options.readers = s.readers;
    options.movesPerSecond = s.movesPerSecond;
    options.maxMoves = static_cast<int>((s.seconds + 2) * s.movesPerSecond) + 1;
    devpeer::DevPeerCrowd crowd(options);
    // Each receiver's delays on its own reader thread; the moves of the
    // warm-up second are left out.
    const int warmMoves = static_cast<int>(s.movesPerSecond);
    std::vector<std::vector<double>> delays(static_cast<std::size_t>(s.peers));
    MoveSpans spans(s.peers, options.maxMoves);
    crowd.SetObserver([&delays, &spans, warmMoves](const devpeer::DevPeerCrowd::Seen& seen) {
      if (seen.number <= warmMoves) return;
      spans.Seen(static_cast<int>(seen.mover - kFirstCharacter), seen.number,
                 std::chrono::duration_cast<std::chrono::nanoseconds>(seen.delay).count());
      delays[static_cast<std::size_t>(seen.receiver)].push_back(
          std::chrono::duration<double, std::milli>(seen.delay).count());
    });
    if (!crowd.Start(&error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      status = 1;
    } else {
      crowd.StartMoving();
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const std::string serverPid = std::to_string(server.Pid());
      const double cpu0 = CpuSeconds(serverPid), crowd0 = CpuSeconds("self");
      const Clock::time_point t0 = Clock::now();
      std::this_thread::sleep_for(std::chrono::duration<double>(s.seconds));
      const double cpu1 = CpuSeconds(serverPid), crowd1 = CpuSeconds("self");
      const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
      crowd.StopMoving();
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      crowd.Stop();  // the readers are done with the delays
      std::vector<double> all;
      for (const auto& d : delays) all.insert(all.end(), d.begin(), d.end());
      std::sort(all.begin(), all.end());
      std::vector<double> first, spread;
      spans.Collect(first, spread);
      std::sort(first.begin(), first.end());
      std::sort(spread.begin(), spread.end());
      long sent = 0, due = 0;
      for (int i = 0; i < crowd.Size(); ++i) {
        sent += crowd.MovesSent(i);
        due += std::max(0, crowd.MovesSent(i) - warmMoves) * static_cast<long>(s.peers - 1);
      }
      std::printf("peers %d, %.1f moves/s each, %.1f s measured, %d reader threads\n", s.peers, s.movesPerSecond, wall,
                  s.readers);
      std::printf("server CPU: %.3f s per s; the crowd's: %.3f s per s\n", (cpu1 - cpu0) / wall,
                  (crowd1 - crowd0) / wall);
      // Every measured move is pushed to each other peer: the two counts
      // agree when every push arrived before the crowd stopped.
      std::printf("moves sent %ld, pushes measured %zu of %ld due\n", sent, all.size(), due);
      std::printf("move-to-push delay: median %.2f ms, p99 %.2f ms, max %.2f ms\n", Percentile(all, 0.5),
                  Percentile(all, 0.99), all.empty() ? 0.0 : all.back());
      std::printf("to a move's first peer: median %.2f ms, p99 %.2f ms; from there to its last: median %.2f ms, "
                  "p99 %.2f ms\n",
                  Percentile(first, 0.5), Percentile(first, 0.99), Percentile(spread, 0.5), Percentile(spread, 0.99));
    }
  }
  fs::remove_all(base);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Settings> settings = Parse(argc, argv);
  if (!settings) {
    std::fprintf(stderr, "usage: mirel-devserver-bench [--peers N] [--moves-per-second M] [--seconds S] [--readers R]\n");
    return 2;
  }
  return Run(*settings);
}
