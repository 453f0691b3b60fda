#include "app/ClientContext.h"

#include <gtest/gtest.h>

#include "services/FaceRegistry.h"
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

}  // namespace
