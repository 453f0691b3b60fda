/*
 * Tests the loading screen in two groups. The first drives cover and uncover frame by frame and
 * checks callbacks, gauge, sound and what the screen holds while shown; the second adds fixture
 * tables and built-in templates to check how guides are chosen, filled and cached. The waits
 * follow from the gauge: after FadeIn it moves 1 to 2 per second, so an uncover needs between half
 * a second and about one second from an empty bar. Recorders stand in for the services and keep
 * the calls that the tests compare.
 */
#include "core/UILoadingScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "core/CoreSessionServices.h"
#include "core/MirelHelper.h"
#include "core/MirelSceneBehaviour.h"
#include "core/UILoadingAttachScreen.h"
#include "data/store/GameDB.h"
#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "services/testing/RecordingInputCamera.h"

namespace {

// The bare screen has no canvas group, image, gauge or text, so these tests also show that the
// state machine runs when those references are empty. The object starts inactive, as Create leaves
// it.
class LoadingScreenTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* object = engine::SceneObject::Create("UILoadingScreen");
    screen_ = object->AddComponent<UILoadingScreen>();
    object->SetActive(false);
  }
  UILoadingScreen* screen_ = nullptr;
  RecordingPlatform audio_;
  ScopedFace<PlatformFace> audioFace_{&audio_};
  RecordingUIFramework ui_;
  ScopedFace<UIFrameworkFace> uiFace_{&ui_};
  RecordingInputCamera input_;
  ScopedFace<InputCameraFace> inputFace_{&input_};
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
};

TEST_F(LoadingScreenTest, TwoCoversOneTransitionBothTold) {
  int first = 0, second = 0;
  // The audio manager has to be present, or SetSound would record nothing.
  audio_.hasAudioManager = true;
  // Adding ok counts only calls that report true: a false would leave the counter at 0, and a
  // double call would make it 2.
  screen_->FadeOut([&](bool ok) { first += ok; });
  screen_->FadeOut([&](bool ok) { second += ok; });
  EXPECT_TRUE(UILoadingScreen::IsEnabled());
  frames.Step();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(screen_->fadeState(), UILoadingScreen::FadeState::FADE_WAIT);
  // While it covers the game no positioned sound starts and the ambience is silent.
  EXPECT_EQ(audio_.calls, (std::vector<std::string>{"SetPlaySound(false)", "SetBGMLayerVolume(1,0)"}));
  audio_.calls.clear();
  screen_->FadeIn(nullptr);
  EXPECT_EQ(audio_.calls, (std::vector<std::string>{"SetPlaySound(true)", "SetBGMLayerVolume(1,1)"}));
}

TEST_F(LoadingScreenTest, UncoverWaitsForAFullGauge) {
  screen_->FadeOut(nullptr);
  frames.Step();
  int finished = 0, uncovered = 0;
  screen_->onFinishLoad.Add([&] { ++finished; });
  screen_->FadeIn([&](bool) { ++uncovered; });
  // The finish event fires inside FadeIn itself, before any frame, while the uncover callback
  // still has to wait for the gauge.
  EXPECT_EQ(finished, 1);
  // At the top speed of 2 per second the gauge reaches at most 0.8 here, so the screen must still
  // be up whatever the random factors were.
  frames.StepSeconds(0.4);
  EXPECT_EQ(uncovered, 0);
  EXPECT_TRUE(screen_->IsShow());
  // That makes 1.6 seconds in total. Even at the lowest speed of 1 per second the gauge is full by
  // then.
  frames.StepSeconds(1.2);
  EXPECT_EQ(uncovered, 1);
  EXPECT_FALSE(screen_->IsShow());
  EXPECT_FALSE(UILoadingScreen::IsEnabled());
}

TEST_F(LoadingScreenTest, EarlyUncoverKeepsTheCoverCallback) {
  std::vector<std::string> order;
  screen_->FadeOut([&](bool) { order.push_back("covered"); });
  // Asked before the first update, while the cover is still pending. The finish is remembered, so
  // the screen covers first and then uncovers without a second FadeIn.
  screen_->FadeIn([&](bool) { order.push_back("uncovered"); });
  frames.Step();
  EXPECT_EQ(order, std::vector<std::string>{"covered"});
  frames.StepSeconds(1.5);
  EXPECT_EQ(order, (std::vector<std::string>{"covered", "uncovered"}));
}

