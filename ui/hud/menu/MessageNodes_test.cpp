/*
 * Executes the message nodes and reads the result from the opened views. The fixture supplies two
 * string keys and looks up top lines by an id made of the view name and the layer, such as
 * "MessageTop#5". The order of the calls on a node matters, and several tests depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/hud/menu/LeftAdd.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/menu/LeftStop.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/Progress.h"
#include "ui/hud/menu/TopClose.h"
#include "ui/hud/menu/TopOpen.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UIMessageLeft.h"
#include "ui/hud/menu/UIMessageProgress.h"
#include "ui/hud/menu/UIMessageTop.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using Shortcut::Message::LeftAdd;
using Shortcut::Message::LeftStop;
using Shortcut::Message::Progress;
using Shortcut::Message::TopClose;
using Shortcut::Message::TopOpen;
using UI::Message::UIMessageItem;

class MessageNodesTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    Ready();
    strings.texts["comn_move"] = "Move";
    strings.texts["fmt"] = "{0} of {1}";
  }
  static UIMessageItem* Line(const std::string& id) {
    UIMessageItem* line = nullptr;
    return UIMessageItem::TryGetOpenedUIById(id, line) ? line : nullptr;
  }
  // A missing line gives "(none)", so a failed comparison prints a readable text where a null
  // pointer would otherwise be used.
  static std::string Text(const std::string& id) {
    UIMessageItem* line = Line(id);
    return line ? line->_richTextLabelMessage->text() : std::string("(none)");
  }

  MirelHudMenu menu;
};

TEST_F(MessageNodesTest, TheKeyFormsAndTheirChanges) {
  // The layer is part of the line's id; without SetLayer the next requests land on layer 100.
  TopOpen::Get()->SetByKey("comn_move").SetLayer(5).Execute();
  EXPECT_EQ(Text("MessageTop#5"), "Move");
  EXPECT_FLOAT_EQ(Line("MessageTop#5")->Duration(), 3.0f);
  TopOpen::Get()->SetByKey("comn_move").AddText(" now").Execute();
  EXPECT_EQ(Text("MessageTop#100"), "Move now");
  // Goes to layer 100 again and replaces the text "Move now" there.
  TopOpen::Get()->SetFormatByKey("fmt", {1, "two"}).Execute();
  EXPECT_EQ(Text("MessageTop#100"), "1 of two");
}

TEST_F(MessageNodesTest, AButtonSetBeforeTheTextIsLost) {
  // SetByKey comes last here and drops the button; the second request sets the text first and
  // keeps it.
  TopOpen::Get()->SetButton(6, "Go", [] {}).SetByKey("comn_move").Execute();
  ASSERT_NE(Line("MessageTop#100"), nullptr);
  EXPECT_FALSE(Line("MessageTop#100")->_buttonMove->sceneObject()->activeInHierarchy());
  int pressed = 0;
  TopOpen::Get()->SetByKey("comn_move").SetButton(6, "Go", [&pressed] { ++pressed; }).Execute();
  ASSERT_TRUE(Line("MessageTop#100")->_buttonMove->sceneObject()->activeInHierarchy());
  Line("MessageTop#100")->_buttonMove->onClick.Invoke();
  EXPECT_EQ(pressed, 1);
}

TEST_F(MessageNodesTest, TheInfinityFormStaysUntilTopClose) {
  TopOpen::Get()->SetInfinityByKey("comn_move").Execute();
  // Far longer than the 3 seconds a line gets by default.
  frames.StepSeconds(20.0);
  EXPECT_EQ(Text("MessageTop#100"), "Move");
  TopClose::Get()->Execute();
  // One frame is stepped before the check so that the close can take effect.
  frames.Step();
  EXPECT_FALSE(UI::Message::UIMessageTop::IsOpened());
}

TEST_F(MessageNodesTest, TheLeftStopWaitsForAnOpenListAndTheProgressClosesAll) {
  // No list is open yet, so this pause is lost and the list opened by the next line is not
  // stopped.
  LeftStop::Get()->Set(true).Execute();
  LeftAdd::Get()->SetByKey("comn_move", 5).Execute();
  ASSERT_TRUE(UI::Message::UIMessageLeft::IsOpened());
  EXPECT_FALSE(UI::Message::UIMessageLeft::Get()->IsStop());
  LeftStop::Get()->Set(true).Execute();
  EXPECT_TRUE(UI::Message::UIMessageLeft::Get()->IsStop());
  // Opened with 0 seconds, then ended by an explicit Close.
  Progress::Get()->Set("working", 0.0f).Open().Execute();
  ASSERT_TRUE(UI::Message::UIMessageProgress::IsOpened());
  Progress::Get()->Close().Execute();
  frames.Step();
  EXPECT_FALSE(UI::Message::UIMessageProgress::IsOpened());
}

}  // namespace
}  // namespace hud_menu_test
