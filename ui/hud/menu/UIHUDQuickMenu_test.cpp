// The HUD quick menu: its lines from the table, the setting and content
// buttons, locks, a release outside, the notice dots and the fixed buttons.
#include "ui/hud/menu/UIHUDQuickMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameQuickMenuData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Text.h"
#include "net/session/model/BaseNode.h"
#include "net/session/model/Shortcut.h"
#include "net/session/model/ShortcutTypeAttribute.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/UITopButtonTemplate.h"
#include "ui/hud/menu/UIViewQuickMenuButton.h"
#include "ui/hud/menu/UIViewQuickMenuLine.h"
#include "ui/hud/menu/testing/UIHUDMenuTest.h"

namespace hud_menu_test {
namespace {

using UI::HUD::Menu::UIHUDMenu;
using UI::HUD::Menu::UIHUDQuickMenu;
using UI::HUD::Menu::UIViewQuickMenuButton;
using UI::HUD::Menu::UIViewQuickMenuLine;
using Type = ContentsButtonType;

// An empty payload: both nodes below name it as the value type of BaseNode, and neither reads
// anything from it.
struct NodeRun : Core::Shortcut::IValue {};

// A node registered under a quick-menu key that does its work.
class WorkingKeyNode : public Core::Shortcut::BaseNode<WorkingKeyNode, NodeRun> {
 public:
  // The same text is the key of a table row in the test that registers this node; a press on that
  // row reaches the node only while the two agree.
  static constexpr Core::Shortcut::ShortcutTypeAttribute ShortcutType{"quick_key_working"};
  // The count lives in a function-local static, so it outlasts a single test; whoever checks it
  // has to set it back to 0 first.
  static int& Runs() {
    static int runs = 0;
    return runs;
  }

 protected:
  // The count rises during the call itself and the routine handed back is empty, so a test can
  // check Runs() right after the tap, with no frame stepped.
  engine::Routine OnProcess() override {
    ++Runs();
    return {};
  }
};

// One whose work throws before it hands back a routine.
class FailingKeyNode : public Core::Shortcut::BaseNode<FailingKeyNode, NodeRun> {
 public:
  static constexpr Core::Shortcut::ShortcutTypeAttribute ShortcutType{"quick_key_failing"};

 protected:
  // The message is what the fallback test looks for in the captured log, so the two texts have to
  // stay equal.
  engine::Routine OnProcess() override { throw std::runtime_error("content not ready"); }
};

// Adds a quick-menu layer to the HUD menu fixture: a table of five rows, a way to open the panel
// through its real button, and a lookup of content buttons by table key.
class UIHUDQuickMenuTest : public UIHUDMenuTest {
 protected:
  // Goes through the sub-menu top button as a player does, so the hiding of that button is
  // exercised too. The result is whatever panel is open afterwards, which is why tests that use
  // the pointer check it for null.
  UIHUDQuickMenu* OpenQuickMenu(UIHUDMenu* view) {
    Tap(view->GetTopButton(Type::SubMenuBtn)->_actionBtn.Get());
    frames.StepSeconds(0.5);  // the panel slides in
    return UIHUDQuickMenu::Get();
  }
  // Walks from the shown list items to their lines and from there to the buttons, comparing the
  // key of the row each button carries. It gives nullptr when the panel is closed or no shown
  // button has the key. Tests call it anew for each check and so hold no button over a close and
  // reopen.
  static UIViewQuickMenuButton* ButtonOf(const std::string& key) {
    UIHUDQuickMenu* quick = UIHUDQuickMenu::Get();
    if (!quick) return nullptr;
    for (auto* item : quick->_listView->shownItems())
      if (auto* line = item->sceneObject()->GetComponent<UIViewQuickMenuLine>())
        for (const auto& button : line->buttons())
          if (button && button->data() && button->data()->key.str() == key) return button.Get();
    return nullptr;
  }
  // Both lines add up to a size of 3: 1 + 2 in the first, 1 + 1 + 1 in the second. The dungeon row
  // has an empty notice name before its real one and the text "null" as its contentsType, so both
  // odd inputs pass through the menu in each test that uses the table.
  static constexpr const char* kRows = R"([
    {"key": "mission", "line": 1, "size": 1, "button_name": "qm_mission", "icon": "icon_mission"},
    {"key": "stamp", "line": 1, "size": 2, "background_color": 2, "contentsType": "stamp"},
    {"key": "skill", "line": 2, "size": 1, "reddot_notice": ["skill_notice_new"]},
    {"key": "dungeon", "line": 2, "size": 1, "reddot_notice": ["", "indun_notice"], "contentsType": "null"},
    {"key": "UIWorldMapPanel", "line": 2, "size": 1}])";
};

