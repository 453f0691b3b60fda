// The alliance battle's alarm stands in the HUD layout group's alarm area,
// drawn above the alarms already there.
#include "features/pvp/alliance/UIAllianceBattleAlram.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/Manager.h"
#include "ui/hud/field/UIHUDLayoutGroup.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Alarm = UIAllianceBattleAlram;

// Registers the two views under test with their templates built in code, so opening them runs the
// real BuildTemplate functions.
class AllianceBattleAlarmTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(Alarm::kTemplatePath) + ".template", Alarm::kBuilder,
                [](engine::SceneObject& r) { Alarm::BuildTemplate(r); });
    AddTemplate(std::string(UIHUDLayoutGroup::kTemplatePath) + ".template", UIHUDLayoutGroup::kBuilder,
                [](engine::SceneObject& r) { UIHUDLayoutGroup::BuildTemplate(r); });
    Core::UI::Manager::Register<Alarm>();
    Core::UI::Manager::Register<UIHUDLayoutGroup>();
    // Packing comes after both templates are added and both views registered, and before the first
    // open.
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  void TearDown() override {
    // The views are closed while the test bed they stand on is still up.
    Core::UI::Manager::CloseAll(true);
    WidgetsTestBed::TearDown();
  }
  // Declared before the face that points at it: members are destroyed in reverse order, so the
  // strings outlive the face.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
};

TEST_F(AllianceBattleAlarmTest, OpensInTheLayoutGroupsAlarmAreaAboveTheOthers) {
  Alarm* alarm = Alarm::OpenUnderHud(90);
  ASSERT_NE(alarm, nullptr);
  ASSERT_TRUE(UIHUDLayoutGroup::IsOpened());
  engine::RectTransform* area = UIHUDLayoutGroup::Get()->GetParentAlramLayoutGroup();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(alarm->transform()->parent(), area);
  Alarm::CloseAll(true);
  // Lets a frame pass after the close, so the next open does not meet the alarm just closed.
  frames.Step();

  // Gives the area a child that was there first. If these two are its only children, childCount is
  // 2 and the alarm must stand at index 1.
  engine::testing::UiTestScene::MakeRect("other alarm", area, {0, 0}, {10, 10});
  alarm = Alarm::OpenUnderHud(90);
  ASSERT_NE(alarm, nullptr);
  EXPECT_EQ(alarm->transform()->parent(), area);
  EXPECT_EQ(alarm->transform()->GetSiblingIndex(), area->childCount() - 1);
}

}  // namespace
