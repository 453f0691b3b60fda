#include "net/connector/records/RecordRegistry.h"

#include "net/connector/records/channel.pb.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

using google::protobuf::Descriptor;

TEST(RecordRegistryTest, IdsOfMessages) {
  struct Case {
    const char* protocol;
    RecordDirection direction;
    std::uint16_t id;
    const char* name;
  };
  const auto cs = RecordDirection::kClientToServer;
  const auto sc = RecordDirection::kServerToClient;
  const auto ss = RecordDirection::kServerToServer;
  const Case cases[] = {
      {"KVNF", cs, 0, "KVNF.cs_login_req"},
      {"KVNF", sc, 0, "KVNF.sc_login_res"},
      {"KVNF", cs, 3, "KVNF.cs_channel_enter_req"},
      {"KVNF", sc, 3, "KVNF.sc_channel_enter_res"},
      {"KVNF", cs, 5, "KVNF.cs_channel_relaystart_req"},
      {"KVNF", sc, 4, "KVNF.sc_channel_relaystart_res"},
      {"KVNF", sc, 7, "KVNF.sc_channel_add_push"},
      {"KVNF", sc, 12, "KVNF.sc_skill_list_res"},
      {"KVNF", sc, 75, "KVNF.sc_instance_dungeon_info_res"},
      {"KVNF", ss, 12, "KVNF.ss_shift_login_req"},
      {"KVNF", sc, 20, "KVNF.sc_shop_purchase_res"},
      {"KVNF", sc, 23, "KVNF.sc_npc_interaction_res"},
      {"KVNF", sc, 129, "KVNF.sc_exit_push"},
      {"KVNF", cs, 218, "KVNF.cs_channel_action_move_req"},
      {"KVNF", cs, 250, "KVNF.cs_fusion_action_req"},
      {"KVNF", cs, 253, "KVNF.cs_notice_complete_push"},
      {"KVNF", sc, 266, "KVNF.sc_guild_action_push"},
      {"KVNC", cs, 1, "KVNC.cs_community_login_req"},
      {"KVNC", sc, 1, "KVNC.sc_community_login_res"},
      {"KVNC", cs, 2, "KVNC.cs_community_message_req"},
      {"KVNC", sc, 2, "KVNC.sc_community_message_push"},
      {"KVNC", ss, 3, "KVNC.ss_shift_login_req"},
  };
  const RecordRegistry& registry = RecordRegistry::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Descriptor* type = registry.Find(c.protocol, c.direction, c.id);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->full_name(), c.name);
    EXPECT_EQ(RecordRegistry::MessageIdOf(*type), c.id);
    EXPECT_EQ(RecordRegistry::DirectionOf(*type), c.direction);
  }
  // The generated constant and the registry agree.
  EXPECT_EQ(KVNF::sc_channel_relaystart_res::msgid, 4);
  EXPECT_EQ(RecordRegistry::MessageIdOf(KVNF::sc_channel_relaystart_res()), 4);
}

}  // namespace
