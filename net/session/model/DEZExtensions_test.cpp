/*
 * Checks DEZExtensions against records built by hand, one group of tests for each kind of record.
 * Pure conversions need nothing else, but text tests fill the static string tables through the
 * Texts fixture, item tests load rows from a small JSON table, and tests that depend on the player
 * or the selected dimension install a CoreState through ScopedFace. Because much of that state is
 * static and shared by the whole test program, each test sets what it reads, and the fixture
 * clears the string tables both before and after.
 */
#include "net/session/model/DEZExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/store/LegacyStringHash.h"
#include "data/strings/GameDataCache.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ClientCoreFace.h"
#include "services/testing/RecordingClientCore.h"
#include "util/MirelPlayerState.h"

namespace {

// Localised texts of the test, in the current (English) language.
void SetText(const std::string& key, const std::string& text) {
  // The table is indexed by the hash of the key, not by the key itself. Setting a key again
  // replaces its text.
  GameStringData_Eng::CachedData[LegacyStringHash::Get(key)] = NullableString(text);
}

// Tests that read localised text use this fixture, so that no text set by one of them can answer a
// lookup in another.
class Texts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests expect lookups under this language value to find what SetText stores in
    // GameStringData_Eng.
    GameStringData::_currentLanguage = LanguageType::MAX;
    GameStringData_Eng::CachedData.clear();
    // Keyed texts are asked of this cache rather than of the string table directly, so both are
    // cleared together.
    GameDataCache::getDefault()->Clear();
  }
  void TearDown() override {
    GameStringData_Eng::CachedData.clear();
    GameDataCache::getDefault()->Clear();
  }
};

TEST(Positions, TakenUnchangedAndAbsentIsZero) {
  KVNF::Position p;
  p.set_x(1.5f);
  p.set_y(-2.0f);
  p.set_z(3.0f);
  // The vector has no place for the angle; it is set to show that it does not disturb the three
  // coordinates. The w of the map position below plays the same part.
  p.set_degree(90.0f);
  const engine::Vector3 v = DEZExtensions::toVector3(&p);
  EXPECT_EQ(v.x, 1.5f);
  EXPECT_EQ(v.y, -2.0f);
  EXPECT_EQ(v.z, 3.0f);
  const engine::Vector3 zero = DEZExtensions::toVector3(nullptr);
  EXPECT_EQ(zero.x, 0.0f);
  EXPECT_EQ(zero.y, 0.0f);
  EXPECT_EQ(zero.z, 0.0f);

  KVNF::Client_MapData_Pos m;
  m.set_x(4.0f);
  m.set_y(5.0f);
  m.set_z(6.0f);
  m.set_w(7.0f);
  const engine::Vector3 mv = DEZExtensions::MapPositionToVector3(m);
  EXPECT_EQ(mv.x, 4.0f);
  EXPECT_EQ(mv.z, 6.0f);
  EXPECT_EQ(DEZExtensions::MapPositionToVector3(nullptr).y, 0.0f);
}

