// The private land's face over the land's open views: the HUD layout
// reaches the gather list while it is open, and nothing opens it.
#include "features/privateland/MirelPrivateLand.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "features/privateland/ui/testing/LandViewTest.h"
#include "services/testing/RecordingSettings.h"
#include "ui/framework/ElementToggle.h"

namespace {

using UI::PrivateLand::UIHUDPrivateLandGatherObjectList;

class MirelPrivateLandTest : public LandViewTest {
 protected:
  void SetUp() override {
    SetUpGatherListView();
    if (HasFatalFailure()) return;
    land = std::make_unique<MirelPrivateLand>();
    bed->EnterWith({PrivateLandTestBed::Structure(5, PrivateLandTestBed::kTable, 1)});
    Owner(PrivateLandTestBed::kPlayerGuid);
  }
  void TearDown() override {
    land.reset();
    LandViewTest::TearDown();
  }
  // The fold toggle's side: right of the centre in layout 1, left in 0.
  static float FoldX(UIHUDPrivateLandGatherObjectList& list) {
    return engine::RectTransform::Of(list._elementToggleFold.Get())->anchoredPosition().x;
  }

  std::unique_ptr<MirelPrivateLand> land;
};

TEST_F(MirelPrivateLandTest, TheHudLayoutReachesTheOpenGatherList) {
  settings.layout = 0;
  UIHUDPrivateLandGatherObjectList::OpenAndGet();
  frames.Step();
  UIHUDPrivateLandGatherObjectList* list = UIHUDPrivateLandGatherObjectList::Get();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->_elementToggleFold.Get(), nullptr);
  EXPECT_LT(FoldX(*list), 0);
  land->SetGatherObjectListLayout(1);
  EXPECT_GT(FoldX(*list), 0);
  land->SetGatherObjectListLayout(0);
  EXPECT_LT(FoldX(*list), 0);
}

TEST_F(MirelPrivateLandTest, WithoutAnOpenGatherListTheLayoutOpensNothing) {
  land->SetGatherObjectListLayout(1);
  frames.Step();
  EXPECT_FALSE(UIHUDPrivateLandGatherObjectList::IsOpened());
  EXPECT_EQ(UIHUDPrivateLandGatherObjectList::Get(), nullptr);
}

}  // namespace
