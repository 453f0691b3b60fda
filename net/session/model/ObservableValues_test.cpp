/*
 * Pins down when three kinds of observable value call their callbacks and what those callbacks
 * see. DataObserver reports every write, equal ones included. MirelDataObserver reports only
 * changes, and does so before the new value is stored. ReactiveProperty also ignores equal writes,
 * but calls its whole list whenever someone subscribes. The callbacks record into local vectors or
 * counters, so both the number and the order of calls can be compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/session/model/DataObserverT.h"
#include "net/session/model/MirelDataObserver.h"
#include "net/session/model/ReactiveProperty.h"

namespace {

// A plain record with no == of its own, so using it as a DataObserver value also shows that
// SetValue does not need to compare.
struct EquippedPotionItemData {
  std::int64_t ID = 0;
  std::int32_t Key = 0;
  std::int32_t CurrentAmount = 0;
  std::int32_t TotalAmount = 0;
  std::int32_t Slot = 0;
};

TEST(DataObserverValue, EveryWriteNotifiesEveryCallback) {
  DataObserver<std::int64_t> gold;
  std::vector<std::int64_t> a, b;
  gold.Attach([&](const std::int64_t& v) { a.push_back(v); });
  gold.Attach([&](const std::int64_t& v) { b.push_back(v); });
  EXPECT_EQ(a, (std::vector<std::int64_t>{0})) << "Attach calls only the new callback";
  EXPECT_EQ(b, (std::vector<std::int64_t>{0}));
  gold.SetValue(5);
  gold.SetValue(5);
  EXPECT_EQ(a, (std::vector<std::int64_t>{0, 5, 5}));
  EXPECT_EQ(b, (std::vector<std::int64_t>{0, 5, 5}));
  gold.Refresh();
  EXPECT_EQ(a.back(), 5);
  // The four calls are 0 from Attach, 5 and 5 from the two writes, and 5 again from Refresh.
  EXPECT_EQ(a.size(), 4u);
}

TEST(DataObserverValue, ClearResetsTheValueAndDropsCallbacks) {
  DataObserver<std::int32_t> counter;
  int calls = 0;
  counter.Attach([&](const std::int32_t&) { ++calls; });
  counter.SetValue(12);
  EXPECT_TRUE(counter.IsExistEvent());
  counter.Clear();
  EXPECT_FALSE(counter.IsExistEvent());
  EXPECT_EQ(counter.Value(), 0);
  counter.SetValue(3);
  // One call came from Attach and one from the write of 12. Clear itself notifies nobody, and the
  // write of 3 finds no callbacks.
  EXPECT_EQ(calls, 2);
}

TEST(DataObserverValue, DetachRemovesTheLatestAttachment) {
  DataObserver<bool> flag;
  int calls = 0;
  auto first = flag.Attach([&](const bool&) { ++calls; });
  flag.Attach([&](const bool&) { calls += 10; });
  EXPECT_TRUE(flag.Detach(first));
  flag.SetValue(true);
  // The first callback ran once, at its Attach. The second added 10 at its Attach and 10 for the
  // write, which came after the first was detached.
  EXPECT_EQ(calls, 1 + 10 + 10);
  flag.ClearEvent();
  EXPECT_FALSE(flag.IsExistEvent());
  EXPECT_TRUE(flag.Value()) << "ClearEvent keeps the value";
}

// Record is a plain function and cannot capture a local vector, so its calls go into this shared
// one; a test has to clear it before use.
std::vector<int>& Seen() {
  static std::vector<int> seen;
  return seen;
}
void Record(const int& v) { Seen().push_back(v); }

TEST(DataObserverValue, SameFunctionTwiceRunsTwiceAndDetachTakesOne) {
  Seen().clear();
  DataObserver<int> value;
  value.Attach(&Record);
  value.Attach(&Record);
  value.SetValue(4);
  EXPECT_EQ(Seen(), (std::vector<int>{0, 0, 4, 4}));
  // A function can be found again by its address, so no token is needed. One of the two equal
  // attachments goes, and the write of 6 adds a single entry to the four.
  EXPECT_TRUE(value.Detach(&Record));
  value.SetValue(6);
  EXPECT_EQ(Seen().back(), 6);
  EXPECT_EQ(Seen().size(), 5u);
  value.Attach(static_cast<void (*)(const int&)>(nullptr));
  EXPECT_EQ(Seen().size(), 5u) << "an absent callback is ignored";
}

TEST(DataObserverValue, AttachOrDetachInsideACallbackCountsFromTheNextWrite) {
  DataObserver<int> value;
  std::vector<std::string> calls;
  // Declared before the first callback, which captures it by reference. That callback's call from
  // Attach passes 0, so the token is not used before it is set below.
  engine::EventToken second;
  value.Attach([&](const int& v) {
    calls.push_back("first " + std::to_string(v));
    if (v == 1) {
      value.Detach(second);
      value.Attach([&](const int& w) { calls.push_back("late " + std::to_string(w)); });
    }
  });
  second = value.Attach([&](const int& v) { calls.push_back("second " + std::to_string(v)); });
  // Drops the calls made by the two Attach calls, leaving only those caused by the writes.
  calls.clear();
  value.SetValue(1);
  // The late callback is called at once by its Attach, not by this write.
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late 1", "second 1"}));
  calls.clear();
  // The first write still ran the second callback although it had just been detached. From this
  // write on it is gone and the late one takes part.
  value.SetValue(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
}

TEST(DataObserverValue, RecordValuesClearToAllZero) {
  DataObserver<EquippedPotionItemData> potion;
  potion.SetValue(EquippedPotionItemData{9, 100, 3, 5, 2});
  EXPECT_EQ(potion.Value().Key, 100);
  potion.Clear();
  EXPECT_EQ(potion.Value().ID, 0);
  EXPECT_EQ(potion.Value().Slot, 0);
}

TEST(MirelDataObserverValue, OnlyChangesNotifyAndCallbacksSeeTheOldValue) {
  MirelDataObserver<int> value;
  std::vector<std::pair<int, int>> calls;  // (new, read during the call)
  // Reading the observer inside its own callback shows the order of steps: the write of 3 gives
  // {3, 0}, as the old 0 is still stored during the call.
  value.OnChangedData.Add([&](const int& v) { calls.emplace_back(v, value.Value()); });
  value.SetValue(3);
  value.SetValue(3);
  value.SetValue(4);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{3, 0}, {4, 3}}));
  value.Clear();
  EXPECT_EQ(value.Value(), 0);
  value.SetValue(1);
  // Two calls came from the changes to 3 and 4, and the third from the write of 1, so going from 4
  // to 0 through Clear made none.
  EXPECT_EQ(calls.size(), 3u) << "Clear keeps the callbacks";
  EXPECT_FALSE(value.IsNullOrEmpty());
}

TEST(ReactivePropertyValue, EqualWritesAreIgnored) {
  Core::DataObserver::ReactiveProperty<int> value;
  std::vector<int> seen;
  value.Subscribe([&](const int& v) { seen.push_back(v); });
  // Equal to the default value, so ignored; the 0 in the list comes from Subscribe.
  value.SetValue(0);
  value.SetValue(2);
  value.SetValue(2);
  EXPECT_EQ(seen, (std::vector<int>{0, 2}));
}

TEST(ReactivePropertyValue, SubscribingCallsTheWholeList) {
  Core::DataObserver::ReactiveProperty<std::string> value;
  value.SetValue("stored before anyone listened");
  std::vector<std::string> first, second;
  value.Subscribe([&](const std::string& v) { first.push_back(v); });
  EXPECT_EQ(first, (std::vector<std::string>{"stored before anyone listened"}));
  auto token = value.Subscribe([&](const std::string& v) { second.push_back(v); });
  EXPECT_EQ(first.size(), 2u) << "the earlier subscriber is called again";
  EXPECT_EQ(second.size(), 1u);
  EXPECT_TRUE(value.Unsubscribe(token));
  value.SetValue("next");
  EXPECT_EQ(second.size(), 1u);
  EXPECT_EQ(first.back(), "next");
}

TEST(ReactivePropertyValue, ACopyCarriesItsOwnValueAndCallbacks) {
  Core::DataObserver::ReactiveProperty<int> original;
  int originalCalls = 0;
  original.Subscribe([&](const int&) { ++originalCalls; });
  Core::DataObserver::ReactiveProperty<int> copy = original;
  int copyCalls = 0;
  copy.Subscribe([&](const int&) { ++copyCalls; });
  // Read only after the copy's Subscribe, which runs the copy's whole callback list, so a call
  // made through the copy is not counted as one from the write below.
  const int before = originalCalls;
  original.SetValue(5);
  EXPECT_EQ(originalCalls, before + 1);
  EXPECT_EQ(copyCalls, 1);
  EXPECT_EQ(copy.Value(), 0);
}

}  // namespace