TEST(Positions, InvalidWhenAnyAxisIsNotFinite) {
  struct Case {
    float x, y, z;
    bool invalid;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each axis is made non-finite once, so a check that skipped one would be caught. The 1e30 case
  // shows that huge but finite values still count as valid.
  for (const Case& c : {Case{0, inf, 0, true}, Case{nan, 0, 0, true}, Case{0, 0, -inf, true}, Case{0, 0, 0, false},
                        Case{1e30f, -1e30f, 5, false}}) {
    KVNF::Position p;
    p.set_x(c.x);
    p.set_y(c.y);
    p.set_z(c.z);
    EXPECT_EQ(DEZExtensions::IsInvalidPosition(p), c.invalid) << c.x << "," << c.y << "," << c.z;
  }
}

TEST(Party, UpdateAppliesOnlyToTheSameMember) {
  KVNF::PartyMember member;
  member.set_id(5);
  member.set_level(10);
  member.set_guild_id(77);
  KVNF::PartyMemberUpdate update;
  // Id 6 against member 5: the level must stay 10.
  update.set_id(6);
  update.set_level(20);
  DEZExtensions::Update(member, update);
  EXPECT_EQ(member.level(), 10);

  update.set_id(5);
  update.set_stagetype(2);
  update.set_stagekey("s1");
  update.set_cuid("c9");
  update.set_opposition(3);
  update.set_follow_target_id(44);
  update.set_online_status(1);
  update.set_weapon_item_key(300);
  update.set_index(2);
  update.set_guild_id(99);
  update.add_summons();
  // Only x is set, yet this makes the position present, so the member receives a copy of it.
  update.mutable_pos()->set_x(8.0f);
  DEZExtensions::Update(member, update);
  EXPECT_EQ(member.level(), 20);
  EXPECT_EQ(member.stagetype(), 2);
  EXPECT_EQ(member.stagekey(), "s1");
  EXPECT_EQ(member.cuid(), "c9");
  EXPECT_EQ(member.opposition(), 3);
  EXPECT_EQ(member.follow_target_id(), 44);
  EXPECT_EQ(member.online_status(), 1);
  EXPECT_EQ(member.weapon_item_key(), 300);
  EXPECT_EQ(member.index(), 2);
  EXPECT_EQ(member.pos().x(), 8.0f);
  EXPECT_EQ(member.guild_id(), 77) << "guild_id is not applied";
  EXPECT_EQ(member.summons_size(), 0) << "summons are not applied";

  // The member still holds x 8 from the previous update, so this shows that a missing position
  // removes the old one.
  update.clear_pos();
  DEZExtensions::Update(member, update);
  EXPECT_FALSE(member.has_pos());
}

// The core's state the record helpers read: the character "Hero".
class CoreState : public RecordingClientCore {
 public:
  CoreState() { characterId = "Hero"; }
};

// Initialize accepts any enum type and passes on its number, so a local enum is enough here.
enum class PartyCommandType { Invite = 3, Leave = 7 };

TEST(Party, InitializePreparesTheCommandForTheLocalPlayer) {
  CoreState core;
  // Declared after core and therefore destroyed before it, so the face does not outlive the object
  // it was given.
  ScopedFace<ClientCoreFace> coreFace{&core};
  // A value beyond 32 bits, which would come out changed if the owner id were narrowed on the way.
  MirelPlayerState::SetInstanceId(1LL << 40);
  KVNF::PartyCommand command;
  KVNF::PartyCommand& same = DEZExtensions::Initialize(command, PartyCommandType::Leave);
  EXPECT_EQ(&same, &command);
  EXPECT_EQ(command.id(), 7);
  EXPECT_EQ(command.owner_aid(), 1LL << 40);
  EXPECT_EQ(command.owner_name(), "Hero");
  // A plain integer is no enum, so this picks the std::int64_t overload. The value again needs
  // more than 32 bits.
  DEZExtensions::Initialize(command, std::int64_t{1} << 35);
  EXPECT_EQ(command.id(), std::int64_t{1} << 35);
  // The instance id is static, so the test does not leave its own value to those that run after
  // it.
  MirelPlayerState::SetInstanceId(-1);
}

// Values are numbered v0, v1 and so on by list position, so a test can tell which of several items
// with the same id was returned.
google::protobuf::RepeatedPtrField<KVNF::TextItem> TextItemsOf(std::vector<std::pair<int, int>> idAndString) {
  google::protobuf::RepeatedPtrField<KVNF::TextItem> items;
  int n = 0;
  for (auto [id, stringId] : idAndString) {
    KVNF::TextItem* t = items.Add();
    t->set_id(id);
    t->set_string_id(stringId);
    t->set_value("v" + std::to_string(n++));
  }
  return items;
}

TEST(TextItems, FindAllGroupsByTheAskedIdsInOrder) {
  auto items = TextItemsOf({{10, 0}, {11, 0}, {10, 0}});
  // Id 10 is asked first, so its items v0 and v2 come before v1, although v1 stands between them
  // in the list.
  auto found = DEZExtensions::FindAll(&items, {10, 11});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->value(), "v0");
  EXPECT_EQ(found[1]->value(), "v2");
  EXPECT_EQ(found[2]->value(), "v1");
  // One item has id 11, and asking for it twice returns it twice.
  EXPECT_EQ(DEZExtensions::FindAll(&items, {11, 11}).size(), 2u);
  EXPECT_TRUE(DEZExtensions::FindAll(nullptr, {10}).empty());
}

