#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/mainroad/ClientMainRoadTest.h"
#include "core/MirelHelper.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/create/UICreateActorPanel.h"
#include "core/lobby/UIActorListItem.h"
#include "core/login/MirelLoginScene.h"
#include "data/strings/ScenarioStringData.h"
#include "engine/core/SceneManager.h"
#include "engine/render/soft/SoftRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "input/cutscene/UICutsceneDialogue.h"
#include "services/AssetsFace.h"
#include "services/InputCameraFace.h"
#include "tests/support/LocalFieldRoad.h"
#include "ui/framework/UIFadeInOut.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ClientMainRoadTest, TheLoginScreensGuildChoicePlaysTheSampleWorldsCutScene) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_TRUE(Pump(LocalFieldRoad::SignInShown));
  Login()->OnClickedLoginDevelopButton("dev");
  ASSERT_TRUE(Pump([] { return Login() && Login()->IsStartReady(); }));
  Login()->OnChangeServerBtn();
  // The cut scene's row and template come from the sample world; the
  // player loads it behind its fade and plays it.
  MirelVirtualCameraTimeLine* player = MirelVirtualCameraTimeLine::getDefault();
  ASSERT_TRUE(Pump([player] { return player->GetVirtualCameraObject() != nullptr; }));
  engine::SceneObject* cutScene = player->GetVirtualCameraObject();
  UICutsceneDialogue* box = cutScene->GetComponentInChildren<UICutsceneDialogue>(true);
  ASSERT_NE(box, nullptr);
  const std::string line = ScenarioStringData::Find2("cut_intro_01");
  ASSERT_FALSE(line.empty());
  // Its dialogue clip types the scenario line out, then the scene ends.
  ASSERT_TRUE(Pump([box, &line] { return box->IsShown() && box->Text() == line; }));
  ASSERT_TRUE(Pump([player] { return player->GetVirtualCameraObject() == nullptr; }, 300));
  EXPECT_TRUE(Login() != nullptr);
}

TEST_F(ClientMainRoadTest, TheCreationCutSceneOfTheSampleWorldPlaysOnThePlayerAndJumpsToItsPoints) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  // The creation panel's cut scene: the lobby's template from the sample
  // world, played by the cut-scene player in its creation mode.
  engine::SceneObject* cutScene = AssetsFace::Get().Instantiate(UICreateActorPanel::kCreateCutScenePath);
  ASSERT_NE(cutScene, nullptr);
  cutScene->SetActive(false);
  const engine::Ref<engine::SceneObject> kept(cutScene);
  int started = 0;
  InputCameraFace::Get().PlayCreateActor(
      cutScene, CutSceneMode::CREATE_ACTOR, [&](engine::SceneObject* object) { started += object == cutScene; }, {});
  EXPECT_EQ(started, 1);
  MirelVirtualCameraTimeLine* player = MirelVirtualCameraTimeLine::getDefault();
  EXPECT_EQ(player->GetMode(), CutSceneMode::CREATE_ACTOR);
  EXPECT_FALSE(player->IsPlaying());  // no in-game cut scene
  ASSERT_NE(player->CurPlayableDirector(), nullptr);
  EXPECT_TRUE(player->CurPlayableDirector()->isPlaying());
  // The class change and weapon points the creation control jumps to.
  ASSERT_TRUE(InputCameraFace::Get().GotoTimePoint("humanw_appear", nullptr));
  EXPECT_DOUBLE_EQ(player->CurrentPlayTime(), 4.0);
  bool finished = false;
  ASSERT_TRUE(InputCameraFace::Get().GotoTimePoint("humanm_bow_skill", [&finished] { finished = true; }));
  ASSERT_TRUE(Pump([&finished] { return finished; }, 120));
  EXPECT_FALSE(InputCameraFace::Get().GotoTimePoint("no_such_point", nullptr));
  InputCameraFace::Get().Stop();
  EXPECT_FALSE(player->IsRemainPlayItem());
  engine::Object::Destroy(cutScene);
}

