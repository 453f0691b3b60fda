/*
 * Tests the devserver at three levels: the command line parser alone, a DevServer inside the test
 * process, and the built executable as a child process. The last two serve a temporary folder that
 * holds a small versions.json. The process fixture puts the child's stdout on a pipe, learns the
 * HTTP port from the first line and then collects the exit status. Its waits for output and exit
 * are capped, so a child that hangs fails the test instead of blocking the run.
 */
#include "tools/devserver/server/DevServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tools/devserver/server/DevServerOptions.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Outcome = DevServerOptions::Outcome;

TEST(DevServerOptionsTest, ParsesAndRefusesWhatItDoesNotKnow) {
  struct Case {
    std::vector<std::string_view> args;
    Outcome outcome;
    int port;
    const char* root;
  };
  // The port and the root are compared only for Outcome::Run; in the other rows they are fillers.
  // An Error row must also bring a message.
  const Case cases[] = {
      {{"--root", "/srv"}, Outcome::Run, 0, "/srv"},
      {{"--port", "0", "--root", "/srv"}, Outcome::Run, 0, "/srv"},
      {{"--root=/srv", "--port=8080"}, Outcome::Run, 8080, "/srv"},
      {{"--help"}, Outcome::Help, 0, ""},
      {{"--root", "/srv", "-h"}, Outcome::Help, 0, ""},
      {{}, Outcome::Error, 0, ""},                                    // --root is required
      {{"--port", "1"}, Outcome::Error, 0, ""},                       // still no root
      {{"--root", "/srv", "--verbose"}, Outcome::Error, 0, ""},       // unknown option
      {{"--root", "/srv", "extra"}, Outcome::Error, 0, ""},           // stray argument
      {{"--root"}, Outcome::Error, 0, ""},                            // missing value
      {{"--root", "/a", "--root", "/b"}, Outcome::Error, 0, ""},      // repeated
      {{"--root", "/srv", "--port", "65536"}, Outcome::Error, 0, ""}, // out of range
      {{"--root", "/srv", "--port", "-1"}, Outcome::Error, 0, ""},
      {{"--root", "/srv", "--port", "80x"}, Outcome::Error, 0, ""},
      {{"--root="}, Outcome::Error, 0, ""},
      {{"--root", "/srv", "--country", "GB", "--postal", "EC1"}, Outcome::Run, 0, "/srv"},
      {{"--root", "/srv", "--country="}, Outcome::Error, 0, ""},
      {{"--root", "/srv", "--scenario", "s.json", "--state", "st.json"}, Outcome::Run, 0, "/srv"},
      {{"--root", "/srv", "--state", "st.json"}, Outcome::Error, 0, ""},  // no field server to keep
      {{"--root", "/srv", "--scenario", "s.json", "--state="}, Outcome::Error, 0, ""},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (auto a : c.args) joined += std::string(a) + " ";
    // Adds the command line to a failure's output, as the rows share the same expectations.
    SCOPED_TRACE(joined);
    const auto parsed = DevServerOptions::Parse(c.args);
    EXPECT_EQ(parsed.outcome, c.outcome);
    if (c.outcome == Outcome::Run) {
      EXPECT_EQ(parsed.options.httpPort, c.port);
      EXPECT_EQ(parsed.options.root, fs::path(c.root));
    }
    if (c.outcome == Outcome::Error) {
      EXPECT_FALSE(parsed.error.empty());
    }
  }
  const auto geo = DevServerOptions::Parse({"--root", "/srv", "--country", "GB", "--postal", "EC1"});
  EXPECT_EQ(geo.options.country, "GB");
  EXPECT_EQ(geo.options.postal, "EC1");
}

class TempRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/devserver-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::ofstream(root_ / "versions.json") << R"({"ok":true})";
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

using DevServerTest = TempRoot;

