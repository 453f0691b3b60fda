// The summon result window: the opening, each servant's appear and show,
// the high-grade skip, the result list with soul stones that came as they
// are or from a servant, the one-servant show of the summon stone NPC, and
// the fusion's result.
#include "features/servants/ui/summon/UISummonRewardPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "features/servants/testing/ServantTestBed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/servants/ui/slots/UIServantItem.h"
#include "features/servants/ui/summon/ServantRarity.h"
#include "features/servants/ui/summon/UISummonRewardItem.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/controls/UICommonSkipButton.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/testing/RewardPanelFaces.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::testing::UiTestScene;
using Step = UISummonRewardPanel::StepState;
using Cell = UISummonRewardItem::ItemState;
using widgets_test::Record;

// Servant items (the servant's actor key in itemtypeValue01), a soul stone
// piece of the cat, and a box that holds no servant.
constexpr const char* kItems = R"([
  {"Key": 9101, "stringIdx": "item_wolf", "itemtype": "servant", "rarity": "legend", "itemtypeValue01": 40001},
  {"Key": 9102, "stringIdx": "item_bear", "itemtype": "servant", "rarity": "hero", "itemtypeValue01": 40002},
  {"Key": 9103, "stringIdx": "item_cat", "itemtype": "servant", "rarity": "normal", "itemtypeValue01": 40003},
  {"Key": 9104, "stringIdx": "item_box", "itemtype": "box", "rarity": "normal", "itemtypeValue01": 0},
  {"Key": 9105, "stringIdx": "item_drake", "itemtype": "servant", "rarity": "myth", "itemtypeValue01": 40004},
  {"Key": 7001, "stringIdx": "item_cat_stone", "itemtype": "stonePiece", "rarity": "normal", "itemtypeValue01": 40003}
])";
// Each key is what itemtypeValue01 of a servant item points at, so reward 9102 leads to actor
// 40002, the bear. The rarity text becomes the number that the directings and stars use: hero
// gives 4, legend 5. The guide, 612704000, has no item in kItems, so the tests reach it through
// ShowSummon and not through rewards.
constexpr const char* kActors = R"([
  {"key": 40001, "stringKey": "wolf", "rarity": "legend", "Attribute": "fire", "weapon": 0},
  {"key": 40002, "stringKey": "bear", "rarity": "hero", "Attribute": "water", "weapon": 0},
  {"key": 40003, "stringKey": "cat", "rarity": "normal", "Attribute": "wind", "weapon": 0},
  {"key": 40004, "stringKey": "drake", "rarity": "myth", "Attribute": "dark", "weapon": 0},
  {"key": 612704000, "stringKey": "guide", "rarity": "magic", "Attribute": "light", "weapon": 0}
])";

// Keeps the order of the keys and gives a repeated key its own entry, so {9103, 9101, 9103} makes
// three rewards.
std::vector<KVNF::InvenItem> Records(const std::vector<int>& keys) {
  std::vector<KVNF::InvenItem> list;
  for (int key : keys) list.push_back(Record(key, 1));
  return list;
}