TEST_F(ClientMainRoadTest, AnEmptySlotOfTheLobbyOpensTheCreationPanelAndItsCutScene) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  // The lobby of the assembled client holds its creation panel, hidden.
  auto* panel = engine::SceneManager::FindObjectOfType<UICreateActorPanel>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->sceneObject()->activeInHierarchy());
  UIActorListItem* empty = nullptr;
  for (UIActorListItem* row : engine::SceneManager::FindObjectsOfType<UIActorListItem>()) {
    if (row->IsEmpty() && !empty) empty = row;
  }
  ASSERT_NE(empty, nullptr) << "no empty slot in the lobby";
  empty->EmptyBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([panel] { return panel->sceneObject()->activeInHierarchy(); }));
  EXPECT_EQ(panel->SlotIndex(), empty->_Index);
  // Once both previews are in, the creation cut scene plays on the player
  // with their streams bound.
  MirelVirtualCameraTimeLine* player = MirelVirtualCameraTimeLine::getDefault();
  ASSERT_TRUE(Pump([player] { return player->HasMode() && player->GetMode() == CutSceneMode::CREATE_ACTOR &&
                                      player->CurPlayableDirector() != nullptr; }, 300))
      << "previews in: " << panel->Slot(0).IsBaseModelLoaded() << panel->Slot(1).IsBaseModelLoaded() << " mode "
      << player->HasMode() << " dummies " << panel->Slot(0)._dummyActor << "," << panel->Slot(1)._dummyActor;
  EXPECT_FALSE(player->IsPlaying());  // no in-game cut scene
  engine::PlayableDirector* director = player->CurPlayableDirector();
  EXPECT_NE(director->GetGenericBinding("pc_humanm1_anim"), nullptr);
  EXPECT_NE(director->GetGenericBinding("pc_humanw1_anim"), nullptr);
  // The create button asks for the nickname.
  panel->_createBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([panel] { return panel->CreatePopup()->IsVisible(); }));
}

// The main scene's one screen fade, in the assembled client: an in-game cut
// scene whose row asks for fades darkens the screen to black over its start
// delay (the black goes when the cut scene starts), and when it ends its
// fade-in clears the screen from black, frame by frame.
TEST_F(ClientMainRoadTest, AnInGameCutSceneFadesTheScreenToBlackAndItsEndFadesItBackIn) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_EQ(road_.EnterPlay(servers_), nullptr);
  UIFadeInOut* fade = MirelHelper::GetUIFadeInOut();
  ASSERT_NE(fade, nullptr);
  const engine::Canvas* canvas = fade->sceneObject()->GetComponent<engine::Canvas>();
  // How bright the middle of the screen is: 0 is black.
  const auto brightness = [] {
    const engine::RgbaImage picture = engine::SoftRenderer(nullptr).Render(64, 36);
    const engine::RgbaImage::Pixel p = picture.At(32, 18);
    return static_cast<int>(p.r) + p.g + p.b;
  };
  const int field = brightness();
  ASSERT_GT(field, 0);
  EXPECT_FALSE(canvas->IsDrawn());
  bool stopped = false;
  InputCameraFace::Get().Play("story_00/intro", "cap1", CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                              CutSceneMode::INGAME, false, [&stopped] { stopped = true; });
  // The row's 0.5 s start delay: darker every frame, down to black, until
  // the cut scene's template is in.
  ASSERT_TRUE(fade->IsFadeOut());
  EXPECT_TRUE(canvas->IsDrawn());
  int last = field;
  int frame = 0;
  for (; frame < 600 && fade->IsFadeOut(); ++frame) {
    frames_.Step();
    if (!fade->IsFadeOut()) break;
    const int now = brightness();
    EXPECT_LE(now, last) << "frame " << frame;
    last = now;
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  EXPECT_GE(frame, 14) << "the delay is 15 frames";
  EXPECT_LE(last, field / 10) << "the darkest frame";
  // The cut scene starts: its black screen goes at once.
  EXPECT_TRUE(InputCameraFace::Get().HasPlayableDirector());
  EXPECT_FALSE(fade->IsFade());
  EXPECT_FALSE(canvas->IsDrawn());
  // Its end fades the screen in from black over the row's 0.5 s.
  ASSERT_TRUE(Pump([fade] { return fade->IsFadeIn(); }, 600));
  EXPECT_EQ(brightness(), 0);
  last = 0;
  for (frame = 0; frame < 20 && fade->IsFade(); ++frame) {
    frames_.Step();
    const int now = brightness();
    EXPECT_GE(now, last) << "frame " << frame;
    last = now;
  }
  EXPECT_LE(frame, 17);
  EXPECT_FALSE(fade->IsFade());
  EXPECT_FALSE(canvas->IsDrawn());
  EXPECT_TRUE(stopped);
  EXPECT_EQ(brightness(), field) << "the field shows again";
}

}  // namespace
