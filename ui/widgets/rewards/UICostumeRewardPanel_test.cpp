#include "ui/widgets/rewards/UICostumeRewardPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "data/strings/GameEmotionData.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/controls/UICommonSkipButton.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "ui/widgets/testing/RewardPanelFaces.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using namespace Data::RewardItem;
using engine::testing::UiTestScene;
using Step = UICostumeRewardPanel::StepState;
using widgets_test::Record;

// Costumes: a hero hat, a legend body, a plain hat, one without rarity and
// a hat that no fusion gives (its value is 0).
constexpr const char* kItems = R"([
  {"Key": 4101, "stringIdx": "item_hat", "itemtype": "costume_hat", "rarity": "hero", "itemtypeValue01": 1},
  {"Key": 4102, "stringIdx": "item_body", "itemtype": "costume_body", "rarity": "legend", "itemtypeValue01": 1},
  {"Key": 4103, "stringIdx": "item_cap", "itemtype": "costume_hat", "rarity": "normal", "itemtypeValue01": 1},
  {"Key": 4104, "stringIdx": "item_band", "itemtype": "costume_band", "itemtypeValue01": 1},
  {"Key": 4105, "stringIdx": "item_old", "itemtype": "costume_hat", "rarity": "magic", "itemtypeValue01": 0}
])";

// Keeps the order and the duplicates of keys, so a position in keys is also the item's index in a
// purchase, and 31 equal keys give 31 grid cells.
std::vector<KVNF::InvenItem> Records(const std::vector<int>& keys) {
  std::vector<KVNF::InvenItem> list;
  for (int key : keys) list.push_back(Record(key, 1));
  return list;
}

