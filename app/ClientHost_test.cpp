#include "app/ClientHost.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

namespace fs = std::filesystem;

class ClientHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("mirel-host-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    engine::Engine::Reset();
    fs::remove_all(dir_);
  }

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
  EXPECT_EQ(host.Run(), 12);
  EXPECT_TRUE(engine::Engine::IsQuitting());
}

TEST_F(ClientHostTest, StopsOnAQuitRequest) {
  ClientHost host(Options(std::nullopt));
  std::string error;
  ASSERT_TRUE(host.Start(error, std::make_shared<engine::ManualClock>())) << error;
  engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] {
    if (engine::Time::frameCount() == 3) engine::Engine::RequestQuit();
  });
  EXPECT_EQ(host.Run(), 3);
}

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
  pid_t Spawn(std::vector<std::string> args) {
    args.insert(args.begin(), MIREL_BINARY);
    args.push_back("--data-dir");
    args.push_back((dir_ / "data").string());
    args.push_back("--log-level");
    args.push_back("error");
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    return pid;
  }

  static int ExitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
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

TEST_F(MirelBinaryTest, StopSignalEndsTheRunCleanly) {
  for (int sig : {SIGTERM, SIGINT}) {
    const pid_t pid = Spawn({"--fps", "100"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(pid, sig);
    EXPECT_EQ(ExitCode(pid), 0) << sig;
  }
}

}  // namespace
