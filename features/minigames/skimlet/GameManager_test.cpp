/*
 * Plays the game frame by frame and checks what the player would see and hear. The fixture builds
 * a full pack from SkimletTemplate, drives it with clicks and taps through SkimletPilot, and reads
 * the outcome from DataManager, SoundManager and the scene's objects. The tests outside the
 * fixture set up their own scenes, for a second manager of the same name, a manager without its
 * pack, and the layer change. Those reset the engine at both ends themselves, so that no object
 * passes from one test to the next.
 */
#include "features/minigames/skimlet/GameManager.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "features/minigames/skimlet/BoxCollider2D.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/EndPanel.h"
#include "features/minigames/skimlet/PlayerMove.h"
#include "features/minigames/skimlet/Rigidbody2D.h"
#include "features/minigames/skimlet/SkimletTemplate.h"
#include "features/minigames/skimlet/SoundManager.h"
#include "features/minigames/skimlet/testing/SkimletPilot.h"

namespace {

SkimletStage Stage() {
  SkimletStage s;
  s.sounds = {"LongBGM", "ShortBGM", "Btn", "Flap", "Score", "Hurt", "Fall", "GameOver"};
  return s;
}

class SkimletGameTest : public engine::testing::EngineTest {
 protected:
  // The seed is fixed before the pack is built, so the obstacle heights repeat from run to run.
  // The single step lets GameManager::Start put up the title before a test begins.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::InitState(7);
    root = SkimletTemplate::Build(Stage(), nullptr);
    frames.Step();
    gm = engine::SceneObject::Find("GameManager")->GetComponent<GameManager>();
  }

  engine::ManualInputSource& input() { return engine::Input::manualSource(); }
  DataManager& data() { return *DataManager::Instance(); }
  // Read from the manager at each call, because ReStartBtn destroys the bird and puts another in
  // its place; a kept pointer would go stale.
  engine::SceneObject* bird() { return gm->player.Get(); }
  PlayerMove* move() { return bird()->GetComponent<PlayerMove>(); }
  float birdY() { return bird()->transform()->position().y; }

  void Click(const char* button) { pilot().Click(button); }
  void Tap() { pilot().Tap(); }
  void FlyFor(int frameCount) { pilot().FlyFor(frameCount); }
  int Blocks() { return pilot().Blocks(); }
  SkimletPilot pilot() { return SkimletPilot(root, frames); }
  // A name that is not found counts as not shown, and so does an object under an inactive parent.
  bool Shown(const char* name) {
    engine::SceneObject* o = engine::SceneObject::Find(name);
    return o && o->activeInHierarchy();
  }

  engine::SceneObject* root = nullptr;
  GameManager* gm = nullptr;
};

TEST_F(SkimletGameTest, TitleShowsTheStartPanelWithTheBlinkingHintAndTitleMusic) {
  EXPECT_TRUE(data().isGameOver);
  EXPECT_TRUE(SoundManager::Instance()->IsPlaying("LongBGM"));
  EXPECT_TRUE(Shown("StartPanel"));
  EXPECT_FALSE(bird()->activeSelf());
  // The hint's state is recorded, not assumed: the test needs only that one blink period of 0.5 s
  // flips it.
  const bool hint = Shown("Tap");
  frames.StepSeconds(0.5);
  EXPECT_NE(Shown("Tap"), hint);
  // Start changes the layer from the manager's own object downwards, so the pack's root above it
  // stays on 0.
  EXPECT_EQ(root->layer(), 0);
  EXPECT_EQ(gm->sceneObject()->layer(), 1);
  EXPECT_EQ(engine::SceneObject::Find("Floor0")->layer(), 1);
}

TEST_F(SkimletGameTest, FirstPressStartsTheFlightWithoutAFlapAndTheSecondFlaps) {
  Click("StartButton");
  EXPECT_FALSE(data().isGameOver);
  EXPECT_TRUE(bird()->activeSelf());
  EXPECT_FALSE(SoundManager::Instance()->IsPlaying("LongBGM"));
  // PlayFlightMusic waits this one second before it starts the flight music.
  frames.StepSeconds(1.0);
  EXPECT_TRUE(SoundManager::Instance()->IsPlaying("ShortBGM"));
  const float hover = birdY();
  EXPECT_GE(hover, 1.6f);
  EXPECT_LE(hover, 2.05f);
  // The first tap only begins free flight: gravity applies and the bird sinks. One pair exists
  // already, because MakeBlocks creates before it waits. The upward speed comes with the second
  // tap.
  Tap();
  EXPECT_TRUE(move()->isClickMouseLeft);
  EXPECT_FALSE(SoundManager::Instance()->IsPlaying("Flap"));
  EXPECT_EQ(bird()->GetComponent<Rigidbody2D>()->gravityScale, 1.0f);
  EXPECT_EQ(Blocks(), 1);
  EXPECT_TRUE(Shown("ScorePanel"));
  EXPECT_LT(bird()->GetComponent<Rigidbody2D>()->velocity.y, 0.0f);
  Tap();
  EXPECT_TRUE(SoundManager::Instance()->IsPlaying("Flap"));
  EXPECT_GT(bird()->GetComponent<Rigidbody2D>()->velocity.y, 0.0f);
}

