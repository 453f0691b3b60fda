#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>

#include "tests/mainroad/ClientMainRoadTest.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "app/ClientHost.h"
#include "app/DeveloperAutoPilot.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "core/lobby/UILobbyMain.h"
#include "core/login/MirelLoginScene.h"
#include "data/strings/GameStringData.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/render/soft/PngFile.h"
#include "engine/render/soft/ScreenCapture.h"
#include "engine/render/soft/ScreenLayout.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/model/QuestManager.h"
#include "services/ActorsFace.h"
#include "services/QuestsFace.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/menu/UIHUDCharacterInformation.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ClientMainRoadTest, TheDeveloperPilotWalksTheRoadByItself) {
  ASSERT_NO_FATAL_FAILURE(StartClient(R"("options": "on", "autoLogin": "dev")"));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }))
      << ::testing::PrintToString(Requests());
  // The channel enter also refreshes the web events' badge (their list
  // first) and the joined guilds; the skill HUD, made with the play scene,
  // reads the stored auto-battle settings. The login list's quests ask for
  // their rewards, and the play scene's load for the completed quests; the
  // settings ask for the repeat-hunting options once the player's actor
  // exists. The
  // HUD chat strip, bound to the player as its model loads, asks for the
  // registered creator and, without a level ranking yet, for the ranking.
  // (What the field sends after play start, in the same frame, is not the
  // road's.)
  std::vector<std::string> upToPlayStart = RequestsWithOneWebEventList();
  upToPlayStart.erase(std::find(upToPlayStart.begin(), upToPlayStart.end(), "cs_channel_playstart_req") + 1,
                      upToPlayStart.end());
  EXPECT_EQ(upToPlayStart, (std::vector<std::string>{"cs_login_req", "cs_dimension_info_req", "cs_login_select_pc_req",
                                                  "cs_reward_info_req", "cs_channel_enter_req", "cs_web_event_info_req",
                                                  "cs_guild_action_req",
                                                  "cs_quest_completed_list_req", "cs_mapdata_list_req",
                                                  "cs_pc_option_change_req", "cs_quest_worldmap_info_req",
                                                  "cs_pc_option_change_req", "cs_channel_relaystart_req",
                                                  "cs_pc_option_change_req", "cs_rank_list_req",
                                                  "cs_channel_playstart_req"}));
  const std::vector<devfield::DevFieldRequest> sent = field_.Requests();
  EXPECT_NE(sent[0].text.find("login_id: \"dev\""), std::string::npos) << sent[0].text;
  // In the field the pilot walks a few steps with the move pad and stops.
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([this] {
    const std::vector<std::string> texts = PositionRequests();
    return !texts.empty() && texts.back().find("event_type: 2") != std::string::npos;
  })) << ::testing::PrintToString(Requests());
  EXPECT_GT(actors.Position(actors.ControlActorId()).z, 5.5f);
  // Then it talks to the elder and takes his quest.
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_quest_action_req") == 1; }, 1200))
      << ::testing::PrintToString(Requests());
  // Then it fights the wolf with the skill of its first slot until it dies.
  ASSERT_TRUE(Pump([] {
    MirelActor* wolf = MirelActorManager::GetActor(3001);
    return !wolf || wolf->IsDead();
  })) << ::testing::PrintToString(Requests());
  EXPECT_GE(servers_.FieldCount("cs_channel_action_req"), 2u);
  // Then it talks to the elder again and hands the quest in.
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  ASSERT_TRUE(Pump([quests] { return quests->Manager().IsCompletedQuestList("main_100_1_1"); }, 1200))
      << ::testing::PrintToString(Requests());
  EXPECT_EQ(servers_.FieldCount("cs_quest_action_req"), 2u);
  // Then it puts its party on the party board, clears the instant dungeon
  // and the maze floor (some seconds of the server's time), walks into
  // cap1's portal, and the entry takes it to cap2.
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_enter_req") == 2; }, 20000))
      << ::testing::PrintToString(Requests());
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelActorInfo> info = actors.GetActor(actors.ControlActorId());
    return info && info->inCapsule == "cap2";
  })) << ::testing::PrintToString(Requests());
  // From there back to the character select, where the road ends: the
  // lobby lists the character again and nothing enters the field anew.
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_return_to_select_pc_req") == 1; }))
      << ::testing::PrintToString(Requests());
  ASSERT_TRUE(Pump([] {
    auto* pilot = engine::SceneManager::FindObjectOfType<DeveloperAutoPilot>();
    return pilot && pilot->RoadEnded();
  }, 1200)) << ::testing::PrintToString(Requests());
  EXPECT_EQ(Lobby()->status(), UILobbyMain::Status::SELECT_ACTOR);
  for (int i = 0; i < 60; ++i) frames_.Step();
  EXPECT_EQ(servers_.FieldCount("cs_login_select_pc_req"), 1u);
  // Without the screenshots option it leaves no captures.
  EXPECT_FALSE(fs::exists(base_ / "data" / "screenshots"));
}

