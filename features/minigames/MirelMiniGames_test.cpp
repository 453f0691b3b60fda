#include "features/minigames/MirelMiniGames.h"

#include <gtest/gtest.h>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"

TEST(MirelMiniGamesTest, WithNoGameRunningItAnswersAsAnEmptyWorld) {
  MirelMiniGames games;
  EXPECT_FALSE(games.ApplyRouletteUpdate("npc-1", KVNF::PCUpdate{}, 10));
  EXPECT_FALSE(games.IsPhotoShootHudOpen());
  EXPECT_FALSE(games.IsGameCabinetActive());
  EXPECT_FALSE(games.IsMiniGameModePlaying());
  EXPECT_TRUE(games.GameCabinets().empty());
  games.FocusScreenON(7);
  EXPECT_FALSE(games.IsGameCabinetActive());
  games.OnResRankingList(KVNF::sc_gamecenter_ranking_list_res{});
  games.OnResSetRankingResult(KVNF::sc_gamecenter_ranking_set_res{});
}

TEST(MirelMiniGamesTest, ARouletteCameraRequestWaitsAndALaterOneForTheSameTagReplacesIt) {
  MirelMiniGames games;
  int answered = 0;
  games.GetRoulette("table", [&answered](const MirelRouletteCameraViews&) { ++answered; });
  games.GetRoulette("table", [&answered](const MirelRouletteCameraViews&) { ++answered; });
  games.GetRoulette("other", [&answered](const MirelRouletteCameraViews&) { ++answered; });
  EXPECT_EQ(games.PendingRouletteRequests(), 2u);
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
  EXPECT_EQ(games.GetMiniGameMode(), mode);
  EXPECT_EQ(MirelRouletteModeHost::Current(), mode);
  EXPECT_EQ(mode->GetCurrentMode(), MirelMiniGameMode::Mode::NONE);
  EXPECT_FALSE(games.IsMiniGameModePlaying());

  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_EQ(games.GetMiniGameMode(), nullptr);
  EXPECT_EQ(MirelRouletteModeHost::Current(), nullptr);
}
