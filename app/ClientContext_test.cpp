#include "app/ClientContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/testing/LogCapture.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "services/FaceRegistry.h"
#include "services/FaceSlot.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/CraftingFace.h"
#include "services/PlatformFace.h"
#include "services/QuestsFace.h"
#include "services/WorldMapFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "services/WidgetsFace.h"
#include "services/WorldFace.h"
#include "tools/bundlepacker/TemplatePartCheck.h"

namespace {

TEST(ClientContextTest, FillsEveryFaceAndPutsThemBack) {
  // Before: only the test program's own client core is provided.
  const std::vector<FaceState> before = FaceRegistry::States();
  {
    ClientContext context(ClientScenes::Settings{});
    for (const FaceState& face : FaceRegistry::States()) {
      EXPECT_TRUE(face.provided) << face.name << " is not provided";
    }
    EXPECT_TRUE(FaceRegistry::Unprovided().empty());
  }
  const std::vector<FaceState> after = FaceRegistry::States();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].provided, before[i].provided) << after[i].name << " was not put back after the context ended";
  }
}

// With every screen's builder registered, each part a sample template's
// layout or sprite lines name is one its builder makes: a line naming a
// part gone from the screen would leave it undressed, and a layout stops at
// it.
TEST(ClientContextTest, EveryPartTheSampleTemplatesNameIsOneTheirBuildersMake) {
  ClientContext context(ClientScenes::Settings{});
  std::string error;
  const std::optional<std::string> description =
      engine::Files::ReadText(std::filesystem::path(MIREL_BUNDLEPACKER_SAMPLE_DIR) / "patchset.json", &error);
  ASSERT_TRUE(description.has_value()) << error;
  const TemplatePartCheck::Report report = TemplatePartCheck::CheckDescription(*description);
  EXPECT_GT(report.checked, 0);
  EXPECT_TRUE(report.missing.empty()) << fmt::format("{}", fmt::join(report.missing, "\n"));
  EXPECT_TRUE(report.unbuilt.empty()) << fmt::format("{}", fmt::join(report.unbuilt, "\n"));
}

// Whether the start-up check logs the face as an error when nothing
// provides it.
template <class Face>
bool ReportedWhenUnprovided() {
  engine::testing::LogCapture log;
  {
    ScopedFace<Face> none(nullptr);
    ClientContext::LogUnprovidedFaces();
  }
  return log.Count(engine::LogLevel::Error, fmt::format("{} is built but the context does not provide it", Face::kFaceName)) == 1;
}

TEST(ClientContextTest, TheStartUpCheckNamesABuiltFaceLeftUnprovided) {
  ClientContext context(ClientScenes::Settings{});
  EXPECT_TRUE(ReportedWhenUnprovided<InputCameraFace>());
  EXPECT_TRUE(ReportedWhenUnprovided<CombatFace>());
  EXPECT_TRUE(ReportedWhenUnprovided<WidgetsFace>());
  EXPECT_TRUE(ReportedWhenUnprovided<HudFace>());
  EXPECT_TRUE(ReportedWhenUnprovided<SettingsFace>());
}

TEST(ClientContextTest, TheFieldEntryFindsNoControlActorYet) {
  ClientContext context(ClientScenes::Settings{});
  EXPECT_FALSE(ActorsFace::Get().HasControlActor());
}

// The faces answer from their subsystems' own models.
TEST(ClientContextTest, TheFacesAnswerFromTheirSubsystems) {
  ClientContext context(ClientScenes::Settings{});
  // Items and inventory: the item model answers.
  EXPECT_TRUE(ItemsFace::Get().HasItemQueryManager());
  // The world map: the move target can be subscribed.
  const int handle = WorldMapFace::Get().SubscribeMoveTarget([](int) {}, false);
  EXPECT_NE(handle, 0);
  WorldMapFace::Get().UnsubscribeMoveTarget(handle);
  // Parties: the party manager answers, without a party.
  EXPECT_TRUE(GuildsPartiesFace::Get().HasPartyManager());
  EXPECT_EQ(GuildsPartiesFace::Get().PartyInstanceID(), -1);
}

TEST(ClientContextTest, StringsWithoutATableReadAsMissingKeys) {
  ClientContext context(ClientScenes::Settings{});
  EXPECT_EQ(StringsFace::Text(""), "");
  EXPECT_EQ(StringsFace::Text("UI_loginDisconnect"), "W!UI_loginDisconnect");
}

TEST(ClientContextTest, TheRewardSourcesReachTheRewardTargetThePanelsRead) {
  using namespace Data::RewardItem;
  {
    ClientContext context(ClientScenes::Settings{});
    ASSERT_NE(Main::RewardItem(), nullptr);
    SourceRewardItem::Get().Set(UpdateType::RewardFxPathData, "FX/open", "FX/summon").Update();
    EXPECT_EQ(Main::RewardItem()->UpdateReason, UpdateType::RewardFxPathData);
    EXPECT_EQ(Main::RewardItem()->FxPath, "FX/open.template");
    EXPECT_EQ(Main::RewardItem()->Fx2Path, "FX/summon.template");
  }
  // The observer keeps no registration of the ended context.
  EXPECT_EQ(Main::RewardItem(), nullptr);
}

TEST(ClientContextTest, MessageBoxesGoToThePopupManager) {
  ClientContext context(ClientScenes::Settings{});
  UIFrameworkFace::MessageBox box;
  box.text = "hello";
  box.guid = "context-box";
  UIFrameworkFace::Get().Show(std::move(box));
  // Before the main scene builds its views the popup manager holds the box.
  EXPECT_TRUE(UIFrameworkFace::Get().IsPopup("context-box"));
  ASSERT_FALSE(UIPopupManager::PreLoad().empty());
  EXPECT_EQ(UIPopupManager::PreLoad().back()->guid, "context-box");
  engine::Engine::Reset();  // the popup manager forgets the box
  EXPECT_FALSE(UIFrameworkFace::Get().IsPopup("context-box"));
}

TEST(ClientContextTest, ThePlatformSignsInWithTheDevelopmentAndGamesServicesAndThisMachinesFacts) {
  ClientContext context(ClientScenes::Settings{});
  PlatformFace& platform = PlatformFace::Get();
  EXPECT_TRUE(platform.HasLoginManager());
  platform.InitSocialServices(SOCIAL_SERVICE_FLAG::DEVELOP);
  EXPECT_TRUE(platform.HasSocialService(SOCIAL_LOGIN_TYPE::NONE));
  platform.InitSocialServices(SOCIAL_SERVICE_FLAG::PLAYGAMES);
  EXPECT_TRUE(platform.HasSocialService(SOCIAL_LOGIN_TYPE::PLAYGAMES));
  EXPECT_EQ(platform.DeviceInfo().device_type, "LinuxPlayer");
  EXPECT_FALSE(platform.HasAudioManager());
  platform.InitSocialServices(SOCIAL_SERVICE_FLAG::NONE);
}

}  // namespace
