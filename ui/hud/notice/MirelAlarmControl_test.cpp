#include "ui/hud/notice/MirelAlarmControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingWorldMap.h"
#include "net/session/model/Shortcut.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/hud/menu/ContentOpen.h"
#include "ui/hud/notice/testing/NoticeTestBed.h"

namespace notice_test {
namespace {

class MirelAlarmControlTest : public NoticeTestBed {
 protected:
  void SetUp() override {
    NoticeTestBed::SetUp();
    Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::ContentsUI::ContentOpen>();
  }
  void TearDown() override {
    if (pvpPanel_) KVUI::UITemplateBehaviourManager::ForgetDefault("UIPvPPanel");
    NoticeTestBed::TearDown();
  }
  // A PvP panel that is up or hidden (a registered default instance).
  void ShowPvpPanel(bool shown) {
    if (!pvpPanel_) {
      KVUI::UITemplateBehaviourManager::RegisterType(
          {.name = "UIPvPPanel", .templatePath = "none", .resetDefault = {}, .createOrGetDefault = {}});
      pvpPanel_ = engine::SceneObject::Create("UIPvPPanel");
      KVUI::UITemplateBehaviourManager::RecordDefault("UIPvPPanel", pvpPanel_);
    }
    pvpPanel_->SetActive(shown);
  }

  RecordingWorldMap worldmap;
  ScopedFace<WorldMapFace> worldmapFace{&worldmap};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  engine::SceneObject* pvpPanel_ = nullptr;
};

TEST_F(MirelAlarmControlTest, TheTowerNoticeOpensTheMapAtThePlayersTowerOnlyWhenTheMapMayOpen) {
  const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet("ttower_notice");
  ASSERT_NE(control, nullptr);
  worldmap.showConditions = false;
  control->Excute();
  EXPECT_EQ(worldmap.Count("ShowWorldmap"), 0);

  struct Case {
    std::optional<MirelTowerFloor> at;
    const char* call;
  };
  for (const Case& c : {Case{std::nullopt, "ShowWorldmapAt(2,101,1)"},
                        Case{MirelTowerFloor{.towerKey = 104, .floor = 3}, "ShowWorldmapAt(2,104,1)"}}) {
    SCOPED_TRACE(c.call);
    worldmap.calls.clear();
    worldmap.showConditions = true;
    actors.towerFloor = c.at;
    control->Excute();
    EXPECT_TRUE(worldmap.Has(c.call));
  }
}

TEST_F(MirelAlarmControlTest, ThePvpNoticeRunsThePvpContentOpenAndWaitsWhileThePanelIsUp) {
  const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet("pvp_notice");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->UIType(), "UIPvPPanel");
  EXPECT_TRUE(control->IsCanOpen());
  ShowPvpPanel(false);
  EXPECT_TRUE(control->IsCanOpen());
  ShowPvpPanel(true);
  EXPECT_FALSE(control->IsCanOpen());

  control->Excute();
  EXPECT_TRUE(pvp.Has("OpenPvPPanel(pvp_raid_ai)"));
}

TEST_F(MirelAlarmControlTest, TheHousingNoticeIsListedAnywhereButThePlayersOwnLand) {
  const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet("housing_notice");
  ASSERT_NE(control, nullptr);
  struct Case {
    bool inPrivateLand;
    bool mine;
    bool listed;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.inPrivateLand << c.mine);
    privateLand.privateLandEnter = c.inPrivateLand;
    privateLand.mineLand = c.mine;
    EXPECT_EQ(control->IsCanOpen(), c.listed);
  }
}

}  // namespace
}  // namespace notice_test
