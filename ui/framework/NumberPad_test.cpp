/*
 * Tests the pad in three steps: from a caption to its key, from a key to the selected field, and
 * from a click to its handler and sound. The first two work on plain values. The last uses the
 * fixture, which makes real buttons and puts a recording platform in place, so the sounds played
 * can be checked afterwards.
 */
#include "ui/framework/NumberPad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

using Key = NumberPad::Key;

class NumberPadTest : public ui_test::UITestBed {
 protected:
  // The object is also kept in `made`, because the returned Ref is to the button alone and
  // TearDown needs the object to destroy it.
  engine::Ref<engine::Button> MakeButton(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    made.push_back(object);
    return engine::Ref<engine::Button>(object->AddComponent<engine::Button>());
  }
  void TearDown() override {
    for (engine::SceneObject* object : made) engine::Object::DestroyImmediate(object);
    UITestBed::TearDown();
  }
  std::vector<engine::SceneObject*> made;
  RecordingPlatform platform;
  // Declared after `platform`, whose address it takes. Members are destroyed in reverse order, so
  // the platform outlives it.
  ScopedFace<PlatformFace> platformFace{&platform};
};

TEST(NumberPad, ACaptionNamesItsKey) {
  struct Case {
    const char* caption;
    bool isKey;
    Key key;
    int arg;
  };
  // For an add key the argument is its index, not its amount: "+1000" gives 2. In the rows that
  // name no key, the key and argument are fillers that the loop never compares.
  for (const Case& c : {Case{"0", true, Key::Digit, 0}, Case{"9", true, Key::Digit, 9}, Case{"+10", true, Key::Add, 0},
                        Case{"+100", true, Key::Add, 1}, Case{"+1000", true, Key::Add, 2}, Case{"C", true, Key::Clear, 0},
                        Case{"←", true, Key::Back, 0}, Case{"Max", true, Key::Max, 0}, Case{"ERROR", false, Key::Digit, 0},
                        Case{"+10000", false, Key::Digit, 0}, Case{"", false, Key::Digit, 0}}) {
    const std::optional<NumberPad::Press> press = NumberPad::KeyOf(c.caption);
    ASSERT_EQ(press.has_value(), c.isKey) << c.caption;
    if (!press) continue;
    EXPECT_EQ(press->key, c.key) << c.caption;
    EXPECT_EQ(press->arg, c.arg) << c.caption;
  }
  EXPECT_EQ(NumberPad::AddAmount(2), 1000);
  EXPECT_EQ(NumberPad::AddCaption(1), "+100");
}

TEST(NumberPad, KeysEditTheSelectedFieldOnlyAndNothingBeforeOneIsSelected) {
  NumberPad pad(2);
  pad.Field(0) = NumberPadValue(0, 0, 50, 999);
  pad.Field(1) = NumberPadValue(0, 0, 0, 999);
  // No field is selected yet, so Run returns false without reaching either one.
  EXPECT_FALSE(pad.Run({Key::Digit, 7}));
  // With two fields the valid indexes are 0 and 1. The refused call must leave the selection at
  // -1.
  EXPECT_FALSE(pad.Select(2));
  EXPECT_EQ(pad.Selected(), -1);
  ASSERT_TRUE(pad.Select(1));
  pad.Run({Key::Digit, 7});
  // Add key 1 adds 100, so the 7 typed before becomes 107.
  pad.Run({Key::Add, 1});
  EXPECT_EQ(pad.Field(1).Value(), 107);
  EXPECT_EQ(pad.Field(0).Value(), 0);
  pad.Select(0);
  // Max gives 50 and back drops its 0, leaving 5.
  pad.Run({Key::Max});
  pad.Run({Key::Back});
  EXPECT_EQ(pad.Field(0).Value(), 5);
  // Minus gives 4, clear gives 0 and plus gives 1, so a wrong step shows in the final value unless
  // a later clear hides it.
  pad.Run({Key::Minus});
  pad.Run({Key::Clear});
  pad.Run({Key::Plus});
  EXPECT_EQ(pad.Field(0).Value(), 1);
}

TEST_F(NumberPadTest, EachButtonRaisesItsKeyAndPlaysItsSoundUnlessThePadIsSilent) {
  for (const NumberPad::Sounds sounds : {NumberPad::Sounds::Play, NumberPad::Sounds::Silent}) {
    // Both passes share one platform, so sounds left from the first would make the silent pass
    // fail.
    platform.played.clear();
    NumberPad::Keys keys;
    for (int d = 0; d < NumberPad::kDigitKeys; ++d) keys.digits.push_back(MakeButton("digit"));
    for (int a = 0; a < NumberPad::kAddKeys; ++a) keys.adds.push_back(MakeButton("add"));
    keys.pluses = {MakeButton("plus"), MakeButton("plus2")};
    keys.minuses = {MakeButton("minus")};
    keys.clear = MakeButton("clear");
    keys.back = MakeButton("back");
    keys.max = MakeButton("max");
    keys.apply = MakeButton("apply");
    keys.cancel = MakeButton("cancel");
    // The empty Ref stands for a button the template lacks; Wire has to pass over it.
    keys.closes = {MakeButton("close"), engine::Ref<engine::Button>()};
    std::vector<std::string> raised;
    NumberPad::Handlers handlers;
    // Records the key's number in the enum and its argument, so digit 4 becomes "0:4" and add key
    // 2 becomes "1:2".
    handlers.press = [&](NumberPad::Press p) { raised.push_back(std::to_string(static_cast<int>(p.key)) + ":" + std::to_string(p.arg)); };
    handlers.apply = [&] { raised.push_back("apply"); };
    handlers.cancel = [&] { raised.push_back("cancel"); };
    NumberPad::Wire(keys, handlers, sounds);
    keys.digits[4]->onClick.Invoke();
    keys.adds[2]->onClick.Invoke();
    // Clicking the second plus shows that the whole list is wired and not just its first button.
    keys.pluses[1]->onClick.Invoke();
    keys.minuses[0]->onClick.Invoke();
    keys.back->onClick.Invoke();
    keys.apply->onClick.Invoke();
    keys.cancel->onClick.Invoke();
    keys.closes[0]->onClick.Invoke();
    // Cancel appears twice because the close button raises the same handler as the cancel button.
    EXPECT_EQ(raised, (std::vector<std::string>{"0:4", "1:2", "2:0", "3:0", "5:0", "apply", "cancel", "cancel"}));
    const bool play = sounds == NumberPad::Sounds::Play;
    EXPECT_EQ(platform.Played(NumberPad::kKeySound), play);
    EXPECT_EQ(platform.Played("event:/se2d/ui/ui_vol_up"), play);
    EXPECT_EQ(platform.Played("event:/se2d/ui/ui_vol_down"), play);
    EXPECT_EQ(platform.Played("event:/se2d/ui/ui_skip"), play);
    EXPECT_EQ(platform.played.empty(), !play);
  }
}

}  // namespace