class UISummonRewardPanelTest : public widgets_test::WidgetsTestBed, public widgets_test::RewardPanelFaces {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The tables must be open before a reward is handed to the window, because actor keys, names
    // and rarities are looked up from these rows.
    tables.Add("GameItemData", kItems).Add("GameActorData", kActors).Open();
    observer = std::make_unique<widgets_test::RewardObserver>();
    // Cat, drake and guide have no name text here, so the tests compare name labels for the wolf
    // and the bear only.
    strings.texts = {{"instant_popup_reward", "Rewards"},
                     {"smfusionUI_fusionResult", "Fusion result"},
                     {"smUI_summon", "Summon"},
                     {"wolf_name", "Wolf"},
                     {"bear_name", "Bear"}};
    // The OK button's delay in milliseconds: the tests find the button still off 0.4 seconds after
    // the result shows and on after 0.6.
    rows.values[334] = 500;
    // The lowest rarity number that counts as high grade. With 5, the legend wolf is presented
    // when skipping, while the hero bear (4) and the normal cat (1) are passed over.
    rows.valueStrings["summon_firstget_act"] = "5";
    camera.gameCamera = engine::Vector3(0, 0, 0);
    // The template comes from the window's own builder, then gets the sample layout, which gives
    // the widgets the places and sizes that the taps and the list measurements rely on. The
    // expectation inside the builder makes a layout that can't be applied fail the test by itself.
    AddTemplate(std::string(UISummonRewardPanel::kTemplatePath) + ".template", UISummonRewardPanel::kBuilder,
                [](engine::SceneObject& root) {
                  UISummonRewardPanel::BuildTemplate(root);
                  EXPECT_TRUE(ServantTestBed::ApplySampleLayout(root, "UISummonRewardPanel"));
                });
    Pack();
    // A fatal failure here leaves SetUp at once, and the test body is then not run, so no test
    // goes on without a UI manager.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    RewardManager::MakeInstance();
  }
  // The window is closed and given a frame while the services and the observer still exist, since
  // closing calls into them. The base class is torn down last.
  void TearDown() override {
    {
      // Captures the log for this block only; it ends before the observer goes.
      engine::testing::LogCapture quiet;
      UISummonRewardPanel::CloseAll(true);
      frames.Step();
    }
    observer.reset();
    WidgetsTestBed::TearDown();
  }

  // The frame step lets the window finish opening before a test uses it. The check is an EXPECT
  // because the ASSERT macros can't be used in a function that returns a value.
  UISummonRewardPanel* Open() {
    UISummonRewardPanel* panel = UISummonRewardPanel::OpenAndGet();
    EXPECT_NE(panel, nullptr);
    frames.Step();
    return panel;
  }
  // A cash shop purchase: the box's effects first, then the servants.
  UISummonRewardPanel* Purchase(const std::vector<int>& keys) {
    UISummonRewardPanel* panel = Open();
    // The window must be open by now, since it follows the data source only while it is shown. The
    // paths go in before the rewards because the arrival of the rewards starts the first step,
    // which already needs the opening's path.
    Data::RewardItem::SourceRewardItem::Get()
        .Set(Data::RewardItem::UpdateType::RewardFxPathData, "FX/box", "FX/appear")
        .Update();
    panel->SetCashShopSummonRewardData(Records(keys));
    return panel;
  }
  // Looks up the directing that the window holds now and gives null when there is none. The result
  // points into the recorder's own table, so ask again after each Finish instead of keeping the
  // pointer.
  const DirectingData* Running(UISummonRewardPanel* panel) {
    auto it = tutorials.directings.find(panel->DirectingHandle());
    return it == tutorials.directings.end() ? nullptr : &it->second;
  }
  // Gives the point for a simulated tap. Such a tap has to find its target on the screen, so it
  // also shows that nothing lying above swallows it, which a direct call to the handler would not.
  static engine::Vector2 CentreOf(engine::Component* c) {
    return UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject()));
  }
  // Searches from the newest call backwards, because the block is switched on and later off, and
  // only the last call tells the present state. Empty when input was never blocked or released.
  std::string LastBlock() const {
    for (auto it = camera.calls.rbegin(); it != camera.calls.rend(); ++it)
      if (it->starts_with("SetBlockAllInput")) return *it;
    return {};
  }
  // The star number is the index plus one, so an active _imageRare[3] gives 4, the hero's. 0 means
  // that no star is on; if several were on, the highest would be returned.
  static int ShownStar(UISummonRewardPanel* panel) {
    int shown = 0;
    for (std::size_t k = 0; k < panel->_imageRare.size(); ++k) {
      if (panel->_imageRare[k]->activeSelf()) shown = static_cast<int>(k) + 1;
    }
    return shown;
  }

  // Each recorder is declared before the ScopedFace that points at it. Members are destroyed in
  // reverse order, so a face is gone before the object behind it.
  tablebuilder::FixtureTables tables;
  std::unique_ptr<widgets_test::RewardObserver> observer;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingClientCore clientCore;
  ScopedFace<ClientCoreFace> clientCoreFace{&clientCore};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
};

