// The row writers of every content, quest and system row kind: the member
// count and member order that each writes, every member read back by its
// name, both text forms, short and long stored rows, and the exact bytes of
// a few rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/rows/testing/ContentRowsTestSupport.h"
#include "data/rows/testing/RowKind.h"
#include "data/store/RecordError.h"
#include "data/store/RecordReader.h"
#include "data/tables/GameCameraContentSet.h"
#include "data/tables/GamePvpTypeData.h"
#include "data/tables/GameQuestData.h"
#include "data/tables/GameStatGroupData.h"

namespace {

using contentrows::Bytes;
using nlohmann::json;

struct Member {
  std::string name;
  std::string code;
};

// "key i, name s" -> the members with their kind codes.
std::vector<Member> ParseMembers(std::string_view list) {
  std::vector<Member> out;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(", ", start);
    if (end == std::string_view::npos) end = list.size();
    const std::string_view item = list.substr(start, end - start);
    const std::size_t space = item.rfind(' ');
    out.push_back({std::string(item.substr(0, space)), std::string(item.substr(space + 1))});
    start = end + 2;
  }
  return out;
}

// Members that the row computes: written with their value, read past.
const std::set<std::string> kComputed = {"isRetry", "isDisPlayOn", "RegistableRarityList"};

// A JSON source row that gives every stored member a value of its own.
json SampleRow(const std::vector<Member>& members) {
  json row = json::object();
  int n = 0;
  for (const Member& m : members) {
    ++n;
    if (kComputed.count(m.name)) continue;
    if (m.code == "i") row[m.name] = 1000 + n;
    if (m.code == "l") row[m.name] = 5000000000LL + n;
    if (m.code == "f") row[m.name] = n + 0.5;
    if (m.code == "b") row[m.name] = true;
    if (m.code == "s") row[m.name] = "v" + std::to_string(n);
    if (m.code == "i[]") row[m.name] = json::array({n, -n, 7});
    if (m.code == "b[]") row[m.name] = json::array({true, false});
    if (m.code == "s[]") row[m.name] = json::array({"a" + std::to_string(n), "", nullptr});
  }
  return row;
}

std::size_t TextSize(const json& v, bool utf8) {
  if (v.is_null()) return 4;
  const std::string s = v.get<std::string>();
  if (s.empty()) return 4;
  return utf8 ? 8 + s.size() : 4 + 2 * s.size();  // the samples are ASCII
}

// The record length that the member list and the sample give.
std::size_t ExpectedSize(const std::vector<Member>& members, const json& row, bool utf8) {
  std::size_t size = 1;
  for (const Member& m : members) {
    if (m.name == "RegistableRarityList") {
      size += 4 + 4 * row["rank_slot_array"].size();
      continue;
    }
    if (m.code == "b" && kComputed.count(m.name)) {
      size += 1;
      continue;
    }
    const json& v = row[m.name];
    if (m.code == "i" || m.code == "f") size += 4;
    if (m.code == "l") size += 8;
    if (m.code == "b") size += 1;
    if (m.code == "s") size += TextSize(v, utf8);
    if (m.code == "i[]") size += 4 + 4 * v.size();
    if (m.code == "b[]") size += 4 + v.size();
    if (m.code == "s[]") {
      size += 4;
      for (const auto& e : v) size += TextSize(e, utf8);
    }
  }
  return size;
}

// A member's text; a none text reads as nothing, shown here as "(none)".
std::string Text(const RowBase& row, const std::string& name) {
  std::string text;
  return row.TryGetMemberText(name, text) ? text : std::string("(none)");
}

template <class Row>
std::shared_ptr<Row> Decode(const Bytes& bytes) {
  RecordReader reader(bytes.data(), bytes.size());
  std::shared_ptr<Row> row;
  Row::Deserialize(reader, row);
  return row;
}

