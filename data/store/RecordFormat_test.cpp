/*
 * Pins the byte layout of row records from both sides: bytes built by hand are decoded into row
 * classes, and rows are written back to bytes. A record starts with a byte holding its member
 * count, or 0xFF for a null record, and its members follow without padding. A text starts with a
 * 32-bit header that is the UTF-16 length, -1 for none, or the complement of the byte count for
 * the UTF-8 form. Small helpers build and join the pieces and turn a failed decode into its
 * message, so that layouts and error texts can be compared exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "data/fixture/tables/FixtureAllTypes.h"
#include "data/fixture/tables/FixtureChild.h"
#include "data/fixture/tables/FixturePacked.h"
#include "data/store/RecordReader.h"
#include "data/store/RecordWriter.h"
#include "data/tables/GameBanTextData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The worked example: key 7, text "abc", chat 1, ID 2.
const Bytes kBanUtf16 = {0x04, 0x07, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x61, 0x00, 0x62,
                         0x00, 0x63, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
// The header is ~3 = -4 for three UTF-8 bytes, followed by the UTF-16 length 3 and then the bytes,
// which makes this form 24 bytes long against 23 above.
const Bytes kBanUtf8 = {0x04, 0x07, 0x00, 0x00, 0x00, 0xFC, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x61,
                        0x62, 0x63, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};

// The reference goes in as well as out: a row it already holds is decoded into, an empty one gets
// a new row.
template <typename Row>
void Decode(const Bytes& bytes, std::shared_ptr<Row>& ref) {
  RecordReader reader(bytes.data(), bytes.size());
  Row::Deserialize(reader, ref);
}

// Gives the message of the RecordError, or "no error", so a decode that wrongly succeeds shows up
// as a text mismatch. Other exceptions pass through and fail the test.
template <typename Row>
std::string DecodeError(const Bytes& bytes) {
  std::shared_ptr<Row> row;
  try {
    Decode(bytes, row);
  } catch (const RecordError& e) {
    return e.what();
  }
  return "no error";
}

// Copies the bytes in the machine's own order, which is the record's low byte first on a
// little-endian machine.
Bytes Int32(std::int32_t v) {
  Bytes b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

// In the calls below a braced {9} is a single byte of value 9, while Bytes(8, 0) is eight zero
// bytes.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(RecordFormat, WorkedExampleDecodesInBothStringForms) {
  for (const Bytes* bytes : {&kBanUtf16, &kBanUtf8}) {
    std::shared_ptr<GameBanTextData> row;
    Decode(*bytes, row);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->key, 7);
    EXPECT_EQ(row->text, "abc");
    EXPECT_EQ(row->chat, 1);
    EXPECT_EQ(row->ID, 2);
  }
}

TEST(RecordFormat, WriterProducesTheWorkedExample) {
  GameBanTextData row;
  row.key = 7;
  row.text = "abc";
  row.chat = 1;
  row.ID = 2;
  EXPECT_EQ(GameBanTextData::ToRecord(row), kBanUtf16);
  EXPECT_EQ(GameBanTextData::ToRecord(row, true), kBanUtf8);
}

TEST(RecordFormat, FewerMembersFillNewObjectsWithZeroAndKeepExistingOnes) {
  // 15 bytes are the count, the key (4), the text header (4) and three UTF-16 units (6). The count
  // must be lowered to 2 to match, or the decoder would go on to look for chat and ID.
  Bytes two(kBanUtf16.begin(), kBanUtf16.begin() + 15);
  two[0] = 2;
  std::shared_ptr<GameBanTextData> fresh;
  Decode(two, fresh);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->key, 7);
  EXPECT_EQ(fresh->text, "abc");
  EXPECT_EQ(fresh->chat, 0);
  EXPECT_EQ(fresh->ID, 0);

  auto existing = std::make_shared<GameBanTextData>();
  existing->chat = 5;
  existing->ID = 6;
  // Keeps the address to show that decoding fills the row already held and does not swap in
  // another one.
  GameBanTextData* same = existing.get();
  Decode(two, existing);
  EXPECT_EQ(existing.get(), same);
  EXPECT_EQ(existing->key, 7);
  EXPECT_EQ(existing->chat, 5);
  EXPECT_EQ(existing->ID, 6);
}

TEST(RecordFormat, MoreMembersThanTheClassFailsWithTheVersioningText) {
  Bytes five = kBanUtf16;
  // Only the count byte changes. The expected message shows that the count is checked against the
  // class, as reading a fifth member would fail with the end-of-data text instead.
  five[0] = 5;
  EXPECT_EQ(DecodeError<GameBanTextData>(five),
            "GameBanTextData property count is 4 but binary's header maked as 5, can't deserialize about versioning.");
}

TEST(RecordFormat, NullRecordEmptiesTheReference) {
  auto row = std::make_shared<GameBanTextData>();
  Decode(Bytes{0xFF}, row);
  EXPECT_FALSE(row);
  GameBanTextData none;
  EXPECT_EQ(GameBanTextData::ToRecord(none).size(), 23u - 6u);  // "" header only, 4 members
  RecordWriter w;
  // A null pointer writes the same single 0xFF that was decoded above, so a null record survives
  // both directions.
  GameBanTextData::Serialize(w, nullptr);
  EXPECT_EQ(w.Bytes(), Bytes{0xFF});
}

TEST(RecordFormat, StringHeadersAndArrayCountsTellNoneFromEmpty) {
  struct Case {
    std::int32_t stringHeader;
    std::int32_t arrayCount;
    bool stringNull;
    bool arrayNull;
  };
  // Header and count 0 mean present but empty, -1 means none; the text reads as empty in both
  // cases, so only IsNull tells them apart.
  for (const Case c : {Case{0, 0, false, false}, Case{-1, -1, true, true}}) {
    // FixtureAllTypes members 1-9: key u l f d b kind s ints
    Bytes bytes = Concat({{9}, Int32(1), Int32(2), Bytes(8, 0), Bytes(4, 0), Bytes(8, 0), {0}, Int32(0),
                          Int32(c.stringHeader), Int32(c.arrayCount)});
    std::shared_ptr<FixtureAllTypes> row;
    Decode(bytes, row);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->s.IsNull(), c.stringNull);
    EXPECT_TRUE(row->s.empty());
    EXPECT_EQ(!row->ints.has_value(), c.arrayNull);
    if (row->ints) {
      EXPECT_TRUE(row->ints->empty());
    }
  }
}

TEST(RecordFormat, AnArrayOfTheSameLengthIsFilledInPlace) {
  const Bytes bytes = Concat({{9}, Int32(1), Int32(2), Bytes(8, 0), Bytes(4, 0), Bytes(8, 0), {0}, Int32(0),
                              Int32(-1), Int32(2), Int32(10), Int32(20)});
  auto row = std::make_shared<FixtureAllTypes>();
  row->ints = std::vector<std::int32_t>{1, 2};
  // The same storage address after decoding proves that the two elements were overwritten without
  // a new allocation.
  const std::int32_t* storage = row->ints->data();
  Decode(bytes, row);
  ASSERT_TRUE(row->ints);
  EXPECT_EQ(row->ints->data(), storage);
  EXPECT_EQ(*row->ints, (std::vector<std::int32_t>{10, 20}));

  // Three elements do not match the record's two, so a new array takes the place of the old one
  // and no third element is left over.
  row->ints = std::vector<std::int32_t>{1, 2, 3};
  Decode(bytes, row);
  EXPECT_EQ(*row->ints, (std::vector<std::int32_t>{10, 20}));
}

TEST(RecordFormat, MembersArePackedWithOneByteBools) {
  FixturePacked packed;
  packed.first = 0x11223344;
  packed.flag = true;
  packed.second = 0x55667788;
  const Bytes bytes = FixturePacked::ToRecord(packed);
  // 1 count byte + 4 + 1 + 4 = 10. The flag sits at offset 5 and second at offset 6, which is not
  // aligned for an int32, hence the memcpy.
  ASSERT_EQ(bytes.size(), 10u);
  EXPECT_EQ(bytes[5], 1);
  std::int32_t second = 0;
  std::memcpy(&second, &bytes[6], 4);
  EXPECT_EQ(second, 0x55667788);
}

TEST(RecordFormat, ErrorTexts) {
  // A count larger than the bytes left after it.
  const Bytes bigCount = Concat({{9}, Int32(1), Int32(2), Bytes(8, 0), Bytes(4, 0), Bytes(8, 0), {0}, Int32(0),
                                 Int32(-1), Int32(50)});
  EXPECT_EQ(DecodeError<FixtureAllTypes>(bigCount), "Length header size is larger than buffer size, length: 50.");
  // A count below -1.
  Bytes negative = bigCount;
  // The array count is the last thing in the record, so its four bytes are the ones to replace.
  std::memcpy(&negative[negative.size() - 4], Int32(-2).data(), 4);
  EXPECT_EQ(DecodeError<FixtureAllTypes>(negative), "Length header size is larger than buffer size, length: -2.");
  // A UTF-16 string header larger than what is left.
  const Bytes longText = Concat({{2}, Int32(7), Int32(9), Bytes(4, 0x41)});
  // Nine units would need 18 bytes and only 4 are left.
  EXPECT_EQ(DecodeError<GameBanTextData>(longText), "Length header size is larger than buffer size, length: 9.");
  // A UTF-8 string whose UTF-16 length cannot come from the bytes left: the message names the byte count.
  const Bytes badUtf8 = Concat({{2}, Int32(7), Int32(~3), Int32(100), Bytes(3, 0x61)});
  EXPECT_EQ(DecodeError<GameBanTextData>(badUtf8), "Length header size is larger than buffer size, length: 3.");
  // A record that stops early.
  const Bytes cut(kBanUtf16.begin(), kBanUtf16.end() - 2);
  // The cut leaves two of the four bytes of ID, so a plain member read fails, not a length check.
  EXPECT_EQ(DecodeError<GameBanTextData>(cut), "Sequence reached end, reader can not provide more buffer.");
}

TEST(RecordFormat, ARepeatedMapKeyFails) {
  FixtureAllTypes row;
  row.childMap.emplace();
  (*row.childMap)[4] = std::make_shared<FixtureChild>();
  Bytes bytes = FixtureAllTypes::ToRecord(row);
  // Add a second pair with the same key by hand: find the map count (1) and
  // append a duplicate pair right after the first one.
  FixtureChild child;
  // A default child encodes to the same bytes as the one in the map, which lets the search below
  // find the pair.
  const Bytes childRecord = FixtureChild::ToRecord(child);
  const Bytes pair = Concat({Int32(4), childRecord});
  const auto at = std::search(bytes.begin(), bytes.end(), pair.begin(), pair.end());
  ASSERT_NE(at, bytes.end());
  // The map's count is the 32-bit value directly before its first pair.
  const std::size_t countAt = static_cast<std::size_t>(at - bytes.begin()) - 4;
  std::memcpy(&bytes[countAt], Int32(2).data(), 4);
  // The memcpy above changed bytes in place, so the iterator is still valid here; the insert may
  // move the buffer, and the iterator is not used again after it.
  bytes.insert(at + static_cast<std::ptrdiff_t>(pair.size()), pair.begin(), pair.end());
  EXPECT_EQ(DecodeError<FixtureAllTypes>(bytes), "An item with the same key has already been added. Key: 4");
}

TEST(RecordFormat, EveryMemberTypeRoundTripsInBothStringForms) {
  FixtureAllTypes row;
  row.key = -5;
  // Above the int32 maximum of 2147483647, so a signed mix-up would show.
  row.u = 4000000000u;
  row.l = -1234567890123ll;
  row.f = 0.15f;
  row.d = 1.0 / 3.0;
  row.b = true;
  row.kind = FixtureKind::Second;
  row.s = "héllo 𝄞 wörld";
  row.ints = std::vector<std::int32_t>{1, -2, 3};
  row.floats = std::vector<float>{0.5f};
  row.bools = std::vector<bool>{true, false, true};
  // A text, none and the empty text side by side, so that an element's none must survive inside an
  // array.
  row.strings = std::vector<NullableString>{"a", NullableString(), ""};
  row.intList = std::vector<std::int32_t>{};
  row.child = std::make_shared<FixtureChild>();
  row.child->id = 9;
  row.child->name = "nine";
  // The second element is a null record and must come back as a null pointer, not as a child with
  // default values.
  row.children = std::vector<std::shared_ptr<FixtureChild>>{std::make_shared<FixtureChild>(), nullptr};
  row.childList = std::vector<std::shared_ptr<FixtureChild>>{row.child};
  row.childMap.emplace();
  (*row.childMap)[3] = row.child;
  row.prices = std::map<std::string, double>{{"KRW", 1200.5}, {"USD", 0.99}};
  for (bool utf8 : {false, true}) {
    const Bytes bytes = FixtureAllTypes::ToRecord(row, utf8);
    std::shared_ptr<FixtureAllTypes> back;
    Decode(bytes, back);
    ASSERT_TRUE(back);
    // Encoding the decoded row again covers members that have no check of their own. The direct
    // checks below are still needed, since a value lost on both ways would give equal bytes.
    EXPECT_EQ(FixtureAllTypes::ToRecord(*back, utf8), bytes);
    EXPECT_EQ(back->s, "héllo 𝄞 wörld");
    EXPECT_EQ(back->kind, FixtureKind::Second);
    EXPECT_EQ(back->u, 4000000000u);
    EXPECT_TRUE((*back->strings)[1].IsNull());
    EXPECT_FALSE((*back->children)[1]);
    EXPECT_EQ((*back->childMap)[3]->name, "nine");
    EXPECT_EQ((*back->prices)["USD"], 0.99);
  }
}

TEST(RecordFormat, AComputedMemberIsWrittenAndPassedOverWhenRead) {
  FixtureAllTypes row;
  row.key = 3;  // computed() is true for a positive key
  const Bytes bytes = FixtureAllTypes::ToRecord(row);
  // The computed member is the last one written: key 3 is positive, so its byte is 1.
  EXPECT_EQ(bytes.back(), 1);
  Bytes flipped = bytes;
  flipped.back() = 0;
  std::shared_ptr<FixtureAllTypes> back;
  Decode(flipped, back);
  // The stored 0 is read past, and the result comes from the key again.
  EXPECT_TRUE(back->computed());
}

TEST(RecordFormat, BrokenTextsDecodeWithReplacementCharacters) {
  // A lone high surrogate in the UTF-16 form, and an invalid byte in the UTF-8 form.
  const Bytes utf16 = Concat({{2}, Int32(1), Int32(2), {0x00, 0xD8, 0x41, 0x00}});
  std::shared_ptr<GameBanTextData> row;
  Decode(utf16, row);
  // U+FFFD is EF BF BD in UTF-8. The literal is split so that the A is not taken as a further hex
  // digit of \xBD.
  EXPECT_EQ(row->text, "\xEF\xBF\xBD" "A");
  const Bytes utf8 = Concat({{2}, Int32(1), Int32(~2), Int32(2), {0xFF, 0x41}});
  Decode(utf8, row);
  EXPECT_EQ(row->text, "\xEF\xBF\xBD" "A");
}

TEST(RecordFormat, DecodingStopsAtTheRecordsOwnLength) {
  // A cut record followed by bytes of an earlier, longer record in the same
  // buffer: bounded by its own length it fails instead of reading them.
  std::array<std::uint8_t, 64> buffer{};
  std::memcpy(buffer.data(), kBanUtf16.data(), kBanUtf16.size());
  const std::size_t cutLength = 12;  // count, key and half the text
  std::shared_ptr<GameBanTextData> row;
  // Given all 64 bytes, the reader would find the whole 23-byte record and succeed; with 12 it
  // ends after three of the six text bytes.
  RecordReader bounded(buffer.data(), cutLength);
  EXPECT_THROW(GameBanTextData::Deserialize(bounded, row), RecordError);
}

}  // namespace