// Follows one purchase through every step. A directing ends when the test finishes it and a show
// ends when it is tapped, so nothing here moves on by time until the result list.
TEST_F(UISummonRewardPanelTest, APurchaseOpensTheBoxShowsEachServantAndEndsInTheList) {
  UISummonRewardPanel* panel = Purchase({9102, 9101});
  EXPECT_EQ(panel->CurState(), Step::Opening);
  EXPECT_EQ(panel->HighGrade(), 5);
  EXPECT_TRUE(camera.Has("SetCameraLayer(2)"));
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(true)");
  // The order of the purchase is kept: item 9102 gives actor 40002 first, then 9101 gives 40001.
  EXPECT_EQ(panel->SummonActorKeys(), (std::vector<int>{40002, 40001}));
  ASSERT_NE(Running(panel), nullptr);
  EXPECT_EQ(Running(panel)->context, "opening");
  EXPECT_EQ(Running(panel)->view, DirectingView::SummonPackageOpen);
  // The bear (4) comes first and the wolf (5) second, so a 5 here can't come from simply taking
  // the first reward.
  EXPECT_EQ(Running(panel)->intParam, 5);  // the highest rarity of the rewards

  // The box ends: the bear appears, with its element's stone in the directing.
  tutorials.Finish(panel->DirectingHandle());
  EXPECT_EQ(panel->CurState(), Step::SummonAppear);
  const DirectingData* appear = Running(panel);
  ASSERT_NE(appear, nullptr);
  EXPECT_EQ(appear->context, "summon");
  EXPECT_EQ(appear->intParam, 4);
  EXPECT_EQ(ShownStar(panel), 4);
  // Plays the part of the loaded directing. The water stone starts off and the fire stone on, the
  // opposite of what the bear's water attribute needs, so the handler has to change both for the
  // checks to pass.
  engine::SceneObject* loaded = engine::SceneObject::Create("Appear");
  engine::SceneObject* water = engine::SceneObject::Create("m_stone_water", loaded->transform());
  engine::SceneObject* fire = engine::SceneObject::Create("m_stone_fire", loaded->transform());
  water->SetActive(false);
  appear->onLoadedEvent("summon", loaded);
  EXPECT_TRUE(water->activeSelf());
  EXPECT_FALSE(fire->activeSelf());
  EXPECT_FALSE(panel->_imageScreenCover->sceneObject()->activeSelf());

  // The appear ends: the bear's show, its emotion half a second later.
  tutorials.Finish(panel->DirectingHandle());
  EXPECT_EQ(panel->CurState(), Step::SummonShow);
  EXPECT_TRUE(panel->_summonRoot->activeSelf());
  EXPECT_EQ(panel->_labelServantName->text(), "Bear");
  EXPECT_EQ(panel->_labelServantTitle->text(), "Summon");
  EXPECT_EQ(panel->ShownActorKey(), 40002);
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_servant_rusult"));
  // The model view shows a dummy actor that loads in its own time. The emotion's half second
  // counts from the end of loading, so there is none right after FinishLoading and exactly one 0.6
  // seconds later.
  const std::int64_t dummy = panel->_actorModelView->Actor();
  ASSERT_TRUE(actors.dummies.count(dummy));
  EXPECT_EQ(actors.dummies[dummy].actorDataKey, 40002);
  actors.FinishLoading(dummy);
  EXPECT_EQ(actors.Count("DoEmotion"), 0);
  frames.StepSeconds(0.6);
  EXPECT_EQ(actors.Count("DoEmotion"), 1);

  // The show is tapped: the wolf, then past the last the list.
  input.Tap(CentreOf(panel->_buttonMonster.Get()));
  EXPECT_EQ(panel->CurSummonIndex(), 1);
  EXPECT_EQ(Running(panel)->intParam, 5);
  tutorials.Finish(panel->DirectingHandle());
  input.Tap(CentreOf(panel->_buttonMonster.Get()));
  EXPECT_EQ(panel->CurState(), Step::Result);
  EXPECT_FALSE(panel->_skipButton->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->_resultRootAnimator->sceneObject()->activeSelf());
  EXPECT_EQ(panel->_labelTitle->text(), "Rewards");
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_item_reward"));
  ASSERT_EQ(panel->ScrollView()->GetItemTotalCount(), 2);
  EXPECT_EQ(panel->ScrollView()->Get(0)->State(), Cell::SummonPerfect);
  // The cells follow the order of the rewards, so the first is the bear and not the rarer wolf.
  EXPECT_EQ(panel->ScrollView()->Get(0)->ServantActorKey(), 40002);

  // The OK button after the system value's delay, input after 1.5 seconds.
  EXPECT_FALSE(panel->_buttonOk->interactable());
  // 0.6 seconds is past the button's 0.5 but short of the 1.5 that input waits for. The next step
  // brings the total to 1.6, which releases input as well.
  frames.StepSeconds(0.6);
  EXPECT_TRUE(panel->_buttonOk->interactable());
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(true)");
  frames.StepSeconds(1.0);
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(false)");

  // OK while the tutorial quest can be completed: the attribution event.
  quests.questStates["sub_101_2_1n"].status = MirelFastBtnQuest::COMPLETABLE;
  int finished = 0;
  // A counter and not a flag, so that an event fired twice would fail the test too.
  RewardManager::SetRewardFinishedEvent([&] { ++finished; });
  input.Tap(CentreOf(panel->_buttonOk.Get()));
  frames.Step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(UISummonRewardPanel::IsOpened());
  EXPECT_TRUE(platform.Has("WriteDefaultManualKey(11)"));
  // The layer that the presentation set must be given back exactly once when the window closes.
  EXPECT_EQ(camera.Count("RevertCameraLayer"), 1);
  EXPECT_TRUE(hud.Has("SetLeftMessageStop(false)"));
  EXPECT_FALSE(RewardManager::IsPlaying());
}

