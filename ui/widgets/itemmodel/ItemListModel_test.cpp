/*
 * Exercises the item list models alone and in chains: a live inventory source, a held list,
 * filters and sorts. The fixture puts a fake items face in place with a bag of four items; tests
 * edit that bag directly and then call Push to play the inventory's notice. Ids turns a model's
 * list into comparable numbers, and BoundView counts the changes it hears and records what could
 * be read during each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingItems.h"
#include "ui/widgets/itemmodel/FilteredItemList.h"
#include "ui/widgets/itemmodel/HeldItemList.h"
#include "ui/widgets/itemmodel/ItemQueryList.h"
#include "ui/widgets/itemmodel/SortedItemList.h"

namespace {

constexpr std::int32_t kBag = 2;
// The fixture does not fill this inventory, so it serves as one the query lacks until a test adds
// items to it.
constexpr std::int32_t kStorage = 3;

using Item = ItemListModel::Item;

Item MakeItem(std::int64_t id, std::int32_t key, std::int64_t count = 1) {
  KVNF::InvenItem record;
  record.mutable_item()->set_id(id);
  record.mutable_item()->set_key(key);
  record.mutable_item()->set_count(count);
  auto item = std::make_shared<KVNFCopyClass::InvenItem>();
  item->CopyEx(record);
  return item;
}

// An empty entry shows as -1, so a test can check where it stands without dereferencing it.
std::vector<std::int64_t> Ids(const ItemListModel& model) {
  std::vector<std::int64_t> ids;
  for (const Item& item : model.Items()) ids.push_back(item ? item->Id() : -1);
  return ids;
}

// Dereferences the item unchecked, which holds because FilteredItemList drops empty entries before
// it asks the rule.
bool EvenKey(const Item& item) { return item->Key() % 2 == 0; }
bool ByKeyDescending(const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b) { return a.Key() > b.Key(); }

// A view bound to a model: how often it heard a change, and what it drew then.
struct BoundView {
  // The listener captures this, so the view must stay at its address while the model can still
  // raise a change.
  explicit BoundView(ItemListModel& model) : model(&model) {
    token = model.Changed().Add([this] {
      ++changes;
      // Reading inside the event checks that the new list is already available when the change is
      // raised.
      drawn = Ids(*this->model);
    });
  }
  ItemListModel* model;
  engine::EventToken token;
  int changes = 0;
  std::vector<std::int64_t> drawn;
};

class ItemListModelTest : public ::testing::Test {
 protected:
  ItemListModelTest() : scope_(&items_) {
    items_.hasItemQueryManager = true;
    // The keys 30, 12 and 40 are even and 7 is odd, so EvenKey keeps ids 1, 2 and 3 of this bag.
    items_.invenItems[kBag] = {MakeItem(1, 30), MakeItem(2, 12), MakeItem(3, 40), MakeItem(4, 7)};
  }
  // The server's push of the bag: the live list changed, its listeners run once.
  void Push() { items_.RaiseChangedItems(kBag); }
  // A reference to the live list: editing it notifies nobody until Push is called.
  std::vector<Item>& Bag() { return items_.invenItems[kBag]; }

  // Declared before scope_, which is given its address, so it is built first and destroyed last.
  RecordingItems items_;
  ScopedFace<ItemsFace> scope_;
};

TEST_F(ItemListModelTest, SourceListsTheInventoryLiveAndStopsListeningWhenItGoes) {
  {
    // The inner block destroys the source before the last check, which expects its listener to be
    // removed.
    ItemQueryList bag(ItemQueryList::FaceAccess(), kBag);
    EXPECT_EQ(Ids(bag), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(items_.changedItemEvents.size(), 1u);
    Bag().push_back(MakeItem(5, 2));
    EXPECT_EQ(Ids(bag), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));  // read anew, not copied
  }
  EXPECT_TRUE(items_.changedItemEvents.empty());
}

TEST_F(ItemListModelTest, SourceOfAnInventoryTheQueryLacksListsNothing) {
  ItemQueryList storage(ItemQueryList::FaceAccess(), kStorage);
  EXPECT_TRUE(storage.Items().empty());
}

TEST_F(ItemListModelTest, SourceFollowsAnotherInventoryOnceAsked) {
  items_.invenItems[kStorage] = {MakeItem(9, 1)};
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  BoundView view(source);
  source.SetInvenType(kBag);
  EXPECT_EQ(view.changes, 0);  // the same inventory: nothing changed
  source.SetInvenType(kStorage);
  EXPECT_EQ(view.changes, 1);
  EXPECT_EQ(view.drawn, (std::vector<std::int64_t>{9}));
  Push();  // the bag's push no longer concerns it
  EXPECT_EQ(view.changes, 1);
  items_.RaiseChangedItems(kStorage);
  EXPECT_EQ(view.changes, 2);
}

TEST_F(ItemListModelTest, WithoutTheFaceTheSourceListsNothingAndGoesQuietly) {
  std::optional<ItemQueryList> source;
  {
    ScopedFace<ItemsFace> none(nullptr);
    // Without a face the listen function answers 0, so destroying the source later has no listener
    // to remove.
    source.emplace(ItemQueryList::FaceAccess(), kBag);
    EXPECT_TRUE(source->Items().empty());
  }
  source.reset();
  EXPECT_TRUE(items_.changedItemEvents.empty());
}

TEST_F(ItemListModelTest, FilterAndSortCompose) {
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  FilteredItemList even(source, EvenKey);
  SortedItemList sorted(even, ByKeyDescending);
  EXPECT_EQ(Ids(sorted), (std::vector<std::int64_t>{3, 1, 2}));  // keys 40, 30, 12
  // The other way round: the same items, in the same order.
  SortedItemList sortedFirst(source, ByKeyDescending);
  FilteredItemList filteredAfter(sortedFirst, EvenKey);
  EXPECT_EQ(Ids(filteredAfter), Ids(sorted));
  // Two filters over each other keep what both keep.
  FilteredItemList small(even, [](const Item& item) { return item->Key() < 35; });
  // Of the even keys 30, 12 and 40, only 30 and 12 are below 35.
  EXPECT_EQ(Ids(small), (std::vector<std::int64_t>{1, 2}));
}

TEST_F(ItemListModelTest, NoRuleKeepsEveryItemInTheBaseOrderAndDropsEmptyEntries) {
  // The bag now holds 1, an empty entry, 2, 3 and 4.
  Bag().insert(Bag().begin() + 1, nullptr);
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  SortedItemList unsorted(source);
  // Even without an order rule the sort moves the empty entry behind the others, while those keep
  // their order.
  EXPECT_EQ(Ids(unsorted), (std::vector<std::int64_t>{1, 2, 3, 4, -1}));  // empty entries last
  FilteredItemList all(unsorted);
  EXPECT_EQ(Ids(all), (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST_F(ItemListModelTest, AWholeListRuleAnswersTheListAndReplacesAnItemRule) {
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  FilteredItemList filtered(source, EvenKey);
  BoundView view(filtered);
  // A rule over the whole list: the first two items only.
  filtered.SetSelect([](ItemListModel::ItemList items) {
    // The rule takes its list by value, so cutting it down leaves the base's items untouched.
    items.resize(std::min<std::size_t>(items.size(), 2));
    return items;
  });
  EXPECT_EQ(view.changes, 1);
  EXPECT_EQ(view.drawn, (std::vector<std::int64_t>{1, 2}));  // key 7 of item 4 no longer matters
  // Setting an item rule clears the whole-list rule; were it kept, the answer would still be the
  // first two items.
  filtered.SetKeep(EvenKey);
  EXPECT_EQ(view.drawn, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(ItemListModelTest, AnotherAccessIsFollowedFromThenOn) {
  std::vector<Item> own = {MakeItem(7, 1)};
  std::function<void()> ownListener;
  int stopped = 0;
  ItemQueryList::Access access;
  // The number of the inventory is ignored, so the source's kBag lists these items as well.
  access.list = [&own](std::int32_t) { return &own; };
  access.listen = [&ownListener](std::int32_t, std::function<void()> onChanged) {
    // Holding on to the callback lets the test play a change by hand.
    ownListener = std::move(onChanged);
    // Any handle other than 0 marks a listener that has to be removed later.
    return 1;
  };
  access.stopListening = [&stopped](std::int32_t invenType, int handle) {
    if (invenType == kBag && handle == 1) ++stopped;
  };
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  BoundView view(source);
  source.SetAccess(access);
  EXPECT_EQ(view.changes, 1);
  EXPECT_EQ(view.drawn, (std::vector<std::int64_t>{7}));
  EXPECT_TRUE(items_.changedItemEvents.empty());  // the face's listener went
  ownListener();
  EXPECT_EQ(view.changes, 2);
  // An empty access can neither list nor listen. The old access must still be asked to stop, with
  // its own handle 1, before it is replaced.
  source.SetAccess({});
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(source.Items().empty());
}

TEST_F(ItemListModelTest, AdaptersMakeTheirListWhenReadAndOnlyAfterAChange) {
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  int runs = 0;
  FilteredItemList counted(source, [&runs](const Item& item) {
    ++runs;
    return EvenKey(item);
  });
  EXPECT_EQ(runs, 0);  // nothing read yet
  EXPECT_EQ(counted.Items().size(), 3u);
  // One making asks the rule about each of the four items, so the count grows by 4 per making.
  EXPECT_EQ(runs, 4);
  counted.Items();
  EXPECT_EQ(runs, 4);  // read again unchanged: not made again
  // The pushes move only versions and raise changes; the single read that follows remakes the list
  // once, from 4 calls to 8.
  Push();
  Push();
  counted.Items();
  EXPECT_EQ(runs, 8);  // two pushes, one making
  // Marks the list stale although the base did not change, which costs one more making.
  counted.Invalidate();
  counted.Items();
  EXPECT_EQ(runs, 12);
}

TEST_F(ItemListModelTest, AnInventoryEmptiedWithoutAPushIsSeenByTheQuerysCount) {
  std::vector<Item> own = {MakeItem(7, 2), MakeItem(8, 4)};
  // Starting at 1 differs from the 0 a source has seen at first, so the first read already counts
  // as a change.
  std::int64_t count = 1;
  ItemQueryList::Access access;
  access.list = [&own](std::int32_t) { return &own; };
  // No listen function is given, so this count alone can move the source's version.
  access.changeCount = [&count](std::int32_t) { return count; };
  ItemQueryList source(access, kBag);
  FilteredItemList even(source, EvenKey);
  EXPECT_EQ(even.Items().size(), 2u);
  own.clear();  // the scene unloads: the query empties, no listener runs
  // Without this step the filter would find its base's version unmoved and return the two items it
  // has cached.
  ++count;
  EXPECT_TRUE(even.Items().empty());
}

TEST_F(ItemListModelTest, AHeldListIsWhatItsOwnerSetAndAdaptersFollowIt) {
  HeldItemList held({MakeItem(1, 3), MakeItem(2, 8)});
  SortedItemList sorted(held, ByKeyDescending);
  BoundView view(sorted);
  // This read fills the sorted cache, so the later check also proves that Set makes it out of
  // date.
  EXPECT_EQ(Ids(sorted), (std::vector<std::int64_t>{2, 1}));
  held.Set({MakeItem(3, 1), MakeItem(4, 9), MakeItem(5, 4)});
  EXPECT_EQ(view.changes, 1);
  // The new keys are 1, 9 and 4, which in descending order give ids 4, 5 and 3.
  EXPECT_EQ(view.drawn, (std::vector<std::int64_t>{4, 5, 3}));
}

TEST_F(ItemListModelTest, SortIsStableForItemsTheOrderFindsEqual) {
  Bag() = {MakeItem(1, 5), MakeItem(2, 9), MakeItem(3, 5), MakeItem(4, 9)};
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  SortedItemList sorted(source, ByKeyDescending);
  // Both items with key 9 come first, 2 before 4 as in the bag, then both with key 5, 1 before 3.
  EXPECT_EQ(Ids(sorted), (std::vector<std::int64_t>{2, 4, 1, 3}));
}

// A push that adds, removes or changes an item reaches a view bound at the
// end of a chain once, with the chain's list after the push.
TEST_F(ItemListModelTest, APushReachesABoundViewOnce) {
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  FilteredItemList even(source, EvenKey);
  SortedItemList sorted(even, ByKeyDescending);
  BoundView view(sorted);

  struct Case {
    const char* what;
    std::function<void(std::vector<Item>&)> change;
    std::vector<std::int64_t> drawn;
  };
  // The cases run in order on the same bag, so each expected list builds on the edits before it:
  // after the first item is removed, bag[0] is id 2, and its new key 60 puts it in front.
  const std::vector<Case> cases = {
      {"added", [](std::vector<Item>& bag) { bag.push_back(MakeItem(5, 50)); }, {5, 3, 1, 2}},
      {"removed", [](std::vector<Item>& bag) { bag.erase(bag.begin()); }, {5, 3, 2}},
      {"changed in place", [](std::vector<Item>& bag) { bag[0]->record().mutable_item()->set_key(60); }, {2, 5, 3}},
      {"changed out of the filter", [](std::vector<Item>& bag) { bag[1]->record().mutable_item()->set_key(41); }, {2, 5}},
  };
  int expected = 0;
  for (const Case& c : cases) {
    c.change(Bag());
    Push();
    ++expected;
    // The count rises by exactly one per push, though the notice passes through two adapters.
    EXPECT_EQ(view.changes, expected) << c.what;
    EXPECT_EQ(view.drawn, c.drawn) << c.what;
  }
}

TEST_F(ItemListModelTest, ANewRuleRebuildsAndRaisesOnce) {
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  FilteredItemList filtered(source);
  SortedItemList sorted(filtered);
  BoundView view(sorted);
  // The rule changes in the middle of the chain, so the change has to climb through the sort to
  // reach the view.
  filtered.SetKeep(EvenKey);
  EXPECT_EQ(view.changes, 1);
  EXPECT_EQ(view.drawn, (std::vector<std::int64_t>{1, 2, 3}));
  sorted.SetBefore(ByKeyDescending);
  EXPECT_EQ(view.changes, 2);
  EXPECT_EQ(view.drawn, (std::vector<std::int64_t>{3, 1, 2}));
}

TEST_F(ItemListModelTest, AnAdapterOverAModelThatGoesListsNothingFromThenOn) {
  // Held by pointer so that the test can destroy the chain from the bottom up.
  auto source = std::make_unique<ItemQueryList>(ItemQueryList::FaceAccess(), kBag);
  auto even = std::make_unique<FilteredItemList>(*source, EvenKey);
  SortedItemList sorted(*even, ByKeyDescending);
  BoundView view(sorted);
  ASSERT_FALSE(sorted.Items().empty());

  source.reset();  // the middle adapter hears it and passes it on
  EXPECT_FALSE(even->HasBase());
  EXPECT_TRUE(even->Items().empty());
  EXPECT_EQ(view.changes, 1);
  EXPECT_TRUE(view.drawn.empty());
  Push();  // nothing listens to the inventory any more
  EXPECT_EQ(view.changes, 1);
  EXPECT_TRUE(items_.changedItemEvents.empty());

  even.reset();  // an adapter over a gone model goes without touching it
  EXPECT_FALSE(sorted.HasBase());
  // The sort now loses its own base, which raises a second change although its list was already
  // empty.
  EXPECT_EQ(view.changes, 2);
  sorted.Changed().Remove(view.token);
}

TEST_F(ItemListModelTest, AnAdapterThatGoesFirstNoLongerHearsItsBase) {
  ItemQueryList source(ItemQueryList::FaceAccess(), kBag);
  int heard = 0;
  {
    FilteredItemList even(source, EvenKey);
    even.Changed().Add([&heard] { ++heard; });
  }
  Push();
  EXPECT_EQ(heard, 0);
  // Checked from the base's side: a listener left on either event would call into a destroyed
  // adapter.
  EXPECT_TRUE(source.Changed().Empty());
  EXPECT_TRUE(source.Gone().Empty());
}

}  // namespace
