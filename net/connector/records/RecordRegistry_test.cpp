#include "net/connector/records/RecordRegistry.h"

#include "net/connector/records/community.pb.h"
#include "net/connector/records/login.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

const RecordRegistry& Registry() { return RecordRegistry::Instance(); }

// A record's type by its full name, from the generated records' pool.
const Descriptor* RecordTypeNamed(const std::string& fullName) {
  return google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
}

TEST(RecordRegistryTest, CountsPerProtocolAndDirection) {
  struct Case {
    const char* protocol;
    std::size_t cs, sc, ss, data, total;
  };
  for (const Case& c : {Case{"KVNF", 188, 206, 3, 688, 1085}, Case{"KVNC", 2, 2, 1, 4, 9}}) {
    SCOPED_TRACE(c.protocol);
    EXPECT_EQ(Registry().Messages(c.protocol, RecordDirection::kClientToServer).size(), c.cs);
    EXPECT_EQ(Registry().Messages(c.protocol, RecordDirection::kServerToClient).size(), c.sc);
    EXPECT_EQ(Registry().Messages(c.protocol, RecordDirection::kServerToServer).size(), c.ss);
    EXPECT_EQ(Registry().DataRecords(c.protocol).size(), c.data);
    EXPECT_EQ(Registry().Records(c.protocol).size(), c.total);
  }
  EXPECT_TRUE(Registry().Records("KVNX").empty());
}

// Ids are unique within a protocol and direction: every message type found
// by walking the descriptors has its own slot.
TEST(RecordRegistryTest, EveryMessageOwnsItsSlot) {
  std::size_t fields = 0;
  for (const char* protocol : {"KVNF", "KVNC"}) {
    for (const Descriptor* type : Registry().Records(protocol)) {
      fields += static_cast<std::size_t>(type->field_count());
      const auto id = RecordRegistry::MessageIdOf(*type);
      const auto direction = RecordRegistry::DirectionOf(*type);
      ASSERT_EQ(id.has_value(), direction.has_value()) << type->full_name();
      if (!id) continue;
      EXPECT_EQ(Registry().Find(protocol, *direction, *id), type) << type->full_name();
      if (*direction == RecordDirection::kServerToClient) {
        EXPECT_LT(*id, 512) << type->full_name();
      }
    }
  }
  EXPECT_EQ(fields, 5955u);
}

TEST(RecordRegistryTest, GapsAndOtherProtocolsFindNothing) {
  EXPECT_EQ(Registry().Find("KVNF", RecordDirection::kServerToClient, 2), nullptr);
  EXPECT_EQ(Registry().Find("KVNF", RecordDirection::kServerToClient, 511), nullptr);
  EXPECT_EQ(Registry().Find("KVNC", RecordDirection::kServerToClient, 4), nullptr);
  EXPECT_EQ(Registry().Create("KVNF", RecordDirection::kServerToClient, 2), nullptr);
  EXPECT_EQ(Registry().Find("kvnf", RecordDirection::kClientToServer, 0), nullptr);
  // The two protocols keep their records apart, same names included.
  for (const Descriptor* type : Registry().Records("KVNC")) EXPECT_EQ(type->file()->package(), "KVNC");
  for (const Descriptor* type : Registry().Records("KVNF")) EXPECT_EQ(type->file()->package(), "KVNF");
}

TEST(RecordRegistryTest, CreateGivesAFreshRecordWithDefaults) {
  auto record = Registry().Create("KVNF", RecordDirection::kServerToClient, 129);
  ASSERT_NE(record, nullptr);
  auto* exit = dynamic_cast<KVNF::sc_exit_push*>(record.get());
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->exit());
  EXPECT_EQ(Registry().Prototype("KVNF", RecordDirection::kServerToClient, 129),
            &KVNF::sc_exit_push::default_instance());
  auto login = Registry().Create("KVNC", RecordDirection::kClientToServer, 1);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->GetDescriptor(), KVNC::cs_community_login_req::descriptor());
}

TEST(RecordRegistryTest, DataRecordsHaveNoIdNestedOnesIncluded) {
  const Descriptor* fusion = RecordTypeNamed("KVNF.cs_fusion_action_req");
  ASSERT_NE(fusion, nullptr);
  const Descriptor* once = fusion->FindNestedTypeByName("action_once");
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(once->full_name(), "KVNF.cs_fusion_action_req.action_once");
  EXPECT_FALSE(RecordRegistry::MessageIdOf(*once));
  EXPECT_FALSE(RecordRegistry::DirectionOf(*once));
  const auto& data = Registry().DataRecords("KVNF");
  EXPECT_NE(std::find(data.begin(), data.end(), once), data.end());

  // The one data record with an enumeration `t`: no msgid, so no message.
  const Descriptor* stats = RecordTypeNamed("KVNF.ServerPC_Stats");
  ASSERT_NE(stats, nullptr);
  ASSERT_NE(stats->FindEnumTypeByName("t"), nullptr);
  EXPECT_EQ(stats->FindEnumTypeByName("t")->FindValueByName("methodout")->number(), 1);
  EXPECT_FALSE(RecordRegistry::MessageIdOf(*stats));
  EXPECT_NE(std::find(data.begin(), data.end(), stats), data.end());
}