// The gateway greets a new connection with the 8-byte handshake start
// (length 8, command 'H', parameter 0).
void ExpectHandshakeStart(int port) {
  // A failed ASSERT leaves only this helper; the calling test goes on and is still marked as
  // failed.
  ASSERT_GT(port, 0);
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // If the gateway stays silent, recv gives up after two seconds, the loop ends and the check of
  // `got` fails.
  timeval timeout{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  std::uint8_t header[8] = {};
  std::size_t got = 0;
  // TCP may deliver the eight bytes in pieces, so reading goes on until the header is full or the
  // connection ends.
  while (got < sizeof header) {
    const ssize_t n = ::recv(fd, header + got, sizeof header - got, 0);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  ASSERT_EQ(got, sizeof header);
  // The length is big-endian: the bytes 0, 0, 0, 8 give 8.
  const std::uint32_t length = (header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3];
  EXPECT_EQ(length, 8u);
  EXPECT_EQ(header[4], 'H');
  EXPECT_EQ(header[5], 0);
}

TEST_F(DevServerTest, StartsServesAndStops) {
  // The gateway port is left at its default of 0, so both services take free ports and tests can
  // run side by side.
  DevServer server({.httpPort = 0, .root = root_, .country = "GB", .postal = "EC1"});
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  httplib::Client client("127.0.0.1", server.HttpPort());
  auto r = client.Get("/versions.json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, R"({"ok":true})");
  EXPECT_EQ(r->get_header_value("countryCode"), "GB");
  EXPECT_EQ(r->get_header_value("postalCode"), "EC1");
  ExpectHandshakeStart(server.GatewayPort());
  server.Stop();
  EXPECT_FALSE(server.Http().Running());

  DevServer missing({.httpPort = 0, .root = root_ / "nope"});
  EXPECT_FALSE(missing.Start(&error));
  // Start puts the path of the missing root into its message, so the folder's name must show up
  // there.
  EXPECT_NE(error.find("nope"), std::string::npos);
}

TEST_F(DevServerTest, RunsTheFieldServerOfAScenarioAndRefusesAMissingOne) {
  DevServer scripted({.root = root_, .scenario = DEVSERVER_MAIN_ROAD});
  std::string error;
  ASSERT_TRUE(scripted.Start(&error)) << error;
  ExpectHandshakeStart(scripted.GatewayPort());
  scripted.Stop();

  DevServer missing({.root = root_, .scenario = root_ / "absent.json"});
  EXPECT_FALSE(missing.Start(&error));
  EXPECT_NE(error.find("scenario"), std::string::npos) << error;
  // The scenario is loaded after the HTTP site and the gateway are up, so this shows that a late
  // failure takes the earlier services down again.
  EXPECT_FALSE(missing.Http().Running());
}

// A state file that is not one the server wrote stops the start with what
// is wrong, and is left as it was; the executable exits with status 1.
TEST_F(DevServerTest, RefusesABadStateFile) {
  const fs::path state = root_ / "state.json";
  // This is sound JSON with a version and a list of characters, so the refusal comes from what the
  // entry holds and not from the syntax.
  std::ofstream(state) << R"({"version": 1, "characters": [{"id": "x"}]})";
  DevServer server({.root = root_, .scenario = DEVSERVER_MAIN_ROAD, .state = state});
  std::string error;
  EXPECT_FALSE(server.Start(&error));
  EXPECT_NE(error.find("state: " + state.string()), std::string::npos) << error;
  EXPECT_FALSE(server.Http().Running());
  std::ifstream in(state);
  // Read back after the failed start: a refused file must not be overwritten, or the user would
  // lose what was in it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"version": 1, "characters": [{"id": "x"}]})");

  DevServer fresh({.root = root_, .scenario = DEVSERVER_MAIN_ROAD, .state = root_ / "new.json"});
  ASSERT_TRUE(fresh.Start(&error)) << error;
  fresh.Stop();
  EXPECT_TRUE(fs::exists(root_ / "new.json")) << "a state file that does not exist yet is made";
}

// The executable itself, as tests and scripts start it.
class DevServerProcess : public TempRoot {
 protected:
  // The child goes before the folder it serves. SIGKILL can't be blocked, unlike the stop signals,
  // which the server holds back for sigwait, and waitpid then reaps the child so that no zombie
  // stays.
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    TempRoot::TearDown();
  }

  // Starts the executable with its stdout on a new pipe. A test may call this again, but only
  // after Wait has collected the last child: pid_ is overwritten, and TearDown ends only the child
  // it names.
  void Spawn(const std::vector<std::string>& args) {
    if (out_ >= 0) close(out_);
    int pipeFds[2];
    // With O_CLOEXEC both pipe ends close in the child at execv. The copy that dup2 makes doesn't
    // inherit the flag, so stdout stays open.
    ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      dup2(pipeFds[1], STDOUT_FILENO);
      std::vector<char*> argv;
      std::string bin = MIREL_DEVSERVER_BIN;
      argv.push_back(bin.data());
      // execv wants pointers to mutable characters; the copies own that text until the program is
      // replaced.
      std::vector<std::string> copies = args;
      for (auto& a : copies) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(bin.c_str(), argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and buffered output inherited
      // from the test process, and Wait then reports 127.
      _exit(127);
    }
    // As long as the parent held the write end, read would never see the end of the output after
    // the child has exited.
    close(pipeFds[1]);
    out_ = pipeFds[0];
  }

  // The first stdout line, waiting at most `cap`.
  std::optional<std::string> FirstLine(std::chrono::milliseconds cap) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + cap;
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{out_, POLLIN, 0};
      // Waits in steps of 20 ms so that the deadline is looked at again while the child prints
      // nothing.
      if (poll(&p, 1, 20) <= 0) continue;
      char c;
      // Reads one byte at a time so that nothing beyond the newline is taken and the gateway
      // port's line stays in the pipe. The end of the output before a newline, as when the child
      // fails to start, gives nullopt at once.
      if (read(out_, &c, 1) != 1) return std::nullopt;
      if (c == '\n') return line;
      line.push_back(c);
    }
    return std::nullopt;
  }

  // Exit status, or nullopt when it did not end within `cap`.
  std::optional<int> Wait(std::chrono::milliseconds cap) {
    const auto deadline = std::chrono::steady_clock::now() + cap;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The process is reaped and its number may be given to another, so TearDown must not
        // signal it.
        pid_ = -1;
        // A death by signal becomes 128 plus its number, as shells report it: SIGKILL, 9, gives
        // 137. It can't be mistaken for the statuses 0, 1 and 2 that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      usleep(5000);
    }
    return std::nullopt;
  }

  pid_t pid_ = -1;
  int out_ = -1;
};

