// The request senders of the field protocol: the record each one sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelSessionSettings.h"
#include "net/session/testing/RecordingSessionPlatform.h"
#include "net/session/testing/SendersTest.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingSettings.h"
#include "util/MirelDebug.h"

namespace {

using FS = MirelNetworkFieldServer;

// The same call is made twice. With the option off, the callback gets false before SendLogin
// returns and no record goes out. With it on, one cs_login_req goes out and the callback waits for
// the login result. The first half relies on the option being off when the test starts.
TEST_F(SendersTest, TheAccountIdLoginNeedsTheDeveloperOption) {
  // Starts as true, so the false below can only come from the callback having run.
  bool told = true;
  FS::SendLogin("dev", [&](bool ok) { told = ok; });
  EXPECT_FALSE(told);
  EXPECT_TRUE(port.sent.empty());

  MirelSessionSettings::SetDevelopLoginEnabled(true);
  // The four numbers differ so that a mixed-up field shows: 11 is sent as protocol, 22 as resource
  // and 33 as binary. The 44 belongs to the Apple login, where it takes the place of 33.
  services.core.versions = MirelVersionsRecord{11, 22, 33, 44};
  services.core.versionsApp = 77;
  services.settings.hasSetting = true;
  services.settings.isDayPushAlram = true;
  services.platform.firebaseToken = "push";
  FS::SendLogin("dev", [&](bool ok) { told = ok; });
  const auto sent = port.SentOf<KVNF::cs_login_req>();
  ASSERT_EQ(sent.size(), 1u);
  const KVNF::LoginInfo& l = sent[0]->login();
  // The account login leaves the type unset. The has_ check matters because reading an unset field
  // gives its default and would not tell it from one that was set to that value.
  EXPECT_FALSE(l.has_login_type());
  EXPECT_EQ(l.login_id(), "dev");
  EXPECT_EQ(l.session_key(), MirelSessionSettings::kDefaultDevelopSessionKey);
  EXPECT_EQ(l.version(), "1.0.0");
  EXPECT_FALSE(l.has_version_protocol());  // numbers only in launcher mode
  EXPECT_EQ(l.version_app(), 77);
  EXPECT_EQ(l.device_id(), "device-1");
  EXPECT_EQ(l.device_memory(), 4096);
  EXPECT_EQ(l.detected_language(), "English");
  EXPECT_EQ(l.detected_region_size(), 2);
  EXPECT_EQ(l.device_token(), "push");
  // Only the day setting was switched on above, so the push flag follows it while the night flag
  // stays false.
  EXPECT_TRUE(l.allow_push());
  EXPECT_FALSE(l.allow_night());
  // Sending alone does not answer the caller: the callback is parked in this static slot until a
  // login result arrives. `told` is still false from the refused call, so the true below proves
  // that the answer reached the second callback.
  ASSERT_TRUE(FS::_ON_SC_LOGIN_RESULT_CALLBACK.IsWaiting());
  FS::_ON_SC_LOGIN_RESULT_CALLBACK.Answer(true);
  EXPECT_TRUE(told);

  services.core.launcherMode = true;
  MirelSessionSettings::SetDevelopSessionKey("k");
  FS::SendLogin("dev", nullptr);
  // The first request is still in port.sent, so back() is needed to pick the one sent in launcher
  // mode.
  const KVNF::LoginInfo& launcher = port.SentOf<KVNF::cs_login_req>().back()->login();
  EXPECT_EQ(launcher.version_protocol(), 11);
  EXPECT_EQ(launcher.version_resource(), 22);
  EXPECT_EQ(launcher.version_binary(), 33);
  EXPECT_EQ(launcher.session_key(), "k");
}

// Three calls give two records, since the Apple call sends nothing. The records keep the order of
// the calls: index 0 is Google and index 1 is Facebook.
TEST_F(SendersTest, TheLinkRequestCarriesTheServiceTokenAndTheDeviceFieldsForGoogleAndFacebookOnly) {
  services.core.versions = MirelVersionsRecord{11, 22, 33, 44};
  services.core.versionsApp = 77;
  services.platform.firebaseToken = "push";
  FS::SendLinkGuest(SOCIAL_LOGIN_TYPE::GOOGLE, "token-g", "user-g");
  FS::SendLinkGuest(SOCIAL_LOGIN_TYPE::FACEBOOK, "token-f", "user-f");
  FS::SendLinkGuest(SOCIAL_LOGIN_TYPE::APPLE, "token-a", "user-a");
  const auto sent = port.SentOf<KVNF::cs_link_guest_req>();
  ASSERT_EQ(sent.size(), 2u);
  const KVNF::LoginInfo& google = sent[0]->linked();
  EXPECT_EQ(google.login_type(), 8);
  // The sender takes the token before the user id. The token ends up in session_key and the user
  // id in login_id, so swapped arguments would fail here.
  EXPECT_EQ(google.login_id(), "user-g");
  EXPECT_EQ(google.session_key(), "token-g");
  EXPECT_EQ(google.device_id(), "device-1");
  EXPECT_EQ(google.detected_language(), "English");
  EXPECT_EQ(google.detected_region_size(), 2);
  // The version numbers are sent here although launcherMode is not set, unlike in the account
  // login.
  EXPECT_EQ(google.version_protocol(), 11);
  EXPECT_EQ(google.version_resource(), 22);
  EXPECT_EQ(google.version_binary(), 33);
  EXPECT_EQ(google.version_app(), 77);
  // Only the fields of the link: no push token, no hardware details.
  EXPECT_FALSE(google.has_device_token());
  EXPECT_FALSE(google.has_device_memory());
  EXPECT_EQ(sent[1]->linked().login_type(), 1);

  // Missing version numbers do not hold the request back: it still goes out and the protocol
  // version reads as 0. The earlier Google request carried 11, so back() has to be the new record
  // for this to pass.
  services.core.versions.reset();
  FS::SendLinkGuest(SOCIAL_LOGIN_TYPE::GOOGLE, "t", "u");
  EXPECT_EQ(port.SentOf<KVNF::cs_link_guest_req>().back()->linked().version_protocol(), 0);
}

// Sending has a side effect: the senders hand the token and the user id to MirelDebug, and Mask
// then replaces each occurrence with ***. Text that was not handed over passes through unchanged,
// as the last check shows.
TEST_F(SendersTest, SentTokensAndUserIdsAreMaskedInDebugLines) {
  // The list of sensitive texts is static and outlives a test, so it is emptied first to keep
  // texts from other tests out of the expected lines.
  MirelDebug::ClearSensitiveTexts();
  FS::SendLoginByGoogle("token-google-1", "user-4711", nullptr);
  FS::SendLinkGuest(SOCIAL_LOGIN_TYPE::FACEBOOK, "token-facebook-2", "user-4712");
  EXPECT_EQ(MirelDebug::Mask("login token-google-1 of user-4711"), "login *** of ***");
  EXPECT_EQ(MirelDebug::Mask("link token-facebook-2 user-4712"), "link *** ***");
  EXPECT_EQ(MirelDebug::Mask("nothing secret"), "nothing secret");
  // Emptied again so that these tokens do not change the debug lines of later tests.
  MirelDebug::ClearSensitiveTexts();
}

// Each row gives the sender and the fields that set its request apart. Token, user id and protocol
// version are expected to be the same for every type, so they are checked outside the table.
TEST_F(SendersTest, SocialLoginsDifferByType) {
  services.core.versions = MirelVersionsRecord{11, 22, 33, 44};
  services.platform.firebaseToken = "push";
  struct Case {
    void (*send)();  // a plain function: the cases compile no wrapper each
    int type;
    // `version` is whether the version string is set, `apple` whether version_binary comes from
    // the fourth version number, `gaid` whether market_login_type is set, and `push` whether the
    // device token is set.
    bool version, apple, gaid, push;
  };
  // For example, the Apple row {9, true, true, true, false} expects a version string, 44 instead
  // of 33 as the binary version, a market login type, and no device token even though the platform
  // has one.
  const std::vector<Case> cases = {
      {[] { FS::SendLoginByFacebook("t", "u", nullptr); }, 1, false, false, true, true},
      {[] { FS::SendLoginByPlayGames("t", "u", nullptr); }, 2, true, false, true, true},
      {[] { FS::SendLoginByGameCenter("t", "u", nullptr); }, 3, true, false, true, false},
      {[] { FS::SendLoginByGoogle("t", "u", nullptr); }, 8, true, false, true, true},
      {[] { FS::SendLoginByApple("t", "u", nullptr); }, 9, true, true, true, false},
      {[] { FS::SendLoginBySteam("t", "u", nullptr); }, 10, true, false, false, true},
  };
  services.settings.hasSetting = true;
  for (const Case& c : cases) {
    // Without this the records of earlier rows would stay, and the check for exactly one request
    // would fail from the second row on.
    port.sent.clear();
    c.send();
    const auto sent = port.SentOf<KVNF::cs_login_req>();
    ASSERT_EQ(sent.size(), 1u) << c.type;
    const KVNF::LoginInfo& l = sent[0]->login();
    EXPECT_EQ(l.login_type(), c.type);
    EXPECT_EQ(l.session_key(), "t");
    EXPECT_EQ(l.login_id(), "u");
    EXPECT_EQ(l.has_version(), c.version) << c.type;
    EXPECT_EQ(l.version_binary(), c.apple ? 44 : 33) << c.type;
    EXPECT_EQ(l.version_protocol(), 11);
    EXPECT_EQ(l.has_market_login_type(), c.gaid) << c.type;
    EXPECT_EQ(l.has_device_token(), c.push) << c.type;
  }
  // The Steam request of the last row is still there and has to go before checking that the guest
  // login sends nothing.
  port.sent.clear();
  FS::SendLoginByGuest("t", "u");
  EXPECT_TRUE(port.sent.empty());
}

TEST_F(SendersTest, SelectAndCreateCharacter) {
  KVNF::LoginPCCreateInfo info;
  info.set_pc_name("hero");
  FS::SendLoginSelectPC("acc", 2, &info);
  // at(0) throws when no such record was sent, so a missing request fails the test instead of
  // reading past the end of an empty vector.
  const KVNF::cs_login_select_pc_req& select = *port.SentOf<KVNF::cs_login_select_pc_req>().at(0);
  EXPECT_EQ(select.slot_index(), 2);
  EXPECT_EQ(select.createinfo().pc_name(), "hero");
  EXPECT_EQ(select.login().session_key(), MirelSessionSettings::kDefaultDevelopSessionKey);
  // Selecting a character takes no callback, and it must leave the shared login slot unarmed.
  EXPECT_FALSE(FS::_ON_SC_LOGIN_RESULT_CALLBACK.IsWaiting());

  FS::SendCreateCharacter(1, 100, "hero", 3, 4, 5, engine::Color(1.0f, 0.5f, 0.0f, 1.0f),
                          engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1), 7, 99);
  const KVNF::cs_login_create_pc_req& create = *port.SentOf<KVNF::cs_login_create_pc_req>().at(0);
  // Colours are packed as red, green, blue, alpha from the highest byte down. Here 1.0 gives FF,
  // 0.5 gives 127.5 and is cut to 7F, 0.0 gives 00 and alpha 1.0 gives FF, hence 0xFF7F00FF.
  EXPECT_EQ(create.createinfo().color_skin(), 0xFF7F00FFu);
  EXPECT_EQ(create.createinfo().color_hair(), 0u);
  EXPECT_EQ(create.createinfo().color_eye(), 0xFFFFFFFFu);
  EXPECT_EQ(create.createinfo().dimension(), 7);
  EXPECT_EQ(create.createinfo().shape_face(), 4);
  // Only the presence of the context is checked, not its content.
  EXPECT_TRUE(create.has_context());
}

