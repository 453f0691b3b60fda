// The HUD's PK setting, opened over the character information: the area
// types' texts and choices, the peace toggle asked of the server, and the
// description tab.
#include "ui/hud/menu/UIHudSettingPk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/menu/testing/UIHUDCharacterInformationTest.h"
#include "ui/widgets/tabs/UICatagoryTab.h"

namespace {

using UI::HUD::Setting::UIHudSettingPk;

// Every test here runs on top of the character information fixture and replaces only the content
// rows, so a view opened by a test reads the natures and strings given in SetUp.
class UIHudSettingPkTest : public UIHUDCharacterInformationTest {
 protected:
  // The base SetUp runs first, and the rows and strings are filled before any view is opened. Each
  // nature is keyed by tendency level and holds a colour and the text key of its name, so level -1
  // gives red and "Evil".
  void SetUp() override {
    UIHUDCharacterInformationTest::SetUp();
    rows.natures = {{0, {"#FFFFFF", "nature_calm"}}, {-1, {"#FF0000", "nature_evil"}}};
    strings.texts = {{"battle_mode_config_08", "Area: {0}"}, {"battle_mode_config_10", "free"},
                     {"battle_mode_config_12", "Tendency: {0}"}, {"battle_mode_config_13", "Value: {0}"},
                     {"nature_calm", "Calm"}, {"nature_evil", "Evil"}};
  }
  // Opens the view for a player whose PK flag is pkOn. The flag is written first because the view
  // takes its choice from it, and ApplyStatus comes after the frame so that the given area type is
  // the last one applied.
  UIHudSettingPk* OpenPk(int pkType, bool pkOn) {
    Update([pkOn](KVNF::PC& pc) { pc.set_pk(pkOn); });
    UIHudSettingPk* view = UIHudSettingPk::OpenAndGet();
    Frame();
    view->ApplyStatus(pkType);
    return view;
  }
  // Lists the toggle_on value of each PK request in the recorded order, so one comparison covers
  // both count and content: {false} means that peace was asked for exactly once.
  std::vector<bool> Toggles() const {
    std::vector<bool> out;
    for (const auto* req : connector.SentOf<KVNF::cs_channel_toggle_pk_req>()) out.push_back(req->toggle_on());
    return out;
  }

  // Has to stay declared above rowsFace, which points to it: members are destroyed in reverse
  // order, so the face goes before the rows do.
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
};

// RuleOf is static and needs no open view, so the whole mapping is checked as a plain table.
TEST_F(UIHudSettingPkTest, EachAreaTypeHasItsTextAndChoice) {
  using Mode = UIHudSettingPk::SelectModeType;
  struct Case {
    int type;
    const char* key;
    Mode mode;
  };
  // Type 42 stands for a value outside the table and has to fall back to the rule of type 0, which
  // allows peace only.
  for (const Case& c : {Case{0, "battle_mode_config_09", Mode::ONLY_SELECT_PEACE},
                        Case{1, "battle_mode_config_10", Mode::ONLY_SELECT_ATTACK},
                        Case{2, "battle_mode_config_10", Mode::SELECT_ALL},
                        Case{3, "battle_mode_config_10", Mode::ONLY_SELECT_ATTACK},
                        Case{4, "battle_mode_config_09", Mode::ONLY_SELECT_PEACE},
                        Case{5, "battle_mode_config_11", Mode::ONLY_SELECT_ATTACK},
                        Case{6, "battle_mode_config_11", Mode::SELECT_ALL},
                        Case{7, "battle_mode_config_15", Mode::ONLY_SELECT_ATTACK},
                        Case{8, "battle_mode_config_15", Mode::SELECT_ALL},
                        Case{9, "battle_mode_config_09", Mode::ONLY_SELECT_PEACE},
                        Case{42, "battle_mode_config_09", Mode::ONLY_SELECT_PEACE}}) {
    const UIHudSettingPk::AreaRule rule = UIHudSettingPk::RuleOf(c.type);
    // The key is a C string, so its characters are compared; EXPECT_EQ would compare the two
    // pointers.
    EXPECT_STREQ(rule.areaTextKey, c.key) << c.type;
    EXPECT_EQ(rule.mode, c.mode) << c.type;
  }
}

// Type 2 leaves both modes open, so neither choice is marked disabled, and the player's flag
// decides that attack is the one selected at first.
TEST_F(UIHudSettingPkTest, InAToggleAreaPeaceAsksTheServerAndShowsAtOnce) {
  UIHudSettingPk* view = OpenPk(2, true);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->IsPeaceSelected());
  EXPECT_FALSE(view->_peaceDisabled->activeSelf());
  EXPECT_FALSE(view->_attackDisabled->activeSelf());
  // Two lookups make this line: type 2 gives the key battle_mode_config_10, whose text "free" then
  // fills the {0} of battle_mode_config_08.
  EXPECT_EQ(view->_areaDescText->text(), "Area: free");
  EXPECT_EQ(view->_tendencyDescText->text(), "Tendency: Calm");
  EXPECT_EQ(view->_tendencyValueText->text(), "Value: <color=#FFFFFF>0</color>");
  // Choosing the mode that is already selected must send nothing.
  view->OnChangeAttackToggle();  // attack already chosen
  EXPECT_TRUE(Toggles().empty());
  view->OnClickPeaceBtn();
  EXPECT_EQ(Toggles(), std::vector<bool>{false});
  // No Frame or Update lies between the tap and this check, so the selection has to move within
  // the click itself.
  EXPECT_TRUE(view->IsPeaceSelected());
  view->OnClickPeaceBtn();
  // The second tap finds peace already selected, so the count stays at one.
  EXPECT_EQ(Toggles().size(), 1u);
}