TEST_F(DevServerProcess, PrintsPortServesAndStopsOnSignals) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    Spawn({"--port", "0", "--root", root_.string()});
    // The server prints the ports only after Start has succeeded, so once this line is here the
    // client can connect without a pause or a retry.
    auto line = FirstLine(5000ms);
    ASSERT_TRUE(line.has_value());
    const int port = std::stoi(*line);
    EXPECT_EQ(std::to_string(port), *line);  // the number alone
    httplib::Client client("127.0.0.1", port);
    auto r = client.Get("/versions.json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, R"({"ok":true})");
    // A path that climbs out of the root is refused with 403, not looked up.
    EXPECT_EQ(client.Get("/../etc/passwd")->status, 403);

    // No pause is needed first: the child blocked both signals before it started, so one that
    // comes ahead of sigwait stays pending until it is taken.
    ASSERT_EQ(kill(pid_, signal), 0);
    EXPECT_EQ(Wait(3000ms), 0);
  }
}

TEST_F(DevServerProcess, BadArgumentsGiveUsageAndStatusTwo) {
  Spawn({"--root", root_.string(), "--bogus"});
  EXPECT_EQ(Wait(3000ms), 2);
  Spawn({"--port", "0"});
  EXPECT_EQ(Wait(3000ms), 2);
  // The parser accepts this line and Start then finds no such folder, hence status 1 and not 2.
  // The state files below fail in Start as well.
  Spawn({"--root", (root_ / "missing").string()});
  EXPECT_EQ(Wait(3000ms), 1);
  std::ofstream(root_ / "bad-state.json") << "not json";
  Spawn({"--root", root_.string(), "--scenario", DEVSERVER_MAIN_ROAD, "--state", (root_ / "bad-state.json").string()});
  EXPECT_EQ(Wait(3000ms), 1);
  // A state file in a folder that does not exist could never be saved.
  Spawn({"--root", root_.string(), "--scenario", DEVSERVER_MAIN_ROAD, "--state", (root_ / "no" / "s.json").string()});
  EXPECT_EQ(Wait(3000ms), 1);
}

// A save of the state file that fails ends the server with status 1: the
// state it holds is not on disk.
TEST_F(DevServerProcess, AFailedSaveOfTheStateGivesStatusOne) {
  const fs::path folder = root_ / "state";
  fs::create_directories(folder);
  Spawn({"--port", "0", "--root", root_.string(), "--scenario", DEVSERVER_MAIN_ROAD, "--state",
         (folder / "s.json").string()});
  // The line shows that the start is over. Were the folder removed earlier, the start itself could
  // fail, which also gives status 1, and the test would pass without a failed save.
  ASSERT_TRUE(FirstLine(5000ms).has_value());
  fs::remove_all(folder);
  // If a save has failed by now, the server has sent itself SIGTERM and may have exited already.
  // kill still returns 0 then, because a child that has not been waited for keeps its process
  // number.
  ASSERT_EQ(kill(pid_, SIGTERM), 0);
  EXPECT_EQ(Wait(3000ms), 1);
}

}  // namespace
}  // namespace devserver
