/*
 * Checks that a creation record survives being written and read, as bytes and as Base64, and that
 * a record altered in one place is refused. Both tests start from Sample() and find the bytes to
 * inspect or alter by searching for the names and the message stored in the record.
 */
#include "features/party/ui/PartyCreateDataCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Base64.h"

namespace {

PartyCreateData Sample() {
  PartyCreateData d;
  d.MainContentsIndex = 1;
  d.SubContentsIndex = 12;
  d.TargetIndex = 2;
  d.LimitLevel = 30;
  d.Msg = "Boss run, <b>fast</b>";
  return d;
}

// The offset of the first byte of `text` in the bytes.
std::size_t Find(const std::vector<std::uint8_t>& bytes, std::string_view text) {
  const std::string all(bytes.begin(), bytes.end());
  return all.find(text);
}

TEST(PartyCreateDataCodec, ARecordComesBackAsItWasWrittenPaddedToTheBufferSize) {
  for (std::optional<std::string> msg : {std::optional<std::string>("hi"), std::optional<std::string>(),
                                         std::optional<std::string>(std::string(300, 'x'))}) {
    PartyCreateData d = Sample();
    d.Msg = msg;
    const std::vector<std::uint8_t> bytes = PartyCreateDataCodec::Write(d);
    // The 300-character message pushes the record past 256 bytes, so the buffer doubles once to
    // 512; the short and the missing message fit in 256.
    EXPECT_EQ(bytes.size(), msg && msg->size() > 200 ? 512u : 256u);
    const std::optional<PartyCreateData> back = PartyCreateDataCodec::Read(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, d) << d.ToString();
  }
  const std::optional<PartyCreateData> text = PartyCreateDataCodec::FromBase64(PartyCreateDataCodec::ToBase64(Sample()));
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, Sample());
  // The layout: the header, then the library record.
  const std::vector<std::uint8_t> bytes = PartyCreateDataCodec::Write(Sample());
  // Bytes 0 to 16 are the header: kind 0, then the integers 1, -1, 1 and 0, lowest byte first.
  // Byte 17 is the kind of the library part, 12.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 18),
            (std::vector<std::uint8_t>{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 12}));
  EXPECT_NE(Find(bytes, "UIPartyCreatePopup+PartyCreateData"), std::string::npos);
}

TEST(PartyCreateDataCodec, AnythingButThatOneRecordIsRefused) {
  const std::vector<std::uint8_t> good = PartyCreateDataCodec::Write(Sample());
  auto changed = [&](std::size_t at, std::uint8_t value) {
    // Works on a copy, so each case differs from the good record in one byte.
    std::vector<std::uint8_t> b = good;
    b[at] = value;
    return b;
  };
  const std::size_t name = Find(good, "UIPartyCreatePopup");
  const std::size_t msg = Find(good, "Boss run");
  // The 21-byte message has a one-byte length directly before its text. Set to 0x7F, it asks for
  // 127 bytes where 87 remain.
  const std::size_t msgLength = msg - 1;
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      changed(0, 1),                             // not a header
      changed(name, 'X'),                        // another class
      changed(Find(good, "LimitLevel"), 'l'),    // another member
      changed(msgLength, 0x7F),                  // a message longer than the bytes... within the padding: wrong end
      changed(msgLength, 0xFF),                  // a length that never ends
      std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(msg + 3)),  // cut short
  };
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(PartyCreateDataCodec::Read(bad[i])) << "case " << i;
  // A member type other than the record's own.
  std::vector<std::uint8_t> typed = good;
  // The member kinds follow the last member name; the first of them belongs to an integer.
  const std::size_t types = Find(good, "Msg") + 3;
  typed[types] = 2;  // an object, not a primitive
  EXPECT_FALSE(PartyCreateDataCodec::Read(typed));
  EXPECT_FALSE(PartyCreateDataCodec::FromBase64("not base64 at all!"));
  // This text is valid Base64, so the refusal comes from the record reader: the first byte is 's',
  // not the header kind 0.
  EXPECT_FALSE(PartyCreateDataCodec::FromBase64(engine::Base64::Encode(std::string_view("short"))));
}

}  // namespace