// The servant's name, title and stars lie over the show; a tap on any of
// them still reaches the monster button and moves on.
TEST_F(UISummonRewardPanelTest, ATapOnTheShownServantsTextsOrStarsMovesOn) {
  UISummonRewardPanel* panel = Open();
  // The window is closed and opened again for each part, so the parts are functions that read the
  // current panel through the captured reference. Stored widget pointers would belong to a window
  // already closed. Star index 3 is the one the hero bear lights.
  const std::vector<std::pair<std::string, std::function<engine::Component*()>>> parts = {
      {"name", [&panel] { return panel->_labelServantName.Get(); }},
      {"title", [&panel] { return panel->_labelServantTitle.Get(); }},
      {"star", [&panel] { return panel->_imageRare[3]->GetComponent<engine::Image>(); }},
  };
  // One servant's show: moving on past it closes the window.
  for (const auto& [what, part] : parts) {
    SCOPED_TRACE(what);
    bool closed = false;
    panel->ShowSummon(40002, UISummonRewardPanel::kSummonEffectPath, true, [&closed] { closed = true; });
    tutorials.Finish(panel->DirectingHandle());
    ASSERT_EQ(panel->CurState(), Step::SummonShow);
    ASSERT_TRUE(part()->sceneObject()->activeInHierarchy());
    input.Tap(CentreOf(part()));
    frames.Step();
    EXPECT_TRUE(closed) << "the tap reached the monster button";
    EXPECT_FALSE(UISummonRewardPanel::IsOpened());
    // When a tap misses, the window is still open; it is closed here so that the next part starts
    // from a new one and fails or passes by itself.
    if (!closed) UISummonRewardPanel::CloseAll(true);
    frames.Step();
    panel = Open();
  }
}

