#pragma once
// The shared fixture of the login scene's tests: a clean engine on the
// manual clock, the recording stand-ins of the services and of the sound
// manager (present), a scripted connector, and a loopback server for the
// versions file. The doubles are declared here and built in
// LoginTestFixture.cpp: a test includes the double it reads or sets.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/testing/EngineTest.h"
#include "services/ISocialService.h"
#include "services/UIFrameworkFace.h"

class RecordingActors;
class RecordingCashShop;
class RecordingHud;
class RecordingInputCamera;
class RecordingPlatform;
class RecordingSettings;
class RecordingUIFramework;
class RecordingWidgets;
class RecordingWorld;

namespace logintest {

using namespace std::chrono_literals;

class HeldSocialService;
class LoginTestPlatform;
class RegionPort;

class LoginTest : public engine::testing::EngineTest {
 protected:
  static constexpr int kBaseVersion = 12;

  LoginTest();
  ~LoginTest() override;

  void SetUp() override;
  void TearDown() override;

  // Frames on the manual clock while the loopback server answers.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000);

  // The versions file downloaded once, as the launcher leaves it.
  void LoadVersions();

  // Message boxes: the last one shown, and pressing its buttons.
  UIFrameworkFace::MessageBox& LastBox();
  void Confirm();
  void Retry();

  std::shared_ptr<HeldSocialService> AddService(SOCIAL_LOGIN_TYPE type);

  static int CanvasScalers();
  // The dimension list requests sent so far.
  int DimensionRequests() const;

  // What the loopback server answers for the versions file, and the
  // requests it had; declared before the server, which goes first.
  std::string versionsBody = R"({"versions":[{"client_version":12,"maintenance":0,"dev_login":1}]})";
  std::atomic<int> requests_{0};
  std::atomic<bool> failing_{false};
  std::filesystem::path dir_;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  LoginTestPlatform& platform;
  RecordingPlatform& audio;
  RecordingPlatform& device;  // the device: platform, links, quits
  // Top messages (HUD) and the model view (widgets).
  RecordingHud& hud;
  RecordingWidgets& widgets;
  // The device set-up the login asks of the settings.
  RecordingSettings& settings;
  // The message boxes shown through the UI framework.
  RecordingUIFramework& popups;
  RecordingWorld& world;
  RecordingInputCamera& cutScene;
  // No player in the login scene (the sound listener asks).
  RecordingActors& actors;
  RecordingCashShop& shop;
  RegionPort& port;
};

}  // namespace logintest