TEST(TextItems, FindTakesTheFirstOrNone) {
  // Two items have id 10; the expected v1 is the earlier of them, at position 1.
  auto items = TextItemsOf({{4, 0}, {10, 0}, {10, 0}});
  ASSERT_NE(DEZExtensions::Find(&items, 10), nullptr);
  EXPECT_EQ(DEZExtensions::Find(&items, 10)->value(), "v1");
  EXPECT_EQ(DEZExtensions::Find(&items, 5), nullptr);
  EXPECT_EQ(DEZExtensions::Find(nullptr, 10), nullptr);
}

TEST(TextItems, DistinctStringIdsInFirstOrder) {
  // 4 comes before 2 because it appears first, and its later repeats add nothing.
  auto items = TextItemsOf({{1, 4}, {1, 4}, {1, 2}, {1, 4}});
  EXPECT_EQ(DEZExtensions::GetDistinctStringId(&items), (std::vector<std::int32_t>{4, 2}));
  EXPECT_TRUE(DEZExtensions::GetDistinctStringId(nullptr).empty());
}

TEST_F(Texts, ContextWithArgumentIsFormattedAndTheArgumentExpandedInPlace) {
  SetText("item_sword", "Sword");
  KVNF::CompositeString text;
  text.set_context("You got {0}!");
  text.add_arguments("<string key=\"item_sword\"/>");
  EXPECT_EQ(DEZExtensions::toString(text), "You got Sword!");
  // The tag in the record itself has been replaced, not just the text in the result.
  EXPECT_EQ(text.arguments(0), "Sword");
}

TEST_F(Texts, KeyedTextComesFromTheLocalisedStrings) {
  SetText("msg_welcome", "Welcome, {0}");
  KVNF::CompositeString text;
  text.set_stringkey("msg_welcome");
  // The key is not empty, so this context must not show up in the result.
  text.set_context("ignored");
  text.add_arguments("Ann");
  EXPECT_EQ(DEZExtensions::toString(text), "Welcome, Ann");
  KVNF::CompositeString missing;
  missing.set_stringkey("msg_nowhere");
  // For a key without text the lookup is expected to yield the key behind a "W!" mark, and with no
  // arguments that passes through unformatted.
  EXPECT_EQ(DEZExtensions::toString(missing), "W!msg_nowhere");
}

TEST_F(Texts, ContextTagsAreExpandedWithoutArguments) {
  SetText("place", "the tower");
  KVNF::CompositeString text;
  // No arguments are given, so the expansion seen here comes from parsing the context alone.
  text.set_context("Go to <string key=\"place\"/>.");
  EXPECT_EQ(DEZExtensions::toString(text), "Go to the tower.");
}

TEST_F(Texts, PlaceholderWithoutArgumentLeavesTheTextUnformatted) {
  KVNF::CompositeString text;
  text.set_context("{0} and {1}");
  // The argument would fill {0}, but {1} has none. Formatting is all or nothing, so {0} stays in
  // the result as well.
  text.add_arguments("one");
  EXPECT_EQ(DEZExtensions::toString(text), "{0} and {1}");
  KVNF::CompositeString broken;
  // An unclosed brace makes the format itself invalid, even though its argument is there.
  broken.set_context("{0");
  broken.add_arguments("x");
  EXPECT_EQ(DEZExtensions::toString(broken), "{0");
}

