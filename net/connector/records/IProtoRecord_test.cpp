/*
 * Checks when GetExtensionStore returns null, and that undeclared fields survive encoding and
 * decoding in order. Expected bytes are hex text, converted by the Enc and Dec helpers.
 */
#include "net/connector/records/IProtoRecord.h"

#include <gtest/gtest.h>

#include "net/connector/records/shared_texts.pb.h"
#include "net/connector/records/testing/RecordHex.h"

namespace {

using record_testing::Dec;
using record_testing::Enc;

TEST(IProtoRecordTest, ABuiltRecordHasNoExtensionStoreUntilOneIsAskedFor) {
  KVNF::Position position;
  IProtoRecord& record = position;
  EXPECT_EQ(GetExtensionStore(record, false), nullptr);
  google::protobuf::UnknownFieldSet* store = GetExtensionStore(record, true);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->empty());
  // A field put in the store travels after the declared members.
  position.set_ext(3);
  store->AddVarint(9, 7);
  EXPECT_EQ(GetExtensionStore(record, false), store);
  // 28 is the key of field 5 as a varint (5 * 8 + 0) and 48 that of field 9, so the stored field
  // follows the declared one.
  EXPECT_EQ(Enc(position), "28 03 48 07");
}

TEST(IProtoRecordTest, UndeclaredFieldsOfADecodedRecordAreInItsStoreInReceivedOrder) {
  // 52 is field 10, length-delimited (10 * 8 + 2), with two bytes "hi"; field 9 follows. The
  // descending numbers show that the store is not sorted.
  auto position = Dec<KVNF::Position>("52 02 68 69 48 07");
  google::protobuf::UnknownFieldSet* store = GetExtensionStore(position, false);
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(store->field_count(), 2);
  EXPECT_EQ(store->field(0).number(), 10);
  EXPECT_EQ(store->field(0).length_delimited(), "hi");
  EXPECT_EQ(store->field(1).number(), 9);
  EXPECT_EQ(store->field(1).varint(), 7u);
}

}  // namespace
