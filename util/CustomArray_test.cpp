#include "util/CustomArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace {

using Core::CustomArray;

std::vector<int> Items(const CustomArray<int>& a) {
  std::vector<int> out;
  for (int i = 0; i < a.Count(); ++i) out.push_back(a.Item(i));
  return out;
}

TEST(CustomArray, AFreshArrayIsEmptyAndReadsDefaults) {
  CustomArray<int> a;
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(a.StorageSize(), 0);
  EXPECT_EQ(a.Last(), 0);
  EXPECT_EQ(a.Item(0), 0);
  EXPECT_TRUE(a.Enumerable()->empty());
  EXPECT_THROW(a.Item(-1), std::out_of_range);
}

TEST(CustomArray, GrowsToExactlyTheNeededLength) {
  CustomArray<int> a;
  std::vector<int> sizes;
  for (int i = 1; i <= 4; ++i) sizes.push_back(a.Add(i * 10).StorageSize());
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), sizes);
  EXPECT_EQ((std::vector<int>{10, 20, 30, 40}), *a.Array());

  CustomArray<int> reserved(5);
  EXPECT_EQ(reserved.Array()->size(), 5u);
  EXPECT_EQ(reserved.Count(), 0);
  for (int i = 0; i < 5; ++i) reserved.Add(i);
  EXPECT_EQ(reserved.StorageSize(), 5);
  reserved.Add(5);
  EXPECT_EQ(reserved.StorageSize(), 6);
  EXPECT_THROW(CustomArray<int>(-1), std::out_of_range);
}

TEST(CustomArray, TheStorageIsSharedUntilItsLengthChanges) {
  CustomArray<int> a(2);
  a.Add(1);
  auto view = a.Array();
  (*view)[0] = 7;
  EXPECT_EQ(a.Item(0), 7);
  a.Add(2).Add(3);  // grows: the old storage no longer follows
  EXPECT_EQ(view->size(), 2u);
  (*view)[0] = 9;
  EXPECT_EQ(a.Item(0), 7);
}

TEST(CustomArray, RemoveTakesTheLastEqualItemAndLeavesTheSlot) {
  CustomArray<std::string> a;
  a.Add("A").Add("B").Add("C").Add("B");
  a.Remove("B");
  EXPECT_EQ(a.Count(), 3);
  EXPECT_EQ(a.StorageSize(), 4);
  EXPECT_EQ(a.Item(1), "B");
  EXPECT_EQ(a.Item(3), "B");  // stale slot beyond Count
  EXPECT_EQ((*a.Enumerable())[3], "B");
  a.Remove("X");
  EXPECT_EQ(a.Count(), 3);
}

TEST(CustomArray, ClearAndSetStorageSize) {
  CustomArray<int> a;
  a.Add(1).Add(2).Add(3).Add(4);
  CustomArray<int> b = a;
  b.SetStorageSize(2);
  EXPECT_EQ(Items(b), (std::vector<int>{1, 2}));
  EXPECT_EQ(a.Count(), 4);  // a copy has storage of its own
  a.Clear();
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(a.StorageSize(), 4);
  EXPECT_EQ(*a.Array(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(CustomArray, AddRangeReservesExactlyOnce) {
  CustomArray<int> a(10);
  a.AddRange(std::vector<int>{});
  EXPECT_EQ(a.StorageSize(), 0);
  CustomArray<int> b;
  b.Add(1).Add(2);
  b.AddRange(std::vector<int>{3, 4, 5});
  EXPECT_EQ(b.StorageSize(), 5);
  EXPECT_EQ(Items(b), (std::vector<int>{1, 2, 3, 4, 5}));
  CustomArray<int> c(std::vector<int>{7, 8});
  EXPECT_EQ(Items(c), (std::vector<int>{7, 8}));
}

TEST(CustomArray, AddRangeOfASinglePassSourceIsLoggedNotThrown) {
  std::vector<std::string> logged;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view, std::string_view text) { logged.emplace_back(text); });
  std::istringstream in("1 2 3");
  auto once = std::views::istream<int>(in);
  CustomArray<int> a;
  a.AddRange(once);
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(a.Count(), 0);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("AddRange"), std::string::npos);
}