TEST_F(UISummonRewardPanelTest, TheSkipSettingPresentsOnlyHighGradesThenTheList) {
  // Must be set before the purchase, because the choice to leave out the opening and the low
  // grades is made as soon as the rewards arrive.
  settings.isSkipSummonPickupCutscene = true;
  UISummonRewardPanel* panel = Purchase({9102, 9101, 9103});
  // No opening; the hero bear is passed over, the legend wolf presented.
  EXPECT_EQ(panel->CurState(), Step::SummonAppear);
  EXPECT_EQ(panel->CurSummonIndex(), 1);
  EXPECT_EQ(tutorials.directings.size(), 1u);
  tutorials.Finish(panel->DirectingHandle());
  EXPECT_EQ(panel->ShownActorKey(), 40001);
  // After the wolf only the cat is left, whose rarity 1 is below 5, so the next step is already
  // the result.
  panel->OnClickNextSummon();
  EXPECT_EQ(panel->CurState(), Step::Result);
  // Skipping leaves out presentations, not rewards: all three are still listed.
  EXPECT_EQ(panel->ScrollView()->GetItemTotalCount(), 3);
}

TEST_F(UISummonRewardPanelTest, HoldingSkipPassesOverLowGradesAndFusionsPresentNone) {
  UISummonRewardPanel* panel = Purchase({9103, 9101, 9103});
  // Skipped during the opening: the cat at index 0 is passed over and the steps stop at the wolf,
  // index 1, because a high grade is still presented.
  panel->OnClickAllSkip();
  EXPECT_TRUE(panel->IsAllSkip());
  EXPECT_TRUE(camera.Has("SetStopAudioActive(true)"));
  EXPECT_EQ(panel->CurState(), Step::SummonAppear);
  EXPECT_EQ(panel->CurSummonIndex(), 1);
  EXPECT_EQ(tutorials.directings.size(), 1u);  // only the wolf's appear runs
  // Held again during the wolf's appear: straight to its show, then the list.
  panel->OnClickAllSkip();
  EXPECT_EQ(panel->CurState(), Step::SummonShow);
  panel->OnClickNextSummon();
  EXPECT_EQ(panel->CurState(), Step::Result);
  // At the result there is nothing left to skip, so a further call must leave the step as it is.
  panel->OnClickAllSkip();
  EXPECT_EQ(panel->CurState(), Step::Result);

  // A fusion skips high grades too: holding skip presents no servant.
  UISummonRewardPanel::CloseAll(true);
  frames.Step();
  panel = Open();
  // Without the direct result a fusion starts at the first servant's appear, with no opening
  // before it. Rewards that hold no servant are dropped here, while a cash shop purchase keeps
  // them.
  panel->SetSummonFusionRewardData(Records({9101, 9104}), false);
  EXPECT_EQ(panel->Items().size(), 1u);  // the box holds no servant
  EXPECT_EQ(panel->CurState(), Step::SummonAppear);
  // The wolf's rarity of 5 would be high grade in a purchase. In a fusion it is not, which is why
  // the skip below goes straight to the result.
  EXPECT_FALSE(panel->IsHighGrade(0));
  panel->OnClickAllSkip();
  EXPECT_EQ(panel->CurState(), Step::Result);
  EXPECT_EQ(panel->_labelTitle->text(), "Fusion result");
}

TEST_F(UISummonRewardPanelTest, TheResultScreenCarriesTheSkipBoxOfTheSettings) {
  UISummonRewardPanel* panel = Open();
  engine::Transform* result = panel->_resultRootAnimator->sceneObject()->transform();
  engine::Transform* box = result->Find("UISkipSummonPickupCutsceneOption");
  ASSERT_NE(box, nullptr);
  // The settings put their box on the screen's own child.
  EXPECT_EQ(settings.skipSummonBox, box->sceneObject());
}

TEST_F(UISummonRewardPanelTest, AFusionResultShowsTheListAtOnce) {
  UISummonRewardPanel* panel = Open();
  // The true asks for the result directly: no directing is opened and the camera layer is not
  // switched.
  panel->SetSummonFusionRewardData(Records({9101, 9102}), true);
  EXPECT_EQ(panel->CurState(), Step::Result);
  EXPECT_TRUE(tutorials.directings.empty());
  EXPECT_FALSE(camera.Has("SetCameraLayer(2)"));
  EXPECT_EQ(panel->_labelTitle->text(), "Fusion result");
  EXPECT_EQ(panel->ScrollView()->GetItemTotalCount(), 2);
  // 0.4 seconds is short of the button's 0.5 delay; the next 0.2 make 0.6 and pass it.
  frames.StepSeconds(0.4);
  EXPECT_FALSE(panel->_buttonOk->interactable());
  frames.StepSeconds(0.2);
  EXPECT_TRUE(panel->_buttonOk->interactable());
}

