/*
 * Checks the auto-play panel against a recorded actor service: what the switches show for stored
 * options, what a flip sends, and when the opener is told. Sent changes wait in
 * actors.optionChanges until AnswerOptionChange plays the server's reply, so the moments before
 * and after the answer can be checked apart. Most layout and closing checks tap through the input
 * at screen points instead of calling the view.
 */
#include "ui/hud/menu/UIHudSettingAuto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/Text.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/ElementToggle.h"
#include "ui/hud/MirelHud.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/UIViewSettingAutoToggleOptionItem.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using UI::HUD::Setting::UIHudSettingAuto;

// Builds one stored option as the server would hold it.
KVNF::Param Option(int id, std::int64_t value) {
  KVNF::Param param;
  param.set_id(id);
  param.set_value(value);
  return param;
}

class UIHudSettingAutoTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    // The view has to be added before Ready() for OpenAndGet to find it in the test bed.
    Add<UIHudSettingAuto>("UIHudSettingAuto");
    Ready();
  }

  MirelHudMenu menu;
};

TEST_F(UIHudSettingAutoTest, TheSwitchesShowTheStoredOptionsAndSendTheirChanges) {
  actors.SetControlActor(7);
  // The same stored value gives opposite switches: 0 is on for id 1 and off for id 2.
  actors.storedOptions[UIHudSettingAuto::kAutoBattleSetting] = {Option(1, 0), Option(2, 0)};
  UIHudSettingAuto* view = UIHudSettingAuto::OpenAndGet();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_title->text(), "W!autoUI_title");
  ASSERT_EQ(view->_rows.size(), 2u);
  EXPECT_EQ(view->_rows[0]->_name->text(), "W!autoUI_autoskill");
  EXPECT_TRUE(view->_rows[0]->_toggle->IsToggle());
  EXPECT_EQ(view->_rows[1]->_name->text(), "W!autoUI_gather");
  EXPECT_FALSE(view->_rows[1]->_toggle->IsToggle());
  // Showing the stored values must not count as a change by the player.
  EXPECT_TRUE(actors.optionChanges.empty());
  std::vector<std::vector<KVNF::Param>> told;
  view->SetOnOption([&told](const std::vector<KVNF::Param>& list) { told.push_back(list); });
  // With a control actor present, the callback is called during SetOnOption itself.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].size(), 2u);
  // Switching automatic skills off sends id 1 with value 1; the answer tells the callback.
  view->_rows[0]->_toggle->SetToggle(false, true);
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].type, UIHudSettingAuto::kAutoBattleSetting);
  ASSERT_EQ(actors.optionChanges[0].updates.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].updates[0].id(), 1);
  EXPECT_EQ(actors.optionChanges[0].updates[0].value(), 1);
  EXPECT_TRUE(actors.optionChanges[0].deletes.empty());
  ASSERT_TRUE(actors.AnswerOptionChange());
  // The second report comes with the answer and not with the flip.
  EXPECT_EQ(told.size(), 2u);
  view->_rows[1]->_toggle->SetToggle(true, true);
  // Still one entry, because answering removed the first change from the record; index 0 is now
  // the gathering change.
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].updates[0].id(), 2);
  EXPECT_EQ(actors.optionChanges[0].updates[0].value(), 1);
}