TEST(CustomArray, InsertAndInsertRange) {
  CustomArray<int> a;
  a.Add(1).Add(2);
  a.Insert(-1, 9);
  a.Insert(5, 9);
  EXPECT_EQ(Items(a), (std::vector<int>{1, 2}));
  a.Insert(0, 0);
  a.Insert(a.Count(), 3);
  EXPECT_EQ(Items(a), (std::vector<int>{0, 1, 2, 3}));
  a.InsertRange(1, std::vector<int>{7, 8});
  EXPECT_EQ(Items(a), (std::vector<int>{0, 7, 8, 1, 2, 3}));
  a.InsertRange(1, std::vector<int>{});
  EXPECT_EQ(a.Count(), 6);
}

TEST(CustomArray, RemoveAllSeesItemsLastFirst) {
  CustomArray<int> a;
  a.Add(1).Add(2).Add(3);
  std::vector<int> seen;
  a.RemoveAll([&](const int& v) {
    seen.push_back(v);
    return true;
  });
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(a.Count(), 0);
  a.RemoveAll(nullptr);
}

TEST(CustomArray, SearchesWithEmptyFunctions) {
  CustomArray<int> a;
  a.Add(4).Add(5);
  EXPECT_EQ(a.Find(nullptr), 0);
  EXPECT_FALSE(a.Exists(nullptr));
  EXPECT_EQ(a.IndexOf(nullptr), -1);
  EXPECT_EQ(a.Find([](const int& v) { return v > 4; }), 5);
  EXPECT_EQ(a.IndexOf([](const int& v) { return v > 4; }), 1);
}

TEST(CustomArray, ContainsLooksOnlyAtTheFirstCountSlots) {
  CustomArray<std::shared_ptr<int>> a;
  auto x = std::make_shared<int>(1);
  a.Add(x).Add(nullptr);
  a.RemoveAt(1);  // the empty element stays in slot 1, beyond Count
  EXPECT_FALSE(a.Contains(nullptr));
  EXPECT_TRUE(a.Contains(x));
  a.Add(nullptr);
  EXPECT_TRUE(a.Contains(nullptr));
}

TEST(CustomArray, MinAndMaxStartAtZero) {
  auto id = std::function<int(const int&)>([](const int& v) { return v; });
  CustomArray<int> empty;
  EXPECT_EQ(empty.Min(id), 0);
  EXPECT_EQ(empty.Max(id), 0);
  CustomArray<int> pos(std::vector<int>{3, 5, 7});
  EXPECT_EQ(pos.Min(id), 0);
  EXPECT_EQ(pos.Max(id), 7);
  CustomArray<int> neg(std::vector<int>{-4, -2});
  EXPECT_EQ(neg.Min(id), -4);
  EXPECT_EQ(neg.Max(id), 0);
}

TEST(CustomArray, SortOrdersTheFirstCountItemsOnly) {
  CustomArray<int> a;
  a.Add(3).Add(1).Add(2).Add(9);
  a.RemoveAt(3);  // slot 3 still holds 9, beyond Count
  a.Sort([](const int& x, const int& y) { return x - y; });
  EXPECT_EQ(Items(a), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(a.Item(3), 9);
  a.Sort(nullptr);
  EXPECT_EQ(a.Count(), 3);
}

TEST(CustomArray, TheComparerAnswersByItsLastFunctionAndZeroWithoutOne) {
  CustomArray<int>::Comparer comparer;
  EXPECT_EQ(comparer.Compare(1, 2), 0);
  CustomArray<int>::Comparer& same = comparer.SetOnCompare([](const int& x, const int& y) { return y - x; });
  EXPECT_EQ(&same, &comparer);
  EXPECT_EQ(comparer.Compare(1, 3), 2);
  comparer.SetOnCompare(nullptr);
  EXPECT_EQ(comparer.Compare(1, 3), 0);
}

}  // namespace