TEST_F(SkimletGameTest, ScriptedPlayScoresThenTheFloorEndsTheGameWithTheEndPanel) {
  Click("StartButton");
  Tap();
  FlyFor(30 * 12);
  ASSERT_FALSE(data().isGameOver) << "the scripted player keeps flying";
  EXPECT_GE(data().score, 3);
  EXPECT_FALSE(Shown("Tap")) << "the hint stays hidden for the whole game";
  // Taken before the fall, so the panel must show this same score. It is at least 3 and the best
  // starts at 0, so the new-best badge must show too.
  const int score = data().score;
  // Let the bird fall to the floor.
  frames.StepUntil([&] { return data().isGameOver; }, 120);
  frames.StepUntil([&] { return move()->isShowEndPanel; }, 120);
  EXPECT_TRUE(Shown("EndPanel"));
  EXPECT_FALSE(Shown("ScorePanel"));
  EXPECT_EQ(engine::SceneObject::Find("ScoreText")->GetComponent<engine::Text>()->text(), std::to_string(score));
  EXPECT_EQ(data().bestScore, score);
  EXPECT_TRUE(Shown("New"));
  EXPECT_TRUE(SoundManager::Instance()->IsPlaying("GameOver"));
}

TEST_F(SkimletGameTest, HittingAnObstacleDropsAllObstacleBoxesAndTheEndPanelFollowsTheLanding) {
  Click("StartButton");
  Tap();
  // Hold the bird high so that it meets the upper column of the first pair.
  for (int i = 0; i < 90 && !data().isGameOver; ++i) {
    // Each press lasts one frame, and the release after the step lets the next pass press anew.
    // The loop is bounded, so a bird that misses the column fails the assertion below and does not
    // hang the test.
    if (birdY() < 2.4f) input().PressMouseButton(0);
    frames.Step();
    input().ReleaseMouseButton(0);
  }
  ASSERT_TRUE(data().isGameOver);
  EXPECT_TRUE(move()->isUsedHurtEffect);
  const double hit = frames.clock().Now();
  frames.Step();
  // Inactive boxes are searched too, so an obstacle box that was merely switched off would fail
  // the check.
  for (BoxCollider2D* box : root->GetComponentsInChildren<BoxCollider2D>(true))
    EXPECT_NE(box->sceneObject()->tag(), "Block");
  // The bird falls through the obstacles to the floor; no second flash.
  bool flashAgain = false;
  frames.StepUntil(
      [&] {
        // A flash seen within 0.2 s of the hit belongs to the hit itself; a later one counts as a
        // second flash. The flag stays set once raised, as the panel may be hidden again before
        // the landing.
        flashAgain = flashAgain || (frames.clock().Now() > hit + 0.2 && Shown("FlashPanel"));
        // The landing is recognised by the bird losing its rigid body.
        return !bird()->GetComponent<Rigidbody2D>();
      },
      300);
  EXPECT_FALSE(flashAgain);
  EXPECT_LT(birdY(), -1.5f);
  // Together the two waits place the end panel between 0.2 and 0.3 s after the landing.
  frames.StepSeconds(0.2);
  EXPECT_FALSE(Shown("EndPanel"));
  frames.StepSeconds(0.1);
  EXPECT_TRUE(Shown("EndPanel"));
}

TEST_F(SkimletGameTest, RestartWithinTheObstacleTimeLeavesOneObstacleRoutine) {
  Click("StartButton");
  Tap();
  frames.StepUntil([&] { return data().isGameOver; }, 300);
  frames.StepUntil([&] { return move()->isShowEndPanel; }, 60);
  // Restart goes back to the title and not into a flight: score and obstacles are cleared, and the
  // new bird stays hidden until the start button.
  Click("RestartButton");
  EXPECT_EQ(data().score, 0);
  EXPECT_TRUE(data().isRestart);
  EXPECT_TRUE(Shown("StartPanel"));
  EXPECT_FALSE(Shown("EndPanel"));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(bird()->activeSelf());
  Click("StartButton");
  Tap();
  EXPECT_TRUE(gm->IsMakingBlocks());
  // Each obstacle time makes exactly one pair.
  const int before = Blocks();
  // A routine surviving from the first game would add a second pair here. No pair made in this
  // game scrolls out during the count: from x 5 to -4 at the default speed of 3 takes 3 s.
  FlyFor(60);
  ASSERT_FALSE(data().isGameOver);
  EXPECT_EQ(Blocks(), before + 1);
}