TEST_F(UIHUDQuickMenuTest, TheSubMenuOpensTheLinesOfTheTableAndHidesItsButton) {
  // Stored under the stamp row's contentsType, and before the menu opens, so the content's row is
  // already there when the button is set up.
  tutorials.firstRowsByName["stamp"] = std::make_shared<GameContentsMapData>();
  UIHUDMenu* view = OpenMenu(kRows);
  UIHUDQuickMenu* quick = OpenQuickMenu(view);
  ASSERT_NE(quick, nullptr);
  EXPECT_NE(std::find(platform.played.begin(), platform.played.end(), "event:/es2d/ui/UI_window_open"),
            platform.played.end());
  auto* group = view->GetTopButton(Type::SubMenuBtn)->sceneObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // Alpha changes only how the button looks, so the disabled state is checked separately on the
  // next line.
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(view->GetTopButton(Type::SubMenuBtn)->IsButtonEnable());
  EXPECT_EQ(quick->_selectCharacterLabel->text(), "W!charCreate_UI_choice");
  ASSERT_EQ(quick->_lines.size(), 2u);
  // The map is keyed by the line number of the table, so 2 names the second line and is no
  // zero-based index. Its three entries are skill, dungeon and UIWorldMapPanel.
  EXPECT_EQ(quick->_lines[2].size(), 3u);
  // Two rows of sizes 1 and 2 in a list 300 wide with spacing 10.
  const float cell = (300.0f - 10.0f) / 3.0f;
  ASSERT_NE(ButtonOf("stamp"), nullptr);
  // A cell is 290 / 3, about 96.67: mission gets 96.67 and stamp 193.33, and with the gap of 10
  // the two fill the 300 exactly.
  EXPECT_NEAR(engine::RectTransform::Of(ButtonOf("mission")->sceneObject())->sizeDelta().x, cell, 1e-3f);
  EXPECT_NEAR(engine::RectTransform::Of(ButtonOf("stamp")->sceneObject())->sizeDelta().x, 2.0f * cell, 1e-3f);
  // In these tests a looked-up string comes back as its key behind "W!", which proves that the
  // label went through the string table.
  EXPECT_EQ(ButtonOf("mission")->_name->text(), "W!qm_mission");
  // The table holds the bare icon name; the menu adds the extension before it loads the image.
  EXPECT_NE(std::find(assets.syncLoads.begin(), assets.syncLoads.end(), "icon_mission.png"), assets.syncLoads.end());
  // The stamp content has a locked first-level row: locked look and background 0.
  EXPECT_TRUE(ButtonOf("stamp")->isLocked());
  // The stamp row asks for background_color 2, so the 0 shows that the lock wins over the table.
  EXPECT_EQ(ButtonOf("stamp")->backgroundIndex(), 0);
  EXPECT_FALSE(ButtonOf("mission")->isLocked());
  // The mission row names no background_color and gets 1.
  EXPECT_EQ(ButtonOf("mission")->backgroundIndex(), 1);
  // Index 2 answers with the row's key and index 1 with an empty string. std::get throws on
  // another alternative, so the type held by the variant is checked as well.
  EXPECT_EQ(std::get<std::string>(ButtonOf("stamp")->GetTutorialDynamicItemValue(2, "")), "stamp");
  EXPECT_EQ(std::get<std::string>(ButtonOf("stamp")->GetTutorialDynamicItemValue(1, "")), "");
  // A second request while it is open does nothing.
  view->OnSettingButtonClicked();
  EXPECT_EQ(UIHUDQuickMenu::OpenUICount(), 1);
}

