/*
 * Opens the contents menu on a stepped clock, taps it through the input and reads the outcome from
 * the button images, the top line and the calls the recording doubles kept. Locks come from rows
 * put into the tutorials double before the panel opens, red dots from the notice tree. Two derived
 * fixtures change the templates: one adds the contents top bar and a registered stamp screen, the
 * other a button beyond the menu's order. Taps and slides need stepped frames to take effect, so
 * the checks on them follow a step.
 */
#include "ui/hud/contents/UIContentsMenuPanel.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameContentsMapData.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/Manager.h"
#include "ui/hud/contents/UIContentsButton.h"
#include "ui/hud/contents/testing/ContentsTestBed.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UIMessageTop.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

// The stamp feature's screen, as its feature would register it under its
// name: it counts its shows.
class UIStampPanel : public KVUI::UITemplateBehaviour<UIStampPanel>, public IMainLayerUIContents {
 public:
  // The path has to match the one the top bar fixture adds its template under, less the
  // ".template" ending.
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute("GUI/Templates/Test/UIStampPanel");
  }
  void OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& /*paramArray*/) override { ++shown; }
  void OnHide(ShowUIContentsParam* /*param*/) override {}
  int shown = 0;
};

namespace contents_test {
namespace {

using Type = ContentsButtonType;

class UIContentsMenuPanelTest : public ContentsTestBed {
 protected:
  void SetUp() override {
    ContentsTestBed::SetUp();
    Core::UI::Manager::Register<UIContentsMenuPanel>();
    // Set before a panel opens, so that the titles and the option label can find their texts by
    // key.
    strings.texts = {{"skUI_skillText", "Skills"}, {"quickm_option", "Options"}, {"quickm_recipe", "Recipes"}};
  }
  UIContentsMenuPanel* Open() {
    UIContentsMenuPanel* panel = UIContentsMenuPanel::OpenAndGet();
    frames.Step(30);  // past the slide in
    return panel;
  }
  // A locked first-level row of a content type, with its opening condition.
  std::shared_ptr<GameContentsMapData> Lock(const std::string& contentType, const std::string& condition) {
    // The row counts as locked because it is not in openRows; a test unlocks it by inserting the
    // same pointer there. The condition text is keyed by the row's address, so both entries must
    // use this one object.
    auto row = std::make_shared<GameContentsMapData>();
    tutorials.firstRowsByName[contentType] = row;
    tutorials.conditionTexts[row.get()] = condition;
    return row;
  }
  // Skips empty references and gives the first button of the type, or null when the menu has none.
  // Press uses the result unchecked, so its type must have a button.
  static UIContentsButton* ButtonOf(UIContentsMenuPanel* panel, Type type) {
    for (const auto& button : panel->Contents())
      if (button && button->ButtonType() == type) return button.Get();
    return nullptr;
  }
  // The tap goes through the input at the button's centre rather than calling its handler, and the
  // step lets the frame deliver it.
  void Press(UIContentsMenuPanel* panel, Type type) {
    Tap(ButtonOf(panel, type)->_actionBtn->sceneObject());
    frames.Step();
  }
  // Reads the image object's own active flag; a hidden parent does not change the answer.
  static bool Shown(const engine::Ref<engine::Image>& image) { return image->sceneObject()->activeSelf(); }
};

TEST_F(UIContentsMenuPanelTest, TheButtonsFollowTheMenusOrderWithTheirTitlesAndIcons) {
  UIContentsMenuPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const auto& buttons = panel->Contents();
  ASSERT_EQ(buttons.size(), UIContentsMenuPanel::_commonContensMenuList.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->ButtonType(), UIContentsMenuPanel::_commonContensMenuList[i]);
  UIContentsButton* skill = ButtonOf(panel, Type::Skill);
  EXPECT_EQ(skill->_titleText->text(), "Skills");
  EXPECT_EQ(std::get<std::string>(skill->GetTutorialDynamicItemValue(UIContentsButton::kCompareKeyString, "")), "skill");
  // A key other than kCompareKeyString answers with the number -1. std::get throws on the wrong
  // alternative, so these two lines check the kind of the value as well as the value.
  EXPECT_EQ(std::get<int>(skill->GetTutorialDynamicItemValue(0, "")), -1);
  EXPECT_EQ(UIContentsButton::LowerName(Type::PictorialBook), "pictorialbook");
  EXPECT_EQ(UIContentsButton::TitleKey(Type::Exit), "");
  // The menu's first button asks for the icon numbered 01, twice.
  int firstIcons = 0;
  for (const auto& request : assets.pending) firstIcons += request.path == "UI/Mirel2/Ingame/qb_ingame_menu_btn_icon_01.png";
  EXPECT_EQ(firstIcons, 2);
  // Collection is the last of the 13 entries, hence index 12; Inventory is a valid type without a
  // button here, hence -1.
  EXPECT_EQ(UIContentsMenuPanel::GetContentsMenuIndex(Type::Collection), 12);
  EXPECT_EQ(UIContentsMenuPanel::GetContentsMenuIndex(Type::Inventory), -1);
  EXPECT_EQ(panel->_optionLabel->text(), "Options");
}

TEST_F(UIContentsMenuPanelTest, AContentUnlockedWhileTheMenuIsOpenLosesItsLock) {
  // A row is found by its content type name, which can differ from the button's own: "dimension"
  // locks Ranking and "pictorial" locks PictorialBook.
  std::shared_ptr<GameContentsMapData> ranking = Lock("dimension", "Reach level 20");
  std::shared_ptr<GameContentsMapData> pictorial = Lock("pictorial", "Reach level 10");
  UIContentsMenuPanel* panel = Open();
  // Checked before the unlock as well, so that the later match can come only from the unlock and
  // not from opening the menu.
  EXPECT_FALSE(platform.Has("WriteDefaultManualKey(13)"));
  UIContentsButton* button = ButtonOf(panel, Type::Ranking);
  EXPECT_TRUE(button->IsLocked());
  EXPECT_TRUE(Shown(button->_lockIconImage));
  EXPECT_TRUE(Shown(button->_iconDisableImage));
  EXPECT_FALSE(Shown(button->_iconImage));
  // Stamp has no row in the double, and a content without a first-level row counts as unlocked.
  EXPECT_FALSE(ButtonOf(panel, Type::Stamp)->IsLocked());
  tutorials.openRows.insert(ranking.get());
  tutorials.openRows.insert(pictorial.get());
  // Raised after both rows are open, so that a listener running inside the call already reads the
  // new state. No frame is stepped before the checks: the button changes within the call.
  tutorials.ChangeContentsMapCondition();
  EXPECT_FALSE(button->IsLocked());
  // The unlocked pictorial book writes its attribution event.
  EXPECT_TRUE(platform.Has("WriteDefaultManualKey(13)"));
  EXPECT_FALSE(Shown(button->_lockIconImage));
  EXPECT_TRUE(Shown(button->_iconImage));
}

TEST_F(UIContentsMenuPanelTest, ALockedButtonShowsItsConditionOnTheTopLineAndOpensNothing) {
  Lock("guardian", "Finish the servant quest");
  Lock("dungeonOpen", "Reach level 30");
  UIContentsMenuPanel* panel = Open();
  Press(panel, Type::ServantManagement);
  EXPECT_EQ(TopLine(), "Finish the servant quest");
  // The first message is still up at this press; the new condition takes its place at once instead
  // of waiting for the 3 seconds to end.
  Press(panel, Type::InstanceDungeon);
  EXPECT_EQ(TopLine(), "Reach level 30");
  EXPECT_TRUE(servants.calls.empty());
  EXPECT_TRUE(dungeons.calls.empty());
  EXPECT_TRUE(UIContentsMenuPanel::IsOpened());
  // Long enough to outlast kLockMessageSeconds, after which the line is gone and TopLine gives an
  // empty string.
  frames.Step(4 * 30);
  EXPECT_EQ(TopLine(), "");
}

// No row is locked here, so each press goes to the feature's face. The three presses share one
// panel without reopening it, which works because the menu stays open under a content.
TEST_F(UIContentsMenuPanelTest, UnlockedButtonsOpenTheirContents) {
  UIContentsMenuPanel* panel = Open();
  Press(panel, Type::ServantManagement);
  EXPECT_TRUE(servants.Has("OpenServantManagement()"));
  Press(panel, Type::Quest);
  EXPECT_TRUE(quests.Has("OpenQuestInfoPanel(-1)"));
  Press(panel, Type::InstanceDungeon);
  EXPECT_TRUE(dungeons.Has("ShowDungeonUI(0,false)"));
  // The quick menu closes first, and the menu stays open under the content.
  EXPECT_TRUE(UIContentsMenuPanel::IsOpened());
  EXPECT_EQ(TopLine(), "");
}

class UIContentsMenuPanelTopbarTest : public UIContentsMenuPanelTest {
 protected:
  void AddTemplates() override {
    UIContentsMenuPanelTest::AddTemplates();
    AddTemplate(std::string(UIContentsTopbar::kTemplatePath) + ".template", "UIContentsTopbar",
                UIContentsTopbar::BuildTemplate);
    AddComponentTemplate<UIStampPanel>("GUI/Templates/Test/UIStampPanel.template", "UIStampPanel");
  }
  void SetUp() override {
    UIContentsMenuPanelTest::SetUp();
    // Without the delay the bar shows its content within the two frames the test steps.
    UIContentsTopbar::ShowDelay = 0.0f;
    // The menu finds a screen by its registered name, so the stamp screen must be registered
    // before its button is pressed.
    UIStampPanel::Register();
  }
};

TEST_F(UIContentsMenuPanelTopbarTest, AnUnlockedPanelOpensUnderTheContentsTopBarByItsName) {
  UIContentsMenuPanel* panel = Open();
  Press(panel, Type::Stamp);
  frames.Step(2);
  // Stops the test here when the screen was not created, since the next line reads through the
  // pointer.
  ASSERT_NE(UIStampPanel::GetDefault(), nullptr);
  EXPECT_EQ(UIStampPanel::GetDefault()->shown, 1);
  EXPECT_TRUE(UIContentsTopbar::IsShow<UIStampPanel>());
  // A content whose feature has not registered its panel opens nothing.
  Press(panel, Type::Constellation);
  frames.Step(2);
  EXPECT_TRUE(UIContentsTopbar::IsShow<UIStampPanel>());
  EXPECT_FALSE(KVUI::UITemplateBehaviourManager::IsRegistered("UIConstellationPanel"));
}

// A template with one button more than the menu's order.
class UIContentsMenuPanelExtraButtonTest : public UIContentsMenuPanelTest {
 protected:
  // Does not call the base version: the menu's template has to be built differently under the same
  // path, so the two message templates are added again here.
  void AddTemplates() override {
    AddTemplate(std::string(UIContentsMenuPanel::kTemplatePath) + ".template", "UIContentsMenuPanel",
                [](engine::SceneObject& root) {
                  // The template is built first because it puts the panel component on the root
                  // and fills _rootObject, the parent of the extra button. Added after the 13
                  // regular ones, the extra button comes last in Contents().
                  UIContentsMenuPanel::BuildTemplate(root);
                  UIContentsMenuPanel* panel = root.GetComponent<UIContentsMenuPanel>();
                  UIContentsButton::Build("UIContentsButtonExtra", panel->_rootObject->transform());
                });
    Add<UI::Message::UIMessageItem>("UIMessageItem");
    Add<UI::Message::UIMessageTop>("UIMessageTop");
  }
};

TEST_F(UIContentsMenuPanelExtraButtonTest, AButtonBeyondTheOrderIsEmptyWithoutActionOrRedDot) {
  UIContentsMenuPanel* panel = Open();
  ASSERT_EQ(panel->Contents().size(), UIContentsMenuPanel::_commonContensMenuList.size() + 1);
  UIContentsButton* extra = panel->Contents().back().Get();
  EXPECT_EQ(extra->ButtonType(), Type::Empty);
  EXPECT_FALSE(extra->IsLocked());
  // The dot is lit by hand and then a notice changes. It stays lit, which shows that the refresh
  // passes over a button without a content instead of turning its dot off.
  extra->SetIsReddot(true);
  Manager().SetNotice("char_stamp", true, nullptr, 100);
  EXPECT_TRUE(Shown(extra->_noticeIconImage));
  Tap(extra->_actionBtn->sceneObject());
  frames.Step();
  EXPECT_TRUE(UIContentsMenuPanel::IsOpened());
  EXPECT_EQ(TopLine(), "");
  EXPECT_TRUE(servants.calls.empty() && quests.calls.empty() && dungeons.calls.empty());
}

TEST_F(UIContentsMenuPanelTest, TheDungeonButtonDuringADungeonAsksToLeaveAndClosesTheMenu) {
  // Set before the press: with a dungeon running the same button asks to leave it instead of
  // opening the dungeon screen, and the menu closes as well.
  dungeons.isPlayDungeon = true;
  UIContentsMenuPanel* panel = Open();
  Press(panel, Type::InstanceDungeon);
  frames.Step(30);
  EXPECT_TRUE(dungeons.Has("ShowExistDungeonPopup()"));
  EXPECT_FALSE(dungeons.Has("ShowDungeonUI(0,false)"));
  EXPECT_FALSE(UIContentsMenuPanel::IsOpened());
}

TEST_F(UIContentsMenuPanelTest, TheOptionButtonClosesTheMenuAndOpensTheOptionWindow) {
  UIContentsMenuPanel* panel = Open();
  Tap(panel->_optionBtn->sceneObject());
  // Enough frames for the slide out, after which the panel no longer counts as opened.
  frames.Step(30);
  EXPECT_TRUE(settings.Has("OpenGameOptionWindow()"));
  EXPECT_FALSE(UIContentsMenuPanel::IsOpened());
}

TEST_F(UIContentsMenuPanelTest, AReleaseOutsideClosesTheMenuButNotDuringAForcedTutorial) {
  UIContentsMenuPanel* panel = Open();
  const engine::RectTransform* area = engine::RectTransform::Of(panel->_rootObject.Get());
  // Taken after Open has stepped past the slide; corners read during the slide would be out of
  // date by the time of the tap.
  const auto corners = area->GetWorldCorners();
  // A point 40 units to the left of the first corner. The panel sits at the right, so this is
  // beside it.
  const engine::Vector2 outside{corners[0].x - 40.0f, corners[0].y + 10.0f};
  // A release inside the panel comes first and must leave it open.
  Tap(panel->_rootObject.Get());
  frames.Step();
  EXPECT_TRUE(UIContentsMenuPanel::IsOpened());
  // The same point is tapped twice and only this flag differs, so the flag alone decides whether
  // the release closes the menu.
  tutorials.isPlayingNormal = true;
  input.Tap(outside);
  frames.Step();
  EXPECT_TRUE(UIContentsMenuPanel::IsOpened());
  tutorials.isPlayingNormal = false;
  input.Tap(outside);
  frames.Step(30);
  EXPECT_FALSE(UIContentsMenuPanel::IsOpened());
}

TEST_F(UIContentsMenuPanelTest, RedDotsFollowTheNoticeTreeWhileTheMenuIsOpen) {
  UIContentsMenuPanel* panel = Open();
  UIContentsButton* stamp = ButtonOf(panel, Type::Stamp);
  UIContentsButton* guild = ButtonOf(panel, Type::Guild);
  EXPECT_FALSE(Shown(stamp->_noticeIconImage));
  Manager().SetNotice("char_stamp", true, nullptr, 100);
  EXPECT_TRUE(Shown(stamp->_noticeIconImage));
  // The notice lights the button it belongs to and leaves the others dark.
  EXPECT_FALSE(Shown(guild->_noticeIconImage));
  Manager().SetNotice("char_stamp", false, nullptr, 100);
  EXPECT_FALSE(Shown(stamp->_noticeIconImage));
  // ShowNotice sets a dot directly, without an entry in the notice tree.
  panel->ShowNotice(Type::Guild, true);
  EXPECT_TRUE(Shown(guild->_noticeIconImage));
}

TEST_F(UIContentsMenuPanelTest, TheMenuSlidesInFromTheRightAndOut) {
  // Does not use Open, whose 30 frames would already be past the slide this test looks at.
  UIContentsMenuPanel* panel = UIContentsMenuPanel::OpenAndGet();
  frames.Step();
  const float early = panel->_moveRoot->localPosition().x;
  frames.Step(30);
  // The slide in runs towards smaller x and rests at -18, so a position above -18 is still on its
  // way; the slide out goes back up from there.
  EXPECT_GT(early, -18.0f);
  EXPECT_FLOAT_EQ(panel->_moveRoot->localPosition().x, -18.0f);
  // Held apart from the panel so that the position can be read while it closes; the assertion
  // after three frames makes sure the object still exists.
  engine::Ref<engine::Transform> move = panel->_moveRoot;
  panel->Close();
  frames.Step(3);
  ASSERT_TRUE(move);
  EXPECT_GT(move->localPosition().x, -18.0f);
  frames.Step(30);
  EXPECT_FALSE(UIContentsMenuPanel::IsOpened());
}

}  // namespace
}  // namespace contents_test
