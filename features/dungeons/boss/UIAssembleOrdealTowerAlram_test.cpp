#include "features/dungeons/boss/UIAssembleOrdealTowerAlram.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/framework/Manager.h"
#include "ui/hud/field/UIHUDLayoutGroup.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Alarm = UIAssembleOrdealTowerAlram;

class AssembleOrdealTowerAlarmTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // Both templates are added and both views registered before Pack, so the tests can open either
    // one.
    AddTemplate(std::string(Alarm::kTemplatePath) + ".template", "UIAssembleOrdealTowerAlram",
                [](engine::SceneObject& r) { Alarm::BuildTemplate(r); });
    AddTemplate(std::string(UIHUDLayoutGroup::kTemplatePath) + ".template", "UIHUDLayoutGroup",
                [](engine::SceneObject& r) { UIHUDLayoutGroup::BuildTemplate(r); });
    Core::UI::Manager::Register<Alarm>();
    Core::UI::Manager::Register<UIHUDLayoutGroup>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    strings.texts = {{"tower_ordeal", "Ordeal tower"}};
  }
  void TearDown() override {
    // Views are closed while the base fixture's services are still up.
    Core::UI::Manager::CloseAll(true);
    WidgetsTestBed::TearDown();
  }
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
};

TEST_F(AssembleOrdealTowerAlarmTest, OneAlarmOpensFirstInTheAlarmArea) {
  UIHUDLayoutGroup* layout = UIHUDLayoutGroup::OpenAndGet("");
  ASSERT_NE(layout, nullptr);
  engine::RectTransform* area = layout->GetParentAlramLayoutGroup();
  ASSERT_NE(area, nullptr);
  // An earlier child makes the index check below meaningful: an alarm merely appended would get
  // index 1, not 0.
  engine::testing::UiTestScene::MakeRect("other alarm", area, {0, 0}, {10, 10});
  Alarm::OpenAlarm();
  // The second call must find the first alarm open and add none.
  Alarm::OpenAlarm();
  EXPECT_EQ(Alarm::OpenUICount(), 1);
  Alarm* alarm = Alarm::Get();
  ASSERT_NE(alarm, nullptr);
  EXPECT_EQ(alarm->transform()->parent(), area);
  EXPECT_EQ(alarm->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(alarm->_richTextLabelTitle->text(), "Ordeal tower");
  alarm->_buttonClose->onClick.Invoke();
  frames.Step();
  EXPECT_FALSE(Alarm::IsOpened());
}

TEST_F(AssembleOrdealTowerAlarmTest, TheActionMovesOnlyToAnOpenWaypoint) {
  Alarm::OpenAlarm();
  Alarm* alarm = Alarm::Get();
  ASSERT_NE(alarm, nullptr);
  // No floor is enabled yet, so this click must give the message and no move request.
  alarm->OnClickAction();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(comn_waypoint_down)"));
  EXPECT_FALSE(worldMap.Has("OnMoveReqWayPoint"));
  // The same three values as kTowerKey, kFloor and kAreaTypeField; any other triple would leave
  // the waypoint closed.
  worldMap.enabledFloors.insert({3, 1, 2});
  alarm->OnClickAction();
  EXPECT_TRUE(worldMap.Has("OnMoveReqWayPoint(3/1/2)"));
  EXPECT_TRUE(Alarm::IsOpened()) << "the alarm stays open";
}

}  // namespace
