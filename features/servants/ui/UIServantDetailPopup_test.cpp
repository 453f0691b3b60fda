// The detail area's tabs: each tab shows its own view for the selected
// servant, a tab whose view the area lacks shows none, and the red dots
// follow the servant's notices.
#include "features/servants/ui/UIServantDetailPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/rows/GameSmRankData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/UIViewDetailEvolution.h"
#include "features/servants/ui/UIViewDetailInformation.h"
#include "net/connector/records/servant.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTutorials.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "features/servants/ui/UIViewServantDefaultInformation.h"
#include "features/servants/ui/detail/UIViewServantEvolution.h"
#include "features/servants/ui/detail/UIViewServantServantExperience.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ElementToggleGroup.h"
#include "ui/framework/UiParts.h"

namespace {

// Holds a detail area that was given only an information view and a rank-up view, so the skill and
// equipment tabs stand for tabs without a view. The recorders and their scoped faces are members,
// so they are in place before SetUp builds the area. Each recorder is declared before the face
// that points to it and therefore outlives it.
class UIServantDetailPopupTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The rank table holds a single row, rank 1 with maxLv 10, and is read before the test bed and
    // the area are built.
    tables.Add("GameSmRankData", R"([{"rank": 1, "maxLv": 10}])").Open();
    GameSmRankData::ReadAll();
    bed = std::make_unique<ServantTestBed>();
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Detail");
    host = UIServantDetailPopup::BuildTemplate(*root, *engine::SceneObject::CreateWith<engine::RectTransform>("Tabs", root->transform()));
    info = UIViewDetailInformation::BuildTemplate(*engine::SceneObject::CreateWith<engine::RectTransform>("Info", root->transform()));
    evolution =
        UIViewDetailEvolution::BuildTemplate(*engine::SceneObject::CreateWith<engine::RectTransform>("Evolve", root->transform()));
    // The caller hands the views in, as BuildTemplate makes only the area's own gauges. This has
    // to happen before the first Show, where tab 0 needs its view.
    host->_uiViewDetailInformation = info;
    host->_uiViewEvolution = evolution;
    KVNF::sc_get_summoned_monster_stats_res res;
    // Servant 40002 is the only one delivered, and the tests expect it as the selected servant.
    // Its key comes back in the notice state and in the recorded fusion call.
    res.add_monsterinfos()->mutable_data()->set_actor_key(40002);
    bed->Deliver(res);
  }
  // The tab's toggle as the player flips it.
  Core::UI::View::Element::ElementToggle* TabToggle(int index) const {
    // The index follows the order of kTabNames, 0 for information to 3 for rank-up. It is cast
    // without a range check, so callers must stay below kTabs.
    return host->_elementToggleGroupManagerTab->TogglesData()[static_cast<std::size_t>(index)]->Toggle.Get();
  }
  // Flips the toggle itself instead of calling OnSelectTab, so the way from a toggle change to the
  // chosen tab is tested as well.
  void TapTab(int index) const { TabToggle(index)->SetToggle(true, true); }
  void TearDown() override {
    // Undoes SetUp in reverse: the bed was made after the rank rows were read, so it goes before
    // they are cleared.
    bed.reset();
    GameSmRankData::Clear();
    EngineTest::TearDown();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  UIServantDetailPopup* host = nullptr;
  UIViewDetailInformation* info = nullptr;
  UIViewDetailEvolution* evolution = nullptr;
};

