/*
 * Checks the item value, its icon path and the stat line against small in-memory records and
 * tables. The item value is tested both linked to the inventory and holding its own number. The
 * stat line tests cover filling from a received record and from another stat line, with attention
 * to absent as opposed to empty contents.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "net/session/model/DataItemValue.h"
#include "net/session/model/ExtensionItemValue.h"
#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/StatText.h"
#include "services/testing/RecordingItems.h"

namespace {

// The flag given to Set decides where Value comes from: true reads the inventory count (3) and
// ignores the record's 50, false keeps the 50.
TEST(DataItemValue, LinkedValueFollowsTheInventory) {
  RecordingItems inventory;
  ScopedFace<ItemsFace> provided(&inventory);
  inventory.itemCounts[7] = 3;
  KVNF::ItemNeeded need;
  need.set_key(7);
  need.set_value(50);
  Data::DataItemValue linked;
  Data::DataItemValue& same = linked.Set(need, true);
  EXPECT_EQ(&same, &linked);
  EXPECT_EQ(linked.Key(), 7);
  EXPECT_EQ(linked.Value(), 3);
  // Changed after Set, so the 9 below shows that a linked value is read at each call and not
  // captured once.
  inventory.itemCounts[7] = 9;
  EXPECT_EQ(linked.Value(), 9);

  Data::DataItemValue stored;
  stored.Set(need, false);
  EXPECT_EQ(stored.Value(), 50);
  // A count of 2^40 does not fit in 32 bits, so this fails if the value is narrowed on its way. It
  // also shows that a second Set replaces both key and value.
  stored.Set(8, 1LL << 40, false);
  EXPECT_EQ(stored.Key(), 8);
  EXPECT_EQ(stored.Value(), 1LL << 40);
}

TEST(DataItemValue, StartsEmpty) {
  Data::DataItemValue value;
  EXPECT_EQ(value.Key(), 0);
  EXPECT_EQ(value.Value(), 0);
}

TEST(ExtensionItemValue, TypeIconPathOfTheItemRow) {
  ItemRowTables rows(R"([{"Key": 40, "itemTypeIcon": "sword"}])");
  Data::DataItemValue value;
  value.Set(40, 1, false);
  EXPECT_EQ(Data::ExtensionItemValue::GetTypeIconPath(&value), "UI/Mirel2/RuntimeLoad/sword.png");
  // The table holds only key 40. A key without a row must give an entirely empty path, not the
  // folder and extension with nothing between them.
  value.Set(41, 1, false);
  EXPECT_EQ(Data::ExtensionItemValue::GetTypeIconPath(&value), "");
  EXPECT_EQ(Data::ExtensionItemValue::GetTypeIconPath(nullptr), "");
}

TEST(StatText, NewOneIsEmpty) {
  Data::StatText text;
  EXPECT_EQ(text.Id(), 0);
  EXPECT_FALSE(text.Text().has_value());
  EXPECT_EQ(text.TextArgs(), nullptr);
  EXPECT_EQ(text.LongValue(), 0);
}

// Every number differs from the others, so two swapped fields would fail. The fractions are exact
// in binary, which lets EXPECT_EQ compare them without a tolerance.
TEST(StatText, FromATextItemTakesEveryValue) {
  KVNF::TextItem item;
  item.set_id(3);
  item.set_string_id(4);
  item.set_value("atk");
  item.add_string_args("a");
  item.add_string_args("b");
  item.set_fvalue(1.5);
  item.set_max_fvalue(2.5);
  item.set_diffvalue(-0.5);
  item.set_limit_fvalue(9.0);
  item.set_lvalue(1LL << 41);
  Data::StatText text;
  Data::StatText& same = text.Set(item);
  EXPECT_EQ(&same, &text);
  EXPECT_EQ(text.Id(), 3);
  EXPECT_EQ(text.StringId(), 4);
  EXPECT_EQ(text.Text(), "atk");
  ASSERT_NE(text.TextArgs(), nullptr);
  EXPECT_EQ(*text.TextArgs(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(text.FloatValue(), 1.5);
  EXPECT_EQ(text.FloatMaxValue(), 2.5);
  EXPECT_EQ(text.FloatDiffValue(), -0.5);
  EXPECT_EQ(text.FloatLimitValue(), 9.0);
  EXPECT_EQ(text.LongValue(), 1LL << 41);
}

// After Set from a blank record the arguments are an empty array and the text is an empty string,
// both present, unlike in a new StatText where both are absent.
TEST(StatText, TextItemWithoutArgumentsGivesAnEmptyPresentArray) {
  Data::StatText text;
  text.Set(KVNF::TextItem());
  ASSERT_NE(text.TextArgs(), nullptr);
  EXPECT_TRUE(text.TextArgs()->empty());
  EXPECT_EQ(text.Text(), "");
}

TEST(StatText, FromAnotherStatTextSharesItsArguments) {
  KVNF::TextItem item;
  item.set_id(8);
  item.add_string_args("x");
  item.set_lvalue(5);
  Data::StatText source;
  source.Set(item);
  Data::StatText copy;
  copy.Set(static_cast<const Data::IStatText&>(source));
  EXPECT_EQ(copy.Id(), 8);
  EXPECT_EQ(copy.LongValue(), 5);
  // Compares the pointers, not the contents: both lines must hold the same array, so the write
  // through source below shows up in copy.
  EXPECT_EQ(copy.TextArgs(), source.TextArgs());
  (*source.TextArgs())[0] = "changed";
  EXPECT_EQ((*copy.TextArgs())[0], "changed");

  // The source's null arguments become an empty array in the copy, while its absent text stays
  // absent.
  Data::StatText empty;
  Data::StatText fromEmpty;
  fromEmpty.Set(static_cast<const Data::IStatText&>(empty));
  ASSERT_NE(fromEmpty.TextArgs(), nullptr);
  EXPECT_TRUE(fromEmpty.TextArgs()->empty());
  EXPECT_FALSE(fromEmpty.Text().has_value());
}

}  // namespace