// Holds what the tests share: item and emotion tables, the player's look and the helpers that open
// the panel and read the recorders. The high grade is 4 unless a test removes its row.
class UICostumeRewardPanelTest : public widgets_test::WidgetsTestBed, public widgets_test::RewardPanelFaces {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // Hats have exactly one emotion row, leading to key 7 and "cheer", so the emotion chosen for a
    // hat is predictable. Bodies and bands have none, which gives the tests their case without an
    // emotion.
    tables.Add("GameItemData", kItems)
        .Add("GameActorData", widgets_test::SampleRows("GameActorData"))
        .Add("GameEmotionCostumeRandomData", R"([{"index": 1, "itemtype": "costume_hat", "emotionKey": 7}])")
        .Add("GameEmotionData", R"([{"key": 7, "animationName": "cheer", "aniLoop": 0}])")
        .Open();
    observer = std::make_unique<widgets_test::RewardObserver>();
    strings.texts["instant_popup_reward"] = "Rewards";
    strings.texts["item_hat"] = "Crown";
    rows.values[334] = 500;
    // Sets the high grade to 4. Hero (4) and legend (5) costumes reach it, while plain ones and
    // those without rarity count as 1 and can be passed over.
    rows.valueStrings["summon_firstget_act"] = "4";
    // The equipment the shown character wears beneath the costume; the first test expects these
    // keys ahead of the costume's own.
    items.defaultItemKeys = {1001, 1002};
    MirelDummyActor look;
    look.actorDataKey = 10001;
    look.modelPath = "Character/pc/body";
    look.hair = engine::Color(0.2f, 0.1f, 0, 1);
    // Actor 5 is the player's character. The panel's model must copy the look registered for it,
    // which the first test checks through the actor data key and the hair colour.
    actors.SetControlActor(5);
    actors.looks[5] = look;
    camera.gameCamera = engine::Vector3(0, 0, 0);
    platform.hasAudioManager = true;
    // The panel's path has no extension, but the packed file needs ".template". The directing
    // paths in the tests gain the same ending.
    AddTemplate(std::string(UICostumeRewardPanel::kTemplatePath) + ".template", "UICostumeRewardPanel",
                UICostumeRewardPanel::BuildTemplate);
    Pack();
    // A failed ASSERT returns from SetUp at once, so RewardManager is not created without a UI
    // manager.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    RewardManager::MakeInstance();
  }
  void TearDown() override {
    {
      // The inner scope limits the log capture to the closing of the panel, so messages from the
      // rest of the teardown are not swallowed.
      engine::testing::LogCapture quiet;
      // A test may end with its panel still open. It is closed, and given a frame, while the
      // fixture's recorders and tables still exist.
      UICostumeRewardPanel::CloseAll(true);
      frames.Step();
    }
    observer.reset();
    WidgetsTestBed::TearDown();
  }

  // EXPECT is used because ASSERT cannot be used in a function that returns a value; on failure
  // the null pointer is passed on to the caller.
  UICostumeRewardPanel* Open() {
    UICostumeRewardPanel* panel = UICostumeRewardPanel::OpenAndGet();
    EXPECT_NE(panel, nullptr);
    frames.Step();
    return panel;
  }
  // The cash shop's purchase: the box's effects first, then the costumes.
  UICostumeRewardPanel* Purchase(const std::vector<int>& keys) {
    // The effect paths are set before the items because handing over the items starts the first
    // directing, which already needs the box's path.
    UICostumeRewardPanel* panel = Open();
    SourceRewardItem::Get().Set(UpdateType::RewardFxPathData, "FX/box", "FX/appear").Update();
    panel->SetCashShopCostumeRewardData(Records(keys));
    return panel;
  }
  // Null when the panel's handle matches no running directing. The pointer leads into the
  // recorder's own container, so read it before finishing that directing.
  const DirectingData* Running(UICostumeRewardPanel* panel) {
    auto it = tutorials.directings.find(panel->DirectingHandle());
    return it == tutorials.directings.end() ? nullptr : &it->second;
  }
  static engine::Vector2 CentreOf(engine::Component* c) {
    return UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject()));
  }
  static engine::Vector2 CentreOf(engine::SceneObject* o) { return UiTestScene::CentreOf(engine::RectTransform::Of(o)); }
  // Searches the log backwards, since blocking is switched on and off during a run and the newest
  // call tells the present state. Empty if input was never blocked or released.
  std::string LastBlock() const {
    for (auto it = camera.calls.rbegin(); it != camera.calls.rend(); ++it)
      if (it->starts_with("SetBlockAllInput")) return *it;
    return {};
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<widgets_test::RewardObserver> observer;
  RecordingStrings strings;
  // Declared after the object it points to. Members are destroyed in reverse order, so the face is
  // withdrawn before its recorder goes; the actors below follow the same rule.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
};