// The capture of a step of the pilot's road named `step`, when there is one.
// The step's first capture (by the counter in its name; a step such as
// "hit" may leave several).
static std::optional<fs::path> CaptureOfStep(const fs::path& folder, const std::string& step) {
  std::error_code ec;
  std::optional<fs::path> first;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (!name.starts_with("pilot_") || !name.ends_with("_" + step + ".png")) continue;
    if (!first || name < first->filename().string()) first = e.path();
  }
  return first;
}

// With the screenshots option the pilot leaves a capture of each step of
// its road in the data folder: at play start a picture of the field at the
// screen's size, with the world's ground under the sky and the HUD over it.
TEST_F(ClientMainRoadTest, WithTheScreenshotsOptionThePilotCapturesEachStepIntoTheDataFolder) {
  ASSERT_NO_FATAL_FAILURE(StartClient(R"("options": "on", "autoLogin": "dev", "screenshots": "on")"));
  const fs::path shots = base_ / "data" / "screenshots";
  ASSERT_TRUE(Pump([&] { return CaptureOfStep(shots, "select").has_value(); }, 20000))
      << ::testing::PrintToString(Requests());
  for (const char* step :
       {"signin", "start", "gamestart", "playstart", "tutorial-focus", "tutorial", "chat", "chatpanel", "walked", "talk", "fight", "hit", "kill", "handin", "tooltip",
        "equip", "craft", "potion", "postbox", "party-create", "party", "guild", "exchange", "cashshop", "ingameshop", "servant", "servant-rankup", "servant-field", "summonstone", "summon-result", "collection", "pictorial-costume", "pictorial-housing", "pictorial", "constellation", "stamp", "party-board", "dungeon-window", "dungeon", "instantdungeon-boss", "instantdungeon-result", "instantdungeon", "maze-panel", "maze-hud", "maze", "pvp", "alliance", "ranking", "worldmap-open", "worldmap", "portal", "privateland", "roulette-bet", "roulette", "arcade", "photo", "select"}) {
    EXPECT_TRUE(CaptureOfStep(shots, step).has_value()) << step;
  }
  std::string error;
  const std::optional<engine::RgbaImage> picture = engine::PngFile::Read(CaptureOfStep(shots, "playstart")->string(), error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width(), engine::Screen::width());
  EXPECT_EQ(picture->height(), engine::Screen::height());
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture->height(); y += 4) {
    for (int x = 0; x < picture->width(); x += 4) {
      const engine::RgbaImage::Pixel p = picture->At(x, y);
      colours.insert(static_cast<std::uint32_t>(p.r) << 16 | static_cast<std::uint32_t>(p.g) << 8 | p.b);
    }
  }
  EXPECT_GT(colours.size(), 20u);
  // The sign-in and the character select draw from their scenes' cameras,
  // over the sky rather than black (at the left edge's middle, where no
  // panel lies).
  for (const char* step : {"signin", "gamestart"}) {
    const std::optional<engine::RgbaImage> screen = engine::PngFile::Read(CaptureOfStep(shots, step)->string(), error);
    ASSERT_TRUE(screen) << error;
    const engine::RgbaImage::Pixel corner = screen->At(2, screen->height() / 2);
    EXPECT_GT(static_cast<int>(corner.r) + corner.g + corner.b, 200) << step;
  }
  // The character select's camera stands in front of the preview model:
  // the whole model shows in the middle, the sky beside and below it.
  // Back there at the end of the road, the field's camera is gone and the
  // model shows again.
  const auto same = [](engine::RgbaImage::Pixel a, engine::RgbaImage::Pixel b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
  };
  for (const char* step : {"gamestart", "select"}) {
    const std::optional<engine::RgbaImage> lobby = engine::PngFile::Read(CaptureOfStep(shots, step)->string(), error);
    ASSERT_TRUE(lobby) << error;
    // The sky beside the model (between the character list and it), under
    // it, and not where the model stands.
    const int middle = lobby->width() / 2;
    const engine::RgbaImage::Pixel sky = lobby->At(middle - lobby->width() / 6, lobby->height() / 2);
    EXPECT_TRUE(same(lobby->At(middle, lobby->height() - 3), sky)) << step;
    EXPECT_FALSE(same(lobby->At(middle, lobby->height() / 5), sky)) << step;
  }
}