TEST_F(LoadingScreenTest, UncoverOfAHiddenScreenCompletesAtOnce) {
  bool done = false;
  // The screen was never shown, so the answer comes within the call and no frame is stepped.
  screen_->FadeIn([&](bool ok) { done = ok; });
  EXPECT_TRUE(done);
}

TEST_F(LoadingScreenTest, TheCoresFinishUncoversTheShownScreen) {
  screen_->FadeOut(nullptr);
  frames.Step();
  CoreSessionServices core;
  // The core is given no pointer to the screen; it has to reach the shown one by itself.
  core.FinishLoadingScreen();
  frames.StepSeconds(1.6);
  EXPECT_FALSE(screen_->IsShow());
  EXPECT_FALSE(UILoadingScreen::IsEnabled());
}

// The core's finish listeners run at each reported finish until their
// token takes them off.
TEST_F(LoadingScreenTest, TheCoresFinishListenerRunsAtEachFinishUntilRemoved) {
  CoreSessionServices core;
  int finished = 0;
  const std::uint64_t token = core.AddLoadingScreenFinishListener([&] { ++finished; });
  ASSERT_NE(token, 0u);
  screen_->FadeOut(nullptr);
  frames.Step();
  screen_->FadeIn(nullptr);
  EXPECT_EQ(finished, 1);
  core.RemoveLoadingScreenFinishListener(token);
  // Long enough for the first uncover to finish, so the second FadeOut starts a fresh cover and
  // its FadeIn reports a finish that the removed listener must miss.
  frames.StepSeconds(1.6);
  screen_->FadeOut(nullptr);
  frames.Step();
  screen_->FadeIn(nullptr);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(core.AddLoadingScreenFinishListener(nullptr), 0u) << "no listener, no token";
}