TEST_F(UIServantDetailPopupTest, EachTabShowsItsViewAndATabWithoutOneShowsNone) {
  // Collects the announced indexes in order: Show gives 0, the tap gives 3 and the direct
  // OnSelectTab call gives 2, which makes {0, 3, 2}.
  std::vector<int> selected;
  host->TabSelected.Add([&](int index) { selected.push_back(index); });
  host->Show();
  EXPECT_TRUE(info->sceneObject()->activeSelf());
  EXPECT_FALSE(evolution->sceneObject()->activeSelf());
  TapTab(3);
  EXPECT_FALSE(info->sceneObject()->activeSelf());
  ASSERT_TRUE(evolution->sceneObject()->activeSelf());
  ASSERT_NE(evolution->Servant(), nullptr);
  EXPECT_EQ(evolution->Servant()->ActorKey, 40002) << "the rank-up tab shows the selected servant";
  EXPECT_TRUE(bed->hud.Has("CloseNoticeAtLastTime(summon_notice_evolvable)")) << "the rank-up tab closes its action-center notice";
  host->OnSelectTab(2);  // the equipment tab shows its own view
  EXPECT_FALSE(info->sceneObject()->activeSelf());
  EXPECT_FALSE(evolution->sceneObject()->activeSelf());
  EXPECT_EQ(selected, (std::vector<int>{0, 3, 2}));
  EXPECT_TRUE(platform.Played("event:/es2d/ui/select_tab")) << "a tapped tab plays its sound";
}

// The toggles and the selected index are separate state. Hide switches the toggles off but leaves
// the index at 3, and only the next Show brings it back to 0.
TEST_F(UIServantDetailPopupTest, TheChosenTabShowsAsOnAndHidingSwitchesEveryTabOff) {
  host->Show();
  EXPECT_TRUE(TabToggle(0)->IsToggle());
  EXPECT_TRUE(TabToggle(0)->on->activeSelf()) << "the chosen tab has its own look";
  TapTab(3);
  EXPECT_EQ(host->SelectedTab(), 3);
  EXPECT_FALSE(TabToggle(0)->IsToggle());
  EXPECT_TRUE(TabToggle(3)->IsToggle());
  EXPECT_TRUE(TabToggle(3)->on->activeSelf());
  EXPECT_FALSE(TabToggle(0)->on->activeSelf());
  int changes = 0;
  // Counts only changes to off. It is added after the tap, so the tap's own change to on is not
  // heard and Hide alone accounts for the expected 1.
  TabToggle(3)->OnToggleChange.Add([&](bool on) { changes += on ? 0 : 1; });
  host->Hide();
  for (int i = 0; i < UIServantDetailPopup::kTabs; ++i) EXPECT_FALSE(TabToggle(i)->IsToggle()) << i;
  EXPECT_EQ(changes, 1) << "the toggles hear their own change when hidden";
  EXPECT_EQ(host->SelectedTab(), 3) << "switching off selects no tab";
  host->Show();
  EXPECT_TRUE(TabToggle(0)->IsToggle()) << "showing starts on the first tab again";
  EXPECT_EQ(host->SelectedTab(), 0);
}

// A tab is found by its toggle object's name, not by its position. The rename comes after Show, so
// the name must be read when the tab is chosen; one kept from building would still show the
// rank-up view and the gauges.
TEST_F(UIServantDetailPopupTest, ATabWhoseToggleIsNamedForNoTabShowsNoView) {
  host->Show();
  TabToggle(3)->sceneObject()->SetName("element_toggle_tab_other");
  TapTab(3);
  EXPECT_FALSE(info->sceneObject()->activeSelf());
  EXPECT_FALSE(evolution->sceneObject()->activeSelf());
  EXPECT_FALSE(host->_gaugeObject->activeSelf());
}

// The experience button puts the information view into food mode, which reaches the area through
// the shared context. The area observes that context from its first showing, so Show has to come
// before the click.
TEST_F(UIServantDetailPopupTest, FoodModeHidesTheRankGaugeAndShowsTheNextLevel) {
  host->Show();
  UIViewServantServantExperience* level = host->_uiViewServantLevel.Get();
  EXPECT_FALSE(level->_arrow->activeSelf());
  info->_expButton->onClick.Invoke();
  EXPECT_TRUE(info->IsViewUsingFoodItem());
  EXPECT_FALSE(host->_uiViewServantRank->sceneObject()->activeSelf());
  EXPECT_TRUE(level->_arrow->activeSelf());
  EXPECT_TRUE(level->_nextLevelText->sceneObject()->activeSelf());
  info->_cancelButton->onClick.Invoke();
  EXPECT_TRUE(host->_uiViewServantRank->sceneObject()->activeSelf());
  EXPECT_FALSE(level->_arrow->activeSelf());
}