// Comparing the whole text of a record catches wrong values, missing fields and fields that should
// not have been set. A zero such as `duration: 0` appears because the sender sets it explicitly.
TEST_F(SendersTest, PlainSendersCopyTheirArguments) {
  struct Case {
    void (*send)();  // a plain function: the cases compile no wrapper each
    std::string text;
  };
  // Fields stand in the record's order, not the order of the arguments: SendCommonDisplaySubmit(1,
  // 2, 3, 4) puts 2 in submit_type and 3 in sub_id. Some senders also choose between fields:
  // SendDetailPCInfoReq sends the guid only when the nickname is empty, and the short SendDropInfo
  // fills dropgroup_key_simple with action 1 instead of dropgroup_key.
  const std::vector<Case> cases = {
      {[] { FS::SendChannelAction(3, 4, 5, 6, 7, "hi"); },
       "cs_channel_action_req {command { id: 3 value: 5 target_id: 4 duration: 0 sub_id: 6 seq: 0 string_value: \"hi\" context: 7 }}"},
      {[] { FS::SendCommonDisplaySubmit(1, 2, 3, 4); },
       "cs_commondisplay_submit_req {id: 1 sub_id: 3 submit_type: 2 button_submit_id: 4}"},
      {[] { FS::SendFreeFightEntryList(); }, "cs_freefight_entry_list_req {}"},
      {[] { FS::SendFreeFightControlReq(2); }, "cs_freefight_control_req {control_type: 2}"},
      {[] { FS::SendFreeFightEntryAdd(3, true); }, "cs_freefight_entry_add_req {entry_id: 3 cancel: true}"},
      {[] { FS::SendNpcInteraction(5); }, "cs_npc_interaction_req {npcId: 5}"},
      {[] { FS::SendExpRevertReq(2); }, "cs_extra_exp_revert_req {money_type: 2}"},
      {[] {
         MirelLocation a, b;
         // The positions in the record are the serverCoord values. The last argument is in seconds
         // and goes out as whole milliseconds: 1.2345 becomes 1234, without the remaining half.
         a.serverCoord = engine::Vector3(1, 2, 3);
         b.serverCoord = engine::Vector3(4, 5, 6);
         FS::SendUpdatePositionReq(a, b, 9, 1, 1.2345f);
       },
       "cs_channel_update_position_req {context: 9 current_pos { x: 1 y: 2 z: 3 } event_type: 1 target_pos { x: 4 y: 5 z: 6 } duration: 1234}"},
      {[] { FS::SendClearAllNextActionReq(4); }, "cs_channel_clear_all_nextaction_req {context: 4}"},
      {[] { FS::SendTogglePKReq(true); }, "cs_channel_toggle_pk_req {toggle_on: true}"},
      {[] { FS::SendTTowerControlReq(2, 1); }, "cs_ttower_control_req {action: 2 value: 1}"},
      {[] { FS::SendNpcQuestPositionReq("q1"); }, "cs_npc_position_req {quest_id: \"q1\"}"},
      {[] { FS::SendDetailPCInfoReq(3, "g", std::string()); }, "cs_detail_pc_info_req {guid: \"g\" context: 3}"},
      {[] { FS::SendDetailPCInfoReq(3, "g", std::string("nick")); }, "cs_detail_pc_info_req {nickname: \"nick\" context: 3}"},
      {[] { FS::SendFriendListReq(1, "n"); }, "cs_friend_list_req {action: 1 nickname: \"n\"}"},
      {[] { FS::SendInCapsuleUserReq(2, "n"); }, "cs_friend_list_req {action: 2 nickname: \"n\"}"},
      {[] { FS::SendFriendActionReq(6, "g", "n", true); },
       "cs_friend_action_req {action: 6 guid: \"g\" bookmark: true nickname: \"n\"}"},
      {[] { FS::SendPCGroggyActionReq(); }, "cs_groggy_action_req {}"},
      {[] { FS::SendWayPointListReq(30); }, "cs_waypoint_list_req {ttowerkey: 30 context: 30}"},
      {[] { FS::SendWaypointAddReq(8); }, "cs_waypoint_add_req {aid: 8}"},
      {[] { FS::SendWaypointMoveReq(8, 30, 2, 1); },
       "cs_waypoint_move_req {current_aid: 8 target { ttowerkey: 30 floor: 2 typeOption: 1 }}"},
      {[] { FS::SendTTowerRewardGageReq(); }, "cs_ttower_reward_gauge_req {}"},
      {[] { FS::SendWorldMapKeyListReq(2, true); }, "cs_worldmap_keylist_req {context: 2 all: true}"},
      {[] { FS::SendDropInfo(2, 100, "s1", 7, 3); },
       "cs_drop_info_req {context: 3 action: 2 dropgroup_key: 7 suid: \"s1\" actor_key: 100}"},
      {[] { FS::SendDropInfo(9, 3); }, "cs_drop_info_req {context: 3 action: 1 dropgroup_key_simple: 9}"},
      {[] { FS::SendWordMapDataListReq(5, {"a", "b"}); }, "cs_worldmap_datalist_req {context: 5 suids: \"a\" suids: \"b\"}"},
      {[] { FS::UIInteractionPushFromSkill(1, 2); },
       "cs_ui_interaction_push {ui_tagid: \"skill_manage\" event_type: 1 event_value: 2 context: 0}"},
      {[] {
         // This vector is gone when the lambda returns, while the text is read later, so the
         // record must hold its own copy of the ids.
         const std::vector<std::int64_t> ids = {7, 8};
         FS::SendPrivateShopItemActionReq(4, 1, 2, 3, 4, 5, &ids, 6, "m");
       },
       "cs_privateshop_item_action_req {aid: 2 action: 4 value: 1 item_id: 3 price: 4 item_key: 5 item_ids: 7 item_ids: 8 inven_type: 6 msg: \"m\"}"},
      {[] { FS::SendPrivateShopItemActionForRandomChannelReq(); }, "cs_privateshop_item_action_req {action: 10}"},
      {[] { FS::SendPrivateShopItemActionForChannelReq(9, 77, 5); },
       "cs_privateshop_item_action_req {action: 9 server_sid: 77 room_id: 5}"},
      {[] { FS::SendPrivateShopItemListReq(3); }, "cs_privateshop_item_list_req {aid: 3}"},
      {[] { FS::SendDimensionChangeChannel(4); }, "cs_change_dimension_capsule_req {dimension: 4}"},
      {[] { FS::SendDimensionSelectReq(4); }, "cs_dimension_select_req {dimension: 4}"},
      {[] { FS::SendDeleteDebuffReq(1, 55); }, "cs_delete_debuff_passiveskill_by_npc_req {action: 1 owner_npc_aid: 55}"},
      {[] { FS::SendVariableListBuffInfoReq(5, {1, 2}, 3); },
       "cs_variable_buff_info_list_req {context: 3 owner_aid: 5 buff_key_list: 1 buff_key_list: 2}"},
      {[] { FS::SendSummonCommandModeChange(2); }, "cs_guardian_mode_change_req {type: 2}"},
      {[] { FS::SendReturnToSelectPC(); }, "cs_return_to_select_pc_req {}"},
  };
  for (const Case& c : cases) {
    // Only the port is cleared for each row. The services log keeps growing, because the checks
    // after the loop count over all rows.
    port.sent.clear();
    c.send();
    // Stops the test here when nothing was sent, since LastText() needs a record to read.
    ASSERT_EQ(port.sent.size(), 1u) << c.text;
    EXPECT_EQ(LastText(), c.text);
  }
  // Four senders start the busy indicator; returning to select clears the unlock lists.
  EXPECT_EQ(services.Count("StartIndicator"), 4u);
  EXPECT_TRUE(services.Has("ClearContentMapChecker()"));
}

// These calls return without a record. Nothing clears port.sent between them, so the single check
// at the end covers all five.
TEST_F(SendersTest, SendersWithoutEffectSendNothing) {
  FS::SendGetEnhanceSkillList();
  FS::SendEnhanceSkillChange(1, 2, 3, 4);
  FS::SendEquipRune(1, 2, 3);
  FS::SendCheat("a", "b");
  FS::SendRecallListReq();
  EXPECT_TRUE(port.sent.empty());
}

}  // namespace
