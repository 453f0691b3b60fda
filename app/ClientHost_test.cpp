/*
 * Exercises the client host at two levels. The first tests build a ClientHost in this process,
 * start it on a manual clock and check the engine's state after Start and Run. The later ones
 * launch the built program as a child process and judge it by its exit code and its log. Both
 * kinds work in one temporary folder, which the fixture makes before each test and removes
 * afterwards.
 */
#include "app/ClientHost.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"

namespace {

namespace fs = std::filesystem;

// The folder carries the process id, so test programs running side by side keep apart. Tests
// within one process reuse the same path one after another, which is why TearDown has to remove
// it.
class ClientHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mirel-host-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  // The engine is shared by the whole process, so it is reset here even when a test's host never
  // got as far as Run, which would have shut it down.
  void TearDown() override {
    engine::Engine::Reset();
    fs::remove_all(dir_);
  }

  // Without a value in frames the host has no limit, and only a quit request or Stop ends Run.
  AppOptions Options(std::optional<long long> frames) {
    AppOptions options;
    options.dataDir = (dir_ / "data").string();
    options.frames = frames;
    return options;
  }

  fs::path dir_;
};

TEST_F(ClientHostTest, OpensTheRootSceneAndRunsTheFrameLimit) {
  ClientHost host(Options(12));
  std::string error;
  ASSERT_TRUE(host.Start(error, std::make_shared<engine::ManualClock>())) << error;
  EXPECT_TRUE(engine::SceneManager::IsLoaded(ClientHost::kRootScene));
  EXPECT_EQ(engine::Time::targetFrameRate(), 30);
  // The limit is tested again right after each tick: after the twelfth, 12 >= 12 breaks the loop
  // before another sleep.
  EXPECT_EQ(host.Run(), 12);
  EXPECT_TRUE(engine::Engine::IsQuitting());
}

// A run keeps its preferences in its own data folder: what an earlier run
// of the process stored elsewhere neither shows nor is written there.
TEST_F(ClientHostTest, KeepsThePreferencesInItsDataFolder) {
  const fs::path earlier = dir_ / "earlier" / "prefs.json";
  fs::create_directories(earlier.parent_path());
  engine::Prefs& prefs = engine::Prefs::Instance();
  // The file does not exist yet. Loading it still succeeds and makes it the file that Save writes
  // to.
  ASSERT_TRUE(prefs.Load(earlier));
  prefs.SetString("player#1006", "entry");
  ASSERT_TRUE(prefs.Save());
  ClientHost host(Options(1));
  std::string error;
  ASSERT_TRUE(host.Start(error, std::make_shared<engine::ManualClock>())) << error;
  EXPECT_EQ(prefs.File(), dir_ / "data" / "prefs.json");
  EXPECT_FALSE(prefs.HasKey("player#1006"));
  prefs.SetString("player#1007", "later");
  ASSERT_TRUE(prefs.Save());
  host.Run();
  ASSERT_TRUE(prefs.Load(earlier));
  EXPECT_FALSE(prefs.HasKey("player#1007"));
  EXPECT_EQ(prefs.GetString("player#1006"), "entry");
  // The preferences object outlives the test, so the keys are dropped here rather than left in
  // memory for the next one.
  prefs.DeleteAll();
}

// The hook asks to quit during the third tick. That tick still completes and is counted before the
// loop sees the request, hence 3.
TEST_F(ClientHostTest, StopsOnAQuitRequest) {
  ClientHost host(Options(std::nullopt));
  std::string error;
  ASSERT_TRUE(host.Start(error, std::make_shared<engine::ManualClock>())) << error;
  engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] {
    if (engine::Time::frameCount() == 3) engine::Engine::RequestQuit();
  });
  EXPECT_EQ(host.Run(), 3);
}

// Slashes in a key step down through nested objects. The fallback comes back when the value has
// another type as well as when it is absent: "server/gateway" is an object, so asking for its text
// gives "none".
TEST_F(ClientHostTest, ReadsTheSettingsFile) {
  const fs::path file = dir_ / "mirel.json";
  std::ofstream(file) << R"({"server": {"http": "http://127.0.0.1:5000", "gateway": {"port": 7000, "address": "gw"}}})";
  AppOptions options = Options(1);
  options.configFile = file.string();
  ClientHost host(options);
  std::string error;
  ASSERT_TRUE(host.Start(error, std::make_shared<engine::ManualClock>())) << error;
  EXPECT_EQ(host.Config().GetString("server/http"), "http://127.0.0.1:5000");
  EXPECT_EQ(host.Config().GetString("server/gateway", "none"), "none");
  EXPECT_EQ(host.Config().GetInt("server/gateway/port"), 7000);
  EXPECT_EQ(host.Config().GetInt("server/gateway/address", -1), -1);  // not a number
  EXPECT_EQ(host.Config().GetInt("server/http", -1), -1);
  EXPECT_EQ(host.Config().GetInt("server/none/port", -1), -1);
  host.Run();
}