TEST_F(SkimletGameTest, ScoreDigitsWrapAtAHundred) {
  data().score = 123;
  frames.Step();
  // Image 0 holds the tens and image 1 the units; the hundreds digit of 123 is dropped.
  EXPECT_EQ(gm->numberImg[0]->sprite(), gm->number[2].Get());
  EXPECT_EQ(gm->numberImg[1]->sprite(), gm->number[3].Get());
}

TEST_F(SkimletGameTest, MedalsByScore) {
  EndPanel* panel = gm->endPanel->GetComponent<EndPanel>();
  // The scores sit on both sides of each threshold: 4 and 5 for silver, 9 and 10 for gold.
  const struct {
    int score;
    engine::Sprite* medal;
  } cases[] = {{4, panel->bronzeMedal.Get()}, {5, panel->silverMedal.Get()}, {9, panel->silverMedal.Get()},
               {10, panel->goldMedal.Get()}};
  for (const auto& c : cases) EXPECT_EQ(panel->MedalOf(c.score), c.medal) << c.score;
}

TEST(SkimletGameManagerTest, TheBirdTalksToTheManagerOfItsOwnPackNotAnotherOfTheSameName) {
  engine::Engine::Reset();
  engine::testing::FrameDriver frames;
  engine::testing::LogCapture log;
  engine::SceneObject* other = engine::SceneObject::Create("GameManager");
  other->AddComponent<GameManager>();
  engine::SceneObject* root = SkimletTemplate::Build(Stage(), nullptr);
  frames.Step();
  // Looked up below the pack's root, since a search of the scene by name could return the other
  // manager.
  GameManager* own = root->transform()->Find("GameManager")->sceneObject()->GetComponent<GameManager>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->player->GetComponent<PlayerMove>()->gameManager.Get(), own);
  // A bird made again on restart is the own manager's too.
  own->ReStartBtn();
  // The link is checked after a frame, so that it must also outlast the new bird's first update.
  frames.Step();
  EXPECT_EQ(own->player->GetComponent<PlayerMove>()->gameManager.Get(), own);
  engine::Engine::Reset();
}

TEST(SkimletGameManagerTest, WithoutItsRootTheGameDoesNotStart) {
  engine::Engine::Reset();
  engine::testing::FrameDriver frames;
  engine::testing::LogCapture log;
  engine::SceneObject* o = engine::SceneObject::Create("GameManager");
  o->AddComponent<GameManager>();
  frames.Step();
  EXPECT_TRUE(log.Contains("can't find gameMainObject"));
  // Start returned at the error, before its layer change, so the object is still on layer 0.
  EXPECT_EQ(o->layer(), 0);
  engine::Engine::Reset();
}

TEST(SkimletGameManagerTest, LayerChangeWithoutTheUILayerSparesOnlyTheObjectItself) {
  engine::Engine::Reset();
  struct Case {
    int rootLayer;
    int expectedRoot;
  };
  // The first root is on the user-interface layer and keeps 5; the second is on 0 and takes 1.
  for (const Case c : {Case{GameManager::kUILayer, GameManager::kUILayer}, Case{0, 1}}) {
    engine::SceneObject* root = engine::SceneObject::Create("root");
    engine::SceneObject* child = engine::SceneObject::Create("child");
    engine::SceneObject* grandchild = engine::SceneObject::Create("grandchild");
    child->transform()->SetParent(root->transform(), false);
    grandchild->transform()->SetParent(child->transform(), false);
    root->SetLayer(c.rootLayer);
    child->SetLayer(GameManager::kUILayer);
    grandchild->SetLayer(GameManager::kUILayer);
    GameManager::ChangeLayerRecursivelyWithOutUILayer(root, 1);
    EXPECT_EQ(root->layer(), c.expectedRoot);
    // Below the object the user-interface layer is not spared.
    EXPECT_EQ(child->layer(), 1);
    EXPECT_EQ(grandchild->layer(), 1);
    // Removed at once, so the next case starts without this tree.
    engine::Object::DestroyImmediate(root);
  }
  // A null object is accepted and ignored; the call only has to return.
  GameManager::ChangeLayerRecursivelyWithOutUILayer(nullptr, 1);
  engine::Engine::Reset();
}

}  // namespace