TEST_F(UIServantDetailPopupTest, TheRankUpDotFollowsTheServantsNotice) {
  host->Show();
  host->RefreshReddot();
  EXPECT_FALSE(host->_evolveReddot->activeSelf());
  // The notice state is kept per servant, under the notice name, a # and the actor key. The test
  // sets it directly and then calls RefreshReddot again to have the dot redrawn.
  bed->hud.noticeStates["summon_notice_evolvable#40002"] = true;
  host->RefreshReddot();
  EXPECT_TRUE(host->_evolveReddot->activeSelf());
}

// Covers three cases: tab 0 shows both gauges, tab 3 only the rank gauge, and tab 1 neither. For
// tab 1 the check on _gaugeObject is enough, since switching off the holder hides both gauges
// under it.
TEST_F(UIServantDetailPopupTest, TheGaugesShowWithTheInformationTabAndTheRankGaugeAlsoWithTheRankUpTab) {
  host->Show();
  EXPECT_TRUE(host->_gaugeObject->activeSelf());
  EXPECT_TRUE(host->_uiViewServantLevel->sceneObject()->activeSelf());
  EXPECT_TRUE(host->_uiViewServantRank->sceneObject()->activeSelf());
  host->OnSelectTab(3);
  EXPECT_TRUE(host->_gaugeObject->activeSelf());
  EXPECT_FALSE(host->_uiViewServantLevel->sceneObject()->activeSelf());
  EXPECT_TRUE(host->_uiViewServantRank->sceneObject()->activeSelf());
  host->OnSelectTab(1);
  EXPECT_FALSE(host->_gaugeObject->activeSelf());
}

TEST_F(UIServantDetailPopupTest, TheEquipmentTabIsLockedUntilItsContentOpens) {
  tutorials.firstRows[UIServantDetailPopup::kGuardianEquip] = std::make_shared<GameContentsMapData>();
  // The condition text is looked up by the row's address, so it must be set with the very row
  // stored in firstRows, whose shared pointer also keeps that address valid.
  tutorials.conditionTexts[tutorials.firstRows[UIServantDetailPopup::kGuardianEquip].get()] = "Reach level 20";
  host->Show();
  EXPECT_FALSE(host->_elementToggleTabItem->Interactable);
  ASSERT_TRUE(host->_buttonLockItem->sceneObject()->activeSelf());
  host->_buttonLockItem->onClick.Invoke();
  EXPECT_EQ(bed->TopMessages(), (std::vector<std::string>{"Reach level 20"}));
  tutorials.openContents.insert(UIServantDetailPopup::kGuardianEquip);
  host->RefreshContentsMap();
  EXPECT_TRUE(host->_elementToggleTabItem->Interactable);
  EXPECT_FALSE(host->_buttonLockItem->sceneObject()->activeSelf());
  // The content closes again without a call to RefreshContentsMap, so the toggle is still usable
  // at this point. The tap on tab 3 must therefore check the content again itself for the lock to
  // return.
  tutorials.openContents.clear();
  TapTab(3);
  EXPECT_FALSE(host->_elementToggleTabItem->Interactable) << "choosing another tab keeps the lock";
}

// The phone's taps are touches: in fusion mode a touch outside closes the
// area as a mouse press does.
TEST_F(UIServantDetailPopupTest, InFusionModeATouchOutsideClosesTheArea) {
  engine::RectTransform::Of(host->sceneObject())->SetSizeDelta({200, 100});
  host->Show();
  host->SetFusionMode();
  int hidden = 0;
  host->OnHideEvent = [&] { ++hidden; };
  // The area is 200 by 100, so a touch at 5000, 5000 lies far outside it. The touch is seen when
  // the frame steps, and the second step after its end must not close the area again, which keeps
  // the count at 1.
  engine::Input::manualSource().BeginTouch(0, {5000, 5000});
  frames.Step();
  engine::Input::manualSource().EndTouch(0);
  frames.Step();
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(host->sceneObject()->activeSelf());
}

