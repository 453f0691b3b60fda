/*
 * Drives the settings window with simulated taps, drags and frame steps, then checks where each
 * choice lands: in the setting object, in the saved store, or in the calls and packets that the
 * recording services collect. Texts, stored options and flags are planted before Open wherever the
 * panel is expected to show them. A tab has to be tapped before its cells are read, because a cell
 * is found only while it is active in the hierarchy. Battle and push choices are sent when the
 * window closes, so those tests check the traffic after Close. A few tests skip the window and
 * call the row or handler code directly.
 */
#include "settings/options/UIGameOptionSettingPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RawImage.h"
#include "engine/io/Files.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "net/connector/records/player_option.pb.h"
#include "services/StringsFace.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorld.h"
#include "settings/options/UIGameOptionHandlers.h"
#include "settings/options/UIGameOptionListItem.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/OptionWindowTestBed.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

using engine::testing::UiTestScene;
using Level = MirelSetting::QualityLevel;
using Panel = UIGameOptionSettingPanel;

// The value is a long long because one test stores 123456789012, which does not fit in 32 bits.
KVNF::Param Record(int id, long long value) {
  KVNF::Param p;
  p.set_id(id);
  p.set_value(value);
  return p;
}

class UIGameOptionSettingPanelTest : public settings_test::OptionWindowTestBed {
 protected:
  // The base SetUp has to run first, then the two texts are added. The first is the caption
  // expected on graphics row 3; the second has a {0} slot, which the push code fills with today's
  // date.
  void SetUp() override {
    OptionWindowTestBed::SetUp();
    strings.texts["option_config_27"] = "Graphics";
    strings.texts["system_night_push_accept"] = "Night push on {0}";
  }

  // The cell showing that row, none while the row is out of view.
  static UIGameOptionListItem* Row(Panel::ListView* list, int index) {
    // The active check does two jobs: it skips cells that are not in use, and it rejects the cells
    // of a list whose tab is hidden. A null result can therefore also mean that the tab was not
    // tapped first.
    if (!list) return nullptr;
    for (UIGameOptionListItem* cell : list->GetPhysicsArray())
      if (cell && cell->sceneObject()->activeInHierarchy() && cell->Index() == index) return cell;
    return nullptr;
  }
  // Drags the list up until its last rows are in view, then lets it settle.
  void ScrollToEnd(engine::ScrollRect* scroll) {
    // The centre is measured once and used for all three drags. Each drag moves the pointer 500
    // units, from 250 below the centre to 250 above it, so a list longer than one drag still
    // reaches its end. The frames stepped afterwards matter because callers read cells by index
    // straight away.
    const engine::Vector2 centre = UiTestScene::CentreOf(engine::RectTransform::Of(scroll));
    for (int i = 0; i < 3; ++i) input.Drag(centre - engine::Vector2(0, 250), centre + engine::Vector2(0, 250), 10);
    frames.Step(120);
  }

  // Each recorder is declared before the scoped face that points at it. Members are destroyed in
  // reverse order, so the face goes first and does not outlive its recorder.
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
};

TEST_F(UIGameOptionSettingPanelTest, TheWindowOpensOnTheBattleTabWithFreshStateEachTime) {
  // The texture is a local that the camera refers to by address, so it is declared ahead of both
  // windows and set before Open, when the backdrop picks it up.
  engine::Texture2D blur("blur", 8, 8);
  camera.blurBackTexture = &blur;
  Panel* first = Open();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsShow());
  // Behind the window: the game camera's blurred picture.
  EXPECT_TRUE(first->MainCamBackGndRawImage->sceneObject()->activeSelf());
  EXPECT_EQ(first->MainCamBackGndRawImage->texture(), &blur);
  EXPECT_EQ(first->OpenTab(), Panel::kBattleTab);
  EXPECT_TRUE(first->acBattleOptionScrollView->sceneObject()->activeSelf());
  EXPECT_FALSE(first->acGraphicOptionScrollView->sceneObject()->activeSelf());
  // The developer tab's button is hidden, so in this setup a player cannot reach that tab.
  EXPECT_FALSE(first->_categoryTabs[Panel::kDeveloperTab]->sceneObject()->activeSelf());
  EXPECT_EQ(bar->titleText->text(), "Settings");
  // Leaving the graphics tab open before Close is what gives the second half its meaning: a
  // remembered tab would show up there.
  TapTab(first, Panel::kGraphicTab);
  EXPECT_EQ(first->OpenTab(), Panel::kGraphicTab);
  EXPECT_TRUE(first->acGraphicOptionScrollView->sceneObject()->activeSelf());
  EXPECT_FALSE(first->acBattleOptionScrollView->sceneObject()->activeSelf());
  Close();
  // Closing has to clear the default panel as well as the shared top bar; otherwise later code
  // could still find the old window.
  EXPECT_EQ(Panel::GetDefault(), nullptr);
  EXPECT_FALSE(bar->IsShowAny());

  Panel* second = Open();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->OpenTab(), Panel::kBattleTab);
  // Seven rows again, not fourteen: a second opening builds its rows afresh instead of adding to
  // the earlier ones.
  EXPECT_EQ(second->GraphicRows().size(), 7u);
}