// With "developer.road" the pilot walks only the steps named, in the road's
// order: into the field and straight back to the character select, without
// walking, fighting or the portal, and captures only those steps.
TEST_F(ClientMainRoadTest, ThePilotWalksOnlyTheStepsTheSettingsName) {
  ASSERT_NO_FATAL_FAILURE(StartClient(
      R"("options": "on", "autoLogin": "dev", "screenshots": "on", "road": ["select", "signin", "start", "gamestart"])"));
  ASSERT_TRUE(Pump([] {
    auto* pilot = engine::SceneManager::FindObjectOfType<DeveloperAutoPilot>();
    return pilot && pilot->RoadEnded();
  }, 20000)) << ::testing::PrintToString(Requests());
  EXPECT_EQ(servers_.FieldCount("cs_channel_playstart_req"), 1u);
  EXPECT_EQ(servers_.FieldCount("cs_return_to_select_pc_req"), 1u);
  EXPECT_EQ(servers_.FieldCount("cs_channel_action_req"), 0u);
  EXPECT_EQ(servers_.FieldCount("cs_channel_enter_req"), 1u);
  EXPECT_EQ(Lobby()->status(), UILobbyMain::Status::SELECT_ACTOR);
  const fs::path shots = base_ / "data" / "screenshots";
  for (const char* step : {"signin", "start", "gamestart", "select"}) {
    EXPECT_TRUE(CaptureOfStep(shots, step).has_value()) << step;
  }
  for (const char* step : {"download", "playstart", "walked", "fight", "hit", "kill", "portal"}) {
    EXPECT_FALSE(CaptureOfStep(shots, step).has_value()) << step;
  }
}

// A road naming a step the pilot does not have refuses the start, naming
// it and the road's steps, before anything runs.
TEST_F(ClientMainRoadTest, ARoadNamingAnUnknownStepRefusesTheStart) {
  host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
      R"("options": "on", "autoLogin": "dev", "road": ["signin", "fihgt"])", engine::LogLevel::Warning));
  std::string error;
  EXPECT_FALSE(host_->Start(error));
  EXPECT_NE(error.find("developer.road: \"fihgt\" is not a step of the pilot's road"), std::string::npos) << error;
  EXPECT_NE(error.find("download, signin, start, gamestart, playstart, tutorial, chat, chatpanel, walked, talk, fight, kill, handin, tooltip, inventory, equip, enchant, craft, potion, postbox, party, guild, exchange, cashshop, ingameshop, servant, collection, pictorial, constellation, stamp, dungeon, instantdungeon, maze, pvp, alliance, ranking, worldmap, portal, privateland, summonstone, roulette, arcade, photo, select"),
            std::string::npos)
      << error;
}

// The layout of the UI beside a step's capture.
static std::vector<engine::ScreenLayout::Item> LayoutOfStep(const fs::path& folder, const std::string& step) {
  const std::optional<fs::path> capture = CaptureOfStep(folder, step);
  if (!capture) return {};
  std::ifstream in(engine::ScreenCapture::LayoutPathOf(capture->string()));
  const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::ScreenLayout::FromJson(json);
}

// The drawn items whose path ends with `suffix`.
static std::vector<engine::ScreenLayout::Item> ItemsEndingWith(const std::vector<engine::ScreenLayout::Item>& items,
                                                               const std::string& suffix) {
  std::vector<engine::ScreenLayout::Item> found;
  for (const engine::ScreenLayout::Item& i : items) {
    if (i.path.ends_with(suffix)) found.push_back(i);
  }
  return found;
}

static engine::Vector2 CentreOf(const engine::ScreenLayout::Item& item) {
  return {item.box.x + item.box.width * 0.5f, item.box.y + item.box.height * 0.5f};
}