TEST_F(UIServantDetailPopupTest, InFusionModeAPressOutsideClosesTheArea) {
  engine::RectTransform::Of(host->sceneObject())->SetSizeDelta({200, 100});
  host->Show();
  int hidden = 0;
  host->OnHideEvent = [&] { ++hidden; };
  engine::Input::manualSource().SetMousePosition({5000, 5000});
  engine::Input::manualSource().PressMouseButton(0);
  frames.Step();
  EXPECT_EQ(hidden, 0) << "only in fusion mode";
  // The button has to be released and a frame stepped before the next press, or the second
  // PressMouseButton would not count as a new press. The pointer stays where it was.
  engine::Input::manualSource().ReleaseMouseButton(0);
  frames.Step();
  host->SetFusionMode();
  engine::Input::manualSource().PressMouseButton(0);
  frames.Step();
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(host->sceneObject()->activeSelf());
  EXPECT_TRUE(UIServantDetailPopup::OnClickOutside(nullptr)) << "no panel counts as outside";
}

// Here fusion mode is set before the first Show, while the press tests set it afterwards. Both
// orders must work, so Show may not bring the experience button back.
TEST_F(UIServantDetailPopupTest, FusionModeSwapsTheExperienceButtonForTheMovingButton) {
  host->SetFusionMode();
  host->Show();
  EXPECT_FALSE(info->_expButton->sceneObject()->activeSelf());
  EXPECT_TRUE(info->_movingItemButton->sceneObject()->activeSelf());
  EXPECT_TRUE(host->IsClickOutside());
}

// The moving button's action in the fusion screen: its caption, the fusion
// call it makes and whether the area closes after it.
TEST_F(UIServantDetailPopupTest, TheMovingButtonPlacesOrRemovesTheServantInTheFusionSlot) {
  struct Case {
    int type;
    bool accepted;
    const char* caption;
    const char* call;
    bool closes;
  };
  // The middle row is the one that stays open: the attach call is still recorded, but its refusal
  // leaves hidden at 0 and the area active. Removal has no refused case, as its action closes the
  // area in any event.
  const Case cases[] = {
      {UIServantDetailPopup::kMoveIn, true, "comn_move", "OnAttachServantItem(40002)", true},
      {UIServantDetailPopup::kMoveIn, false, "comn_move", "OnAttachServantItem(40002)", false},
      {UIServantDetailPopup::kMoveOut, true, "invenUI_btn_removal", "OnDeattachServantFusionTime()", true},
  };
  host->SetFusionMode();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + std::string(c.accepted ? " accepted" : " refused"));
    // The recorder is emptied on every pass, so the comparison below demands exactly one fusion
    // call for each click and no leftovers from the row before.
    crafting.calls.clear();
    crafting.attachServantAccepted = c.accepted;
    host->Show();
    int hidden = 0;
    host->OnHideEvent = [&] { ++hidden; };
    host->SetMovingBtnType(c.type);
    // The expected caption is the text key behind W!, so this checks which key was chosen and not
    // a translated text.
    EXPECT_EQ(UiParts::CaptionOf(info->_movingItemButton.Get())->text(), std::string("W!") + c.caption);
    info->_movingItemButton->onClick.Invoke();
    EXPECT_EQ(crafting.calls, (std::vector<std::string>{c.call}));
    EXPECT_EQ(hidden, c.closes ? 1 : 0);
    EXPECT_EQ(host->sceneObject()->activeSelf(), !c.closes);
  }
}

