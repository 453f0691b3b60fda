// The custom clips of cut scenes and the cut-scene template builder: the
// time scale, the typed dialogue, the skip button, single objects, the jump
// button and the template's timeline.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/FrameDriver.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "input/camera/MirelVirtualCameraCameraExtension.h"
#include "input/camera/MirelVirtualCameraCameraOffset.h"
#include "input/cutscene/CutSceneSkipPlayableBehaviour.h"
#include "input/cutscene/CutSceneTemplates.h"
#include "input/cutscene/DialoguePlayableBehaviour.h"
#include "input/cutscene/ExcuteActionMenuPlayableBehaviour.h"
#include "input/cutscene/FogControlPlayableBehaviour.h"
#include "input/cutscene/PlayBossClearRewardPlayableBehaviour.h"
#include "input/cutscene/SceneObjectShowControlBehaviour.h"
#include "input/cutscene/ShowControlPlayableBehaviour.h"
#include "input/cutscene/TimeSettingPlayableBehaviour.h"
#include "input/cutscene/UICutSceneSkip.h"
#include "input/cutscene/UICutsceneDialogue.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/testing/UiTestScene.h"
#include "engine/camera/Screen.h"
#include "input/cutscene/VirtualCameraInteraction.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Frame = engine::ClipBehaviour::Frame;

// The time scale is global, so it is set to 1 before and after each test; a test that leaves a
// clip running cannot slow the next one.
class CutSceneClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    engine::Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    engine::Engine::Reset();
  }
  // The clip tests call the clip callbacks by hand with frames made here, so a test picks the
  // exact moment, such as 0.5 s into a 2 s clip, without a director.
  static Frame At(double localTime, double duration) { return Frame{localTime, duration, 1.0f, nullptr}; }
  engine::testing::FrameDriver frames;
};

TEST_F(CutSceneClipsTest, ATimeSettingClipPlaysAtItsScaleAndPutsTheOldOneBack) {
  // Starting from 0.8 and not 1 shows that the clip puts back the scale it found, not a fixed
  // default.
  engine::Time::SetTimeScale(0.8f);
  // Zero, negative and NaN requests all have to come out as 0.1. NaN needs a case of its own
  // because it compares false with every number, so a simple lower-bound test would not catch it.
  for (float asked : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    TimeSettingPlayableBehaviour clip(asked);
    clip.OnClipStart(At(0, 1));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f) << asked;
    EXPECT_FLOAT_EQ(clip.timeScale, 0.1f);
    clip.OnClipStop(At(1, 1));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
  }
  {
    // A scale above 1 is taken as asked. Here the clip ends by the graph stopping, without
    // OnClipStop, and the old scale has to return on that path as well.
    TimeSettingPlayableBehaviour clip(2.0f);
    clip.OnClipStart(At(0, 1));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
    clip.OnGraphStop();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
    // Started again and left running, so that leaving the scope destroys it in the middle of its
    // span; the destructor then has to restore 0.8.
    clip.OnClipStart(At(0, 1));
  }  // destroyed inside its clip
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
}

class DialogueClipTest : public CutSceneClipsTest {
 protected:
  void SetUp() override {
    CutSceneClipsTest::SetUp();
    // The lengths fit the typing rate: at speed 1 the 50 characters are complete halfway through a
    // clip, while at speed 0.5 the 60 are still unfinished at its end.
    const std::string fifty(50, 'a');
    const std::string sixty(60, 'b');
    tables
        .Add("ScenarioStringData_Kor", R"([{"key": "fifty", "text": ")" + fifty + R"("},
              {"key": "sixty", "text": ")" + sixty + R"("},
              {"key": "marked", "text": "<color=#ff0000>red</color> sky"}])")
        .Open();
    box = UICutsceneDialogue::Create(nullptr);
  }
  // Builds a clip that writes into the shared box. Clips made one after another in a test use the
  // same box, so text left by the first is still there when the second starts.
  DialoguePlayableBehaviour Clip(const std::string& key, bool typing, float speed) {
    DialoguePlayableBehaviour::Asset asset;
    asset.uiDialogue = box;
    asset.dialogKey = key;
    asset.useTypingAnimation = typing;
    asset.speed = speed;
    return DialoguePlayableBehaviour(asset);
  }
  tablebuilder::FixtureTables tables;
  UICutsceneDialogue* box = nullptr;
};

