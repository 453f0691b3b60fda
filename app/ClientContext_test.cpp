#include "app/ClientContext.h"

#include <gtest/gtest.h>

#include "services/FaceRegistry.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"

namespace {

// The subsystems built so far: the client core up to the UI framework.
constexpr int kLastBuiltSubsystem = 10;

TEST(ClientContextTest, FillsEveryFaceOfTheBuiltSubsystemsAndPutsThemBack) {
  {
    ClientContext context(ClientScenes::Settings{});
    for (const FaceState& face : FaceRegistry::States()) {
      if (face.subsystem <= kLastBuiltSubsystem) {
        EXPECT_TRUE(face.provided) << face.name << " (" << face.subsystem << ") is still null";
      }
    }
  }
  for (const FaceState& face : FaceRegistry::States()) {
    EXPECT_FALSE(face.provided) << face.name << " stayed provided after the context ended";
  }
}

TEST(ClientContextTest, StringsWithoutATableReadAsMissingKeys) {
  ClientContext context(ClientScenes::Settings{});
  EXPECT_EQ(StringsFace::Text(""), "");
  EXPECT_EQ(StringsFace::Text("UI_loginDisconnect"), "W!UI_loginDisconnect");
}

TEST(ClientContextTest, ThePlatformIsTheHeadlessSignInWithThisMachinesFacts) {
  ClientContext context(ClientScenes::Settings{});
  PlatformFace& platform = PlatformFace::Get();
  EXPECT_TRUE(platform.HasLoginManager());
  platform.InitSocialServices(SOCIAL_SERVICE_FLAG::DEVELOP);
  EXPECT_TRUE(platform.HasSocialService(SOCIAL_LOGIN_TYPE::NONE));
  EXPECT_EQ(platform.DeviceInfo().device_type, "LinuxPlayer");
  EXPECT_FALSE(platform.HasAudioManager());
  platform.InitSocialServices(SOCIAL_SERVICE_FLAG::NONE);
}

}  // namespace