TEST_F(UIGameOptionSettingPanelTest, EachFillCallbackHandsItsListsRowToTheViewAndIgnoresAnIndexPastTheEnd) {
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // One cell serves as the target for all the fill callbacks, so whatever it holds shows which
  // callback last took effect.
  UIGameOptionListItem* view = panel->acUIOptionListItemComponent.Get();
  ASSERT_NE(view, nullptr);
  // Pairs a fill callback with the rows it should read, so a callback wired to another list's rows
  // fails the pointer comparison below.
  struct List {
    void (Panel::*fill)(int, UIGameOptionListItem*);
    const Panel::Rows& rows;
  };
  const List lists[] = {{&Panel::UpdateOptionGraphicListItem, panel->GraphicRows()},
                        {&Panel::UpdateOptionGameListItem, panel->GameRows()},
                        {&Panel::UpdateOptionAlaramListItem, panel->AlarmRows()}};
  for (const List& list : lists) {
    // An empty list would make last equal to -1 and back() undefined, so the loop stops here in
    // that case.
    ASSERT_FALSE(list.rows.empty());
    const int last = static_cast<int>(list.rows.size()) - 1;
    (panel->*list.fill)(last, view);
    // Compares addresses, not contents: the cell must point at the very row object the panel owns.
    // The same check is repeated after the calls with last + 1 and -1, which must leave the cell
    // as it was.
    EXPECT_EQ(view->optionData(), list.rows.back().get());
    EXPECT_EQ(view->Index(), last);
    (panel->*list.fill)(last + 1, view);
    (panel->*list.fill)(-1, view);
    EXPECT_EQ(view->optionData(), list.rows.back().get());
  }
  // An index equal to the row count is one past the end, even for an empty list. The cell must
  // still hold the last alarm row, left there by the final pass of the loop.
  panel->UpdateOptionBattleListItem(static_cast<int>(panel->BattleOptions().rows().size()), view);
  EXPECT_EQ(view->optionData(), panel->AlarmRows().back().get());
  // Here the index is valid and the view is null; the call only has to return without touching it.
  panel->UpdateOptionGraphicListItem(0, nullptr);
  // The social log-out button and its caption stay hidden while shown.
  ASSERT_NE(panel->acLogoutSocialButtonText.Get(), nullptr);
  EXPECT_FALSE(panel->acLogoutSocialButtonText->sceneObject()->activeInHierarchy());
}