TEST_F(DialogueClipTest, ATypedLineGrowsAHundredthOfTheClipPerCharacterAndStopsWhenComplete) {
  DialoguePlayableBehaviour clip = Clip("fifty", true, 1.0f);
  // At speed 1 each hundredth of the clip types one character. In a 2 s clip, 0.5 s is 25
  // hundredths and gives 25 characters, and 1.0 s gives all 50.
  clip.OnClipStart(At(0, 2));
  EXPECT_FALSE(box->IsShown());  // typing shows it frame by frame
  clip.PrepareFrame(At(0.5, 2));
  EXPECT_TRUE(box->IsShown());
  EXPECT_EQ(box->Text().size(), 25u);
  clip.PrepareFrame(At(1.0, 2));
  EXPECT_EQ(box->Text().size(), 50u);
  EXPECT_TRUE(clip.isFinished);
  // A marker text: if the finished clip still wrote its line on each frame, the marker would be
  // overwritten at 1.5 s.
  box->SetText("untouched");
  clip.PrepareFrame(At(1.5, 2));
  EXPECT_EQ(box->Text(), "untouched");
  clip.OnClipStop(At(2, 2));
  EXPECT_FALSE(box->IsShown());

  // Half speed types 100 * 0.5 = 50 characters over the whole clip, so a line of 60 is cut off at
  // 50 and isFinished stays false even at the last frame.
  DialoguePlayableBehaviour slow = Clip("sixty", true, 0.5f);
  slow.OnClipStart(At(0, 1));
  slow.PrepareFrame(At(1.0, 1));
  EXPECT_EQ(box->Text().size(), 50u);
  EXPECT_FALSE(slow.isFinished);
}

// On a screen canvas the box runs along the bottom of the screen, most of
// its width, and its message lies inside it.
TEST(CutSceneDialogueBoxTest, TheBoxRunsAlongTheBottomOfTheScreenWithItsMessageInside) {
  // This test does not use the fixture, so it resets the engine itself at both ends; otherwise its
  // canvas and resolution would reach into other tests.
  engine::Engine::Reset();
  engine::Screen::SetResolution(1280, 720);
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
  UICutsceneDialogue* dialogue = UICutsceneDialogue::Create(canvas->transform());
  dialogue->Show(true);
  const engine::Rect box = engine::testing::UiTestScene::ScreenRectOf(dialogue->_root.Get());
  const engine::Rect text = engine::testing::UiTestScene::ScreenRectOf(dialogue->_message->sceneObject());
  // The limits are 960 of 1280 pixels for the width and 252 of 720 for the centre's height. Screen
  // y grows upwards here, so a small y means near the bottom.
  EXPECT_GT(box.width, 1280.0f * 0.75f);
  EXPECT_LT(box.center().y, 720.0f * 0.35f) << "in the lower part of the screen";
  EXPECT_GT(box.y, 0.0f);
  // Both corners of the message have to lie in the box. The size checks below are needed too,
  // since an empty rectangle inside the box would pass this one.
  EXPECT_TRUE(box.Contains(text.min()) && box.Contains(text.max()));
  EXPECT_GT(text.width, 0.0f);
  EXPECT_GT(text.height, 0.0f);
  engine::Engine::Reset();
}