// Follows one purchase from box to confirm, with a hero hat as the high grade costume and a plain
// hat as the second, so that both the first show and the move to a next index are covered.
TEST_F(UICostumeRewardPanelTest, APurchaseOpensTheBoxShowsEachCostumeOnThePlayerAndEndsInTheGrid) {
  UICostumeRewardPanel* panel = Purchase({4101, 4103});
  EXPECT_EQ(panel->CurState(), Step::Opening);
  EXPECT_EQ(panel->HighGrade(), 4);
  // The 3 is the number of layer names the panel keeps in cameraLayer.
  EXPECT_TRUE(camera.Has("SetCameraLayer(3)"));
  EXPECT_TRUE(platform.Has("SetBGMLayerMute(0,true)"));
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(true)");
  ASSERT_NE(Running(panel), nullptr);
  EXPECT_EQ(Running(panel)->context, "opening");
  EXPECT_EQ(Running(panel)->path, "FX/box.template");
  EXPECT_EQ(Running(panel)->view, DirectingView::CostumePackageOpen);

  // The box ends: the first costume appears.
  tutorials.Finish(panel->DirectingHandle());
  EXPECT_EQ(panel->CurState(), Step::PickUpAppear);
  const DirectingData* appear = Running(panel);
  ASSERT_NE(appear, nullptr);
  EXPECT_EQ(appear->context, "costume");
  EXPECT_EQ(appear->path, "FX/appear.template");
  // The grade travels to the directing as its int parameter: hero is 4.
  EXPECT_EQ(appear->intParam, 4);
  // Of the model's rarity children only the costume's own shows.
  engine::SceneObject* model = engine::SceneObject::Create("Appear");
  // The children are told apart by the grade at the end of their names. They start the wrong way
  // round, rare4 hidden and rare5 shown, so the handler must switch both for the checks to pass.
  engine::SceneObject* rare4 = engine::SceneObject::Create("m_costume_rare4", model->transform());
  engine::SceneObject* rare5 = engine::SceneObject::Create("m_costume_rare5", model->transform());
  rare4->SetActive(false);
  // The recorder loads no model, so the test calls the loaded event itself.
  appear->onLoadedEvent("costume", model);
  EXPECT_TRUE(rare4->activeSelf());
  EXPECT_FALSE(rare5->activeSelf());
  // The image's index is the grade minus one: grade 4 lights index 3.
  EXPECT_TRUE(panel->_rarityImages[3]->activeSelf());
  EXPECT_FALSE(panel->_rarityImages[0]->activeSelf());

  // The appear ends: the player wears the costume over the default equipment.
  tutorials.Finish(panel->DirectingHandle());
  EXPECT_EQ(panel->CurState(), Step::PickUpShow);
  EXPECT_TRUE(platform.Played("event:/cutscene_2d/cosmetic_boxopen"));
  EXPECT_TRUE(panel->_costumeRoot->activeSelf());
  EXPECT_EQ(panel->_labelCostumeName->text(), "Crown");
  const std::int64_t dummy = panel->_actorModelView->Actor();
  // Checked first because operator[] on a map would add an empty entry for an unknown actor and
  // hide the real cause.
  ASSERT_TRUE(actors.dummies.count(dummy));
  EXPECT_EQ(actors.dummies[dummy].itemKeys, (std::vector<int>{1001, 1002, 4101}));
  EXPECT_EQ(actors.dummies[dummy].actorDataKey, 10001);
  EXPECT_EQ(actors.dummies[dummy].hair, engine::Color(0.2f, 0.1f, 0, 1));
  ASSERT_NE(panel->EmotionData(), nullptr);
  EXPECT_EQ(panel->EmotionData()->key, 7);
  // The emotion waits for the model, then for the delay.
  frames.StepSeconds(0.5);
  EXPECT_EQ(actors.Count("DoEmotion"), 0);
  actors.FinishLoading(dummy);
  // After loading, 0.1 seconds is still short of 0.25; the next step brings the total to 0.4 and
  // the emotion plays.
  frames.StepSeconds(0.1);
  EXPECT_EQ(actors.Count("DoEmotion"), 0);
  frames.StepSeconds(0.3);
  EXPECT_TRUE(actors.Has("DoEmotion(" + std::to_string(dummy) + ",11,true,cheer)"));

  // Touch: the next costume, a plain one without emotion rows of its own type... it
  // shares the hat's rows.
  input.Tap(CentreOf(panel->_buttonTouch.Get()));
  EXPECT_EQ(panel->CurIndex(), 1);
  EXPECT_EQ(panel->CurState(), Step::PickUpAppear);
  // The plain hat has grade 1, which also shows that the hero's 4 was not carried over from the
  // costume before.
  EXPECT_EQ(Running(panel)->intParam, 1);
  tutorials.Finish(panel->DirectingHandle());
  input.Tap(CentreOf(panel->_buttonTouch.Get()));

  // Past the last costume: the result grid, the confirm after its delay.
  EXPECT_EQ(panel->CurState(), Step::Result);
  EXPECT_TRUE(platform.Has("SetBGMLayerMute(0,false)"));
  EXPECT_FALSE(panel->_skipButton->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->_resultRootAnimator->sceneObject()->activeSelf());
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_item_reward"));
  EXPECT_EQ(panel->ScrollView()->GetItemTotalCount(), 2);
  EXPECT_FALSE(panel->_buttonOk->interactable());
  frames.StepSeconds(0.6);
  EXPECT_TRUE(panel->_buttonOk->interactable());
  // At 0.6 seconds the confirm button is already interactable, yet input is still blocked; the two
  // waits are separate. One more second makes 1.6, past the 1.5 at which the block ends.
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(true)");
  frames.StepSeconds(1.0);
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(false)");

  // A list rather than a flag, so that an event raised twice would fail the comparison.
  std::vector<std::string> order;
  RewardManager::SetRewardFinishedEvent([&] { order.push_back("finished"); });
  input.Tap(CentreOf(panel->_buttonOk.Get()));
  frames.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"finished"}));
  EXPECT_FALSE(UICostumeRewardPanel::IsOpened());
  // Counted, not just looked for: the camera layer must be put back exactly once over the whole
  // run.
  EXPECT_EQ(camera.Count("RevertCameraLayer"), 1);
  EXPECT_TRUE(hud.Has("SetLeftMessageStop(false)"));
  EXPECT_FALSE(RewardManager::IsPlaying());
}

