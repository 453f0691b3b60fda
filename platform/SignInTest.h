#pragma once
// The sign-in tests' fixture (test-only header): the platform fixture with a
// protected store of the test's own, and a loopback site that serves
// account pictures.

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <optional>
#include <string>

#include "engine/testing/LogCapture.h"
#include "platform/PlatformTest.h"
#include "sdk/keystore/ProtectedStore.h"
#include "services/SocialLoginTypes.h"

class SignInTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    store = std::make_unique<sdk::keystore::ProtectedStore>(dir_ / "protected.json");
  }
  void TearDown() override {
    store.reset();
    PlatformTest::TearDown();
  }

  // Steps frames until the attempt reported.
  void WaitForResult(int maxFrames = 60) {
    frames.StepUntil([this] { return result.has_value(); }, maxFrames);
  }
  // Steps frames (1 ms of real time apart) until `done`, for answers that
  // come over loopback.
  bool StepUntilServed(const std::function<bool()>& done) {
    return frames.StepUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return done();
        },
        5000);
  }
  auto Keep() {
    return [this](const SocialLoginResult& r) {
      result = r;
      ++results;
    };
  }
  // Whether any captured log line holds the text.
  static bool Logged(const engine::testing::LogCapture& log, const std::string& text) {
    return !text.empty() && log.Contains(text);
  }

  // A PNG header of the size asked for (the engine reads no pixels).
  static std::string Png(int width, int height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (int v : {width, height}) {
      for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xff));
    }
    png += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
    return png;
  }

  std::unique_ptr<sdk::keystore::ProtectedStore> store;
  std::optional<SocialLoginResult> result;
  int results = 0;
};