TEST_F(DialogueClipTest, MarkupCountsNoCharactersAndAnUntypedLineShowsWhole) {
  DialoguePlayableBehaviour typed = Clip("marked", true, 1.0f);
  typed.OnClipStart(At(0, 1));
  // The visible text is "red sky", which is 7 characters with the space; the colour tags add
  // nothing to the length.
  EXPECT_EQ(typed.richTextLength, 7u);
  // Two hundredths of the clip give two visible characters. The cut falls inside the coloured
  // word, and the closing tag is still written, so the partial text remains valid markup.
  typed.PrepareFrame(At(0.02, 1));
  EXPECT_EQ(box->Text(), "<color=#ff0000>re</color>");
  // Seven hundredths reach all 7 visible characters, so the line is complete long before the clip
  // ends.
  typed.PrepareFrame(At(0.07, 1));
  EXPECT_EQ(box->Text(), "<color=#ff0000>red</color> sky");
  EXPECT_TRUE(typed.isFinished);

  // Without typing, the start of the clip alone shows the box with the full line; no PrepareFrame
  // call is needed.
  DialoguePlayableBehaviour whole = Clip("marked", false, 1.0f);
  whole.OnClipStart(At(0, 1));
  EXPECT_TRUE(box->IsShown());
  EXPECT_EQ(box->Text(), "<color=#ff0000>red</color> sky");
  // Stopping the graph hides the box just as the end of the clip does, so an interrupted cut scene
  // leaves no dialogue on the screen.
  whole.OnGraphStop();
  EXPECT_FALSE(box->IsShown());
}

TEST_F(CutSceneClipsTest, AHideSkipClipBlanksTheSkipButtonForItsSpan) {
  UICutSceneSkip* skip = UICutSceneSkip::Create(nullptr, 3);
  // The clip is given no button when it is made, so the test first makes sure that this button is
  // the current one.
  ASSERT_EQ(UICutSceneSkip::Current(), skip);
  CutSceneSkipPlayableBehaviour hide(CutSceneSkipPlayableBehaviour::ShowControl::HIDE);
  hide.OnClipStart(At(0, 1));
  EXPECT_FALSE(skip->IsRootActive());
  hide.OnClipStop(At(1, 1));
  EXPECT_TRUE(skip->IsRootActive());
  CutSceneSkipPlayableBehaviour none(CutSceneSkipPlayableBehaviour::ShowControl::NONE);
  // The button is hidden by other means before a NONE clip stops. That stop must not show it,
  // because this clip did not hide it.
  skip->SetActive(false);
  none.OnClipStop(At(1, 1));
  EXPECT_FALSE(skip->IsRootActive());
}

TEST_F(CutSceneClipsTest, AnObjectClipShowsOrHidesItsObjectAndLeavesItSo) {
  engine::SceneObject* target = engine::SceneObject::Create("prop");
  SceneObjectShowControlBehaviour hide(target, SceneObjectShowControlBehaviour::ShowControlType::HIDE);
  hide.OnClipStart(At(0, 1));
  EXPECT_FALSE(target->activeSelf());
  // Unlike the clip for the skip button, this one does not undo its change when it stops: the
  // object stays hidden until another clip or caller shows it.
  hide.OnClipStop(At(1, 1));
  EXPECT_FALSE(target->activeSelf());
  SceneObjectShowControlBehaviour show(target, SceneObjectShowControlBehaviour::ShowControlType::SHOW);
  show.OnClipStart(At(0, 1));
  EXPECT_TRUE(target->activeSelf());
}

