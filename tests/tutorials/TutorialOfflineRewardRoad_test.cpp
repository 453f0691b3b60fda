// The assembled client's offline reward against the local servers: after a
// time away the reward is taken from the return popup, and the offline
// reward screen shows the level table with the current level marked.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/offline/TargetOfflineReward.h"
#include "features/tutorials/offline/UIOfflineRewardInformation.h"
#include "features/tutorials/offline/UIOfflineRewardInformationList.h"
#include "features/tutorials/offline/UIViewOfflineReward.h"
#include "features/tutorials/offline/UIViewOfflineRewardInformation.h"
#include "features/tutorials/offline/UIViewOwnedServantList.h"
#include "services/StringsFace.h"
#include "tests/tutorials/OfflineRewardRoadTest.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/widgets/rewards/UICommonRewardPanel.h"

namespace {

TEST_F(OfflineRewardRoadTest, AfterATimeAwayTheRewardIsTakenAndTheLevelTableShowsTheCurrentLevel) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;

  // The return popup: the hour's swords, with the button that takes them.
  ASSERT_TRUE(Pump([] { return OfflinePanel() != nullptr; }, 1200)) << "the offline reward never showed";
  UICommonRewardPanel* panel = OfflinePanel();
  EXPECT_EQ(panel->_labelTitle->text(), StringsFace::Get().Find2("offline_reward"));
  ASSERT_EQ(panel->Items().size(), 1u);
  std::vector<UI::Common::PopupWindow::UIPopupButton*> buttons =
      panel->_buttonGroup->sceneObject()->GetComponentsInChildren<UI::Common::PopupWindow::UIPopupButton>();
  ASSERT_FALSE(buttons.empty());
  road_.Tap(*buttons.front());
  ASSERT_TRUE(Pump([] { return !UICommonRewardPanel::IsOpened(); }, 300)) << "taking the reward left the panel open";

  // The offline-reward screen asks for the level table and shows level 2.
  ASSERT_NE(Core::UI::Manager::Open(UI::OfflineReward::UIOfflineRewardInformation::kViewName), nullptr);
  UI::OfflineReward::UIOfflineRewardInformation* screen = UI::OfflineReward::UIOfflineRewardInformation::Get();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Pump([] {
    auto* target = Data::OfflineReward::TargetOfflineReward::Get();
    return target && target->CurrentOfflineRewardInformation()->Level == 2;
  }, 600)) << "the level table never came; requests: " << servers_.FieldCount("cs_offline_reward_list_req")
           << (Data::OfflineReward::TargetOfflineReward::Get() ? "" : ", no target");
  EXPECT_EQ(servers_.FieldCount("cs_offline_reward_list_req"), 1u);
  UI::OfflineReward::UIViewOfflineRewardInformation* current = screen->_currentReward.Get();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->_richTextLabelExp->text(), "EXP 9 / min");
  EXPECT_EQ(current->_richTextLabelGold->text(), "Gold 40 / min");
  EXPECT_EQ(current->_gridRewardItems->childCount(), 1) << "the sword, one a minute";
  EXPECT_EQ(screen->_ownedServants->_richTextLabelValue->text(), "11") << "the two servants' levels";

  // Its list of every level, the current one marked and at the top.
  road_.Tap(*current->_buttonInformation);
  ASSERT_TRUE(Pump([] { return UI::OfflineReward::UIOfflineRewardInformationList::IsOpened(); }, 60));
  frames_.Step();
  UI::OfflineReward::UIOfflineRewardInformationList* list = UI::OfflineReward::UIOfflineRewardInformationList::Get();
  ASSERT_EQ(list->RowCount(), 3);
  ASSERT_NE(list->Row(1), nullptr);
  EXPECT_TRUE(list->Row(1)->IsCurrent());
  EXPECT_FALSE(list->Row(0)->IsCurrent());
  EXPECT_EQ(list->TopRow(), 1);
}

}  // namespace