TEST_F(UIGameOptionSettingPanelTest, APressedGraphicsLevelIsStoredAndApplied) {
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapTab(panel, Panel::kGraphicTab);
  // Rows are addressed by their position in the list, so adding or moving a graphics row shifts
  // the 3 and the 4 used in this test. The caption check on the next lines confirms that the right
  // row was found.
  UIGameOptionListItem* row = Row(panel->GraphicList(), 3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->OptionName->text(), "Graphics");
  EXPECT_TRUE(row->_ToggleButtons[Level::HIGH]->isOn());
  Tap(row->_ToggleButtons[Level::LOWEST].Get());
  EXPECT_EQ(Setting().GraphicsLevel(), Level::LOWEST);
  // The default of -1 tells a missing key apart from a stored level.
  EXPECT_EQ(Store().GetInt("GraphicsLevel", -1), Level::LOWEST);
  // The engine's quality level becomes 1 while the world service is told 0, so the two numbers are
  // not interchangeable.
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(world.calls.back(), "OnCheckGraphicsLevel(0)");
  // Both toggles are checked because pressing one has to release the other.
  EXPECT_TRUE(row->_ToggleButtons[Level::LOWEST]->isOn());
  EXPECT_FALSE(row->_ToggleButtons[Level::HIGH]->isOn());

  UIGameOptionListItem* frameRow = Row(panel->GraphicList(), 4);
  ASSERT_NE(frameRow, nullptr);
  // The caption is checked before the tap, so the rate applied below is known to be the one the
  // player reads on that toggle.
  EXPECT_EQ(frameRow->_ToggleButtons[3]->GetComponentInChildren<engine::RichTextLabel>(true)->text(), "60");
  Tap(frameRow->_ToggleButtons[3].Get());
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  Close();
  // The chosen frame rate has to outlive the window; closing must not put an earlier rate back.
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(UIGameOptionSettingPanelTest, TheViewDistanceSliderShowsItsUnitAndTheSoundSlidersAPercentage) {
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapTab(panel, Panel::kGraphicTab);
  UIGameOptionListItem* distance = Row(panel->GraphicList(), 6);
  ASSERT_NE(distance, nullptr);
  // The slider works in whole units within 3 to 50. It starts at 37, so one press of plus gives
  // 38, which must reach both the setting and the actors' culling band.
  EXPECT_EQ(distance->_SliderValueText->text(), "37 m");
  EXPECT_FLOAT_EQ(distance->_Slider->minValue(), 3.0f);
  EXPECT_FLOAT_EQ(distance->_Slider->maxValue(), 50.0f);
  Tap(distance->_SliderPlusButton.Get());
  EXPECT_EQ(MirelSetting::ModelViewDistanceLevel(), 38);
  EXPECT_FLOAT_EQ(actors.cullingBand, 38.0f);

  TapTab(panel, Panel::kGameTab);
  UIGameOptionListItem* bgm = Row(panel->GameList(), 6);
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->_SliderValueText->text(), "100%");
  // Opposite corners 0 and 2 give the bar's left and right edges and its middle height. The drag
  // starts one unit inside the right edge, where the handle sits at 100%, and ends halfway along.
  const engine::RectTransform* bar = engine::RectTransform::Of(bgm->_Slider.Get());
  const auto corners = bar->GetWorldCorners();
  const float y = (corners[0].y + corners[2].y) * 0.5f;
  input.Drag({corners[2].x - 1.0f, y}, {(corners[0].x + corners[2].x) * 0.5f, y}, 5);
  // Halfway should give about 50. The open range from 40 to 60 allows for handle size and
  // rounding, so the test does not depend on exact layout.
  EXPECT_LT(Setting().SoundLevelBGM(), 60);
  EXPECT_GT(Setting().SoundLevelBGM(), 40);
  // The text is compared with the stored number and not with a fixed one, so display, setting and
  // store must agree wherever the drag ended.
  EXPECT_EQ(bgm->_SliderValueText->text(), std::to_string(Setting().SoundLevelBGM()) + "%");
  EXPECT_EQ(Store().GetInt("soundLevelBGM", -1), Setting().SoundLevelBGM());
}

TEST_F(UIGameOptionSettingPanelTest, ScrollingTheGameListReachesItsLastRow) {
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapTab(panel, Panel::kGameTab);
  ASSERT_EQ(panel->GameRows().size(), 14u);
  // Shows that the last row has no cell before scrolling; without this the scroll below would
  // prove nothing.
  EXPECT_EQ(Row(panel->GameList(), 13), nullptr);
  ScrollToEnd(panel->acGameOptionScrollView.Get());
  UIGameOptionListItem* fonts = Row(panel->GameList(), 13);
  ASSERT_NE(fonts, nullptr);
  // Cells are matched to rows by index, so this makes sure that the cell for index 13 really
  // carries row 13's data.
  EXPECT_EQ(fonts->optionData(), panel->GameRows()[13].get());
  Tap(fonts->_ToggleButtons[2].Get());
  EXPECT_EQ(Setting().ChatFontSize(), 2);
}