TEST_F(UIHudSettingAutoTest, EachPartHasItsOwnPlaceAndATapOnASwitchClicksAndSends) {
  actors.SetControlActor(7);
  actors.storedOptions[UIHudSettingAuto::kAutoBattleSetting] = {Option(1, 0), Option(2, 0)};
  UIHudSettingAuto* view = UIHudSettingAuto::OpenAndGet();
  // Lets a frame pass so that the layout is settled before places are compared.
  frames.Step();
  ASSERT_EQ(view->_rows.size(), 2u);
  // The helper names the parts that overlap, so an empty string means that each has its own place.
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts(
                {{"title", view->_title->sceneObject()}, {"close", view->_closeButton->sceneObject()},
                 {"first row", view->_rows[0]->sceneObject()}, {"second row", view->_rows[1]->sceneObject()}}),
            "");
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts(
                {{"name", view->_rows[0]->_name->sceneObject()}, {"switch", view->_rows[0]->_toggle->sceneObject()}}),
            "");
  // Drops the sounds made so far, so the list compared below holds only what the tap plays.
  platform.played.clear();
  // Taps the middle of the switch through the input, so anything lying over it would make the test
  // fail.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(view->_rows[1]->_toggle->sceneObject())));
  EXPECT_TRUE(view->_rows[1]->_toggle->IsToggle());
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  ASSERT_EQ(actors.optionChanges.size(), 1u);
  EXPECT_EQ(actors.optionChanges[0].updates[0].id(), 2);
  EXPECT_EQ(actors.optionChanges[0].updates[0].value(), 1);
}

// Opened through the HUD (as the skill HUD's auto button does), the view
// tells its opener the options at once and again after each applied change.
TEST_F(UIHudSettingAutoTest, TheOpenerHearsTheOptionsAtOnceAndAfterEachAppliedChange) {
  actors.SetControlActor(7);
  actors.storedOptions[UIHudSettingAuto::kAutoBattleSetting] = {Option(1, 0), Option(2, 0)};
  MirelHud hud;
  int refreshed = 0;
  // The opener's callback takes no list; it is only a signal to read the options again.
  hud.OpenHudSettingAuto([&refreshed] { ++refreshed; });
  UIHudSettingAuto* view = UIHudSettingAuto::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(refreshed, 1);
  view->_rows[0]->_toggle->SetToggle(false, true);
  EXPECT_EQ(refreshed, 1) << "not before the answer";
  ASSERT_TRUE(actors.AnswerOptionChange());
  EXPECT_EQ(refreshed, 2);
}

TEST_F(UIHudSettingAutoTest, OnlyTheStoredOptionsGetASwitchAndWithoutAPlayerNoneDoes) {
  // No control actor is set at this point, so Awake stops after the title and the close handlers.
  UIHudSettingAuto* view = UIHudSettingAuto::OpenAndGet();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->_rows.empty());
  int told = 0;
  view->SetOnOption([&told](const std::vector<KVNF::Param>&) { ++told; });
  // Without an actor the callback is stored but not called.
  EXPECT_EQ(told, 0);
  view->SetAuto(1, 0);
  EXPECT_TRUE(actors.optionChanges.empty());
  // The rows are built only in Awake, so the view has to close and open again to see the actor set
  // below.
  view->Close();
  frames.Step();
  actors.SetControlActor(7);
  // Only gathering is stored, so its row comes first, and its value 1 shows the switch on.
  actors.storedOptions[UIHudSettingAuto::kAutoBattleSetting] = {Option(2, 1)};
  view = UIHudSettingAuto::OpenAndGet();
  ASSERT_EQ(view->_rows.size(), 1u);
  EXPECT_EQ(view->_rows[0]->_name->text(), "W!autoUI_gather");
  EXPECT_TRUE(view->_rows[0]->_toggle->IsToggle());
}

TEST_F(UIHudSettingAutoTest, APressOutsideClosesTheView) {
  actors.SetControlActor(7);
  UIHudSettingAuto::OpenAndGet();
  frames.Step();
  // A point near the corner of the screen, outside the panel.
  input.Tap({1.0f, 1.0f});
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHudSettingAuto::IsOpened());
}

TEST_F(UIHudSettingAutoTest, ATapOnCloseClosesTheView) {
  actors.SetControlActor(7);
  UIHudSettingAuto* view = UIHudSettingAuto::OpenAndGet();
  frames.Step();
  // Clears sounds from the opening, so the check at the end covers the close alone.
  platform.played.clear();
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(view->_closeButton->sceneObject())));
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHudSettingAuto::IsOpened());
  // This close plays no click sound.
  EXPECT_TRUE(platform.played.empty());
}

}  // namespace
}  // namespace hud_menu_test