TEST_F(Texts, ArgumentsAreNeverReadAsFormats) {
  KVNF::CompositeString text;
  text.set_context("{0}");
  // If the inserted text were scanned again, {1} would have no argument and formatting would fail;
  // it must come back character for character.
  text.add_arguments("{1}{0:N2}%s%n");
  EXPECT_EQ(DEZExtensions::toString(text), "{1}{0:N2}%s%n");
}

TEST_F(Texts, CommunityCompositeStringReadsTheSame) {
  SetText("k", "Hi {0}");
  // The other record type goes through the same template, so one keyed text with an argument
  // covers it.
  KVNC::CompositeString text;
  text.set_stringkey("k");
  text.add_arguments("Bo");
  EXPECT_EQ(DEZExtensions::toString(text), "Hi Bo");
}

TEST_F(Texts, ListJoinsContextsAndColoursFormattedOnes) {
  google::protobuf::RepeatedPtrField<KVNF::CompositeString> list;
  list.Add()->set_context("first");
  KVNF::CompositeString* second = list.Add();
  second->set_context("x{0}");
  // The list form reads contexts only. Were the key used, the entry could not read x2.
  second->set_stringkey("never_used");
  second->add_arguments("2");
  EXPECT_EQ(DEZExtensions::toString(list, ", "), "first, <color=#d8722f>x2</color>");
}

TEST_F(Texts, ListStopsBeforeARecordThatCannotBeFormatted) {
  google::protobuf::RepeatedPtrField<KVNF::CompositeString> list;
  list.Add()->set_context("a");
  KVNF::CompositeString* bad = list.Add();
  // Index 3 with a single argument cannot be formatted. The result is "a" alone: no separator
  // follows it, and the valid "c" after the bad record is dropped too.
  bad->set_context("{3}");
  bad->add_arguments("z");
  list.Add()->set_context("c");
  EXPECT_EQ(DEZExtensions::toString(list, "|"), "a");
}

// Weapon, armour and accessory sorts, a housing item and a plain one.
constexpr const char* kItemRows = R"([
    {"Key": 1, "equipItemSortType": 1}, {"Key": 2, "equipItemSortType": 2}, {"Key": 3, "equipItemSortType": 3},
    {"Key": 4, "equipItemType": 25}, {"Key": 5}])";

// Sets nothing but the key, since the row lookups depend on that alone.
KVNF::InvenItem ItemOfKey(std::int32_t key) {
  KVNF::InvenItem i;
  i.mutable_item()->set_key(key);
  return i;
}

TEST(Items, SortsComeFromTheStaticRow) {
  ItemRowTables rows(kItemRows);
  struct Case {
    std::int32_t key;
    bool equipment;
    bool housing;
  };
  // Keys 1 to 3 have the three equipment sorts, 4 has only an equipItemType and 5 has neither. Key
  // 99 is not in the table, so both answers must be false without a row.
  for (const Case& c : {Case{1, true, false}, Case{2, true, false}, Case{3, true, false}, Case{4, false, true},
                        Case{5, false, false}, Case{99, false, false}}) {
    // The pointer overload takes the client's own item class, so the protocol item is copied into
    // it first.
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(ItemOfKey(c.key));
    EXPECT_EQ(DEZExtensions::IsEquipMent(&copy), c.equipment) << c.key;
    EXPECT_EQ(DEZExtensions::IsHousingItem(ItemOfKey(c.key)), c.housing) << c.key;
  }
  EXPECT_FALSE(DEZExtensions::IsEquipMent(static_cast<const KVNFCopyClass::InvenItem*>(nullptr)));
  KVNF::Item item;
  item.set_key(2);
  ASSERT_NE(DEZExtensions::GetItemData(&item), nullptr);
  EXPECT_EQ(DEZExtensions::GetItemData(&item)->Key, 2);
  item.set_key(98);
  EXPECT_EQ(DEZExtensions::GetItemData(&item), nullptr);
  EXPECT_EQ(DEZExtensions::GetItemData(nullptr), nullptr);
}