// The pilot's captures read as a player would read them, from the layout
// written beside each: no missing image or text on the whole road; at the
// sign-in the developer sign-in button carries its label; in the fight the
// skill slots lie in the bottom right, the portrait at the top left and the
// minimap at the top right, every text stays inside its box, every image
// that shows a sprite has its pixels, and no text shows a raw string key.
// The launcher's canvas is gone by the sign-in; the wolf stands in view
// with its plate in the fight and its damage text shows after a hit; the
// character select offers the live character its start.
TEST_F(ClientMainRoadTest, ThePilotsCapturesShowTheScreensLaidOutForAPlayer) {
  engine::testing::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(StartClient(R"("options": "on", "autoLogin": "dev", "screenshots": "on")"));
  const fs::path shots = base_ / "data" / "screenshots";
  ASSERT_TRUE(Pump([&] { return CaptureOfStep(shots, "select").has_value(); }, 20000))
      << ::testing::PrintToString(Requests());
  for (const engine::testing::LogCapture::Line& line : log.lines()) {
    // No image, template, material or controller the road loads is missing.
    EXPECT_EQ(line.text.find("no bundle holds"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("no text for"), std::string::npos) << line.text;
  }

  const std::vector<engine::ScreenLayout::Item> signin = LayoutOfStep(shots, "signin");
  const auto button = ItemsEndingWith(signin, "LoginTextInput/LoginButton");
  const auto label = ItemsEndingWith(signin, "LoginTextInput/LoginButton/Label");
  ASSERT_EQ(button.size(), 1u);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].text, MirelLoginScene::kDevelopButtonLabel);
  EXPECT_TRUE(label[0].textFits);
  EXPECT_GE(label[0].box.x, button[0].box.x);
  EXPECT_LE(label[0].box.x + label[0].box.width, button[0].box.x + button[0].box.width);
  // The launcher has handed over: its canvas and its loading mark are gone.
  for (const engine::ScreenLayout::Item& i : signin) EXPECT_FALSE(i.path.starts_with("Canvas/")) << i.path;

  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const std::vector<engine::ScreenLayout::Item> fight = LayoutOfStep(shots, "fight");
  ASSERT_FALSE(fight.empty());
  for (int k = 1; k <= UISkillHUDPanel::_skillSlotCount; ++k) {
    const auto slot = ItemsEndingWith(fight, "UISkillHUDPanel(Clone)/SkillRoot/SkillSlotRoot/SkillSlot" + std::to_string(k));
    ASSERT_EQ(slot.size(), 1u) << k;
    EXPECT_GT(CentreOf(slot[0]).x, w * 0.5f) << k;
    EXPECT_GT(CentreOf(slot[0]).y, h * 0.5f) << k;
  }
  const auto portrait = ItemsEndingWith(fight, "UIHUDCharacterInformation(Clone)/Root/StatusBtn");
  ASSERT_EQ(portrait.size(), 1u);
  EXPECT_LT(CentreOf(portrait[0]).x, w * 0.25f);
  EXPECT_LT(CentreOf(portrait[0]).y, h * 0.25f);
  const auto minimap = ItemsEndingWith(fight, "UIMinimapNpcTarget(Clone)/root/moveContent/uiLocationNavigation/buttonBg");
  ASSERT_EQ(minimap.size(), 1u);
  EXPECT_GT(CentreOf(minimap[0]).x, w * 0.75f);
  EXPECT_LT(CentreOf(minimap[0]).y, h * 0.5f);
  // The player's hit points and the HUD menu show; the wolf stands in view
  // with its plate, and after a hit its damage text stands by the plate.
  const auto hp = ItemsEndingWith(fight, "UIHUDCharacterInformation(Clone)/Root/HPGauge/acGaugeText");
  ASSERT_EQ(hp.size(), 1u);
  EXPECT_FALSE(hp[0].text.ends_with("/0")) << hp[0].text;
  EXPECT_TRUE(std::any_of(fight.begin(), fight.end(),
                          [](const auto& i) { return i.path.find("UIHUDMenu(Clone)/Root/") != std::string::npos; }));
  const auto plateOf = [](const std::vector<engine::ScreenLayout::Item>& items, const std::string& text) {
    return std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.kind == "plate" && i.text == text; });
  };
  const auto wolf = plateOf(fight, "Wolf");
  ASSERT_NE(wolf, fight.end());
  EXPECT_GT(wolf->box.x, 0.0f);
  EXPECT_LT(wolf->box.x, w);
  EXPECT_GT(wolf->box.y, 0.0f);
  EXPECT_LT(wolf->box.y, h);
  const std::vector<engine::ScreenLayout::Item> hit = LayoutOfStep(shots, "hit");
  const auto hitWolf = plateOf(hit, "Wolf");
  ASSERT_NE(hitWolf, hit.end());
  const auto damage = std::find_if(hit.begin(), hit.end(), [](const auto& i) {
    return i.kind == "plate" && i.path.find("DamageText") != std::string::npos && !i.text.empty() &&
           std::all_of(i.text.begin(), i.text.end(), [](char c) { return c >= '0' && c <= '9'; });
  });
  ASSERT_NE(damage, hit.end());
  EXPECT_LT(std::abs(damage->box.x - hitWolf->box.x), w * 0.1f);
  EXPECT_LT(std::abs(damage->box.y - hitWolf->box.y), h * 0.2f);
  for (const engine::ScreenLayout::Item& i : fight) {
    if (i.kind == "text") {
      EXPECT_TRUE(i.textFits) << i.path << " \"" << i.text << "\"";
    }
    if (i.kind == "image" && !i.sprite.empty()) {
      EXPECT_TRUE(i.spritePixels) << i.path << " " << i.sprite;
    }
  }
  // The kill's loot in the twin item tooltip: the fang's name on its right
  // panel, inside its box.
  bool fangShown = false;
  for (const engine::ScreenLayout::Item& i : LayoutOfStep(shots, "tooltip")) {
    if (i.kind != "text" || i.path.find("UIItemDetailTwinTooltip") == std::string::npos) continue;
    if (i.text == "Wolf Fang") fangShown = i.textFits && i.box.width > 0;
  }
  EXPECT_TRUE(fangShown) << "the tooltip capture shows no twin tooltip of the fang";
  // A step leaves no screen of its own over the next steps' captures: the
  // day's event page is closed after play start, the equipment offer that
  // came with the quest's reward after the hand-in.
  const auto anyOn = [&](const char* step, const char* view) {
    const std::vector<engine::ScreenLayout::Item> items = LayoutOfStep(shots, step);
    return std::any_of(items.begin(), items.end(), [&](const auto& i) { return i.path.find(view) != std::string::npos; });
  };
  for (const char* step : {"tutorial", "chat", "chatpanel"}) EXPECT_FALSE(anyOn(step, "UIEventWebview")) << step;
  for (const char* step : {"tooltip", "inventory"}) EXPECT_FALSE(anyOn(step, "UIFastEquipPopup")) << step;
  // The HUD's one-line messages read on one line, and the settle button
  // stands clear of the player in the middle of the field.
  for (const char* step : {"party", "ingameshop"}) {
    for (const engine::ScreenLayout::Item& i : LayoutOfStep(shots, step)) {
      if (i.kind == "text" && i.path.find("[Singleton] UI/Message/") != std::string::npos) {
        EXPECT_TRUE(i.textFits) << step << " " << i.path << " \"" << i.text << "\"";
      }
    }
  }
  for (const auto& settle : ItemsEndingWith(fight, "UIHUDQuestSettle(Clone)/buttonAction")) {
    const bool overCentre = settle.box.x < w * 0.5f && settle.box.x + settle.box.width > w * 0.5f &&
                            settle.box.y < h * 0.5f && settle.box.y + settle.box.height > h * 0.5f;
    EXPECT_FALSE(overCentre) << settle.box.x << "," << settle.box.y;
  }
  // Back at the character select the live character can start again.
  const std::vector<engine::ScreenLayout::Item> select = LayoutOfStep(shots, "select");
  const auto start = ItemsEndingWith(select, "UILobbyMain/ActionButton/ButtonText");
  ASSERT_EQ(start.size(), 1u) << ::testing::PrintToString([&] {
    std::vector<std::string> paths;
    for (const auto& i : start) paths.push_back(i.path + " " + i.text);
    return paths;
  }());
  EXPECT_FALSE(start[0].text.empty());
  for (const auto& i : ItemsEndingWith(select, "UILobbyMain/acRebirthButton/Text")) ADD_FAILURE() << i.path << " " << i.text;
  // The loading screen's cover has gone: none of its texts shows.
  for (const auto& i : select) EXPECT_EQ(i.path.find("UILoadingScreen"), std::string::npos) << i.path;
  for (const char* step : {"signin", "start", "gamestart", "playstart", "fight", "hit", "tooltip", "select"}) {
    for (const engine::ScreenLayout::Item& i : LayoutOfStep(shots, step)) {
      if (i.kind == "text") {
        EXPECT_FALSE(i.text.starts_with(GameStringData::kMissPrefix)) << step << " " << i.path;
      }
    }
  }
}

}  // namespace