// The keyboard's quick-menu key reaches the menu through the HUD's face.
TEST_F(UIHUDQuickMenuTest, TheSettingButtonOpensTheQuickMenuAndCloseAllShutsEveryOne) {
  // Made before a HUD menu exists and used again after one opens, so it has to find the menu at
  // the time of the call.
  MirelHudMenu menu;
  menu.PressHudMenuSettingButton();  // no HUD menu yet
  EXPECT_FALSE(UIHUDQuickMenu::IsOpened());
  OpenMenu(kRows);
  menu.PressHudMenuSettingButton();
  frames.StepSeconds(0.5);
  EXPECT_TRUE(UIHUDQuickMenu::IsOpened());
  menu.CloseHudQuickMenus();
  // The panel closes through a routine, so frames have to pass before IsOpened can answer false.
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHUDQuickMenu::IsOpened());
}

TEST_F(UIHUDQuickMenuTest, AContentButtonRunsItsContentAndClosesTheMenuWhichGivesTheButtonBack) {
  UIHUDMenu* view = OpenMenu(kRows);
  OpenQuickMenu(view);
  Tap(ButtonOf("mission")->_button.Get());
  // The mission key leads to a call on the quest service and not to a view named after the key.
  EXPECT_TRUE(quests.Has("OpenMissionPanel()"));
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHUDQuickMenu::IsOpened());
  auto* group = view->GetTopButton(Type::SubMenuBtn)->sceneObject()->GetComponent<engine::CanvasGroup>();
  // Look, raycasts and enabled state are three separate things, and the button is usable again
  // only when all of them are restored.
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->blocksRaycasts());
  EXPECT_TRUE(view->GetTopButton(Type::SubMenuBtn)->IsButtonEnable());
  // Any other key opens the view registered under its name.
  OpenQuickMenu(view);
  Tap(ButtonOf("UIWorldMapPanel")->_button.Get());
  EXPECT_TRUE(ui.Has("OpenView(UIWorldMapPanel)"));
}

TEST_F(UIHUDQuickMenuTest, ARegisteredNodeThatWorksIsTheActionAndOneThatFailsFallsBackToTheContentOpen) {
  Core::Shortcut::Shortcut::RegisterNodeType<WorkingKeyNode>();
  Core::Shortcut::Shortcut::RegisterNodeType<FailingKeyNode>();
  // Reset here because the counter is shared by the whole test process.
  WorkingKeyNode::Runs() = 0;
  UIHUDMenu* view = OpenMenu(R"([
    {"key": "quick_key_working", "line": 1, "size": 1},
    {"key": "quick_key_failing", "line": 1, "size": 1}])");
  OpenQuickMenu(view);
  Tap(ButtonOf("quick_key_working")->_button.Get());
  EXPECT_EQ(WorkingKeyNode::Runs(), 1);
  // A node that did its work ends the press: the content must not be opened a second time under
  // the same key.
  EXPECT_FALSE(ui.Has("OpenView(quick_key_working)"));
  // The first panel has to be gone before the next OpenQuickMenu, as a request made while it is
  // open does nothing.
  frames.StepSeconds(0.5);
  engine::testing::LogCapture log;
  OpenQuickMenu(view);
  Tap(ButtonOf("quick_key_failing")->_button.Get());
  // The exception does not escape the tap. It ends up in the log, and the press then goes on to
  // open the view named by the key.
  EXPECT_TRUE(log.Contains("content not ready"));
  EXPECT_TRUE(ui.Has("OpenView(quick_key_failing)"));
}

TEST_F(UIHUDQuickMenuTest, ATutorialFindsAContentButtonByItsKeyAndItsPressOpensTheContent) {
  UIHUDMenu* view = OpenMenu(kRows);
  OpenQuickMenu(view);
  engine::SceneObject* target = tutorials.FindTarget(UIViewQuickMenuButton::kTutorialTag, 0, 0, "mission");
  UIViewQuickMenuButton* found = target ? target->GetComponent<UIViewQuickMenuButton>() : nullptr;
  ASSERT_NE(found, nullptr) << "the mission button answers the tutorial's key lookup";
  // The lookup has to return the very button on show, not merely one with equal data.
  EXPECT_EQ(found, ButtonOf("mission"));
  Tap(found->_button.Get());
  EXPECT_TRUE(quests.Has("OpenMissionPanel()"));
}