TEST_F(UICostumeRewardPanelTest, TheGridHasTenColumnsAndThreeRowsAndScrollsAboveThirty) {
  struct Case {
    int items;
    float width;
    float height;
    bool scrolls;
  };
  // The 12 added to each size is a fixed extra, not the item count, as the second case shows.
  // Twelve items need two rows, giving 212; 31 need four, but the limit of three gives 312 and
  // turns scrolling on.
  const Case cases[] = {
      {12, 10 * 100 + 12, 2 * 100 + 12, false},
      {31, 10 * 100 + 12, 3 * 100 + 12, true},
  };
  // With the skip setting and no costume of the high grade the purchase
  // goes straight to the grid.
  settings.isSkipCostumePickupCutscene = true;
  for (const Case& c : cases) {
    // Plain caps are grade 1, below the high grade of 4, so none of them is shown singly and no
    // directing is started.
    UICostumeRewardPanel* panel = Purchase(std::vector<int>(static_cast<std::size_t>(c.items), 4103));
    ASSERT_EQ(panel->CurState(), Step::Result) << c.items;
    EXPECT_TRUE(tutorials.directings.empty());
    EXPECT_EQ(panel->_scrollViewFrame->sizeDelta(), (engine::Vector2{c.width, c.height})) << c.items;
    EXPECT_FLOAT_EQ(panel->_layoutElement->minHeight(), c.height) << c.items;
    EXPECT_EQ(panel->_scrollRect->vertical(), c.scrolls) << c.items;
    EXPECT_EQ(panel->ScrollView()->GetItemTotalCount(), c.items);
    engine::testing::LogCapture quiet;
    // The panel opens in single mode, so each case closes its own and steps a frame before the
    // next one opens.
    UICostumeRewardPanel::CloseAll(true);
    frames.Step();
  }
  // Guards the next line, where begin() of an empty container must not be read.
  ASSERT_FALSE(items.icons.empty());
  EXPECT_TRUE(items.icons.begin()->second.useTooltip);
}

TEST_F(UICostumeRewardPanelTest, TheResultScreenCarriesTheSkipBoxOfTheSettings) {
  // Opening is enough here: the skip box is put in place without any reward data.
  UICostumeRewardPanel* panel = Open();
  engine::Transform* result = panel->_resultRootAnimator->sceneObject()->transform();
  engine::Transform* box = result->Find("UISkipCostumePickupCutsceneOption");
  ASSERT_NE(box, nullptr);
  // The settings put their box on the screen's own child.
  EXPECT_EQ(settings.skipCostumeBox, box->sceneObject());
}

TEST_F(UICostumeRewardPanelTest, TheSkipSettingShowsOnlyHighGradeCostumes) {
  settings.isSkipCostumePickupCutscene = true;
  UICostumeRewardPanel* panel = Purchase({4103, 4102, 4104});
  // No box, and the plain cap is passed over.
  EXPECT_EQ(panel->CurState(), Step::PickUpAppear);
  // Grades are 1, 5 and 1. Index 0 is passed over, 1 is shown, and after the touch index 2 is
  // passed over too, which leads straight to the result.
  EXPECT_EQ(panel->CurIndex(), 1);
  tutorials.Finish(panel->DirectingHandle());
  EXPECT_EQ(panel->CurState(), Step::PickUpShow);
  input.Tap(CentreOf(panel->_buttonTouch.Get()));
  EXPECT_EQ(panel->CurState(), Step::Result);
}

