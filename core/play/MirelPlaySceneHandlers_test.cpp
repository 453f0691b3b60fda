/*
 * Drives single field handlers of a live play scene with hand-made answers. Each test calls the
 * handler directly, past the network layer, and then reads what the recording doubles saw: popups
 * shown, calls to the chat and world map, or packets sent. Fields left unset in an answer read as
 * their defaults, and several tests rely on that.
 */
#include <gtest/gtest.h>

#include "core/play/testing/MirelPlaySceneTestFixture.h"
#include "core/play/MirelPlayScene.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorldMap.h"

namespace {

class FieldHandlerTest : public PlaySceneTest {
 protected:
  // The base set-up provides the services first, since the scene made by CreateScene uses them
  // while it runs its first two frames.
  void SetUp() override {
    PlaySceneTest::SetUp();
    CreateScene();
  }
  RecordingAssets assetsDouble_;
  // Declared after the double it points to, so it is also destroyed before it.
  ScopedFace<AssetsFace> assetsDoubleFace{&assetsDouble_};
};

TEST_F(FieldHandlerTest, TowerControlPopupOnlyForAMissingItem) {
  KVNF::sc_ttower_control_res res;
  res.set_action(1);
  res.set_result(0);
  scene->On_sc_ttower_control_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(popups.boxes.empty());
  res.set_result(1);
  scene->On_sc_ttower_control_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(popups.boxes.size(), 1u);
}

TEST_F(FieldHandlerTest, PostListWhileTheBoxIsHiddenIsDropped) {
  scene->On_sc_postboxlist_res(AGENTTYPE::FIELD, 0, KVNF::sc_postboxlist_res());
  EXPECT_EQ(services.chat.Count("OnPostBoxListRes"), 0);
  services.chat.isPostBoxShown = true;
  scene->On_sc_postboxlist_res(AGENTTYPE::FIELD, 0, KVNF::sc_postboxlist_res());
  EXPECT_EQ(services.chat.Count("OnPostBoxListRes"), 1);
}

TEST_F(FieldHandlerTest, NpcPositionWithEmptyListsSetsDefaults) {
  KVNF::sc_npc_position_res res;
  // One entry with no field set passes the handler's empty check and reaches every fallback.
  res.add_result();
  scene->On_sc_npc_position_res(AGENTTYPE::FIELD, 0, res);
  // In order: key 0, position 0,0,0, an empty uid, capsule position 0,0,0 and an empty quest id.
  EXPECT_TRUE(services.worldMap.Has("SetNpcQuestData(0,0,0,0,,0,0,0,)"));
}

TEST_F(FieldHandlerTest, MarketFailureShowsTheResult) {
  KVNF::sc_market_action_res res;
  res.set_result(7);
  scene->On_sc_market_action_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(popups.boxes.size(), 1u);
  EXPECT_EQ(popups.boxes[0].text, "Payment failed - Result : 7");
}

TEST_F(FieldHandlerTest, RecallPopupNamesTheSavedPlaceAndSaves) {
  KVNF::sc_teleport_recall_list_res res;
  scene->On_sc_teleport_recall_list_res(AGENTTYPE::FIELD, 0, res);
  res.set_tagid("town_01");
  scene->On_sc_teleport_recall_list_res(AGENTTYPE::FIELD, 0, res);
  ASSERT_EQ(popups.boxes.size(), 2u);
  EXPECT_NE(popups.boxes[0].text.find("PLZ SETUP STAGE NAME"), std::string::npos);
  EXPECT_NE(popups.boxes[1].text.find("town_01"), std::string::npos);
  // Runs the confirm callback by hand, in place of a press on the button.
  popups.boxes[1].onConfirm();
  EXPECT_EQ(port.SentOf<KVNF::cs_teleport_recall_save_req>().size(), 1u);
  // The result stays unset and reads as 0, which the handler takes as success.
  KVNF::sc_teleport_recall_save_res saved;
  saved.set_tagid("town_01");
  scene->On_sc_teleport_recall_save_res(AGENTTYPE::FIELD, 0, saved);
  EXPECT_EQ(MirelEnterPacketContext::getDefault()->recallTagId, "town_01");
}

}  // namespace