// The made screen: its alpha on the canvas group, its gauge on the slider;
// while shown it stops the d-pad and keeps power-save mode away, and the
// cover releases unused assets.
TEST_F(LoadingScreenTest, TheMadeScreenShowsItsAlphaAndGaugeAndHoldsTheDpadAndSleepWhileShown) {
  UILoadingScreen* screen = UILoadingScreen::Create(nullptr);
  engine::CanvasGroup* group = screen->canvasGroup.Get();
  engine::Slider* gauge = screen->LoadingSlider.Get();
  ASSERT_NE(group, nullptr);
  ASSERT_NE(gauge, nullptr);
  ASSERT_NE(screen->LoadingGaugeMask.Get(), nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  // The unload counter is compared with its value before the cover, since earlier work may already
  // have raised it.
  const int unloads = engine::Resources::UnloadUnusedAssetsCount();
  // Drops what was recorded while the screen was being made, so the counts below belong to this
  // cover alone.
  hud_.calls.clear();

  screen->FadeOut(nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(gauge->value(), 0.0f);
  EXPECT_EQ(input_.hideObjects, std::vector<engine::SceneObject*>{screen->sceneObject()});
  EXPECT_EQ(hud_.Count("SetActiveSetType(false,16)"), 1);
  frames.Step();
  EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), unloads + 1);
  // No FadeIn has been asked yet, so the gauge creeps at 0.05 to 0.1 per second: above zero after
  // a second, but far from full.
  frames.StepSeconds(1.0);
  EXPECT_GT(gauge->value(), 0.0f);
  EXPECT_FLOAT_EQ(gauge->value(), screen->gauge());

  screen->FadeIn(nullptr);
  frames.StepSeconds(1.2);
  EXPECT_FALSE(screen->IsShow());
  // The gauge keeps its full value after the screen is hidden; the next FadeOut is what resets it
  // to 0.
  EXPECT_FLOAT_EQ(gauge->value(), 1.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_TRUE(input_.hideObjects.empty());
  EXPECT_EQ(hud_.Count("SetActiveSetType(true,16)"), 1);
}

// A story-boss step leaves only the gauge and the guide panel over the
// game; before the play scene and outside such a step the image and the
// text show.
TEST_F(LoadingScreenTest, AStoryBossStepCoversWithoutImageOrText) {
  UILoadingScreen* screen = UILoadingScreen::Create(nullptr);
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  dungeons.showLoadingScreen = false;
  // Reads both parts as one pair, since the screen must switch them together.
  const auto shown = [&] {
    return std::make_pair(screen->LoadingImage->enabled(), screen->Comment->sceneObject()->activeSelf());
  };
  // The dungeon recorder already says no here, but without a play scene it does not count, so both
  // parts show.
  screen->FadeOut(nullptr);
  EXPECT_EQ(shown(), std::make_pair(true, true)) << "no play scene yet";
  EXPECT_GT(ui_.Count("Hide"), 0) << "the exit popup closes under the cover";
  MirelHelper::mirelPlayScene = engine::Ref<MirelSceneBehaviour>(
      engine::SceneObject::Create("play")->AddComponent<MirelSceneBehaviour>());
  // No frame has passed, so this request joins the cover already running. The parts still change,
  // because the backdrop is refreshed before the early return.
  screen->FadeOut(nullptr);
  EXPECT_EQ(shown(), std::make_pair(false, false));
  dungeons.showLoadingScreen = true;
  screen->FadeOut(nullptr);
  EXPECT_EQ(shown(), std::make_pair(true, true));
  MirelHelper::mirelPlayScene = nullptr;
}

// Sample guides: groups 1 to 3, each naming its own template; the loading
// row of stage 7 offers groups 2 and 3 for move types 1 and 2, stage 8's
// row none and stage 9's group 2 alone.
class LoadingGuideTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The store is global, so it is emptied before this fixture opens its own tables.
    GameDB::Cleanup(false);  // a main scene started by an earlier test leaves its store open
    tables_
        .Add("GameLoadingScreenData", R"([{"key": 1, "contentStageKey": 7, "movetype_Str": "1,2", "textGroupid": [2, 3]},
                                          {"key": 2, "contentStageKey": 8, "movetype_Str": "1", "textGroupid": []},
                                          {"key": 3, "contentStageKey": 9, "movetype_Str": "4", "textGroupid": [2]}])")
        .Add("GameStringGroupData", R"([{"key": "g1", "id": 1, "stringKey": "tip_1", "template": "GuideA",
                                         "string_tag_id_01": "cap_a", "string_tag_id_02": "null", "string_tag_id_20": "cap_z"},
                                        {"key": "g2", "id": 2, "stringKey": "tip_2", "template": "GuideB"},
                                        {"key": "g3", "id": 3, "stringKey": "tip_3", "template": "Plain"}])")
        .Open();
    // Both builders go into a global registry and are taken out again in TearDown, as is the
    // language set below.
    UILoadingAttachScreen::RegisterTemplate();
    engine::TemplateRegistry::Register("Plain", [](engine::SceneObject&, const engine::TemplateParams&) {});
    strings_.texts = {{"tip_1", "Guide one"}, {"tip_2", "Guide two"}, {"tip_3", "Guide three"},
                      {"cap_a", "Caption A"}, {"cap_z", "Caption Z"}};
    screen_ = UILoadingScreen::Create(nullptr);
    GameStringData::_currentLanguage = LanguageType::ENG;
  }
  void TearDown() override {
    GameStringData::_currentLanguage = LanguageType::MAX;
    engine::TemplateRegistry::Unregister("Plain");
    engine::TemplateRegistry::Unregister(UILoadingAttachScreen::kBuilderName);
    EngineTest::TearDown();
  }

  // The guide assets: GuideA and GuideB are guide panels, Plain is not.
  class GuideAssets : public RecordingAssets {
   public:
    // The base call only records the path, which lets a test see whether a panel was made anew.
    // Its result is ignored, and a path outside the three samples gives null, as a failed load
    // would.
    engine::SceneObject* Instantiate(std::string_view assetPath) override {
      RecordingAssets::Instantiate(assetPath);
      const std::string path(assetPath);
      const std::string builder = path == "Plain.template" ? "Plain" : path == "GuideA.template" || path == "GuideB.template"
                                                                          ? UILoadingAttachScreen::kBuilderName
                                                                          : "";
      const auto made = builder.empty() ? nullptr : engine::Template::BuiltIn(builder);
      return made ? made->Instantiate() : nullptr;
    }
  };

  // Needs a screen that is already covering: on a hidden one FadeIn returns at once and the frames
  // do nothing. The 1.6 seconds exceed the one second that the slowest gauge needs.
  void Uncover() {
    screen_->FadeIn(nullptr);
    frames.StepSeconds(1.6);
  }
  std::string Comment() const { return screen_->Comment.Get()->text(); }
  // Null means that no guide panel is visible, which is also the answer when the visible object is
  // the Plain one, since that carries no panel component.
  UILoadingAttachScreen* Shown() const {
    engine::SceneObject* shown = screen_->curAttachedLoadingScreen();
    return shown && shown->activeSelf() ? shown->GetComponent<UILoadingAttachScreen>() : nullptr;
  }

  tablebuilder::FixtureTables tables_;
  RecordingStrings strings_;
  ScopedFace<StringsFace> stringsFace_{&strings_};
  GuideAssets assets_;
  ScopedFace<AssetsFace> assetsFace_{&assets_};
  RecordingPlatform audio_;
  ScopedFace<PlatformFace> audioFace_{&audio_};
  RecordingUIFramework ui_;
  ScopedFace<UIFrameworkFace> uiFace_{&ui_};
  RecordingInputCamera input_;
  ScopedFace<InputCameraFace> inputFace_{&input_};
  RecordingHud hud_;
  ScopedFace<HudFace> hudFace_{&hud_};
  UILoadingScreen* screen_ = nullptr;
};