TEST_F(UIHUDQuickMenuTest, ALockedButtonShowsItsConditionAndKeepsTheMenuOpen) {
  auto row = std::make_shared<GameContentsMapData>();
  tutorials.firstRowsByName["stamp"] = row;
  // The condition text is keyed by the address of the row, so the same object has to be stored in
  // both maps.
  tutorials.conditionTexts[row.get()] = "Clear the first tower";
  UIHUDMenu* view = OpenMenu(kRows);
  OpenQuickMenu(view);
  ASSERT_TRUE(ButtonOf("stamp")->isLocked());
  // A locked button takes its press on a button of its own, apart from the _button that opens the
  // content.
  Tap(ButtonOf("stamp")->_lockButton.Get());
  EXPECT_EQ(TopLine(), "Clear the first tower");
  // Waits as long as the closing tests do, so a close wrongly begun by the tap would show in the
  // next check.
  frames.StepSeconds(0.5);
  EXPECT_TRUE(UIHUDQuickMenu::IsOpened());
}

TEST_F(UIHUDQuickMenuTest, AReleaseOutsideClosesTheMenuExceptDuringANormalTutorial) {
  UIHUDMenu* view = OpenMenu(kRows);
  UIHUDQuickMenu* quick = OpenQuickMenu(view);
  ASSERT_NE(quick, nullptr);
  tutorials.isPlayingNormal = true;
  // A point near the corner of the screen, outside the panel.
  input.Tap({2.0f, 2.0f});
  frames.StepSeconds(0.5);
  EXPECT_TRUE(UIHUDQuickMenu::IsOpened());
  tutorials.isPlayingNormal = false;
  // The same tap at the same point: only the tutorial flag differs, so the flag alone decides
  // whether the menu closes.
  input.Tap({2.0f, 2.0f});
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHUDQuickMenu::IsOpened());
}

TEST_F(UIHUDQuickMenuTest, TheSkillAndDungeonButtonsTakeTheirDotsFromTheContentMenuNotices) {
  UIHUDMenu* view = OpenMenu(kRows);
  OpenQuickMenu(view);
  // The skill row lists this notice, yet its dot stays dark while the HUD's list of new content
  // menus is empty.
  Publish({{"skill_notice_new", 1}});
  EXPECT_FALSE(ButtonOf("skill")->_reddot->activeSelf());
  hud.newContentsMenus = {static_cast<int>(Type::Skill), static_cast<int>(Type::InstanceDungeon)};
  // No row lists this notice. Publishing it still refreshes the dots, which then pick up the list
  // set just before.
  Publish({{"other", 1}});
  EXPECT_TRUE(ButtonOf("skill")->_reddot->activeSelf());
  EXPECT_TRUE(ButtonOf("dungeon")->_reddot->activeSelf());
  hud.newContentsMenus.clear();
  // With the list empty again, the dungeon dot is lit after the row's own notice; the empty name
  // in front of it does no harm.
  Publish({{"indun_notice", 1}});
  EXPECT_TRUE(ButtonOf("dungeon")->_reddot->activeSelf());
  EXPECT_FALSE(ButtonOf("mission")->_reddot->activeSelf());
}

TEST_F(UIHUDQuickMenuTest, TheFixedButtonsAskBeforeReturningToTheCharacterListAndOpenTheOptions) {
  UIHUDMenu* view = OpenMenu(kRows);
  UIHUDQuickMenu* quick = OpenQuickMenu(view);
  Tap(quick->_optionButton.Get());
  EXPECT_TRUE(settings.Has("OpenGameOptionWindow()"));
  frames.StepSeconds(0.5);
  EXPECT_FALSE(UIHUDQuickMenu::IsOpened());
  // The option press closed the first panel, so the pointer has to be taken again from the new
  // one.
  quick = OpenQuickMenu(view);
  Tap(quick->_selectCharacterButton.Get());
  // The press only asks: one popup is open, and nothing here answers it.
  ASSERT_EQ(ui.sectionPopups.size(), 1u);
  EXPECT_EQ(ui.sectionPopups[0].text, "W!popUp_Restart_charSelect");
}

}  // namespace
}  // namespace hud_menu_test