// A servant tapped in the result list opens its pictorial information.
TEST_F(UISummonRewardPanelTest, AServantTappedInTheListOpensItsPictorialInformation) {
  UISummonRewardPanel* panel = Open();
  panel->SetSummonFusionRewardData(Records({9101, 9102}), true);
  ASSERT_EQ(panel->CurState(), Step::Result);
  UISummonRewardItem* cell = panel->ScrollView()->Get(1);
  ASSERT_NE(cell, nullptr);
  // Calls the cell's listener directly, so this test needs neither the input delay nor a free
  // place on the screen. The next test covers the way through a real tap.
  ASSERT_TRUE(cell->_onClickServant);
  UIServantItem* slot = cell->ServantItem();
  // Makes sure that the slot was bound before its key is used to build the expected call; an
  // unbound slot could otherwise agree with a wrong call.
  ASSERT_GT(slot->actorKey, 0);
  cell->_onClickServant(*slot);
  EXPECT_TRUE(collections.Has("AddPictorialServantSection(true," + std::to_string(slot->actorKey) + ",-1,-1)"));
}

// Once the list takes input, a tap on a servant's cell opens its pictorial
// information, and closing that popup lets the cell go again.
TEST_F(UISummonRewardPanelTest, ATapOnAServantCellOpensItsPictorialInformation) {
  UISummonRewardPanel* panel = Open();
  panel->SetSummonFusionRewardData(Records({9101, 9102}), true);
  ASSERT_EQ(panel->CurState(), Step::Result);
  // Waits past the 1.5 seconds for which input stays blocked after the result shows.
  frames.StepSeconds(1.6);
  UISummonRewardItem* cell = panel->ScrollView()->Get(1);
  ASSERT_NE(cell, nullptr);
  UIServantItem* slot = cell->ServantItem();
  ASSERT_TRUE(slot->sceneObject()->activeInHierarchy());
  const std::int32_t actorKey = slot->actorKey;
  input.Tap(CentreOf(slot));
  EXPECT_TRUE(collections.Has("AddPictorialServantSection(true," + std::to_string(actorKey) + ",-1,-1)"))
      << "the tap reached the servant's cell";
}

TEST_F(UISummonRewardPanelTest, TheListHasTenColumnsAndThreeRowsAndScrollsAboveThirty) {
  struct Case {
    int rewards;
    float width;
    float height;
    bool scrolls;
  };
  // Cells are 100 wide and high, with 12 added to each total. Seven rewards fit one row: 712 by
  // 112. Thirty-one need four rows of ten, but the height stops at three, giving 1012 by 312, and
  // the rest is reached by scrolling.
  const Case cases[] = {
      {7, 7 * 100 + 12, 100 + 12, false},
      {31, 10 * 100 + 12, 3 * 100 + 12, true},
  };
  settings.isSkipSummonPickupCutscene = true;  // no servant of the high grade: straight to the list
  for (const Case& c : cases) {
    // The round brackets matter: they make a list of that many copies of 9103, where braces would
    // make a list of two numbers.
    UISummonRewardPanel* panel = Purchase(std::vector<int>(static_cast<std::size_t>(c.rewards), 9103));
    ASSERT_EQ(panel->CurState(), Step::Result) << c.rewards;
    EXPECT_EQ(panel->_scrollViewFrame->sizeDelta(), (engine::Vector2{c.width, c.height})) << c.rewards;
    EXPECT_FLOAT_EQ(panel->_layoutElement->minWidth(), c.width) << c.rewards;
    EXPECT_FLOAT_EQ(panel->_layoutElement->minHeight(), c.height) << c.rewards;
    EXPECT_EQ(panel->_scrollRect->vertical(), c.scrolls) << c.rewards;
    EXPECT_EQ(panel->ScrollView()->GetItemTotalCount(), c.rewards);
    engine::testing::LogCapture quiet;
    // Closed at the end of each case, so that the next purchase is measured in a new window.
    UISummonRewardPanel::CloseAll(true);
    frames.Step();
  }
}