TEST(Items, EquipAbleBitOfTheRow) {
  GameItemData row;
  // 2 is binary 10 and lacks the lowest bit; 3 is binary 11 and has it next to another, so an
  // equality test would fail here.
  row.itemDivision = 2;
  EXPECT_FALSE(DEZExtensions::IsEquipMent(row));
  row.itemDivision = 3;
  EXPECT_TRUE(DEZExtensions::IsEquipMent(row));
}

// The numbers of these enums are what gets compared with the record lists, so they have to match
// the values added in the tests.
enum class ItemEnable { None = 0, Disassemble = 1, Enchant = 2, Equip = 6 };
enum class ItemBadge { None = 0, New = 1, Lock = 2, Quest_Lock = 3 };

TEST(Items, EnableFlagsAndBadges) {
  KVNF::InvenItem item;
  item.add_enable(2);
  item.add_enable(6);
  EXPECT_TRUE(DEZExtensions::IsEnable(item, ItemEnable::Equip));
  EXPECT_FALSE(DEZExtensions::IsEnable(item, ItemEnable::Disassemble));
  item.add_icon_badge(1);
  EXPECT_TRUE(DEZExtensions::IsBadge(item, ItemBadge::New));
  EXPECT_FALSE(DEZExtensions::IsBadge(item, ItemBadge::Lock));
}

TEST(Items, LockState) {
  struct Case {
    std::vector<std::int32_t> badges;
    int state;
  };
  // The first case lists the quest lock before the player's lock and still expects 1, so the order
  // of the badges does not matter.
  for (const Case& c : {Case{{3, 2}, 1}, Case{{3}, 2}, Case{{1}, 0}, Case{{}, 0}, Case{{2}, 1}}) {
    KVNF::InvenItem item;
    for (auto b : c.badges) item.add_icon_badge(b);
    EXPECT_EQ(DEZExtensions::GetLockState(item), c.state);
  }
}

// Creates its list on the first call of ColorList(), so a test can tell a colour that was never
// touched from one that was filled.
struct TestColor {
  std::vector<std::uint32_t>& ColorList() {
    if (!list) list.emplace();
    return *list;
  }
  std::optional<std::vector<std::uint32_t>> list;
};

TEST(LoginSlots, ItemAndColourListsPairUp) {
  KVNF::LoginSlotData data;
  data.add_equipped_item(100);
  data.add_equipped_item(200);
  KVNF::Item* info = data.add_equipped_item_info();
  info->set_key(200);
  info->add_color(0xAABBCCDDu);
  // A second info with key 200. Only the first match counts, so its colour 1 must not appear.
  KVNF::Item* second = data.add_equipped_item_info();
  second->set_key(200);
  second->add_color(1u);
  // Both lists start with old content of the wrong length, to show that they are replaced and not
  // appended to.
  std::vector<std::int32_t> items{9};
  std::vector<TestColor> colors(3);
  DEZExtensions::GetItemAndColorList(data, items, colors);
  EXPECT_EQ(items, (std::vector<std::int32_t>{100, 200}));
  ASSERT_EQ(colors.size(), 2u);
  // Key 100 has no info, so its colour is still added, untouched, which keeps both lists the same
  // length.
  EXPECT_FALSE(colors[0].list.has_value());
  ASSERT_TRUE(colors[1].list.has_value());
  EXPECT_EQ(*colors[1].list, (std::vector<std::uint32_t>{0xAABBCCDDu}));
}

