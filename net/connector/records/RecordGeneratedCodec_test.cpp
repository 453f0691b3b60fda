#include "net/connector/records/RecordGeneratedCodec.h"

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_texts.pb.h"

#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every generated encoder is found again from a record of its own class,
// and from no other.
TEST(RecordGeneratedCodecTest, EveryRecordClassFindsItsOwnEncoder) {
  const auto all = RecordGeneratedCodec::All();
  ASSERT_FALSE(all.empty());
  for (const auto& entry : all) {
    const google::protobuf::Message& prototype = entry.prototype();
    std::unique_ptr<google::protobuf::Message> record(prototype.New());
    EXPECT_EQ(RecordGeneratedCodec::Find(*record), &entry) << prototype.GetDescriptor()->full_name();
  }
}

TEST(RecordGeneratedCodecTest, ADynamicMessageOfACatalogueTypeFindsNone) {
  google::protobuf::DynamicMessageFactory factory;
  for (const auto* type : {KVNF::Position::descriptor(), KVNF::sc_channel_update_position_push::descriptor()}) {
    std::unique_ptr<google::protobuf::Message> record(factory.GetPrototype(type)->New());
    EXPECT_EQ(RecordGeneratedCodec::Find(*record), nullptr) << type->full_name();
  }
}

}  // namespace
