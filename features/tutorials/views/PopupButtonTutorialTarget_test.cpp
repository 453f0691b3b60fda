// A tutorial step finds a popup window's button by the button's index in
// the row, through the target registry's own lookup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "features/tutorials/data/DataAction.h"
#include "features/tutorials/targets/MirelTutorialTargetControl.h"
#include "features/tutorials/targets/TutorialRegister.h"
#include "services/testing/RecordingPlatform.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/framework/testing/StringFixture.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

using Data::Tutorial::ActionTypeEnumInt;
using Data::Tutorial::DataAction;
using UI::Common::PopupWindow::UIPopupButton;
using UI::Common::PopupWindow::UIPopupButtonType;
using UI::Common::PopupWindow::UIPopupWindow;

// The popup is opened through the real open node, so the buttons under test are the ones the node
// builds from its requests and not hand-made objects.
class PopupButtonTutorialTargetTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    strings = std::make_unique<ui_test::StringFixture>(R"([
        {"key": "popUp_btn_confirm", "text": "OK"},
        {"key": "popUp_btn_cancel", "text": "Cancel"}])");
    ui_test::AddPopupWindowTemplates(*this);
    Pack();
  }
  void TearDown() override {
    // Goes before the base teardown, the reverse of SetUp, where the base comes up first.
    strings.reset();
    UITestBed::TearDown();
  }
  // Each button of the open window carries a dynamic-item registration
  // under one tag, as the button template does for a tutorial.
  static void RegisterButtons(const std::string& tag) {
    // All buttons share the one tag, so the tag alone cannot tell them apart and the step's key
    // has to pick one.
    for (auto& ref : UIPopupWindow::Get()->Buttons()) {
      TutorialRegister::AddRegister(ref->sceneObject())
          ->SetType(TutorialRegister::RegisterType::DYNAMIC_ITEM)
          .Register(tag);
    }
  }
  static std::shared_ptr<DataAction> StepOnKey(const std::string& tag, int key) {
    auto action = std::make_shared<DataAction>();
    action->TargetTagid = tag;
    action->ActionTypeInt = ActionTypeEnumInt::CLICK_DYNAMIC_TAG_ID;
    action->TargetKey_Int = key;
    return action;
  }

  std::unique_ptr<ui_test::StringFixture> strings;
  RecordingPlatform sounds;
  // Declared after the recorder whose address it holds: members are destroyed in reverse order, so
  // the face goes first.
  ScopedFace<PlatformFace> soundsFace{&sounds};
  MirelTutorialTargetControl control;
};

// Key 2 is looked up before key 1 on the same control, so the second lookup has to replace the
// result of the first.
TEST_F(PopupButtonTutorialTargetTest, AStepNamingAButtonsIndexFindsThatButton) {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddButton(UIPopupButtonType::Cancel);
  node->AddButton(UIPopupButtonType::Confirm);
  node->Execute();
  ASSERT_NE(UIPopupWindow::Get(), nullptr);
  ASSERT_EQ(UIPopupWindow::Get()->Buttons().size(), 2u);
  UIPopupButton* cancel = UIPopupWindow::Get()->Buttons()[0].Get();
  UIPopupButton* confirm = UIPopupWindow::Get()->Buttons()[1].Get();
  // Index counts from 1 in the order of the AddButton calls while Buttons() counts from 0: Cancel,
  // added first, is Buttons()[0] with Index 1, and Confirm is Buttons()[1] with Index 2.
  ASSERT_EQ(cancel->Request()->Index, 1);
  ASSERT_EQ(confirm->Request()->Index, 2);
  // Needs the window to be open already, since it walks the buttons of UIPopupWindow::Get().
  RegisterButtons("popup_button");

  ASSERT_TRUE(control.FindCurrentTarget(StepOnKey("popup_button", 2)));
  EXPECT_EQ(control.CurrentSceneObject(), confirm->sceneObject());
  ASSERT_TRUE(control.FindCurrentTarget(StepOnKey("popup_button", 1)));
  EXPECT_EQ(control.CurrentSceneObject(), cancel->sceneObject());
  // Two buttons give the indices 1 and 2, so key 3 matches neither and the lookup reports false
  // although the tag is registered.
  EXPECT_FALSE(control.FindCurrentTarget(StepOnKey("popup_button", 3)));
}

}  // namespace