TEST_F(CutSceneClipsTest, AJumpButtonTurnsItselfOffAfterOneTap) {
  engine::SceneObject* object = engine::SceneObject::Create("jump");
  auto* button = object->AddComponent<engine::Button>();
  // The interaction sits on the same object as its button. One event turns off both the button's
  // input and the object, so the same button cannot be tapped a second time.
  auto* interaction = object->AddComponent<VirtualCameraInteraction>();
  interaction->_parameter = "finishSelect";
  interaction->OnInteractionEvent();
  EXPECT_FALSE(button->interactable());
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(CutSceneClipsTest, TheTemplateBuilderMakesTheDirectorCameraAndClipsItsTextsAskFor) {
  CutSceneTemplates::Register();
  engine::SceneObject* root = engine::SceneObject::Create("cut");
  // Each text is a key with a string value that the builder parses. The tracks and components
  // checked below answer to these keys, and the brain track is made even without any.
  CutSceneTemplates::Build(*root, {{"duration", "4"}, {"dialogKey", "cut_intro_01"}, {"typing", "1"},
                                   {"timeScale", "0.5"}, {"skip", "hide"}, {"cameraPosition", "ingame"}});
  auto* director = root->GetComponentInChildren<engine::PlayableDirector>();
  ASSERT_NE(director, nullptr);
  ASSERT_TRUE(director->asset());
  EXPECT_DOUBLE_EQ(director->duration(), 4.0);
  const std::shared_ptr<engine::TimelineAsset>& asset = director->asset();
  ASSERT_NE(asset->FindTrack("VirtualCameraBrain"), nullptr);
  const engine::TimelineTrack* dialogue = asset->FindTrack("Dialogue");
  ASSERT_NE(dialogue, nullptr);
  EXPECT_EQ(dialogue->clips.front().assetType, DialoguePlayableBehaviour::kAssetType);
  // In a cut scene of 4 s the line runs from second 1 to second 3, which leaves a second free
  // before and after it.
  EXPECT_DOUBLE_EQ(dialogue->clips.front().start, 1.0);
  EXPECT_DOUBLE_EQ(dialogue->clips.front().end(), 3.0);
  ASSERT_NE(asset->FindTrack("Time"), nullptr);
  ASSERT_NE(asset->FindTrack("Skip"), nullptr);
  auto* extension = root->GetComponentInChildren<MirelVirtualCameraCameraExtension>();
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(extension->_positionType, MirelVirtualCameraCameraExtension::CameraPositionType::INGAME_CAMERA);
  // The argument true includes inactive objects in the search, which matters because the dialogue
  // box may be hidden until its clip starts.
  EXPECT_NE(root->GetComponentInChildren<UICutsceneDialogue>(true), nullptr);

  // Played, the time clip slows the game for the cut scene's length.
  director->Play();
  director->Advance(0.1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  // This brings the playhead to 4.1 s, past the length of 4 s, so the time clip has ended and the
  // scale is back at the 1 set in SetUp.
  director->Advance(4.0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  // Named points and bound tracks, played when shown and held at the end;
  // a point whose times do not read is left out.
  engine::SceneObject* creation = engine::SceneObject::Create("creation");
  creation->SetActive(false);  // as a template is built
  // A point is written as name:start:duration and entries are separated by commas. The start "x"
  // of the third entry is no number, so four entries give three clips.
  CutSceneTemplates::Build(*creation, {{"duration", "6"},
                                       {"points", "humanm_appear:0:2,humanw_appear:2:2,broken:x:1,humanm_idle:4:2"},
                                       {"tracks", "pc_humanm1_anim,pc_humanw1_anim"},
                                       {"playOnAwake", "1"},
                                       {"wrap", "hold"},
                                       {"zoomOffset", "1.5;0.2"}});
  auto* creationDirector = creation->GetComponentInChildren<engine::PlayableDirector>(true);
  ASSERT_NE(creationDirector, nullptr);
  const engine::TimelineTrack* points = creationDirector->asset()->FindTrack("Points");
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->clips.size(), 3u);
  EXPECT_EQ(points->clips[1].displayName, "humanw_appear");
  EXPECT_DOUBLE_EQ(points->clips[1].start, 2.0);
  // The type name is compared letter for letter, so this spelling has to match the one the builder
  // writes.
  EXPECT_EQ(points->clips[1].assetType, "GoToPointPlaybleAsset");
  EXPECT_NE(creationDirector->asset()->FindTrack("pc_humanw1_anim"), nullptr);
  // Play on awake waits for the object to become active. The object was inactive while it was
  // built, so the director must not have started yet.
  EXPECT_FALSE(creationDirector->isPlaying());
  creation->SetActive(true);  // shown, it plays
  EXPECT_TRUE(creationDirector->isPlaying());
  EXPECT_EQ(creationDirector->extrapolationMode(), engine::PlayableDirector::WrapMode::Hold);
  // Its camera follows the model view's zoom by the offset extension.
  auto* zoom = creation->GetComponentInChildren<MirelVirtualCameraCameraOffset>(true);
  ASSERT_NE(zoom, nullptr);
  // The text "1.5;0.2" is read in order: first the zoom distance, then the largest vertical
  // offset.
  EXPECT_FLOAT_EQ(zoom->m_zoomDist, 1.5f);
  EXPECT_FLOAT_EQ(zoom->m_maxOffsetY, 0.2f);
  EXPECT_EQ(zoom->m_ApplyAfter, engine::VirtualCameraExtension::Stage::Aim);
  // The offset extension has to be on the camera's own object, not just somewhere in the template.
  EXPECT_EQ(zoom->sceneObject(), creation->GetComponentInChildren<engine::VirtualCamera>(true)->sceneObject());
  EXPECT_EQ(root->GetComponentInChildren<MirelVirtualCameraCameraOffset>(true), nullptr);  // none unasked

  // The field's clips over the whole cut scene; a text that does not read
  // adds nothing.
  engine::SceneObject* field = engine::SceneObject::Create("field");
  // Numbers in one text are separated by semicolons and read by position: in the fog text the
  // third, 60, is the end distance, and the last three are the colour, with 0.7 as green.
  CutSceneTemplates::Build(*field, {{"duration", "3"},
                                    {"fog", "0.02;5;60;0.8;0.7;0.6"},
                                    {"light", "1.5;1;0.9;0.8"},
                                    {"show", "1"},
                                    {"audio", "oops"}});
  auto* fieldDirector = field->GetComponentInChildren<engine::PlayableDirector>(true);
  ASSERT_NE(fieldDirector, nullptr);
  for (const char* track : {"Fog", "Light", "Show"}) {
    const engine::TimelineTrack* t = fieldDirector->asset()->FindTrack(track);
    ASSERT_NE(t, nullptr) << track;
    EXPECT_DOUBLE_EQ(t->clips.front().duration, 3.0) << track;
  }
  // A text that cannot be read leaves out the whole track; there is no empty track in its place.
  EXPECT_EQ(fieldDirector->asset()->FindTrack("Audio"), nullptr);
  // The cast gives null if the clip holds another kind of behaviour, so the next check covers the
  // type as well as the presence.
  auto fog = std::dynamic_pointer_cast<FogControlPlayableBehaviour>(fieldDirector->asset()->FindTrack("Fog")->clips.front().behaviour);
  ASSERT_NE(fog, nullptr);
  EXPECT_FLOAT_EQ(fog->_fogEndDistance, 60.0f);
  EXPECT_FLOAT_EQ(fog->_fogColor.g, 0.7f);

  // The show clip with followers and summons; objects of the template
  // shown or hidden from their second; the boss-clear reward box and an
  // action-menu button at theirs. Entries that do not read are left out.
  engine::SceneObject* directed = engine::SceneObject::Create("directed");
  // Two of the five object entries survive. "nothing" is not among the asyncObjects, "blink" is
  // neither show nor hide, and second 9 lies beyond the 4 s of the cut scene.
  CutSceneTemplates::Build(*directed, {{"duration", "4"},
                                       {"show", "1"},
                                       {"showSub", "3"},
                                       {"asyncObjects", "boss_box,flag"},
                                       {"objects", "boss_box:hide:1,flag:show:2,nothing:hide:1,flag:blink:1,boss_box:show:9"},
                                       {"rewardBox", "2.5"},
                                       {"actionMenu", "12:shop:3"}});
  auto* directedDirector = directed->GetComponentInChildren<engine::PlayableDirector>();
  ASSERT_NE(directedDirector, nullptr);
  const auto& directedAsset = directedDirector->asset();
  auto shown = std::dynamic_pointer_cast<ShowControlPlayableBehaviour>(directedAsset->FindTrack("Show")->clips.front().behaviour);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->useSubShowType);
  EXPECT_EQ(shown->subShowType, 3);
  const engine::TimelineTrack* objects = directedAsset->FindTrack("Objects");
  ASSERT_NE(objects, nullptr);
  ASSERT_EQ(objects->clips.size(), 2u);
  EXPECT_EQ(objects->clips[0].assetType, SceneObjectShowControlBehaviour::kAssetType);
  EXPECT_DOUBLE_EQ(objects->clips[1].start, 2.0);
  // An object entry has a start but no length: its clip runs on to the end of the cut scene, here
  // from second 2 to second 4.
  EXPECT_DOUBLE_EQ(objects->clips[1].end(), 4.0);
  const engine::TimelineTrack* reward = directedAsset->FindTrack("RewardBox");
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->clips.front().assetType, PlayBossClearRewardPlayableBehaviour::kAssetType);
  EXPECT_DOUBLE_EQ(reward->clips.front().start, 2.5);
  const engine::TimelineTrack* menu = directedAsset->FindTrack("ActionMenu");
  ASSERT_NE(menu, nullptr);
  auto excute = std::dynamic_pointer_cast<ExcuteActionMenuPlayableBehaviour>(menu->clips.front().behaviour);
  ASSERT_NE(excute, nullptr);
  // The text "12:shop:3" splits into the row key 12, the ability string "shop" and the start at
  // second 3.
  EXPECT_EQ(excute->_actionMenuDataKey, 12);
  EXPECT_EQ(excute->_abilityStr, "shop");
  EXPECT_DOUBLE_EQ(menu->clips.front().start, 3.0);
  // Played, the placeholders change at their seconds and stay so.
  engine::SceneObject* props = engine::SceneObject::Create("props");
  CutSceneTemplates::Build(*props, {{"duration", "4"},
                                    {"asyncObjects", "boss_box,flag"},
                                    {"objects", "boss_box:hide:1,flag:show:2"}});
  auto* propsDirector = props->GetComponentInChildren<engine::PlayableDirector>();
  ASSERT_NE(propsDirector, nullptr);
  engine::Transform* box = props->transform()->FindDeep("boss_box");
  engine::Transform* flag = props->transform()->FindDeep("flag");
  // The flag is hidden by hand first; if it were already active, the show clip would have nothing
  // visible to change.
  flag->sceneObject()->SetActive(false);
  propsDirector->Play();
  // At 1.5 s the box's hide at second 1 has passed and the flag's show at second 2 has not, so
  // both are off.
  propsDirector->Advance(1.5);
  EXPECT_FALSE(box->sceneObject()->activeSelf());
  EXPECT_FALSE(flag->sceneObject()->activeSelf());
  propsDirector->Advance(1.0);
  EXPECT_TRUE(flag->sceneObject()->activeSelf());
  // The playhead would be at 4.5 s, past the end. Both objects keep their last state, so the end
  // of the timeline does not undo the clips.
  propsDirector->Advance(2.0);
  EXPECT_FALSE(box->sceneObject()->activeSelf());
  EXPECT_TRUE(flag->sceneObject()->activeSelf());

  // Without texts: only the brain shot, five seconds.
  engine::SceneObject* plain = engine::SceneObject::Create("plain");
  CutSceneTemplates::Build(*plain, {});
  auto* plainDirector = plain->GetComponentInChildren<engine::PlayableDirector>();
  ASSERT_NE(plainDirector, nullptr);
  // The single track shows that the optional tracks are left out when their texts are missing, and
  // the duration falls back to 5 s.
  EXPECT_EQ(plainDirector->asset()->tracks.size(), 1u);
  EXPECT_DOUBLE_EQ(plainDirector->duration(), 5.0);
}

}  // namespace
