/*
 * Checks the top and secondary message lines through the menu calls that open them, with time
 * stepped by hand. The tests open messages, advance the frames where time matters and then read
 * the lines by id or in sibling order; the timed steps fall on either side of a hold followed by a
 * fade of about half a second.
 */
#include "ui/hud/menu/UIMessageTop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UIMessageTopSub.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using UI::Message::UIMessageItem;
using UI::Message::UIMessageTop;
using UI::Message::UIMessageTopSub;

class UIMessageTopTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    Ready();
  }

  // Null when no line with that id is open, so it also serves to check that a line has closed.
  static UIMessageItem* Line(const std::string& id) {
    UIMessageItem* line = nullptr;
    return UIMessageItem::TryGetOpenedUIById(id, line) ? line : nullptr;
  }
  // The texts of the top view's lines, first sibling first.
  static std::vector<std::string> Texts() {
    std::vector<std::string> out;
    UIMessageTop* top = UIMessageTop::Get();
    if (!top) return out;
    engine::Transform* root = top->_sceneObjectRoot->transform();
    // Children without a UIMessageItem or switched off are skipped, so an inactive line left under
    // the root doesn't count.
    for (int i = 0; i < root->childCount(); ++i)
      if (auto* line = root->GetChild(i)->sceneObject()->GetComponent<UIMessageItem>();
          line && line->sceneObject()->activeSelf())
        out.push_back(line->_richTextLabelMessage->text());
    return out;
  }

  MirelHudMenu menu;
};

// The second call comes at 2 s, so the hold runs to 5 s instead of 3 s. The checks fall at 4.9 s
// (full alpha), 5.1 s (fading, at most half) and 5.7 s (line and view gone).
TEST_F(UIMessageTopTest, ASecondMessageOnTheSameKeyReplacesTheLineAndRestartsItsTime) {
  menu.OpenTopMessage("first", 3.0f, 100);
  frames.StepSeconds(2.0);
  menu.OpenTopMessage("second", 3.0f, 100);
  EXPECT_EQ(Texts(), std::vector<std::string>{"second"});
  EXPECT_EQ(UIMessageItem::OpenUICount(), 1);
  // 3 s after the second call the line is still there, at full alpha.
  frames.StepSeconds(2.9);
  ASSERT_NE(Line("MessageTop#100"), nullptr);
  EXPECT_FLOAT_EQ(Line("MessageTop#100")->_canvasGroupRoot->alpha(), 1.0f);
  // Then it fades from half alpha for about half a second and closes with the view.
  frames.StepSeconds(0.2);
  ASSERT_NE(Line("MessageTop#100"), nullptr);
  EXPECT_LE(Line("MessageTop#100")->_canvasGroupRoot->alpha(), 0.5f);
  frames.StepSeconds(0.6);
  EXPECT_EQ(Line("MessageTop#100"), nullptr);
  EXPECT_FALSE(UIMessageTop::IsOpened());
}

// The first line holds to 3 s and the second, opened at 1 s, to 4 s. At 3.8 s only the second is
// left, and at 4.8 s its fade is over too, so the view has closed.
TEST_F(UIMessageTopTest, DifferentKeysStackNewestFirstAndTheViewClosesAfterTheLast) {
  menu.OpenTopMessage("common", 3.0f, 100);
  frames.StepSeconds(1.0);
  menu.OpenTopMessage("purchase", 3.0f, 6001);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"purchase", "common"}));
  // OpenKeys lists the keys in the order opened, here the reverse of the order on screen.
  EXPECT_EQ(UIMessageTop::Get()->OpenKeys(), (std::vector<std::string>{"MessageTop#100", "MessageTop#6001"}));
  // The first line goes; the view stays for the second.
  frames.StepSeconds(2.8);
  EXPECT_EQ(Line("MessageTop#100"), nullptr);
  EXPECT_TRUE(UIMessageTop::IsOpened());
  frames.StepSeconds(1.0);
  EXPECT_FALSE(UIMessageTop::IsOpened());
  // A refreshed line moves first.
  menu.OpenTopMessage("a", 3.0f, 1);
  menu.OpenTopMessage("b", 3.0f, 2);
  menu.OpenTopMessage("a again", 3.0f, 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a again", "b"}));
}

TEST_F(UIMessageTopTest, AZeroDurationStaysUntilTheViewIsClosed) {
  menu.OpenTopMessage("forever", 0.0f, 100);
  frames.StepSeconds(30.0);
  ASSERT_NE(Line("MessageTop#100"), nullptr);
  UIMessageTop::CloseAll(true);
  frames.Step();
  EXPECT_EQ(Line("MessageTop#100"), nullptr);
  // A later message opens a fresh view with a fresh line.
  menu.OpenTopMessage("again", 3.0f, 100);
  EXPECT_EQ(Texts(), std::vector<std::string>{"again"});
}

// No time passes between the cases and they share one key, so types 1 and 0 must also hide the
// button that type 6 put on the same line.
TEST_F(UIMessageTopTest, OnlyButtonTypeSixShowsTheMoveButtonWhichRunsTheAction) {
  struct Case {
    int type;
    bool shown;
  };
  for (const Case& c : {Case{6, true}, Case{1, false}, Case{0, false}}) {
    int pressed = 0;
    menu.OpenTopMessageWithButton("go", 3.0f, 100, c.type, "Move", [&pressed] { ++pressed; });
    UIMessageItem* line = Line("MessageTop#100");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->_buttonMove->sceneObject()->activeInHierarchy(), c.shown) << c.type;
    if (c.shown) {
      EXPECT_EQ(line->_richTextLabelButtonTitle->text(), "Move");
      line->_buttonMove->onClick.Invoke();
      EXPECT_EQ(pressed, 1);
    }
  }
  // A plain message on the line drops the button.
  menu.OpenTopMessage("plain", 3.0f, 100);
  EXPECT_FALSE(Line("MessageTop#100")->_buttonMove->sceneObject()->activeInHierarchy());
}

// The key form takes no layer, yet its line has the id of layer 100.
TEST_F(UIMessageTopTest, TheKeyFormUsesTheLocalisedTextOnTheCommonLine) {
  strings.texts["System_target_death"] = "The target is dead";
  menu.OpenTopMessageByKey("System_target_death");
  ASSERT_NE(Line("MessageTop#100"), nullptr);
  EXPECT_EQ(Texts(), std::vector<std::string>{"The target is dead"});
}

// Both messages use layer 100, so only the prefix tells the lines apart. After 4 s the 3 s hold
// and the fade are over and the secondary view has closed.
TEST_F(UIMessageTopTest, TheSecondaryLinesKeepTheirOwnIds) {
  menu.OpenTopSubMessage("sub", 3.0f, 100);
  menu.OpenTopMessage("top", 3.0f, 100);
  ASSERT_NE(Line("MessageTopSub#100"), nullptr);
  ASSERT_NE(Line("MessageTop#100"), nullptr);
  EXPECT_EQ(Line("MessageTopSub#100")->_richTextLabelMessage->text(), "sub");
  frames.StepSeconds(4.0);
  EXPECT_FALSE(UIMessageTopSub::IsOpened());
}

}  // namespace
}  // namespace hud_menu_test