TEST_F(UIGameOptionSettingPanelTest, BattleOptionsEditTheCopyAndTheWholeCopyIsSentOnClose) {
  // The control actor and its stored records have to exist before Open, since opening is what asks
  // for them.
  actors.SetControlActor(7);
  // The records are out of id order on purpose: the order 1, 12, 10, 99 is expected again in what
  // is sent.
  actors.storedOptions[UIBattleOptionRows::kRepeatHunting] = {Record(1, 80), Record(12, 30), Record(10, 1),
                                                              Record(99, 123456789012LL)};
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // With a controlled actor, opening issues one request without updates. The battle rows are
  // counted only after it has been answered and a frame has passed.
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_TRUE(actors.optionChanges[0].updates.empty());
  ASSERT_TRUE(actors.AnswerOptionChange());
  frames.Step();
  ASSERT_EQ(panel->BattleOptions().rows().size(), 15u);

  UIGameOptionListItem* user = Row(panel->BattleList(), 1);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->_SliderValueText->text(), "80%");
  Tap(user->_SliderMinusButton.Get());
  // The record holds whole percents while the setting holds a fraction: 80 less one step is 79, or
  // 0.79. The servant row goes from 30 to 31 in the same way, giving 0.31.
  EXPECT_FLOAT_EQ(Setting().AutoPotionUseHpRateUser(), 0.79f);
  UIGameOptionListItem* servant = Row(panel->BattleList(), 2);
  ASSERT_NE(servant, nullptr);
  Tap(servant->_SliderPlusButton.Get());
  EXPECT_FLOAT_EQ(Setting().AutoPotionUseHpRateServant, 0.31f);
  // Row 14 is the last of the fifteen, so its cell can be found only after scrolling.
  ScrollToEnd(panel->acBattleOptionScrollView.Get());
  UIGameOptionListItem* manner = Row(panel->BattleList(), 14);
  ASSERT_NE(manner, nullptr);
  // The stored 1 shows as toggle 0, so the record is one higher than the toggle index. Tapping
  // toggle 3 therefore sends 4.
  EXPECT_TRUE(manner->_ToggleButtons[0]->isOn());
  Tap(manner->_ToggleButtons[3].Get());
  Close();
  // One entry again, but this is the one from closing: the opening request carried no updates and
  // this one carries four.
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  const auto& sent = actors.optionChanges[0].updates;
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].value(), 79);
  EXPECT_EQ(sent[1].value(), 31);
  EXPECT_EQ(sent[2].value(), 4);
  // Record 99 was not edited, yet it has to travel with the rest and keep its full 64-bit value.
  EXPECT_EQ(sent[3].value(), 123456789012LL);
  // The closing request names no listener, as the window that would take the answer is going away.
  EXPECT_EQ(actors.optionChanges[0].listener, nullptr);
}

// The shortage row's choice is the stored count's place among the three
// thresholds; a count that is none of them shows off.
TEST_F(UIGameOptionSettingPanelTest, ThePotionShortageChoiceIsTheStoredCountsPlaceAmongTheThresholds) {
  // The fixture tables are declared before the rows object, so they are in place before the
  // thresholds are looked up and are destroyed after it.
  tablebuilder::FixtureTables tables;
  tables.Add("GameSystemValueData", R"([{"id": 289, "keyString": "lack_1", "value": 30},
                                        {"id": 290, "keyString": "lack_2", "value": 50},
                                        {"id": 291, "keyString": "lack_3", "value": 70}])")
      .Open();
  UIBattleOptionRows rows(nullptr);
  // With thresholds 30, 50 and 70, a count of 50 is the second, so the choice is 2. A count of 40
  // lies between two thresholds and gives 0 instead of the nearer one, and -30 is not taken for
  // 30.
  const std::pair<int, int> cases[] = {{50, 2}, {30, 1}, {70, 3}, {40, 0}, {0, 0}, {-30, 0}};
  for (const auto& [count, choice] : cases) {
    Setting().SetPotionLackCount(count);
    EXPECT_EQ(rows.PotionLackChoice(), choice) << count;
  }
  // The way back: choice 3 stores the third threshold, 70, and choice 0 stores a count of 0.
  rows.SetPotionLackChoice(3);
  EXPECT_EQ(Setting().PotionLackCount(), 70);
  rows.SetPotionLackChoice(0);
  EXPECT_EQ(Setting().PotionLackCount(), 0);
}