void RoundTrip(const contentrows::RowKind& k) {
  const contentrows::RowClass& c = k.rowClass;
  SCOPED_TRACE(k.name);
  const std::vector<Member> members = ParseMembers(k.list);
  ASSERT_EQ(static_cast<int>(members.size()), k.members);
  EXPECT_EQ(c.memberCount, k.members);
  const json source = SampleRow(members);
  const std::unique_ptr<RowBase> rowObject = c.fromJson(source, k.name);
  const RowBase& row = *rowObject;

  for (const bool utf8 : {false, true}) {
    SCOPED_TRACE(utf8 ? "UTF-8 texts" : "UTF-16 texts");
    const Bytes record = c.toRecord(row, utf8);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record[0], k.members);
    EXPECT_EQ(record.size(), ExpectedSize(members, source, utf8));
    const auto back = c.decode(record);
    ASSERT_TRUE(back);
    EXPECT_EQ(c.toRecord(*back, utf8), record);
    for (const Member& m : members) {
      EXPECT_EQ(Text(*back, m.name), Text(row, m.name)) << m.name;
      if (m.code == "i" && !kComputed.count(m.name)) {
        EXPECT_EQ(Text(*back, m.name), std::to_string(source[m.name].get<int>()));
      }
      if (m.code == "s") {
        EXPECT_EQ(Text(*back, m.name), source[m.name].get<std::string>());
      }
    }
  }

  // A row stored with its first member only: the others read as a blank row's.
  Bytes shortRecord = c.shortened(c.toRecord(row, false), 1);
  const auto shortRow = c.decode(shortRecord);
  ASSERT_TRUE(shortRow);
  const std::unique_ptr<RowBase> blank = c.blank();
  EXPECT_EQ(Text(*shortRow, members[0].name), Text(row, members[0].name));
  for (std::size_t i = 1; i < members.size(); ++i) {
    EXPECT_EQ(Text(*shortRow, members[i].name), Text(*blank, members[i].name)) << members[i].name;
  }
  // One member more than the class has is refused.
  EXPECT_THROW(c.decode(contentrows::Lengthened(c.toRecord(row, false))), RecordError);
  // No row: the null marker alone.
  EXPECT_EQ(c.noRow(), Bytes{255});
  EXPECT_EQ(c.decode(Bytes{255}), nullptr);
}

TEST(ContentRowWriters, EveryKindWritesItsMembersInOrderAndReadsThemBack) {
  EXPECT_EQ(contentrows::ContentRowKinds().size(), 75u);
  for (const contentrows::RowKind& k : contentrows::ContentRowKinds()) RoundTrip(k);
}

TEST(ContentRowWriters, AStatGroupRowHasTheseBytes) {
  GameStatGroupData row;
  row.tabID = 1;
  row.groupID = 2;
  row.order = 3;
  const Bytes head = {0x04, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x03, 0, 0, 0};
  struct Case {
    const char* name;
    NullableString text;
    bool utf8;
    Bytes tail;
  };
  const std::vector<Case> cases = {
      {"UTF-16", "ab", false, {0x02, 0, 0, 0, 0x61, 0, 0x62, 0}},
      {"UTF-8", "ab", true, {0xFD, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0x61, 0x62}},
      {"none", NullableString(), false, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"empty", "", false, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row.stDescString = c.text;
    Bytes expected = head;
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(GameStatGroupData::ToRecord(row, c.utf8), expected);
  }
}

TEST(ContentRowWriters, ArraysBoolsAndComputedMembersTakeTheirForms) {
  GameCameraContentSet set;
  set.key = 9;
  EXPECT_EQ(GameCameraContentSet::ToRecord(set), (Bytes{2, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  set.cameraKeys = std::vector<std::int32_t>{};
  EXPECT_EQ(GameCameraContentSet::ToRecord(set), (Bytes{2, 9, 0, 0, 0, 0, 0, 0, 0}));

  // isRetry follows retryOn whatever the row stored.
  GamePvpTypeData mode;
  for (const auto& [retryOn, byte] : {std::pair{2, 0}, std::pair{1, 1}}) {
    mode.retryOn = retryOn;
    const Bytes record = GamePvpTypeData::ToRecord(mode);
    EXPECT_EQ(record.back(), byte);
    Bytes flipped = record;
    flipped.back() = static_cast<std::uint8_t>(1 - byte);
    EXPECT_EQ(Decode<GamePvpTypeData>(flipped)->isRetry(), retryOn == 1);
  }

  // A quest writes 61 members; its bools take one byte each and the bool
  // array a count and one byte per element.
  GameQuestData quest;
  quest.viewTeleport_Occur = true;
  quest.viewTeleportMissionTypes = std::vector<bool>{true, false, true};
  quest.reward_autoUse = true;
  const Bytes record = GameQuestData::ToRecord(quest);
  EXPECT_EQ(record[0], 61);
  const Bytes tail(record.end() - 14, record.end());
  // viewTeleport_Occur, viewTeleport_finish, the array, shortcut_usable_check (none), reward_autoUse
  EXPECT_EQ(tail, (Bytes{1, 0, 3, 0, 0, 0, 1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1}));
}

}  // namespace