TEST_F(UICostumeRewardPanelTest, WithoutTheHighGradeRowTheSkipStillPassesOverAllButTheTopRarity) {
  // Removed before the panel opens, so the panel never sees the row's 4.
  rows.valueStrings.erase("summon_firstget_act");
  settings.isSkipCostumePickupCutscene = true;
  engine::testing::LogCapture log;
  UICostumeRewardPanel* panel = Purchase({4101, 4102});
  // The fallback is 5, the top rarity. The hero hat's 4, high enough in the other tests, now falls
  // below it, while the legend body's 5 still counts.
  EXPECT_EQ(panel->HighGrade(), 5);
  // One warning for the whole purchase, although two costumes are compared with the grade.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "summon_firstget_act"), 1);
  // The hero hat is passed over, the legend body shown.
  EXPECT_EQ(panel->CurState(), Step::PickUpAppear);
  EXPECT_EQ(panel->CurIndex(), 1);
}

TEST_F(UICostumeRewardPanelTest, ACostumeWithoutRarityShowsTheFirstRarityImage) {
  UICostumeRewardPanel* panel = Purchase({4104});
  tutorials.Finish(panel->DirectingHandle());
  // A missing rarity counts as grade 1, so the first image, index 0, is lit.
  EXPECT_EQ(Running(panel)->intParam, 1);
  EXPECT_TRUE(panel->_rarityImages[0]->activeSelf());
  EXPECT_FALSE(panel->_rarityImages[1]->activeSelf());
  // No emotion row for its type: it shows the encounter emotion.
  tutorials.Finish(panel->DirectingHandle());
  EXPECT_EQ(panel->EmotionData(), nullptr);
  actors.FinishLoading(panel->_actorModelView->Actor());
  frames.StepSeconds(0.5);
  // The last part of the logged call is the animation name, empty here because there is no emotion
  // row to take it from.
  EXPECT_TRUE(actors.Has("DoEmotion(" + std::to_string(panel->_actorModelView->Actor()) + ",9,true,)"));
}

TEST_F(UICostumeRewardPanelTest, AnExchangeBeforeTheItemsIsTakenWithThemAndAloneShowsNothing) {
  UICostumeRewardPanel* panel = Open();
  // Says that item 4101 was given in place of 4105.
  ItemChangeStruct change;
  change.key = 4101;
  change.item_id = 410100;
  change.exchanged_origin_itemkey = 4105;
  panel->SetCashShopCostumeRewardExchangeData({change});
  EXPECT_TRUE(tutorials.directings.empty());
  EXPECT_EQ(panel->CurState(), Step::Opening);
  EXPECT_TRUE(panel->Items().empty());
  panel->SetCashShopCostumeRewardData(Records({4101}));
  EXPECT_EQ(panel->Items().size(), 1u);
  // Key 0 is the position of 4101 in Items(), and the value is the key it replaced. The exchange
  // was held until the items gave it a position.
  EXPECT_EQ(panel->ExchangeItems(), (std::map<int, int>{{0, 4105}}));
  EXPECT_EQ(tutorials.directings.size(), 1u);
}