TEST_F(UIGameOptionSettingPanelTest, WithoutAControlledActorTheBattleListStaysEmptyAndNothingIsSent) {
  // No control actor is set here, so there are no stored options to edit; closing must then send
  // neither an option change nor a push packet.
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->BattleOptions().rows().empty());
  Close();
  EXPECT_TRUE(actors.optionChanges.empty());
  EXPECT_TRUE(connector.SentOf<KVNF::cs_pc_option_set_push_req>().empty());
}

TEST_F(UIGameOptionSettingPanelTest, NightPushOnTurnsBothOnAndTheServerHearsItOnClose) {
  platform.firebaseToken = "token-1";
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapTab(panel, Panel::kAccountTab);
  EXPECT_FALSE(panel->PushMessageBox->activeSelf());
  // Opening runs the same handler as a tap does, so this checks that merely showing the saved
  // state does not count as a change.
  EXPECT_FALSE(panel->PushOptions().IsSendPushAlramPacket);
  const auto& items = panel->PushOptions().Items();
  ASSERT_EQ(items.size(), 2u);
  // The switch ids double as positions in the item list, and toggle 0 of a switch means on.
  Tap(items[UIPushAlramOptions::NIGHT_PUSH_ALRAM_ID].OnOffToggles[0].Get());
  EXPECT_TRUE(Setting().IsNightPushAlram());
  EXPECT_TRUE(Setting().IsDayPushAlram());
  EXPECT_TRUE(panel->PushMessageBox->activeSelf());
  // Only the start of the text is compared, because the rest is the current date. The night
  // message appears although push was turned on too: the second change is made with the popup held
  // back.
  EXPECT_EQ(panel->PushMessageBox_Text->text().rfind("Night push on ", 0), 0u) << panel->PushMessageBox_Text->text();
  // The toggle played its own sound, so the list is emptied to leave only what the box's button
  // plays.
  platform.played.clear();
  Tap(panel->PushMessageBoxButton.Get());
  EXPECT_FALSE(panel->PushMessageBox->activeSelf());
  EXPECT_TRUE(platform.Played("event:/es2d/ui/UI_common_click"));
  Close();
  const auto sent = connector.SentOf<KVNF::cs_pc_option_set_push_req>();
  // Two flags changed, but a single packet carries both.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0]->allow_push());
  EXPECT_TRUE(sent[0]->allow_night());
  EXPECT_EQ(sent[0]->device_token(), "token-1");
}

// The two toggles of a switch are a pair: touching the chosen one again
// keeps it chosen and changes nothing.
TEST_F(UIGameOptionSettingPanelTest, TouchingTheChosenPushToggleAgainKeepsItChosen) {
  // The flags are set before Open because the toggles take their state from them when the panel
  // refreshes.
  Setting().SetIsDayPushAlram(true);
  Setting().SetIsNightPushAlram(false);
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapTab(panel, Panel::kAccountTab);
  const auto& push = panel->PushOptions().Items()[UIPushAlramOptions::PUSH_ALRAM_ID];
  ASSERT_TRUE(push.OnOffToggles[0]->isOn());
  // The group allows the chosen toggle to go off, so this touch first turns it off. The off event
  // changes no flag, and the toggle is then set back without a notification, which is why neither
  // box nor packet follows.
  Tap(push.OnOffToggles[0].Get());
  EXPECT_TRUE(push.OnOffToggles[0]->isOn());
  EXPECT_FALSE(push.OnOffToggles[1]->isOn());
  EXPECT_TRUE(Setting().IsDayPushAlram());
  EXPECT_FALSE(panel->PushMessageBox->activeSelf());
  EXPECT_FALSE(panel->PushOptions().IsSendPushAlramPacket);
}

TEST_F(UIGameOptionSettingPanelTest, PushOffTurnsNightOffWithOnlyThePushMessage) {
  Setting().SetIsDayPushAlram(true);
  // Night push must start on; otherwise push off would have nothing further to turn off.
  Setting().SetIsNightPushAlram(true);
  strings.texts["system_push_reject"] = "Push off {0}";
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapTab(panel, Panel::kAccountTab);
  Tap(panel->PushOptions().Items()[UIPushAlramOptions::PUSH_ALRAM_ID].OnOffToggles[1].Get());
  EXPECT_FALSE(Setting().IsDayPushAlram());
  EXPECT_FALSE(Setting().IsNightPushAlram());
  // Turning night off asks for a confirmation of its own, but by then the box is showing and
  // popups are held back, so the push text stays.
  EXPECT_EQ(panel->PushMessageBox_Text->text().rfind("Push off ", 0), 0u);
}

