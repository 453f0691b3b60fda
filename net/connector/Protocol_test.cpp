/*
 * Pins the wire format of the gateway link by comparing built frames and encoded fields with
 * literal bytes, then reading them back. Bodies are turned into bytes first, BuildFrame puts the
 * header in front, and fromBytes gives the offset after what it read, or 0 when the data is too
 * short. Text and ReadText wrap the fixed-width text codec so that a case fits on one line.
 */
#include "net/connector/Protocol.h"

#include <gtest/gtest.h>

#include "net/connector/GatewayBodies.h"

namespace {

using Bytes = Protocol::Bytes;

Bytes Text(std::string_view s, std::size_t width) {
  Bytes b;
  Protocol::Add(b, s, width);
  return b;
}

// The index must move by the full width even when trailing zeros are dropped from the text, or the
// next field would be read from the wrong place.
std::string ReadText(const Bytes& b, std::size_t width) {
  std::size_t i = 0;
  std::string out;
  EXPECT_TRUE(Protocol::Get(i, b, out, width));
  EXPECT_EQ(i, width);
  return out;
}

// 8 header bytes, 8 for the server id and 1000 of payload make 1016, which is 0x03F8 in the length
// field.
TEST(ProtocolTest, HeaderOfDataPacketOnTunnel3) {
  const Bytes payload(1000, 0xAB);
  KVND_GWSPACKET body;
  body.server_sid = 0x0102030405060708ULL;
  const Bytes frame = Protocol::BuildFrame('G', 0, 3, KVND_GWSPACKET::ID, body.toBytes(), payload);
  ASSERT_EQ(frame.size(), 1016u);
  EXPECT_EQ((Bytes{frame.begin(), frame.begin() + 16}),
            (Bytes{0x00, 0x00, 0x03, 0xF8, 'G', 0, 3, 1, 1, 2, 3, 4, 5, 6, 7, 8}));
  Protocol::DEZHeader h;
  EXPECT_EQ(h.fromBytes(frame, 0), 8u);
  EXPECT_EQ(h.length, 1016u);
  EXPECT_EQ(h.command, 'G');
  EXPECT_EQ(h.param, 0);
  EXPECT_EQ(h.layer, 3);
  EXPECT_EQ(h.type, 1);
}

TEST(ProtocolTest, ClientFramesHaveTheirExactBytes) {
  EXPECT_EQ(Protocol::BuildFrame('H', 'I', 0, 0), (Bytes{0, 0, 0, 8, 'H', 'I', 0, 0}));

  KVND_HEARTBEAT_PING ping;
  ping.timestamp = 0x01020304;
  EXPECT_EQ(Protocol::BuildFrame('M', 'Q', 0, 9, ping.toBytes()), (Bytes{0, 0, 0, 12, 'M', 'Q', 0, 9, 1, 2, 3, 4}));

  KVND_GWSPACKET_TUNNEL open;
  open.server_sid = 0x00010002000300AAULL;
  EXPECT_EQ(Protocol::BuildFrame('G', 1, 2, 3, open.toBytes()),
            (Bytes{0, 0, 0, 24, 'G', 1, 2, 3, 0, 1, 0, 2, 0, 3, 0, 0xAA, 0, 0, 0, 0, 0, 0, 0, 0}));

  // A trace body is 76 bytes, so the frame is 84; the two-byte county code starts at body offset
  // 64.
  KVND_GWSPACKET_TRACE trace;
  trace.last_county_code = "KR";
  const Bytes t = Protocol::BuildFrame('G', 7, 0, 10, trace.toBytes());
  ASSERT_EQ(t.size(), 84u);
  EXPECT_EQ(t[3], 84);
  EXPECT_EQ(t[8 + 64], 'K');
  EXPECT_EQ(t[8 + 65], 'R');
}

TEST(ProtocolTest, HeaderFromShortDataGivesZero) {
  const Bytes seven{0, 0, 0, 9, 'G', 1, 2};
  Protocol::DEZHeader h;
  EXPECT_EQ(h.fromBytes(seven, 0), 0u);
  EXPECT_EQ(h.length, 9u);  // fields read before the shortfall keep their values
  // The result is an offset into the whole buffer: starting at 2 gives 10, not 8.
  EXPECT_EQ(h.fromBytes(Bytes{1, 2, 0, 0, 0, 8, 'H', 0, 0, 0}, 2), 10u);
}

TEST(ProtocolTest, BodiesCutShortReadAsZero) {
  const Bytes ten(10, 0);
  EXPECT_EQ(KVND_GWSPACKET_TUNNEL{}.fromBytes(ten, 0), 0u);
  EXPECT_EQ(KVND_GWSPACKET{}.fromBytes(ten, 0), 8u);
  // From offset 3 only 7 of the 10 bytes remain, one fewer than this body needs.
  EXPECT_EQ(KVND_GWSPACKET{}.fromBytes(ten, 3), 0u);
  EXPECT_EQ(KVND_GWSPACKET_TRACE{}.fromBytes(Bytes(75, 0), 0), 0u);
  EXPECT_EQ(KVND_GWSFILE_OVERVIEW{}.fromBytes(Bytes(312, 0), 0), 312u);
}

TEST(ProtocolTest, BodiesRoundTrip) {
  KVND_GWSPACKET_SHIFT shift;
  shift.server_sid = 7;
  shift.server_sid_old = 9;
  KVND_GWSPACKET_SHIFT back;
  ASSERT_EQ(back.fromBytes(shift.toBytes(), 0), 16u);
  EXPECT_EQ(back.server_sid, 7u);
  EXPECT_EQ(back.server_sid_old, 9u);

  KVND_GWSPACKET_TRACE trace;
  // A negative time and an id with all bits set show that signed and unsigned 64-bit fields come
  // back with no bits lost.
  trace.result_timestamp_gateway = -5;
  trace.last_sid_gateway = 0xFFFFFFFFFFFFFFFFULL;
  trace.last_postal_code = "12345";
  KVND_GWSPACKET_TRACE tb;
  ASSERT_EQ(tb.fromBytes(trace.toBytes(), 0), 76u);
  EXPECT_EQ(tb.result_timestamp_gateway, -5);
  EXPECT_EQ(tb.last_sid_gateway, 0xFFFFFFFFFFFFFFFFULL);
  EXPECT_EQ(tb.last_postal_code, "12345");
  EXPECT_EQ(tb.last_county_code, "");
}

TEST(ProtocolTest, FixedWidthText) {
  EXPECT_EQ(Text("KR", 2), (Bytes{'K', 'R'}));
  EXPECT_EQ(Text("KOR", 2), (Bytes{'K', 'O'}));
  EXPECT_EQ(Text("", 2), (Bytes{0, 0}));
  EXPECT_EQ(ReadText(Bytes{0, 0}, 2), "");
  // Zero bytes inside the text stay; only trailing ones are dropped.
  const std::string inner = ReadText(Bytes{'a', 'b', 0, 'c', 0, 0, 0, 0, 0, 0}, 10);
  // The length is given because a plain C string would end at the zero byte.
  EXPECT_EQ(inner, std::string("ab\0c", 4));
  EXPECT_EQ(ReadText(Bytes{'1', '2', '3'}, 3), "123");
  // A multi-byte character that does not fit is left out whole.
  EXPECT_EQ(Text("a\xC3\xA9", 2), (Bytes{'a', 0}));
  EXPECT_EQ(Text("\xE2\x82\xAC" "x", 3), (Bytes{0xE2, 0x82, 0xAC}));
}

TEST(ProtocolTest, GetLeavesIndexWhenShort) {
  const Bytes three{1, 2, 3};
  // Two bytes remain from index 1: too few for the 4-byte read, enough for the single byte read
  // after it.
  std::size_t i = 1;
  std::uint32_t v = 42;
  EXPECT_FALSE(Protocol::Get(i, three, v));
  EXPECT_EQ(i, 1u);
  EXPECT_EQ(v, 42u);
  std::uint8_t b = 0;
  EXPECT_TRUE(Protocol::Get(i, three, b));
  EXPECT_EQ(b, 2);
  EXPECT_EQ(i, 2u);
  std::int64_t s = 0;
  i = 0;
  const Bytes neg(8, 0xFF);
  EXPECT_TRUE(Protocol::Get(i, neg, s));
  EXPECT_EQ(s, -1);
}

}  // namespace