TEST_F(UISummonRewardPanelTest, SoulStonesShowAsTheyCameOrSwitchFromTheirServant) {
  UISummonRewardPanel* panel = Open();
  settings.isSkipSummonPickupCutscene = true;
  // The exchange information comes first and waits for the rewards.
  ItemChangeStruct plain;
  plain.key = 7001;
  plain.item_id = 1;
  plain.exchanged_origin_itemkey = 0;
  ItemChangeStruct changed;
  changed.key = 7001;
  changed.item_id = 2;
  changed.exchanged_origin_itemkey = 9103;
  panel->SetCashShopSummonRewardExchangeData({plain, changed});
  EXPECT_TRUE(panel->Items().empty());
  panel->SetCashShopSummonRewardData(Records({7001, 7001, 9103}));
  ASSERT_EQ(panel->CurState(), Step::Result);
  // Two entries although both stones share key 7001, so the map can't be keyed by the item key
  // alone.
  ASSERT_EQ(panel->ExchangeItems().size(), 2u);
  UISummonRewardItem* stone = panel->ScrollView()->Get(0);
  UISummonRewardItem* switched = panel->ScrollView()->Get(1);
  EXPECT_EQ(stone->State(), Cell::StonePiece);
  EXPECT_TRUE(stone->InvenItem()->activeSelf());
  EXPECT_FALSE(stone->ServantItem()->sceneObject()->activeSelf());
  // The exchanged one shows its servant first, without a tap listener.
  EXPECT_EQ(switched->State(), Cell::ChangeStonePiece);
  EXPECT_TRUE(switched->ServantItem()->sceneObject()->activeSelf());
  // The servant comes from the exchange's origin: item 9103 leads to actor 40003.
  EXPECT_EQ(switched->ServantActorKey(), 40003);
  EXPECT_FALSE(static_cast<bool>(switched->_onClickServant));
  EXPECT_TRUE(static_cast<bool>(panel->ScrollView()->Get(2)->_onClickServant));
  // Switches are allowed 1.5 s after the list, and play a second later.
  engine::TextAsset controller("ui/summon_cell.controller", "");
  for (UISummonRewardItem* cell : {stone, switched}) cell->_animator->SetController(&controller);
  // Switches are allowed at 1.5 seconds and kSwitchDelay adds 1.0, so the switch is due at 2.5:
  // not yet asked for at 2.0, and asked for by 2.6.
  frames.StepSeconds(2.0);
  EXPECT_EQ(switched->_animator->lastRequest(0).kind, engine::Animator::PlayRequest::Kind::None);
  frames.StepSeconds(0.6);
  EXPECT_EQ(switched->_animator->lastRequest(0).state, "Play");
  // The plain stone has no servant to switch from, so its animator stays untouched.
  EXPECT_EQ(stone->_animator->lastRequest(0).kind, engine::Animator::PlayRequest::Kind::None);
}