// The switch a follow-up step turns shows its new state: the night switch
// that push off turned off shows off, and the push switch that night on
// turned on shows on.
TEST_F(UIGameOptionSettingPanelTest, ASwitchTurnedByTheOtherShowsItsNewState) {
  Setting().SetIsDayPushAlram(true);
  Setting().SetIsNightPushAlram(true);
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapTab(panel, Panel::kAccountTab);
  const auto& items = panel->PushOptions().Items();
  Tap(items[UIPushAlramOptions::PUSH_ALRAM_ID].OnOffToggles[1].Get());
  // A reference into the live item list, so the checks after each tap see the current toggles.
  const auto& night = items[UIPushAlramOptions::NIGHT_PUSH_ALRAM_ID].OnOffToggles;
  EXPECT_FALSE(night[0]->isOn());
  EXPECT_TRUE(night[1]->isOn());
  // The opposite direction, starting from both off: allowing night push needs push itself, so push
  // is raised with it.
  Tap(night[0].Get());
  const auto& push = items[UIPushAlramOptions::PUSH_ALRAM_ID].OnOffToggles;
  EXPECT_TRUE(push[0]->isOn());
  EXPECT_FALSE(push[1]->isOn());
  EXPECT_TRUE(Setting().IsDayPushAlram());
  EXPECT_TRUE(Setting().IsNightPushAlram());
}

// The box keeps its first text while it shows; switching off and on again
// before closing still reports, with the final values.
TEST_F(UIGameOptionSettingPanelTest, AShownBoxKeepsItsTextAndAChangeUndoneStillReportsTheFinalValues) {
  Setting().SetIsDayPushAlram(true);
  Setting().SetIsNightPushAlram(false);
  strings.texts["system_push_reject"] = "Push off {0}";
  strings.texts["system_push_accept"] = "Push on {0}";
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapTab(panel, Panel::kAccountTab);
  const auto& push = panel->PushOptions().Items()[UIPushAlramOptions::PUSH_ALRAM_ID];
  Tap(push.OnOffToggles[1].Get());
  EXPECT_FALSE(Setting().IsDayPushAlram());
  ASSERT_TRUE(panel->PushMessageBox->activeSelf());
  // A copy, not a reference, so that a later change of the label would be noticed.
  const std::string first = panel->PushMessageBox_Text->text();
  EXPECT_EQ(first.rfind("Push off ", 0), 0u) << first;
  Tap(push.OnOffToggles[0].Get());
  EXPECT_TRUE(Setting().IsDayPushAlram());
  EXPECT_EQ(panel->PushMessageBox_Text->text(), first);
  Close();
  const auto sent = connector.SentOf<KVNF::cs_pc_option_set_push_req>();
  // Off and on again ends at the starting flags, push true and night false, and a packet still
  // goes out: the marker records that a change took place, not that the values differ.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0]->allow_push());
  EXPECT_FALSE(sent[0]->allow_night());
}

TEST_F(UIGameOptionSettingPanelTest, ClosingSavesTheStoreToDisk) {
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  Setting().SetSoundLevelFX(12);
  Close();
  // A file that cannot be read counts as empty text, so a missing save fails the test. The search
  // is for the key alone, not for the value 12.
  EXPECT_NE(engine::Files::ReadText(engine::Prefs::Instance().File()).value_or("").find("soundLevelFX"), std::string::npos);
}

TEST_F(UIGameOptionSettingPanelTest, TheBackdropFadeRaisesTheBlackToJustBelowThreeTenths) {
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Switched off first, so the check below shows that the fade routine itself enables the image.
  panel->MainCamBackGndRawImage->SetEnabled(false);
  panel->StartRoutine(panel->IncrementBackScreenAlpha());
  EXPECT_TRUE(panel->MainCamBackGndRawImage->enabled());
  // The routine has already run up to its first wait when StartRoutine returns, so the image is
  // enabled while the black is still at zero.
  EXPECT_FLOAT_EQ(panel->background_black01->color().a, 0.0f);
  frames.Step(400);
  // The alpha grows by 0.3 per second in fixed steps and stops short of 0.3, so it ends within one
  // step below. With a step time of 0.02 a step is 0.006, and values from about 0.2939 up to 0.3
  // pass. The extra 1e-4 covers rounding that builds up over many additions.
  const float step = 0.3f * engine::Time::fixedDeltaTime();
  EXPECT_LT(panel->background_black01->color().a, 0.3f);
  EXPECT_GE(panel->background_black01->color().a, 0.3f - step - 1e-4f);
}