TEST_F(LoadingGuideTest, ALoadingRowChoosesAmongItsGroupsAndAnyOtherStageAmongAll) {
  struct Case {
    int stage, move;
    std::set<int> allowed;
  };
  // Stage 7 with move 5 and stage 0 have no row, and stage 8 has a row without groups, so all
  // three fall back to ids 1 to 3. Stage 9 with move 4 has one group and must give 2 each time.
  for (const Case& c : {Case{7, 1, {2, 3}}, Case{7, 2, {2, 3}}, Case{7, 5, {1, 2, 3}}, Case{0, 0, {1, 2, 3}},
                        Case{8, 1, {1, 2, 3}}, Case{9, 4, {2}}}) {
    std::set<int> seen;
    // The sets must match exactly, so each allowed id has to turn up. With three ids the chance
    // that 200 draws miss one is about 3 times (2/3) to the power 200, which is negligible.
    for (int i = 0; i < 200; ++i) seen.insert(screen_->ChooseGuideId(c.stage, c.move));
    EXPECT_EQ(seen, c.allowed) << c.stage << "/" << c.move;
  }
  // The row lists its move types as "1,2", so the second entry must match as well as the first,
  // and 3 must not.
  EXPECT_TRUE(UILoadingScreen::FindLoadingScreenData(7, 2));
  EXPECT_FALSE(UILoadingScreen::FindLoadingScreenData(7, 3));
}

