/*
 * Tests MirelMiniGames through its public calls: the answers with nothing running, waiting
 * roulette requests, the mode's life within the play scene, pack loading from a temporary folder
 * and the handing on of placement ids. The scene tests start and end the play scene by hand, and
 * the fixtures add the engine, pack files or client core their cases need.
 */
#include "features/minigames/MirelMiniGames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "features/minigames/cabinet/GameCabinet.h"
#include "features/minigames/roulette/MirelRoulette.h"
#include "features/minigames/skimlet/SkimletStageFile.h"

#include "net/connector/records/channel.pb.h"
#include "services/testing/RecordingClientCore.h"
#include "net/connector/records/pvp_ranking.pb.h"

TEST(MirelMiniGamesTest, WithNoGameRunningItAnswersAsAnEmptyWorld) {
  MirelMiniGames games;
  EXPECT_FALSE(games.ApplyRouletteUpdate("npc-1", KVNF::PCUpdate{}, 10));
  EXPECT_FALSE(games.IsPhotoShootHudOpen());
  EXPECT_FALSE(games.IsGameCabinetActive());
  EXPECT_FALSE(games.IsMiniGameModePlaying());
  EXPECT_TRUE(games.GameCabinets().empty());
  // There is no cabinet to match id 7, so the call must return without giving anything the focus.
  games.FocusScreenON(7);
  EXPECT_FALSE(games.IsGameCabinetActive());
  // Empty replies match no cabinet and must pass without effect.
  games.OnResRankingList(KVNF::sc_gamecenter_ranking_list_res{});
  games.OnResSetRankingResult(KVNF::sc_gamecenter_ranking_set_res{});
}

TEST(MirelMiniGamesTest, ARouletteCameraRequestWaitsAndALaterOneForTheSameTagReplacesIt) {
  MirelMiniGames games;
  int answered = 0;
  games.GetRoulette("table", [&answered](const MirelRouletteCameraViews&) { ++answered; });
  games.GetRoulette("table", [&answered](const MirelRouletteCameraViews&) { ++answered; });
  games.GetRoulette("other", [&answered](const MirelRouletteCameraViews&) { ++answered; });
  // Three requests under two tags leave two waiting, as the second "table" request took the place
  // of the first.
  EXPECT_EQ(games.PendingRouletteRequests(), 2u);
  // No table registers in this test, so neither the waiting callbacks nor the replaced one may
  // run.
  EXPECT_EQ(answered, 0);
}

TEST(MirelMiniGamesTest, ThePlaySceneHasOneMiniGameModeFromItsFirstUseToTheSceneEnd) {
  MirelMiniGames games;
  EXPECT_EQ(games.GetMiniGameMode(), nullptr);
  games.EnterRouletteMode("table");  // no play scene: nothing to enter
  EXPECT_FALSE(games.IsMiniGameModePlaying());

  SceneLifecycle::Start(LifecycleScene::Play);
  MirelMiniGameMode* mode = games.GetMiniGameMode();
  ASSERT_NE(mode, nullptr);
  // A second call must return the same object and not make a new mode.
  EXPECT_EQ(games.GetMiniGameMode(), mode);
  EXPECT_EQ(MirelRouletteModeHost::Get(), mode);
  // Making the mode does not enter a game, which is why nothing counts as playing yet.
  EXPECT_EQ(mode->GetCurrentMode(), MirelMiniGameMode::Mode::NONE);
  EXPECT_FALSE(games.IsMiniGameModePlaying());

  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_EQ(games.GetMiniGameMode(), nullptr);
  // The host must not keep a pointer to the mode destroyed with the scene.
  EXPECT_EQ(MirelRouletteModeHost::Get(), nullptr);
}

TEST(MirelMiniGamesTest, ThePlaySceneEndLetsGoOfACabinetsFocus) {
  MirelMiniGames games;
  SceneLifecycle::Start(LifecycleScene::Play);
  // Set directly, without a cabinet or a mode, to show that the scene end clears the focus on its
  // own.
  GameCabinet::SetIsActive(true);  // a cabinet in focus goes with the scene
  EXPECT_TRUE(games.IsGameCabinetActive());
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(games.IsGameCabinetActive());
}

