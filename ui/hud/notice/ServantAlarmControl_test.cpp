/*
 * Checks that both servant notice keys create a control that opens the servant management and can
 * be listed only while it is closed. A recording ServantsFace stands in for the service, so the
 * test sets the open state and counts the calls.
 */
#include "ui/hud/notice/ServantAlarmControl.h"

#include <gtest/gtest.h>

#include "services/FaceSlot.h"
#include "services/testing/RecordingServants.h"
#include "ui/hud/notice/MirelAlarmControl.h"

namespace {

TEST(ServantAlarmControlTest, BothServantNoticesOpenTheServantManagementWhileItIsNotOpen) {
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  for (const char* key : {"summon_notice_skill_lvup", "summon_notice_evolvable"}) {
    SCOPED_TRACE(key);
    servants.servantManagementOpen = false;
    const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet(key);
    ASSERT_NE(dynamic_cast<ServantAlarmControl*>(control.get()), nullptr);
    EXPECT_EQ(control->UIType(), "");
    EXPECT_TRUE(control->IsCanOpen());
    servants.servantManagementOpen = true;
    EXPECT_FALSE(control->IsCanOpen());
    // The recorder is shared by both keys, so the count is compared with its value just before the
    // call.
    const int before = servants.Count("OpenServantManagement");
    control->Excute();
    EXPECT_EQ(servants.Count("OpenServantManagement"), before + 1);
  }
}

}  // namespace