TEST_F(UIGameOptionSettingPanelTest, ClosingRunsTheSkillHudsPotionAlertAgainOnlyWhileItsSwitchIsOn) {
  for (const bool on : {true, false}) {
    // Cleared on each pass, so the count covers one opening and closing only.
    combat.calls.clear();
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The switch is changed while the window is open, so the closing code must read the setting at
    // that moment and not a value taken at Open.
    Setting().SetIsShowAutoPotionEmptyAlert(on);
    Close();
    EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), on ? 1 : 0) << on;
  }
}

TEST_F(UIGameOptionSettingPanelTest, TheAlarmTabListsTheActionCentersEntriesAndStoresASwitchAtOnce) {
  strings.texts["actionCenter_HUD_title"] = "Action center";
  strings.texts["opt_quest"] = "Quest alarms";
  strings.texts["opt_mail"] = "Mail alarms";
  // The entries pair an option name with a text key; they are planted before Open because the
  // alarm rows are built from them.
  hud.actionCenterOptions = {{"quest", "opt_quest"}, {"mail", "opt_mail"}};
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  TapTab(panel, Panel::kAlarmTab);
  EXPECT_TRUE(panel->acAlaramOptionScrollView->sceneObject()->activeSelf());
  // One subtitle row plus the two entries, which is why quest is found at index 1 and mail at
  // index 2.
  ASSERT_EQ(panel->AlarmRows().size(), 3u);
  EXPECT_EQ(panel->AlarmRows()[0]->OptionType, UIGameOptionData::OptionDataType::SubTitle);
  UIGameOptionListItem* quest = Row(panel->AlarmList(), 1);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->OptionName->text(), "Quest alarms");
  // These rows are ordered off, on, the reverse of the push switches, where toggle 0 is on.
  EXPECT_TRUE(quest->_ToggleButtons[1]->isOn());  // on
  Tap(quest->_ToggleButtons[0].Get());            // off
  // Checked before Close, as an alarm switch is passed on with the tap and does not wait for the
  // window to close.
  EXPECT_TRUE(hud.Has("SetActionCenterOption(quest,false)"));
  Close();
  Panel* again = Open();
  ASSERT_NE(again, nullptr);
  // A new window starts on the battle tab, so the alarm tab has to be tapped again before its
  // cells can be found.
  TapTab(again, Panel::kAlarmTab);
  UIGameOptionListItem* reopened = Row(again->AlarmList(), 1);
  ASSERT_NE(reopened, nullptr);
  EXPECT_TRUE(reopened->_ToggleButtons[0]->isOn());
  // The mail entry was left alone and must still be on, so the switch changed only its own entry.
  EXPECT_TRUE(Row(again->AlarmList(), 2)->_ToggleButtons[1]->isOn());
}

}  // namespace

