// The assembled client's instant maze against the local servers, on the
// manual clock over loopback: the sample maze floor is entered with one of
// the character's servants chosen; the maze HUD replaces the field HUD,
// the waiting room's battle start countdown shows, the floor's two
// monsters are listed in the HUD's monster list; the servants strike them
// down (the server decides), they leave the list, the server clears the floor and the maze result shows the win with the rank
// gained; its exit button asks to leave, and the server's state of no run
// closes the maze HUD.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ClientHost.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIHUDInstantMazeBattleStart.h"
#include "features/dungeons/maze/UIHUDInstantMazeMonsterInfo.h"
#include "features/dungeons/maze/UIInstantMazeResult.h"
#include "net/connector/DEZConnector.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"

namespace {

constexpr int kMazeFloor = 4001;
constexpr int kGreyWolfServant = 40001;

class MazeRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalClientState::Reset();
    std::string error;
    ASSERT_TRUE(servers_.Start(&error)) << error;
    host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
        R"("options": "on")", getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
    ASSERT_TRUE(host_->Start(error)) << error;
  }
  void TearDown() override {
    if (host_) host_->Shutdown();
    DEZConnector::Destroy();
    servers_.Stop();
    LocalClientState::Reset();
  }

  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
};

TEST_F(MazeRoadTest, TheMazeFloorEnteredWithAServantIsClearedAndItsResultShows) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get();
  ASSERT_NE(manager, nullptr);
  bool entered = false;
  manager->SendDungeonControlReq(kMazeFloor, {kGreyWolfServant},
                                 MirelInstantDungeonManager::PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ENTER_START_CAPSULE,
                                 [&entered](const KVNF::sc_instance_dungeon_control_res&) { entered = true; }, 0, {});
  ASSERT_TRUE(Pump([&] { return entered; }, 600)) << "the entry was not answered";
  ASSERT_TRUE(Pump([] { return UIHUDInstantMaze::IsOpened(); }, 600)) << "the maze HUD did not open";
  ASSERT_TRUE(Pump([] { return UIHUDInstantMazeBattleStart::IsOpened(); }, 600)) << "no battle start countdown";
  UIHUDInstantMaze* hud = UIHUDInstantMaze::Get();
  ASSERT_TRUE(Pump([&] { return hud->_uiviewMonsterInfo->_targetAllList.size() == 2; }, 600))
      << "the monster list holds " << hud->_uiviewMonsterInfo->_targetAllList.size() << " monsters";
  EXPECT_EQ(hud->_uiviewMonsterInfo->_rows[0].label->text().substr(0, 3), "1. ");
  ASSERT_TRUE(Pump([] { return !UIHUDInstantMazeBattleStart::IsOpened(); })) << "the battle never started";

  // The servants fight for the player: the server strikes the wolves down.
  ASSERT_TRUE(Pump([&] { return hud->_uiviewMonsterInfo->_targetAllList.empty(); }))
      << "the fallen wolves stay listed: " << hud->_uiviewMonsterInfo->_targetAllList.size();
  ASSERT_TRUE(Pump([] { return UIInstantMazeResult::Get() != nullptr; }, 1200)) << "the floor was not cleared";
  UIInstantMazeResult* result = UIInstantMazeResult::Get();
  EXPECT_TRUE(result->IsWin());
  EXPECT_TRUE(result->_winPage->activeSelf());
  EXPECT_EQ(result->_rankGainLabel->text(), "+2");

  const int before = servers_.field().Count("cs_instance_dungeon_control_req");
  result->_buttonExit->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return servers_.field().Count("cs_instance_dungeon_control_req") == before + 1; }, 600))
      << "exit did not ask to leave";
  ASSERT_TRUE(Pump([] { return !UIHUDInstantMaze::IsOpened() && !UIInstantMazeResult::IsOpened(); }, 600))
      << "leaving did not close the maze HUD";
}

}  // namespace
