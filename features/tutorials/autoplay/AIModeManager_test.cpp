/*
 * Checks AIModeManager through recording fakes of the connector and the quests service. The
 * fixture installs both fakes as the current faces, so the manager reaches them through its usual
 * Get calls. One test follows the requests going out, the other the states coming in.
 */
#include "features/tutorials/autoplay/AIModeManager.h"

#include <gtest/gtest.h>

#include "services/FaceSlot.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingQuests.h"

namespace {

using Req = KVNF::cs_pc_mode_change_req;

class AIModeManagerTest : public ::testing::Test {
 protected:
  static KVNF::PCAIMode Mode(int type, const std::string& questId, std::int64_t duration = 0) {
    KVNF::PCAIMode mode;
    mode.set_type(type);
    mode.set_quest_id(questId);
    mode.set_duration(duration);
    return mode;
  }

  RecordingConnector connector;
  // The recorder is declared before the face that points at it; members are destroyed in reverse
  // order, so the face goes first.
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  AIModeManager manager;
};

TEST_F(AIModeManagerTest, TheReusedRequestKeepsWhatAnActionDoesNotSet) {
  manager.SendHuntingModeSetting(true, "section_7");
  manager.SendHuntingResultConfirm();
  manager.SendAutoModeSetting(false);
  // The three entries show different actions although the manager reuses one request, so the
  // recorder has to keep a copy of each send.
  const std::vector<const Req*> sent = connector.SentOf<Req>();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]->action(), AIModeManager::kActionHunting);
  EXPECT_EQ(sent[1]->action(), AIModeManager::kActionResultConfirm);
  // The confirm sets only the action; 1 and "section_7" are left over from the hunting request.
  EXPECT_EQ(sent[1]->value(), 1);
  EXPECT_EQ(sent[1]->str_value(), "section_7");
  EXPECT_EQ(sent[1]->context(), 0);
  EXPECT_EQ(sent[2]->action(), AIModeManager::kActionAutoMode);
  EXPECT_EQ(sent[2]->value(), 0);
}

TEST_F(AIModeManagerTest, AServerStateIsMirroredAndAnnounced) {
  std::vector<int> seen;
  const int handle = manager.AddChangedListener(
      [&](const AIModeManager::StateInfo& info) { seen.push_back(static_cast<int>(info._state)); });
  manager.SetState(Mode(4, "main_100_1_1", 60));
  // Same quest id with a new duration: the listener is called again, but the icons are not
  // refreshed.
  manager.SetState(Mode(4, "main_100_1_1", 30));
  EXPECT_TRUE(manager.IsState(AIModeManager::AIState::AUTOQUEST));
  EXPECT_EQ(manager.GetStateInfo()._duration, 30);
  // The quest icons follow a change of the quest alone; menus close every time.
  EXPECT_EQ(quests.Count("RefreshQuestIconManager"), 1);
  EXPECT_EQ(quests.Count("CloseActionMenuPanels"), 2);
  EXPECT_EQ(seen, (std::vector<int>{4, 4}));

  manager.RemoveChangedListener(handle);
  // Going from a quest to an empty id counts as a change too, so the refresh count rises to 2,
  // while the removed listener stays at two calls.
  manager.SetState(Mode(0, ""));
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(quests.Count("RefreshQuestIconManager"), 2);

  manager.SetState(Mode(1, "q"));
  manager.Clear();
  EXPECT_TRUE(manager.IsState(AIModeManager::AIState::NONE));
  EXPECT_EQ(manager.GetStateInfo()._quest_id, "");
}

}  // namespace