// Covers no file, valid JSON whose top level is a list, and JSON that breaks off. Start returns
// before it sets the engine up, so these hosts need neither Run nor Shutdown.
TEST_F(ClientHostTest, RefusesAMissingOrMalformedSettingsFile) {
  std::ofstream(dir_ / "list.json") << "[1, 2]";
  std::ofstream(dir_ / "broken.json") << "{\"server\": ";
  for (const char* name : {"absent.json", "list.json", "broken.json"}) {
    AppOptions options = Options(1);
    options.configFile = (dir_ / name).string();
    ClientHost host(options);
    std::string error;
    EXPECT_FALSE(host.Start(error, std::make_shared<engine::ManualClock>())) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

// The executable itself: exit codes and the stop signal.
class MirelBinaryTest : public ClientHostTest {
 protected:
  // Starts mirel with args; with `log` set, its log (stderr) comes through
  // a pipe whose read end is returned there.
  pid_t Spawn(std::vector<std::string> args, const char* level = "error", int* log = nullptr) {
    args.insert(args.begin(), MIREL_BINARY);
    args.push_back("--data-dir");
    args.push_back((dir_ / "data").string());
    args.push_back("--log-level");
    args.push_back(level);
    int fds[2] = {-1, -1};
    // The pipe must exist before the fork, so that both processes inherit its ends.
    if (log != nullptr && ::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The log end becomes the child's stderr. The two original descriptors are then closed,
      // leaving stderr as the program's one hold on the pipe.
      if (log != nullptr) {
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
      }
      // execv needs a null-terminated array of writable strings; these point into args, which
      // lives until the program is replaced. Exit code 127 is reached only if execv fails, and
      // differs from the 0, 1 and 2 expected below.
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    // The parent has to drop its copy of the write end, or reading would never reach the end of
    // the log. The caller takes over the read end, which Drain closes.
    if (log != nullptr) {
      ::close(fds[1]);
      *log = fds[0];
    }
    return pid;
  }

  // Reads the log until a line holds `text` (true) or the log ends (false).
  static bool WaitForLine(int log, const std::string& text, std::string& seen) {
    char buffer[4096];
    // Start of the first line not yet checked. With "ab\ncd" read, "ab" is checked, this moves to
    // 3, and "cd" waits until its newline arrives.
    std::size_t scanned = 0;
    for (;;) {
      const std::size_t eol = seen.find('\n', scanned);
      if (eol != std::string::npos) {
        if (seen.substr(scanned, eol - scanned).find(text) != std::string::npos) return true;
        scanned = eol + 1;
        continue;
      }
      const ssize_t n = ::read(log, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      seen.append(buffer, static_cast<std::size_t>(n));
    }
  }

  // Reads the log to its end, so that the program never blocks on it.
  static void Drain(int log) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(log, buffer, sizeof buffer);
      if (n > 0 || (n < 0 && errno == EINTR)) continue;
      break;
    }
    ::close(log);
  }

  static int ExitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program killed by a signal gives -1, so a stop signal that was not handled cannot pass for
    // exit code 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(MirelBinaryTest, RunsSixtyFramesAndExitsCleanly) {
  EXPECT_EQ(ExitCode(Spawn({"--frames", "60", "--fps", "1000"})), 0);
}

TEST_F(MirelBinaryTest, BadOptionExitsWithUsage) { EXPECT_EQ(ExitCode(Spawn({"--nope"})), 2); }

TEST_F(MirelBinaryTest, MissingSettingsFileIsFatal) {
  EXPECT_EQ(ExitCode(Spawn({"--config", (dir_ / "absent.json").string()})), 1);
}

// The signal goes out once the program says it runs: its handlers are in
// place before the start-up line.
TEST_F(MirelBinaryTest, StopSignalEndsTheRunCleanly) {
  for (int sig : {SIGTERM, SIGINT}) {
    int log = -1;
    // The start-up line is logged at info level, which the default "error" would suppress.
    const pid_t pid = Spawn({"--fps", "100"}, "info", &log);
    ASSERT_GT(pid, 0);
    std::string seen;
    const bool started = WaitForLine(log, "[app] started:", seen);
    // This check does not end the test on failure, so the child is still signalled and waited for.
    EXPECT_TRUE(started) << seen;
    ::kill(pid, sig);
    // Emptying the pipe comes before waiting: a program blocked on a full pipe would never exit.
    Drain(log);
    EXPECT_EQ(ExitCode(pid), 0) << sig;
  }
}

}  // namespace
