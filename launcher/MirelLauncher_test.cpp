#include "launcher/MirelLauncher.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/ClientBuildVersion.h"
#include "core/MirelHelper.h"
#include "core/RemoteVersions.h"
#include "core/versions.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "tools/devserver/http/DevHttpSite.h"

namespace {

namespace fs = std::filesystem;

TEST(MirelLauncherEndpoints, OnlyAUsableGatewayGivesEndpoints) {
  struct Case {
    const char* address;
    int port;
    bool usable;
  };
  const Case cases[] = {{"gw.example", 7000, true}, {"", 7000, false}, {"gw", 0, false},
                        {"gw", -1, false},          {"gw", 65536, false}, {"gw", 65535, true}};
  for (const Case& c : cases) {
    versions record;
    record.gateway_addr = c.address;
    record.gateway_port = c.port;
    record.game_sid = "1.1.1.5";
    record.community_sid = "2.1.2.0";
    const auto endpoints = MirelLauncher::EndpointsOf(record);
    EXPECT_EQ(endpoints.has_value(), c.usable) << c.address << ":" << c.port;
    if (endpoints) {
      EXPECT_EQ(endpoints->GatewayServerIP, c.address);
      EXPECT_EQ(endpoints->GatewayServerPort, c.port);
      EXPECT_EQ(endpoints->SID, "1.1.1.5");
      EXPECT_EQ(endpoints->CommunityServerIP, "2.1.2.0");
    }
  }
}

class MirelLauncherTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    dir_ = engine::Paths::TempDir() / "launcher-test";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    site_.Route("GET", "/versions.json", [this](const httplib::Request&, httplib::Response& r) {
      r.set_content(body_, "application/json");
    });
    std::string error;
    ASSERT_TRUE(site_.Start(0, &error)) << error;
    MirelHelper::DownloadURL = site_.BaseUrl();
    MirelHelper::SetInstallAssetBundlePath(dir_.string());
    ClientBuildVersion::SetAssetSource([] { return std::optional<std::string>(R"({"baseVersion": 3})"); });
    engine::SceneManager::RegisterBuilder("TestRoot", [this](engine::Scene&) { ++rootsOpened_; });
    MirelLauncher::RegisterSceneBuilder("TestRoot");
  }
  void TearDown() override {
    RemoteVersions::ClearVariablesSingleton();
    frames.Step();
    site_.Stop();
    ClientBuildVersion::SetAssetSource(nullptr);
    ClientBuildVersion::Reset();
    MirelHelper::ResetForTests();
    MirelHelper::SetIsLauncherMode(false);
    MirelHelper::CurrentVersion.reset();
    fs::remove_all(dir_);
    EngineTest::TearDown();
  }
  // Runs the launcher scene until the root scene opens.
  bool Launch() {
    engine::SceneManager::LoadScene(MirelLauncher::kSceneName);
    for (int i = 0; i < 2000 && rootsOpened_ == 0; ++i) {
      frames.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return rootsOpened_ == 1;
  }

  fs::path dir_;
  devserver::DevHttpSite site_;
  std::string body_;
  int rootsOpened_ = 0;
};

TEST_F(MirelLauncherTest, TheBuildsRecordGivesTheEndpointsAndLauncherMode) {
  body_ = R"({"versions": [{"client_version": 2, "gateway_addr": "old", "gateway_port": 1},
                            {"client_version": 3, "gateway_addr": "127.0.0.1", "gateway_port": 7000,
                             "game_sid": "1.1.1.5", "dev_login": 1}]})";
  ASSERT_TRUE(Launch());
  EXPECT_TRUE(MirelHelper::isLauncherMode());
  ASSERT_TRUE(MirelHelper::CurrentVersion.has_value());
  EXPECT_EQ(MirelHelper::CurrentVersion->client_version, 3);
  EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerIP, "127.0.0.1");
  EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerPort, 7000);
  EXPECT_EQ(MirelHelper::NetworkSetting.SID, "1.1.1.5");
}

TEST_F(MirelLauncherTest, WithoutAUsableRecordTheRootOpensOnItsOwnEndpoints) {
  for (const char* body : {R"({"versions": [{"client_version": 2, "gateway_addr": "x", "gateway_port": 7}]})",
                           R"({"versions": [{"client_version": 3, "gateway_addr": "x", "gateway_port": 70000}]})",
                           "not json"}) {
    SCOPED_TRACE(body);
    body_ = body;
    rootsOpened_ = 0;
    RemoteVersions::ClearVariablesSingleton();
    frames.Step();  // the previous reader goes in this frame's destroy phase
    ASSERT_TRUE(Launch());
    EXPECT_FALSE(MirelHelper::isLauncherMode());
    EXPECT_FALSE(MirelHelper::CurrentVersion.has_value());
    EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerPort, 0);
  }
}

}  // namespace
