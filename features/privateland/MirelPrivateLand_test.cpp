// The private land's face over the land's open views: the HUD layout
// reaches the gather list while it is open, and nothing opens it.
#include "features/privateland/MirelPrivateLand.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "data/store/GameDB.h"
#include "features/privateland/data/SourcePCControl.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/control.pb.h"
#include "net/session/model/DataObserver.h"
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "features/privateland/ui/testing/LandViewTest.h"
#include "services/testing/RecordingSettings.h"
#include "ui/framework/ElementToggle.h"

namespace {

using UI::PrivateLand::UIHUDPrivateLandGatherObjectList;

// Fixture over the gather list's view: the face under test is built after the base view stands,
// and one placed structure fills the land.
class MirelPrivateLandTest : public LandViewTest {
 protected:
  void SetUp() override {
    SetUpGatherListView();
    // A fatal failure inside a helper only returns from that helper, so without this check the
    // set-up would go on over a half-built view.
    if (HasFatalFailure()) return;
    land = std::make_unique<MirelPrivateLand>();
    bed->EnterWith({PrivateLandTestBed::Structure(5, PrivateLandTestBed::kTable, 1)});
    Owner(PrivateLandTestBed::kPlayerGuid);
  }
  void TearDown() override {
    // The face was made last and goes first, while the base fixture it was built over still
    // stands.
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
  // Set before the list opens, so the first check below sees layout 0 without any call to the
  // face.
  settings.layout = 0;
  UIHUDPrivateLandGatherObjectList::OpenAndGet();
  frames.Step();
  UIHUDPrivateLandGatherObjectList* list = UIHUDPrivateLandGatherObjectList::Get();
  ASSERT_NE(list, nullptr);
  // FoldX dereferences the toggle without a check, so both pointers are asserted first.
  ASSERT_NE(list->_elementToggleFold.Get(), nullptr);
  EXPECT_LT(FoldX(*list), 0);
  land->SetGatherObjectListLayout(1);
  EXPECT_GT(FoldX(*list), 0);
  land->SetGatherObjectListLayout(0);
  EXPECT_LT(FoldX(*list), 0);
}

TEST_F(MirelPrivateLandTest, WithoutAnOpenGatherListTheLayoutOpensNothing) {
  land->SetGatherObjectListLayout(1);
  // A frame is stepped so that an opening put off to the next frame would be caught too.
  frames.Step();
  EXPECT_FALSE(UIHUDPrivateLandGatherObjectList::IsOpened());
  EXPECT_EQ(UIHUDPrivateLandGatherObjectList::Get(), nullptr);
}

// The HUD's experience bar asks for the own land's experience: the level's
// next row gives the need, and outside a land there is none.
TEST_F(MirelPrivateLandTest, TheOwnLandsExperienceIsAnsweredOnlyInsideALand) {
  GameDB::Cleanup(false);
  bed->tables
      .Add("GameHousingLevelData", R"([
        {"level": 3, "need_SNG_Exp": 100}, {"level": 4, "need_SNG_Exp": 400}])")
      .Open();
  EXPECT_FALSE(land->LandExperience().has_value());
  KVNF::PCControl control;
  KVNF::PrivateStage_Default_Info* info = control.mutable_private_stage_state()->mutable_default_info();
  info->set_friend_guid(PrivateLandTestBed::kPlayerGuid);
  info->set_level(3);
  info->set_exp(150);
  Core::DataObserver::DataObserver::UpdateSources({&Data::PCControl::SourcePCControl::Get().Set(&control)});
  const std::optional<PrivateLandExperience> inside = land->LandExperience();
  ASSERT_TRUE(inside.has_value());
  EXPECT_EQ(inside->Value, 150);
  // The need comes from the row of level 3 + 1, which is 400; the land's own level row would give
  // 100.
  EXPECT_EQ(inside->Max, 400);
  // The answer must go away with the stage state, not keep its last value.
  control.clear_private_stage_state();
  Core::DataObserver::DataObserver::UpdateSources({&Data::PCControl::SourcePCControl::Get().Set(&control)});
  EXPECT_FALSE(land->LandExperience().has_value());
}

}  // namespace