TEST_F(LoadingGuideTest, AGuidePanelIsMadeOnceFilledAndKeptWhileShown) {
  // Called while the screen itself is inactive. The guide check reads the panel's own flag, so
  // choosing a guide does not depend on the cover being up.
  screen_->SetLoadingScreenGuide(1);
  UILoadingAttachScreen* panel = Shown();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform()->parent(), screen_->AttachScreenParnet.Get());
  EXPECT_EQ(Comment(), "Guide one");
  EXPECT_EQ(panel->_textStringTagIds[0].Get()->text(), "Caption A");
  EXPECT_TRUE(panel->_textStringTagIds[0].Get()->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_textStringTagIds[1].Get()->sceneObject()->activeSelf());  // "null"
  // The last slot proves the two-digit column name at the upper end: index 19 reads
  // string_tag_id_20.
  EXPECT_EQ(panel->_textStringTagIds[19].Get()->text(), "Caption Z");
  // A second guide while this one is shown changes nothing, not even the text.
  screen_->SetLoadingScreenGuide(2);
  EXPECT_EQ(Shown(), panel);
  EXPECT_EQ(Comment(), "Guide one");
  // Hidden at the uncover; shown again from the cache, not made again.
  screen_->FadeOut(nullptr);
  frames.Step();
  Uncover();
  EXPECT_EQ(Shown(), nullptr);
  // Cleared so that an empty list afterwards proves the panel came from the cache, without another
  // Instantiate.
  assets_.calls.clear();
  screen_->SetLoadingScreenGuide(1);
  EXPECT_EQ(Shown(), panel);
  EXPECT_TRUE(assets_.calls.empty());
}

TEST_F(LoadingGuideTest, AMissingGroupOrTemplateShowsNoPanel) {
  screen_->SetLoadingScreenGuide(2);
  screen_->SetLoadingScreenGuide(0);  // shown: kept
  EXPECT_EQ(Comment(), "Guide two");
  // Hiding the panel by hand does what the end of an uncover does, so the next request is no
  // longer turned away.
  screen_->curAttachedLoadingScreen()->SetActive(false);
  screen_->SetLoadingScreenGuide(9);  // no row: the text stays
  EXPECT_EQ(Comment(), "Guide two");
  EXPECT_EQ(Shown(), nullptr);
  // A template that is not a guide panel is shown as made and made anew each time.
  screen_->SetLoadingScreenGuide(3);
  engine::SceneObject* plain = screen_->curAttachedLoadingScreen();
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_EQ(Comment(), "Guide three");
  plain->SetActive(false);
  screen_->SetLoadingScreenGuide(3);
  // Both objects come from group 3, yet they differ: without a panel component nothing was cached,
  // so the second request made a new one.
  EXPECT_NE(screen_->curAttachedLoadingScreen(), plain);
}

TEST_F(LoadingGuideTest, ACoverShowsAGuideOfItsStage) {
  // Stage 9 with move 4 offers only group 2, which makes the random choice predictable.
  screen_->FadeOut(nullptr, 9, 4);
  frames.Step();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Comment(), "Guide two");
  Uncover();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(screen_->IsShow());
}

TEST_F(LoadingGuideTest, OnlyTheCurrentLanguagesObjectsShow) {
  struct Case {
    LanguageType language;
    const char* shown;
  };
  for (const Case& c : {Case{LanguageType::ENG, "ENG"}, Case{LanguageType::KOR, "KOR"}, Case{LanguageType::JPN, "JPN"},
                        Case{LanguageType::CHN, "CHN"}, Case{LanguageType::TWN, "TWN"}, Case{LanguageType::BRPT, "BRPT"},
                        Case{static_cast<LanguageType>(42), "ENG"}}) {
    GameStringData::_currentLanguage = c.language;
    engine::SceneObject* root = engine::SceneObject::Create("Guide");
    UILoadingAttachScreen::BuildTemplate(*root);
    UILoadingAttachScreen* panel = root->GetComponent<UILoadingAttachScreen>();
    // Without a row Set still picks the language's objects, and the labels must all stay hidden.
    panel->Set(nullptr);
    std::string shown;
    for (const char* name : {"KOR", "ENG", "JPN", "CHN", "TWN", "BRPT"}) {
      // The names are joined, so two visible languages would give a string such as "KORENG" and
      // fail, just as none would give an empty one.
      if (root->transform()->Find(name)->sceneObject()->activeSelf()) shown += name;
    }
    EXPECT_EQ(shown, c.shown) << static_cast<int>(c.language);
    for (auto& label : panel->_textStringTagIds) EXPECT_FALSE(label.Get()->sceneObject()->activeSelf());
    UILoadingAttachScreen::SetActiveObjects(nullptr, true);  // no list: nothing
    engine::SceneObject::DestroyImmediate(root);
  }
}

}  // namespace