TEST_F(UIServantDetailPopupTest, ARankUpAnswerRefreshesTheFusionServantList) {
  host->Show();
  // The rank-up tab announces a granted rank-up on the area's context.
  ASSERT_NE(evolution->Context(), nullptr);
  // Raises the event directly, without a server answer. The exact list below also shows that Show
  // alone makes no crafting call.
  evolution->Context()->RankUpReceived.Invoke();
  EXPECT_EQ(crafting.calls, (std::vector<std::string>{"RefreshServantInventory()"}));
}

// The fusion screen's own area: made once under the screen with its tab
// views, in fusion mode, and opened again for each servant chosen.
TEST_F(UIServantDetailPopupTest, TheFusionScreensAreaIsMadeOnceAndOpensForEachChoice) {
  engine::SceneObject* screen = engine::SceneObject::CreateWith<engine::RectTransform>("FusionTab");
  int hidden = 0;
  // This area is made under the screen by OpenForFusion and is separate from the fixture's host,
  // which stays unused here.
  UIServantDetailPopup* first = UIServantDetailPopup::OpenForFusion(*screen, UIServantDetailPopup::kMoveIn, [&] { ++hidden; });
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsClickOutside());
  EXPECT_TRUE(first->sceneObject()->activeSelf());
  ASSERT_NE(first->_uiViewDetailInformation.Get(), nullptr);
  EXPECT_TRUE(first->_uiViewDetailInformation->_movingItemButton->sceneObject()->activeInHierarchy());
  EXPECT_NE(first->_uiViewEvolution.Get(), nullptr);
  EXPECT_NE(first->_uiViewDetailSkill.Get(), nullptr);
  ASSERT_NE(first->_uiViewDefalutInformation.Get(), nullptr);
  ASSERT_FALSE(first->_uiViewDefalutInformation->_elementButtonRename.empty());
  EXPECT_FALSE(first->_uiViewDefalutInformation->_elementButtonRename.front()->sceneObject()->activeSelf())
      << "no renaming from the fusion screen";
  ASSERT_NE(first->_uiViewServantRank.Get(), nullptr);
  EXPECT_EQ(first->_uiViewServantRank->_showType, ServantDetailUIShowType::FUSION)
      << "the rank gauge counts the stones as a material";
  first->Hide();
  EXPECT_EQ(hidden, 1);
  // The second callback adds 10 where the first added 1, so the total tells which one ran: 1 + 10
  // = 11 means the new callback replaced the old, while 12 would mean that both ran.
  UIServantDetailPopup* again = UIServantDetailPopup::OpenForFusion(*screen, UIServantDetailPopup::kMoveOut, [&] { hidden += 10; });
  EXPECT_EQ(again, first);
  EXPECT_EQ(screen->transform()->childCount(), 1);
  EXPECT_EQ(UiParts::CaptionOf(again->_uiViewDetailInformation->_movingItemButton.Get())->text(), "W!invenUI_btn_removal");
  again->Hide();
  EXPECT_EQ(hidden, 11);
}

// Shown, the area follows the servant information itself: a new level
// reaches the experience gauge without the window asking.
TEST_F(UIServantDetailPopupTest, WhileShownAServantUpdateRefreshesTheGauges) {
  bed->strings.texts["smUI_info_level_text02"] = "Lv.{0}";
  host->Show();
  KVNF::sc_get_summoned_monster_stats_res res;
  auto* data = res.add_monsterinfos()->mutable_data();
  data->set_actor_key(40002);
  // No frame is stepped after the delivery, because the gauges redraw at once; level 7 in the
  // pattern "Lv.{0}" gives "Lv.7". After Hide the same message is sent with level 8, and the label
  // must keep its old text.
  data->set_level(7);
  bed->Deliver(res);
  EXPECT_EQ(host->_uiViewServantLevel->_currentLevelText->text(), "Lv.7");
  host->Hide();
  data->set_level(8);
  bed->Deliver(res);
  EXPECT_EQ(host->_uiViewServantLevel->_currentLevelText->text(), "Lv.7") << "hidden, it follows nothing";
}

}  // namespace