namespace {

// The row of that title in a list, none without one.
const UIGameOptionData* RowNamed(const UIGameOptionSettingPanel::Rows& rows, const std::string& name) {
  // Returns the first match. The pointer belongs to the panel's rows and is valid only as long as
  // they are.
  for (const auto& row : rows)
    if (row && row->Name == name) return row.get();
  return nullptr;
}

TEST_F(UIGameOptionSettingPanelTest, TheNicknameAndHelmetSwitchesRefreshTheActors) {
  strings.texts["option_config_03"] = "Nicknames";
  actors.SetControlActor(7);
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  // The helmet row is among the battle rows, which need the opening request answered and a frame
  // to pass.
  ASSERT_TRUE(actors.AnswerOptionChange());
  frames.Step();
  const UIGameOptionData* nickname = RowNamed(panel->GameRows(), "Nicknames");
  ASSERT_NE(nickname, nullptr);
  // The row's callback is called directly, so the test does not depend on the row being scrolled
  // into view.
  nickname->onValueChangedInt(0);
  EXPECT_FALSE(Setting().IsShowNickName());
  EXPECT_EQ(actors.Count("UpdateNicknameOnOff"), 1);
  const UIGameOptionData* helmet = nullptr;
  // No text is planted for this title, so the row is compared with whatever the strings service
  // returns for the key.
  for (const auto& row : panel->BattleOptions().rows())
    if (row && row->Name == StringsFace::Text("option_config_04")) helmet = row.get();
  ASSERT_NE(helmet, nullptr);
  helmet->onValueChangedInt(0);
  EXPECT_FALSE(Setting().IsShowHelmetModel());
  EXPECT_EQ(actors.Count("UpdateShowHelmetOption"), 1);
}

TEST_F(UIGameOptionSettingPanelTest, TheWindowsOtherHandlersReadBackWhatTheyWrite) {
  // The handlers are static and work on the shared setting, so no window is opened. Each write is
  // read back through its matching getter.
  UIGameOptionHandlers::OnChangePrivateShopBoard(0);
  EXPECT_EQ(UIGameOptionHandlers::GetPrivateShopBoard(), 0);
  // Counted after the first change, before the second call adds to it.
  EXPECT_EQ(actors.Count("UpdatePrivateShopOnOff"), 1);
  UIGameOptionHandlers::OnChangePrivateShopBoard(1);
  EXPECT_EQ(UIGameOptionHandlers::GetPrivateShopBoard(), 1);
  UIGameOptionHandlers::OnChangeResurrectButton(1);
  EXPECT_EQ(UIGameOptionHandlers::GetResurrectButton(), 1);
  UIGameOptionHandlers::OnChangeChatFilter(5);
  EXPECT_EQ(UIGameOptionHandlers::GetChatFilter(), 5);
  UIGameOptionHandlers::OnChangeMonsterViewDistance(3);
  EXPECT_EQ(UIGameOptionHandlers::GetMonsterViewDistance(), 3);
  UIGameOptionHandlers::OnChangeAutoBattleAttackFirst(1);
  EXPECT_EQ(UIGameOptionHandlers::GetAutoBattleAttackFirst(), 1);
  // This choice is also checked in the preferences under its own key, where code that does not go
  // through the handler can read it.
  EXPECT_EQ(engine::Prefs::Instance().GetInt(UIGameOptionHandlers::kAutoBattleAttackFirst), 1);
  UIGameOptionHandlers::OnClickPrivateShopBoardInfo();
  ASSERT_NE(LastPopup(), nullptr);
}

TEST_F(UIGameOptionSettingPanelTest, TheNightSwitchByIndexAllowsNightPushOnlyForTheFirstToggleSwitchedOn) {
  struct Case {
    bool before;
    int index;
    bool value;
    bool after;
  };
  // The first two rows are on events: toggle 0 allows night push and toggle 1 forbids it. The last
  // two are off events, which must leave the flag as it was; taking index 0 with false as a
  // refusal would wrongly clear it in the third row.
  const Case cases[] = {{false, 0, true, true}, {true, 1, true, false}, {true, 0, false, true}, {false, 1, false, false}};
  for (const Case& c : cases) {
    Setting().SetIsNightPushAlram(c.before);
    UIGameOptionHandlers::OnChangeNightPushByIndex(c.index, c.value);
    EXPECT_EQ(Setting().IsNightPushAlram(), c.after) << c.index << " " << c.value;
  }
}

// A HUD layout picked in the game list is stored and applied at once to the
// open quest-and-party block, the open party quick menu and the private
// land's open gather list.
TEST_F(UIGameOptionSettingPanelTest, APickedHudLayoutReachesTheOpenHudViews) {
  strings.texts["option_HUD_layout_title"] = "HUD layout";
  Panel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const UIGameOptionData* layout = RowNamed(panel->GameRows(), "HUD layout");
  ASSERT_NE(layout, nullptr);
  // One call to the row's callback must reach every recorder below, so a view dropped from the
  // chain fails its own line. The minimap is told as well.
  layout->onValueChangedInt(1);
  EXPECT_EQ(Setting().Layout(), 1);
  EXPECT_TRUE(hud.Has("SetQuestAndPartyLayout(1)"));
  EXPECT_TRUE(hud.Has("SetMinimapLayout(1)"));
  EXPECT_TRUE(parties.Has("SetPartyQuickMenuLayout(1)"));
  EXPECT_TRUE(privateLand.Has("SetGatherObjectListLayout(1)"));
}

}  // namespace