// The area rule outweighs the player's flag: PK is off here, yet type 1 allows only attack, so
// attack is shown as selected and peace as disabled.
TEST_F(UIHudSettingPkTest, InAFreeAreaPeaceIsDimmedAndTapsChangeNothing) {
  UIHudSettingPk* view = OpenPk(1, false);
  EXPECT_FALSE(view->IsPeaceSelected());
  EXPECT_TRUE(view->_peaceDisabled->activeSelf());
  EXPECT_FALSE(view->_attackDisabled->activeSelf());
  EXPECT_FLOAT_EQ(view->_peaceGraphics[1]->color().a, UIHudSettingPk::kDimmedAlpha);
  EXPECT_FLOAT_EQ(view->_attackGraphics[1]->color().a, 1.0f);
  // Both taps have to stay silent for different reasons: peace may not be chosen in this area, and
  // attack is selected already.
  view->OnClickPeaceBtn();
  view->OnChangeAttackToggle();
  EXPECT_TRUE(Toggles().empty());
  EXPECT_FALSE(view->IsPeaceSelected());
}

// With PK off in an area that allows both modes, peace is the starting choice. The description
// text stays empty until its tab is first opened.
TEST_F(UIHudSettingPkTest, TheDescriptionTabFillsItsTextOnce) {
  UIHudSettingPk* view = OpenPk(2, false);
  EXPECT_TRUE(view->IsPeaceSelected());
  EXPECT_EQ(view->_descriptionText->text(), "");
  view->OnChangeCatagoryTab(1);
  EXPECT_FALSE(view->_settingPanel->activeSelf());
  EXPECT_TRUE(view->_descriptionPanel->activeSelf());
  EXPECT_EQ(view->_descriptionText->text(), "W!battle_mode_config_00");
  // A marker that the view would never write itself. If it survives switching to tab 0 and back,
  // the text was not filled a second time.
  view->_descriptionText->SetText("read");
  view->OnChangeCatagoryTab(0);
  view->OnChangeCatagoryTab(1);
  EXPECT_EQ(view->_descriptionText->text(), "read");
  // A tendency change while the view is open applies the status again.
  Open();
  Update([](KVNF::PC& pc) {
    pc.set_tendency_level(-1);
    pc.set_tendency_exp(-250);
  });
  // This call makes the open view read the changed record again. Level -1 selects the red "Evil"
  // row, and the experience of -250 is shown with its sign.
  menu->SetCharacterTendencyState(-1);
  EXPECT_EQ(view->_tendencyDescText->text(), "Tendency: Evil");
  EXPECT_EQ(view->_tendencyValueText->text(), "Value: <color=#FF0000>-250</color>");
}

// Covers layout first and input second. The layout part has its own block, which hides its view
// before the taps begin.
TEST_F(UIHudSettingPkTest, EachPartHasItsOwnPlaceAndEveryButtonTappedPlaysTheCommonClick) {
  struct Case {
    const char* name;
    // A pointer to member lets the table name a button before any view exists; it is resolved
    // against the view opened for that case.
    engine::Ref<engine::Button> UIHudSettingPk::*button;
    std::vector<bool> toggles;  // asked of the server
    bool stillOpen;
  };
  {
    UIHudSettingPk* view = OpenPk(2, true);
    ASSERT_NE(view, nullptr);
    // The helper returns a text describing the overlaps, so comparing with an empty string also
    // shows the offending parts when the check fails.
    EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts(
                  {{"title", view->_titleText->sceneObject()}, {"close", view->_closeButton->sceneObject()},
                   {"tabs", view->_tabs->sceneObject()}, {"peace", view->_peaceButton->sceneObject()},
                   {"attack", view->_attackButton->sceneObject()}, {"area", view->_areaDescText->sceneObject()},
                   {"tendency", view->_tendencyDescText->sceneObject()},
                   {"value", view->_tendencyValueText->sceneObject()},
                   {"confirm", view->_confirmButton->sceneObject()}}),
              "");
    // Inside a choice, its status line stands over its description.
    EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts(
                  {{"status", view->_attackStatusText->sceneObject()}, {"text", view->_attackDescText->sceneObject()}}),
              "");
    view->Hide();
    Frame();
  }
  for (const Case& c : {Case{"peace", &UIHudSettingPk::_peaceButton, {false}, true},
                        Case{"attack", &UIHudSettingPk::_attackButton, {}, true},
                        Case{"close", &UIHudSettingPk::_closeButton, {}, false},
                        Case{"confirm", &UIHudSettingPk::_confirmButton, {}, false}}) {
    // Each case opens the view anew, since the close and confirm cases end with it closed.
    UIHudSettingPk* view = OpenPk(2, true);  // toggle area, attack chosen
    ASSERT_NE(view, nullptr) << c.name;
    // Cleared after opening, so that only what the tap itself causes is compared below.
    platform.played.clear();
    connector.sent.clear();
    // The tap goes through the input at the button's centre instead of calling the handler, so the
    // listener's wiring and the button's position are tested too.
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of((view->*c.button)->sceneObject())));
    Frame();
    // Exactly one click sound is expected, even for the attack button, whose tap asks nothing of
    // the server.
    EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"}) << c.name;
    EXPECT_EQ(Toggles(), c.toggles) << c.name;
    EXPECT_EQ(UIHudSettingPk::IsOpened(), c.stillOpen) << c.name;
    // Only the peace and attack cases are still open here. Hiding them and running a frame keeps
    // one case from leaking into the next.
    if (UIHudSettingPk::IsOpened()) UIHudSettingPk::Get()->Hide();
    Frame();
  }
}

}  // namespace