TEST_F(UISummonRewardPanelTest, TheSummonStoneShowPresentsOneServantAndCloses) {
  UISummonRewardPanel* panel = Open();
  EXPECT_TRUE(RewardManager::IsAnyShowRewardPopup()) << "the summon result is a reward window";
  int closed = 0;
  // The guide's rarity is magic, which is the 2 expected below as the directing's parameter.
  panel->ShowSummon(612704000, UISummonRewardPanel::kSummonEffectPath, true, [&] { ++closed; });
  EXPECT_EQ(panel->DirectionType(), UISummonRewardPanel::SummonDirectionType::OnlySummon);
  ASSERT_NE(Running(panel), nullptr);
  EXPECT_EQ(Running(panel)->path, "Events/summon_gacha/SummonEffect");
  EXPECT_TRUE(Running(panel)->useSkip);
  EXPECT_TRUE(Running(panel)->isShowSkipText);
  EXPECT_EQ(Running(panel)->intParam, 2);
  tutorials.Finish(panel->DirectingHandle());
  EXPECT_EQ(panel->CurState(), Step::SummonShow);
  // The callback belongs to the window's closing and not to the end of the appear, so it must not
  // have run while the servant is still shown.
  EXPECT_EQ(closed, 0);
  panel->OnClickNextSummon();
  frames.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(UISummonRewardPanel::IsOpened());
  EXPECT_FALSE(RewardManager::IsAnyShowRewardPopup());
  // Written because the shown servant is kAttributionServant.
  EXPECT_TRUE(platform.Has("WriteDefaultManualKey(14)"));
  EXPECT_EQ(LastBlock(), "SetBlockAllInput(false)");

  // Another servant writes no attribution; holding skip closes at once.
  platform.calls.clear();
  panel = Open();
  panel->ShowSummon(40001, UISummonRewardPanel::kSummonEffectPath, true, [&] { ++closed; });
  // In a purchase the legend wolf would still get its show after a skip. The show of a single
  // servant has no such stop, so the window closes during the appear, its callback runs and its
  // directing goes with it.
  panel->OnClickAllSkip();
  frames.Step();
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(UISummonRewardPanel::IsOpened());
  EXPECT_FALSE(platform.Has("WriteDefaultManualKey(14)"));
  EXPECT_TRUE(tutorials.directings.empty());
}

TEST_F(UISummonRewardPanelTest, ARewardWithoutAServantShowsNothingOfTheServantBefore) {
  // A cash shop purchase keeps the box as a step of its own, so it follows the wolf and would show
  // any of the wolf's details left behind.
  UISummonRewardPanel* panel = Purchase({9101, 9104});
  tutorials.Finish(panel->DirectingHandle());  // the opening
  tutorials.Finish(panel->DirectingHandle());  // the wolf's appear
  EXPECT_EQ(panel->_labelServantName->text(), "Wolf");
  panel->OnClickNextSummon();
  // The box: its directing still plays, but the show holds no servant.
  EXPECT_EQ(panel->CurState(), Step::SummonAppear);
  EXPECT_NE(Running(panel), nullptr);
  // The previous servant is cleared as soon as the box's appear is prepared, not when its show
  // begins, so these checks hold while the directing still runs.
  EXPECT_EQ(panel->ShownActorKey(), 0);
  EXPECT_EQ(panel->_labelServantName->text(), "");
  EXPECT_EQ(ShownStar(panel), 0);
  EXPECT_EQ(panel->_actorModelView->Actor(), 0);
}

TEST_F(UISummonRewardPanelTest, DirectingsThatCannotOpenOrEndLateDoNotStopTheSteps) {
  // Handle 0 stands for a directing that could not open. The window then treats it as ended, so
  // the purchase passes through the opening and the appear and stands at the show at once.
  tutorials.nextHandle = 0;
  UISummonRewardPanel* panel = Purchase({9101});
  EXPECT_EQ(panel->CurState(), Step::SummonShow);
  // From here on directings open again, which the second purchase needs to have one running when
  // it is hidden.
  tutorials.nextHandle = 1;
  panel->OnClickNextSummon();
  EXPECT_EQ(panel->CurState(), Step::Result);
  // A window closed mid-directing hides it without moving the steps.
  UISummonRewardPanel::CloseAll(true);
  frames.Step();
  panel = Purchase({9101});
  ASSERT_NE(panel->DirectingHandle(), 0);
  panel->Hide();
  frames.Step();
  EXPECT_TRUE(tutorials.directings.empty());
  EXPECT_FALSE(UISummonRewardPanel::IsOpened());
}

// Needs neither tables nor a window, so it runs without the fixture. Two spellings share the
// number 6, and a text that is not a known rarity gives 0, below every real one.
TEST(ServantRarityTest, RarityTextsHaveTheirNumbers) {
  const std::pair<const char*, int> cases[] = {{"normal", 1}, {"magic", 2}, {"unique", 3}, {"hero", 4},
                                               {"legend", 5}, {"myth", 6},  {"mythic", 6}, {"rare", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(ServantRarity::Number(text), number) << text;
}

}  // namespace