// The skimlet pack loads from its folder's stage file as a pack of scene
// objects (no main program); a stage file that breaks a bound is refused.
class MirelMiniGamesPackTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id in the name keeps test processes running side by side out of each other's
    // folders.
    root = std::filesystem::temp_directory_path() / ("mirel_minigames_packs_" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "skimlet" / "game");
    // The member was built with the default root, so it is redirected before a test loads
    // anything.
    games.SetGamePackRoot(root);
  }
  void TearDown() override {
    std::filesystem::remove_all(root);
    EngineTest::TearDown();
  }
  // Replaces the stage file: trunc drops the earlier content, so a shorter file leaves no old
  // bytes at its end, and binary writes the bytes unchanged.
  void WriteStage(const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(root / "skimlet" / "game" / "stage_bin", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path root;
  MirelMiniGames games;
};

TEST_F(MirelMiniGamesPackTest, TheSkimletPackIsBuiltFromItsStageFileAndABrokenOneIsRefused) {
  SkimletStage stage;
  stage.jumpPower = 3.5f;
  stage.sounds = {"Flap"};
  WriteStage(SkimletStageFile::Write(stage));
  std::optional<GamePackSource> source = games.LoadGamePack("skimlet");
  ASSERT_TRUE(source);
  // An empty mainRom beside a set buildScene is how a pack of scene objects is told from a
  // program.
  EXPECT_FALSE(source->mainRom);
  ASSERT_TRUE(source->buildScene);
  EXPECT_FLOAT_EQ(source->width, 256.0f);
  EXPECT_FLOAT_EQ(source->height, 192.0f);
  engine::SceneObject* parent = engine::SceneObject::Create("pack");
  engine::SceneObject* built = source->buildScene(parent->transform());
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->name(), "gamepack_skimlet");
  EXPECT_EQ(built->transform()->parent(), parent->transform());

  std::vector<std::uint8_t> cut = SkimletStageFile::Write(stage);
  // Half of a valid file, so the stage breaks off before its end.
  cut.resize(cut.size() / 2);
  WriteStage(cut);
  // Capturing starts after the good load, so the lines searched below come from the refused one.
  engine::testing::LogCapture log;
  EXPECT_FALSE(games.LoadGamePack("skimlet"));
  bool said = false;
  for (const auto& line : log.lines()) said = said || line.text.find("the skimlet pack's stage is refused") != std::string::npos;
  EXPECT_TRUE(said);
  // The pack folder itself stays, so this load fails for want of the stage file and not of the
  // folder.
  std::filesystem::remove(root / "skimlet" / "game" / "stage_bin");
  EXPECT_FALSE(games.LoadGamePack("skimlet"));
  // An id that belongs to no game is refused before any folder is looked at.
  EXPECT_FALSE(games.LoadGamePack("elsewhere"));
}

// A placed object's loaded view hands its object id to the roulette table
// among its children; an id of 0 leaves the one kept, and a view without a
// table takes nothing.
class MirelMiniGamesPlacementTest : public engine::testing::EngineTest {
 protected:
  // Declared in this order so that the client core is in place before games is built and is still
  // there when games is destroyed.
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  MirelMiniGames games;
};

TEST_F(MirelMiniGamesPlacementTest, APlacedViewGivesItsObjectIdToTheTableInIt) {
  engine::SceneObject* view = engine::SceneObject::Create("placed_view");
  engine::SceneObject* model = engine::SceneObject::Create("model", view->transform());
  MirelRoulette* table = model->AddComponent<MirelRoulette>();
  model->SetActive(false);  // a table not yet shown is found too
  games.SetRoulettePlacementObjectId(*view, 31);
  EXPECT_EQ(table->PlacementObjectId(), 31);
  // The table must still hold 31 after this, as 0 does not overwrite a kept id.
  games.SetRoulettePlacementObjectId(*view, 0);
  EXPECT_EQ(table->PlacementObjectId(), 31);
  engine::SceneObject* bare = engine::SceneObject::Create("bare_view");
  // This view has no table, so 44 must go nowhere, least of all to the table in the other view.
  games.SetRoulettePlacementObjectId(*bare, 44);
  EXPECT_EQ(table->PlacementObjectId(), 31);
}
