/*
 * Checks the payload codec and the receive table against the test records of package KVNT. The
 * table and decode tests share the one table from TestTable, while the first two tests need only
 * the static codec methods.
 */
#include "net/connector/Dispatcher.h"

#include <gtest/gtest.h>

#include "net/connector/testdata/test_records.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Registration has to come first, because the constructor reads the list of registered files once.
// The static makes both happen on the first call only.
const Dispatcher& TestTable() {
  static const Dispatcher table = [] {
    Dispatcher::RegisterRecordFile(KVNT::sc_echo_res::descriptor()->file());
    return Dispatcher("KVNT");
  }();
  return table;
}

TEST(DispatcherTest, PayloadIsBigEndianIdThenRecord) {
  KVNT::cs_echo_req req;
  Bytes payload;
  ASSERT_TRUE(Dispatcher::Serialize(req, payload));
  EXPECT_EQ(payload, (Bytes{0x00, 0x07}));  // an empty record is the id alone
  req.set_context(1);
  payload.clear();
  ASSERT_TRUE(Dispatcher::Serialize(req, payload));
  // 0x08 is the tag of field 1 as a varint (1 << 3 | 0), followed by the value 1.
  EXPECT_EQ(payload, (Bytes{0x00, 0x07, 0x08, 0x01}));

  KVNT::sc_notice_push push;
  payload.clear();
  ASSERT_TRUE(Dispatcher::Serialize(push, payload));
  EXPECT_EQ(payload, (Bytes{0x01, 0x0A}));
  EXPECT_EQ(Dispatcher::GetMessageID(payload), 266);
}

TEST(DispatcherTest, RecordWithoutIdCannotBeSent) {
  KVNT::cs_no_id rec;
  Bytes payload;
  EXPECT_FALSE(Dispatcher::Serialize(rec, payload));
  EXPECT_TRUE(payload.empty());
}

TEST(DispatcherTest, TableTakesServerToClientRecordsOfItsNamespace) {
  const Dispatcher& t = TestTable();
  ASSERT_TRUE(t.Prototype(7) != nullptr);
  EXPECT_EQ(t.Prototype(7)->GetDescriptor()->name(), "sc_echo_res");  // not cs_echo_req
  ASSERT_TRUE(t.Prototype(266) != nullptr);
  EXPECT_TRUE(t.Prototype(30) == nullptr);  // "sc_" alone is not a message name
  // 600 % 512 is 88: an id beyond the table must not wrap round into that slot.
  EXPECT_TRUE(t.Prototype(600 % 512) == nullptr);
  EXPECT_EQ(t.Count(), 4u);  // echo, notice, dump, nested
  // Neither a longer nor a shorter name than "KVNT" may pick up its records.
  EXPECT_EQ(Dispatcher("KVNTX").Count(), 0u);
  EXPECT_EQ(Dispatcher("KVN").Count(), 0u);
  EXPECT_EQ(Dispatcher("KVNF").Prototype(7) == t.Prototype(7), false);
}

TEST(DispatcherTest, DecodeOutcomes) {
  const Dispatcher& t = TestTable();
  std::uint16_t id = 0;
  Dispatcher::DecodeResult r{};

  auto rec = t.Deserialize(Bytes{0x00, 0x07}, id, r);
  ASSERT_EQ(r, Dispatcher::DecodeResult::kDecoded);
  EXPECT_EQ(id, 7);
  EXPECT_EQ(static_cast<KVNT::sc_echo_res&>(*rec).result(), 0);  // all members at their defaults

  KVNT::sc_echo_res res;
  res.set_text("hi");
  Bytes payload;
  Dispatcher::Serialize(res, payload);
  rec = t.Deserialize(payload, id, r);
  ASSERT_EQ(r, Dispatcher::DecodeResult::kDecoded);
  EXPECT_EQ(static_cast<KVNT::sc_echo_res&>(*rec).text(), "hi");

  EXPECT_TRUE(t.Deserialize(Bytes{0x00}, id, r) == nullptr);
  EXPECT_EQ(r, Dispatcher::DecodeResult::kTooShort);
  // 0x63 is 99, inside the table but with an empty slot; 0xFFFF below lies beyond the 512 slots.
  // Both end as kUnknownId before any record byte is decoded.
  EXPECT_TRUE(t.Deserialize(Bytes{0x00, 0x63}, id, r) == nullptr);
  EXPECT_EQ(r, Dispatcher::DecodeResult::kUnknownId);
  EXPECT_TRUE(t.Deserialize(Bytes{0xFF, 0xFF, 0x08}, id, r) == nullptr);
  EXPECT_EQ(r, Dispatcher::DecodeResult::kUnknownId);
  // Tag 0x12 is field 2 with a length prefix; it promises 5 bytes and only one follows.
  EXPECT_TRUE(t.Deserialize(Bytes{0x00, 0x07, 0x12, 0x05, 'a'}, id, r) == nullptr);  // text cut short
  EXPECT_EQ(r, Dispatcher::DecodeResult::kBadRecord);
  // Each 0xFF has its continuation bit set, so the tag's varint never ends.
  EXPECT_TRUE(t.Deserialize(Bytes{0x00, 0x07, 0xFF, 0xFF, 0xFF}, id, r) == nullptr);
  EXPECT_EQ(r, Dispatcher::DecodeResult::kBadRecord);
}

}  // namespace