TEST(LoginSlots, SlotsOfTheSelectedDimension) {
  CoreState core;
  core.selectedDimensionKey = 2;
  ScopedFace<ClientCoreFace> coreFace{&core};
  KVNF::LoginPCSlotInfo info;
  for (int d : {1, 2, 2}) {
    KVNF::LoginPCSlot* slot = info.add_slot();
    slot->mutable_create_data()->set_dimension(d);
    // slot_size() already counts the slot just added, so the ids run 1, 2, 3 and dimension 2 holds
    // characters 2 and 3.
    slot->set_char_id(info.slot_size());
  }
  info.add_slot()->set_char_id(99);  // no creation data: in no dimension
  auto slots = DEZExtensions::GetCurDimensionSlots(&info);
  ASSERT_TRUE(slots.has_value());
  ASSERT_EQ(slots->size(), 2u);
  EXPECT_EQ((*slots)[0]->char_id(), 2);
  EXPECT_EQ((*slots)[1]->char_id(), 3);
  EXPECT_FALSE(DEZExtensions::GetCurDimensionSlots(nullptr).has_value());
  // The slot without creation data would read as dimension 0 if its presence were not checked, so
  // the result here must be empty.
  core.selectedDimensionKey = 0;
  EXPECT_TRUE(DEZExtensions::GetCurDimensionSlots(&info)->empty());
}

TEST(LoginSlots, RelativeSlotIndexWithinTheDimension) {
  CoreState core;
  // Start index 2 means 2 x 3 = 6 slots lie before this dimension, so slots 7 and 8 become 1 and
  // 2.
  core.selectedDimensionStartSlotIndex = 2;
  ScopedFace<ClientCoreFace> coreFace{&core};
  KVNF::LoginPCSlot slot;
  slot.set_slot_index(7);
  EXPECT_EQ(DEZExtensions::RelativeSlotIndex(&slot), 1);
  KVNF::sc_login_delete_pc_res res;
  res.set_slot_index(8);
  EXPECT_EQ(DEZExtensions::RelativeSlotIndex(&res), 2);
  // Both overloads take a pointer, so a bare nullptr would be ambiguous; the cast chooses one.
  EXPECT_EQ(DEZExtensions::RelativeSlotIndex(static_cast<const KVNF::LoginPCSlot*>(nullptr)), -1);
  EXPECT_EQ(DEZExtensions::RelativeSlotIndex(static_cast<const KVNF::sc_login_delete_pc_res*>(nullptr)), -1);
}

// Each pair is the key and the level of one consolidation, in that order.
KVNF::Skill SkillOf(int key, int level, std::vector<std::pair<int, int>> consolidation) {
  KVNF::Skill s;
  s.set_key(key);
  s.set_level(level);
  for (auto [k, l] : consolidation) {
    auto* c = s.add_consolidation();
    c->set_key(k);
    c->set_level(l);
  }
  return s;
}

TEST(Skills, EqualsComparesKeyLevelAndConsolidationLevels) {
  const KVNF::Skill base = SkillOf(1, 2, {{10, 1}, {11, 2}});
  struct Case {
    KVNF::Skill other;
    bool equal;
  };
  // Each row after the first changes one thing against base. Different consolidation keys still
  // compare equal; a different consolidation level, count, skill level or skill key does not.
  const Case cases[] = {
      {SkillOf(1, 2, {{10, 1}, {11, 2}}), true},
      {SkillOf(1, 2, {{20, 1}, {21, 2}}), true},
      {SkillOf(1, 2, {{10, 1}, {11, 3}}), false},
      {SkillOf(1, 2, {{10, 1}}), false},
      {SkillOf(1, 3, {{10, 1}, {11, 2}}), false},
      {SkillOf(2, 2, {{10, 1}, {11, 2}}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(DEZExtensions::SkillEquals(&base, c.other), c.equal);
  EXPECT_FALSE(DEZExtensions::SkillEquals(nullptr, base));
}

}  // namespace