std::string DefaultText(const FieldDescriptor& f) {
  switch (f.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return std::to_string(f.default_value_int32());
    case FieldDescriptor::CPPTYPE_INT64: return std::to_string(f.default_value_int64());
    case FieldDescriptor::CPPTYPE_UINT32: return std::to_string(f.default_value_uint32());
    case FieldDescriptor::CPPTYPE_UINT64: return std::to_string(f.default_value_uint64());
    case FieldDescriptor::CPPTYPE_BOOL: return f.default_value_bool() ? "true" : "false";
    case FieldDescriptor::CPPTYPE_FLOAT: return std::to_string(f.default_value_float());
    case FieldDescriptor::CPPTYPE_DOUBLE: return std::to_string(f.default_value_double());
    case FieldDescriptor::CPPTYPE_STRING: return f.default_value_string();
    default: return "";
  }
}

TEST(RecordRegistryTest, NonZeroDefaultsAndRequiredMembers) {
  using Row = std::tuple<std::string, std::string, std::string>;
  const std::set<Row> expectedDefaults = {
      {"KVNF.PassCode", "change_target_count", "-1"},
      {"KVNF.PassCode", "change_karma_type", "-1"},
      {"KVNF.PrivateStage_Default_Info", "housing_open", "2"},
      {"KVNF.GooglePlayProductPurchase", "purchaseType", "-1"},
      {"KVNF.GooglePlayProductPurchase", "quantity", "1"},
      {"KVNF.ItemChange", "count", "1"},
      {"KVNF.Item", "count", "1"},
      {"KVNF.Skill", "attributerank", "1"},
      {"KVNF.PCEmotion", "loop", "true"},
      {"KVNF.DungeonPortal", "party_commit", "true"},
      {"KVNF.CompletedQuest", "count", "1"},
      {"KVNF.FriendHousing", "land_high_key", "1"},
      {"KVNF.ServerPC_MoveData_Housing_Stage_Infos", "housing_open", "1"},
      {"KVNF.ServerPC_BattleCachedInfo", "escape_value", "-1"},
      {"KVNF.Cheat", "autoattack", "true"},
      {"KVNF.Cheat", "normalattack", "true"},
      {"KVNF.LoginPCSlot", "housing_open", "1"},
      {"KVNF.InvenTabInfo", "level", "1"},
      {"KVNF.Client_MapData_Capsule", "map_cache", "true"},
      {"KVNF.sc_exit_push", "exit", "true"},
      {"KVNF.sc_channel_action_move_res", "movetype", "-1"},
      {"KVNF.cs_ttowermap_dest_req", "move_type", "1"},
      {"KVNF.cs_channel_action_move_req", "movetype", "-1"},
      {"KVNC.LoginInfo", "serverkey", "-1"},
  };
  const std::set<std::pair<std::string, std::string>> expectedRequired = {
      {"KVNF.ServerParty", "party"},
      {"KVNF.sc_shop_purchase_res", "shopType"},
      {"KVNF.sc_shop_purchase_res", "key"},
      {"KVNF.sc_npc_interaction_res", "npcId"},
  };
  std::set<Row> defaults;
  std::set<std::pair<std::string, std::string>> required;
  for (const char* protocol : {"KVNF", "KVNC"}) {
    for (const Descriptor* type : Registry().Records(protocol)) {
      for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor& f = *type->field(i);
        if (f.is_required()) required.emplace(type->full_name(), f.name());
        if (f.has_default_value()) defaults.emplace(type->full_name(), f.name(), DefaultText(f));
      }
    }
  }
  EXPECT_EQ(defaults, expectedDefaults);
  EXPECT_EQ(required, expectedRequired);
}

// The records that only servers use are generated for size; their files are
// exactly the ones holding the server-to-server messages and the records no
// client message carries.
TEST(RecordRegistryTest, ServerOnlyFilesAreBuiltForSize) {
  std::size_t serverOnly = 0;
  std::size_t serverMessages = 0;
  for (const auto* file : Registry().Files()) {
    if (file->options().optimize_for() != google::protobuf::FileOptions::CODE_SIZE) continue;
    EXPECT_EQ(file->name().rfind("net/connector/records/server_", 0), 0u) << file->name();
    for (int i = 0; i < file->message_type_count(); ++i) {
      ++serverOnly;
      const auto direction = RecordRegistry::DirectionOf(*file->message_type(i));
      if (direction) {
        EXPECT_EQ(*direction, RecordDirection::kServerToServer);
        ++serverMessages;
      }
    }
  }
  EXPECT_EQ(serverOnly, 325u);
  EXPECT_EQ(serverMessages, 3u);
}

TEST(RecordRegistryTest, ReservedWordsKeepTheirProtocolNames) {
  const std::pair<const char*, const char*> members[] = {
      {"KVNF.PC", "class"},
      {"KVNF.PCControlInstanceDungeon_Challenge", "new"},
      {"KVNF.sc_clt_action_res", "add_stat"},
      {"KVNF.Client_MapData_Portal", "_frontDir4Cam"},
  };
  for (const auto& [record, member] : members) {
    const Descriptor* type = RecordTypeNamed(record);
    ASSERT_NE(type, nullptr) << record;
    EXPECT_NE(type->FindFieldByName(member), nullptr) << record << "." << member;
  }
}

}  // namespace