TEST_F(UICostumeRewardPanelTest, HoldingSkipPassesOverLowGradesAndChangesNothingInTheResult) {
  UICostumeRewardPanel* panel = Purchase({4103, 4101, 4103});
  // Held during the box: the hidden box does not move the steps itself.
  const engine::Vector2 skip = CentreOf(panel->_skipButton->_sceneObjectSkip.Get());
  input.LongPress(skip, 1.2);
  frames.Step();
  EXPECT_TRUE(panel->IsAllSkip());
  EXPECT_TRUE(camera.Has("SetStopAudioActive(true)"));
  EXPECT_FALSE(panel->_skipButton->sceneObject()->activeSelf());
  // The hold ends the box and passes over the plain cap at index 0, but stops at index 1, because
  // a hero hat reaches the high grade.
  EXPECT_EQ(panel->CurState(), Step::PickUpAppear);
  EXPECT_EQ(panel->CurIndex(), 1);
  EXPECT_EQ(tutorials.directings.size(), 1u);  // only the hero hat's appear runs
  tutorials.Finish(panel->DirectingHandle());
  input.Tap(CentreOf(panel->_buttonTouch.Get()));
  EXPECT_EQ(panel->CurState(), Step::Result);
  // Called directly because the skip button is hidden by now. A late call must leave the step and
  // index alone.
  panel->OnClickAllSkip();
  EXPECT_EQ(panel->CurState(), Step::Result);
  // Three items were passed, so the index stands one beyond the last, at 3.
  EXPECT_EQ(panel->CurIndex(), 3);
}

TEST_F(UICostumeRewardPanelTest, AFusionShowsOnlyFusedCostumesAndClosesAfterTheLast) {
  UICostumeRewardPanel* panel = Open();
  // Item 4105 has the value 0, meaning no fusion gives it, so only 4101 is kept and becomes the
  // single step.
  panel->SetCostumeFusionRewardData(Records({4105, 4101}), false);
  EXPECT_EQ(panel->CurShowType(), UICostumeRewardPanel::ShowType::DropBox);
  ASSERT_EQ(panel->Items().size(), 1u);
  EXPECT_EQ(panel->CurState(), Step::PickUpAppear);
  // No effect paths were set for this run, so the fusion uses a path of its own, and there is no
  // box before the first costume.
  EXPECT_EQ(Running(panel)->path, "Events/summon_gacha/SummonEffect.template");
  tutorials.Finish(panel->DirectingHandle());
  input.Tap(CentreOf(panel->_buttonTouch.Get()));
  frames.Step();
  EXPECT_FALSE(UICostumeRewardPanel::IsOpened());

  // The direct result goes to the grid at once.
  panel = Open();
  panel->SetCostumeFusionRewardData(Records({4101, 4102}), true);
  EXPECT_EQ(panel->CurState(), Step::Result);
  EXPECT_EQ(panel->ScrollView()->GetItemTotalCount(), 2);
}

TEST_F(UICostumeRewardPanelTest, DirectingsThatCannotOpenDoNotStopTheSteps) {
  // Makes each attempt to open a directing return 0, the handle that stands for none.
  tutorials.nextHandle = 0;
  UICostumeRewardPanel* panel = Purchase({4101});
  // With nothing to wait for, the box and the appear are passed within the purchase call itself,
  // and the run stops at the show, which waits for a touch.
  EXPECT_EQ(panel->CurState(), Step::PickUpShow);
  input.Tap(CentreOf(panel->_buttonTouch.Get()));
  EXPECT_EQ(panel->CurState(), Step::Result);
}

TEST_F(UICostumeRewardPanelTest, ClosingMidDirectingHidesItWithoutMovingTheSteps) {
  UICostumeRewardPanel* panel = Purchase({4101});
  int closed = 0;
  ASSERT_NE(panel->DirectingHandle(), 0);
  // Takes over from the box's directing, giving a run with a close callback that can be counted.
  panel->ShowCostume(0, "FX/appear", true, [&] { ++closed; });
  EXPECT_EQ(panel->CurState(), Step::PickUpAppear);
  panel->Hide();
  frames.Step();
  // Hiding runs the callback once, and the directing is removed with the panel. The input block
  // and the music mute are both undone, although the result, where that normally happens, was
  // never reached.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(tutorials.directings.empty());
  EXPECT_FALSE(UICostumeRewardPanel::IsOpened());
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(false)");
  EXPECT_TRUE(platform.Has("SetBGMLayerMute(0,false)"));
}

}  // namespace
