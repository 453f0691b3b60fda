/*
 * Checks a pool of scene objects by the hierarchy it leaves behind: where items hang, how many are
 * idle or handed out, and whether a pop had to make a copy. The fixture registers two templates
 * and makes a root, and each test builds its storages under that root or another object. Where a
 * destruction has to finish before the result is read, the test steps frames. Two parameterized
 * suites run one body over several ways of hiding items or destroying their parent.
 */
#include "util/PoolStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"

namespace {

using Core::ObjectPool::PoolObject;
using Core::ObjectPool::PoolStorage;
using engine::SceneObject;

// Two empty but distinct component types, so that an item of one storage can be nested in an item
// of another.
class Row : public engine::Behaviour {};
class Icon : public engine::Behaviour {};

// The fixture owns the templates because a storage keeps only a raw pointer to its Template; they
// have to outlive the storages, which are locals of the test bodies.
class PoolStorageTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::TemplateRegistry::Register("row", [](SceneObject& root, const engine::TemplateParams&) {
      root.AddComponent<Row>();
    });
    engine::TemplateRegistry::Register("icon", [](SceneObject& root, const engine::TemplateParams&) {
      root.AddComponent<Icon>();
    });
    rowTemplate = std::make_unique<engine::Template>("row", "row", "Row", true, engine::TemplateParams{});
    iconTemplate = std::make_unique<engine::Template>("icon", "icon", "Icon", true, engine::TemplateParams{});
    root = SceneObject::Create("list");
  }
  void TearDown() override {
    engine::TemplateRegistry::Clear();
    EngineTest::TearDown();
  }
  std::unique_ptr<engine::Template> rowTemplate, iconTemplate;
  SceneObject* root = nullptr;
};

TEST_F(PoolStorageTest, OneHiddenHolderPerRoot) {
  PoolStorage<Row> a(root, rowTemplate.get());
  PoolStorage<Icon> b(root, iconTemplate.get());
  // The second storage finds the first one's holder by name under the root and takes it over, so
  // there is one child and not two.
  EXPECT_EQ(root->transform()->childCount(), 1);
  auto* holder = root->transform()->Find("PushItemStorage");
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->sceneObject()->activeSelf());
  EXPECT_EQ(a.Holder(), b.Holder());
}

TEST_F(PoolStorageTest, CopiesAreNumberedAndReused) {
  PoolStorage<Row> rows(root, rowTemplate.get());
  std::vector<std::string> names;
  for (int i = 0; i < 3; ++i) names.push_back(rows.Pop(false)->sceneObject()->name());
  // The number is how many items are handed out when the copy is made, here 0, 1 and 2.
  EXPECT_EQ(names, (std::vector<std::string>{"Row(Clone_0)", "Row(Clone_1)", "Row(Clone_2)"}));
  Row* first = rows.Peek(0);
  EXPECT_EQ(first->transform()->parent(), root->transform());  // no parent: under the root
  rows.PushAll();
  EXPECT_EQ(rows.PoolItemCount(), 3);
  EXPECT_EQ(rows.PopItemsCount(), 0);
  EXPECT_EQ(first->transform()->parent(), rows.Holder()->transform());
  for (int i = 0; i < 3; ++i) rows.Pop(false);
  EXPECT_EQ(rows.Count(), 3);  // no new copies
  EXPECT_TRUE(rows.All([](Row*) { return true; }));
}

TEST_F(PoolStorageTest, PopUnderAParentAndPushRules) {
  PoolStorage<Row> rows(root, rowTemplate.get());
  auto* panel = SceneObject::Create("panel");
  Row* r = rows.Pop(panel, true);
  EXPECT_EQ(r->transform()->parent(), panel->transform());
  rows.Push(r);
  // The first push moved r under the inactive holder, so the second finds no active PoolObject to
  // push.
  rows.Push(r);  // already idle: nothing, held once
  EXPECT_EQ(rows.PoolItemCount(), 1);
  Row* again = rows.Pop(panel, false);
  EXPECT_EQ(again, r);
  r->sceneObject()->SetActive(false);  // deactivated by its user
  rows.Push(r);
  // Push collects only items active in the hierarchy, so r stays handed out; PushAll would have
  // taken it back.
  EXPECT_TRUE(rows.Contains(r));
  // A negative index throws, while one past the end gives null.
  EXPECT_THROW(rows.Peek(-1), std::out_of_range);
  EXPECT_THROW(rows.Find(nullptr), std::invalid_argument);
  EXPECT_EQ(rows.Peek(5), nullptr);
  EXPECT_EQ(rows.FindAll(panel->transform()).size(), 1u);
}

TEST_F(PoolStorageTest, PushingAnItemReturnsNestedPooledItemsToTheirStorages) {
  PoolStorage<Row> rows(root, rowTemplate.get());
  auto* otherRoot = SceneObject::Create("icons");
  PoolStorage<Icon> icons(otherRoot, iconTemplate.get());
  Row* row = rows.Pop(false);
  Icon* icon = icons.Pop(row->sceneObject(), false);
  int pushed = 0;
  auto handler = PoolStorage<Row>::PushHandler(std::make_shared<const std::function<void(Row*)>>([&](Row*) { ++pushed; }));
  rows.AddOnPush(handler);
  // Push collects the row's PoolObject and the icon's before it moves anything; once the row is
  // under the inactive holder the icon would no longer be found. The row goes straight to its
  // storage, and the icon runs its stored action, which returns it to icons.
  rows.Push(row);
  EXPECT_EQ(rows.PoolItemCount(), 1);
  EXPECT_EQ(icons.PoolItemCount(), 1);
  EXPECT_EQ(icons.PopItemsCount(), 0);
  EXPECT_EQ(icon->transform()->parent(), icons.Holder()->transform());
  EXPECT_EQ(pushed, 1);
  rows.RemoveOnPush(handler);
  // The handler is gone, so this second return leaves the count at 1.
  rows.Push(rows.Pop(false));
  EXPECT_EQ(pushed, 1);
}

TEST_F(PoolStorageTest, ClearDestroysIdleItemsAndADeadHolderRefusesPushes) {
  PoolStorage<Row> rows(root, rowTemplate.get());
  rows.Pop(false);
  rows.Pop(false);
  // Clear takes the handed-out rows back first and then destroys the idle ones, so neither list
  // keeps an entry.
  rows.Clear();
  frames.Step();
  EXPECT_EQ(rows.Count(), 0);
  Row* kept = rows.Pop(false);
  // Destroyed at once, so the holder is already gone when the pushes run. They return early and
  // kept stays in the handed-out list.
  engine::Object::DestroyImmediate(rows.Holder()->sceneObject());
  rows.Push(kept);
  rows.PushAll();
  EXPECT_EQ(rows.PopItemsCount(), 1);
}

struct Hiding {
  const char* name;
  // Hides (or not) the popped item or what it stands in.
  void (*hide)(SceneObject* panel, Row* item);
};

// Runs the same body with nothing hidden, with the item hidden and with its parent hidden.
class PoolReturnAllTest : public PoolStorageTest, public ::testing::WithParamInterface<Hiding> {};

TEST_P(PoolReturnAllTest, ReturningAllTakesBackShownAndHiddenItems) {
  PoolStorage<Row> rows(root, rowTemplate.get());
  auto* panel = SceneObject::Create("panel");
  Row* item = rows.Pop(panel, false);
  Row* other = rows.Pop(panel, false);
  GetParam().hide(panel, item);

  // PushAll sends a shown item through Push and a hidden one straight through its own PoolObject.
  // Both paths have to end under the holder with the watch dropped.
  rows.PushAll();

  EXPECT_EQ(rows.PopItemsCount(), 0);
  EXPECT_EQ(rows.PoolItemCount(), 2);
  EXPECT_EQ(item->transform()->parent(), rows.Holder()->transform());
  EXPECT_EQ(other->transform()->parent(), rows.Holder()->transform());
  EXPECT_FALSE(item->GetComponent<PoolObject>()->IsWatching());
  // Taken again, nothing new is made.
  rows.Pop(panel, false);
  rows.Pop(panel, false);
  EXPECT_EQ(rows.Count(), 2);
}

// The last argument turns the name field into the test name, so each name must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shows, PoolReturnAllTest,
    ::testing::Values(Hiding{"Shown", [](SceneObject*, Row*) {}},
                      Hiding{"ItemHidden", [](SceneObject*, Row* item) { item->sceneObject()->SetActive(false); }},
                      Hiding{"ParentHidden", [](SceneObject* panel, Row*) { panel->SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolStorageTest, ReturningAllKeepsAHiddenItemsNestedItemsInsideIt) {
  PoolStorage<Row> rows(root, rowTemplate.get());
  PoolStorage<Icon> icons(SceneObject::Create("icons"), iconTemplate.get());
  Row* row = rows.Pop(false);
  Icon* icon = icons.Pop(row->sceneObject(), false);
  row->sceneObject()->SetActive(false);
  // The row is hidden, so its PoolObject is pushed alone and nothing below it is collected. The
  // icon keeps its parent and still counts as handed out.
  rows.PushAll([](Row*) { return true; });
  EXPECT_EQ(rows.PoolItemCount(), 1);
  EXPECT_EQ(icon->transform()->parent(), row->transform());
  EXPECT_EQ(icons.PopItemsCount(), 1);
}

struct ParentEnd {
  const char* name;
  void (*destroy)(engine::Object*);
};

// Runs the rescue once for each way of destroying the parent, since both have to give the items
// time to leave.
class PoolRescueTest : public PoolStorageTest, public ::testing::WithParamInterface<ParentEnd> {};

TEST_P(PoolRescueTest, ItemsWhoseParentDiesGoBackUnderTheHolder) {
  PoolStorage<Row> rows(root, rowTemplate.get());
  PoolStorage<Icon> icons(SceneObject::Create("icons"), iconTemplate.get());
  auto* panel = SceneObject::Create("panel");
  auto* inner = SceneObject::Create("inner", panel->transform());
  Row* a = rows.Pop(panel, false);
  Row* b = rows.Pop(inner, false);  // below a descendant of the doomed panel
  Icon* nested = icons.Pop(a->sceneObject(), false);  // inside a rescued item
  rows.Pop(false);  // elsewhere, untouched
  ASSERT_EQ(rows.Count(), 3);
  // Refs tell whether the items survived; the raw pointers are used again only after that is
  // asserted.
  engine::Ref<Row> aRef(a), bRef(b);
  engine::Ref<Icon> nestedRef(nested);

  // The notice comes before anything dies. The parent of a is panel itself and the parent of b is
  // inside panel, so both rows run their default action and move under the holder.
  GetParam().destroy(panel);
  frames.Step();
  frames.Step();

  ASSERT_TRUE(aRef && bRef && nestedRef);
  EXPECT_EQ(rows.Count(), 3);
  // Of the 3 rows, the one popped under root is still out and the 2 rescued ones are idle.
  EXPECT_EQ(rows.PopItemsCount(), 1);
  EXPECT_EQ(rows.PoolItemCount(), 2);
  EXPECT_EQ(a->transform()->parent(), rows.Holder()->transform());
  EXPECT_EQ(b->transform()->parent(), rows.Holder()->transform());
  // The nested icon's parent lives on, so it stays handed out inside a.
  EXPECT_EQ(nested->transform()->parent(), a->transform());
  EXPECT_EQ(icons.PopItemsCount(), 1);
  EXPECT_FALSE(a->GetComponent<PoolObject>()->IsWatching());
  // Reused: the next pops make nothing new.
  rows.Pop(false);
  rows.Pop(false);
  EXPECT_EQ(rows.Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Ends, PoolRescueTest,
                         ::testing::Values(ParentEnd{"Destroy", [](engine::Object* o) { engine::Object::Destroy(o); }},
                                           ParentEnd{"DestroyImmediate",
                                                     [](engine::Object* o) { engine::Object::DestroyImmediate(o); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolStorageTest, ACallersOwnParentActionRunsInTheNotice) {
  PoolStorage<Row> rows(root, rowTemplate.get());
  auto* panel = SceneObject::Create("panel");
  int ran = 0;
  // An action given to Pop replaces the default return to the storage.
  rows.Pop(panel->transform(), false, [&] { ++ran; });  // keeps the item where it is
  engine::Object::Destroy(panel);
  // Checked before any frame is stepped, so the action ran inside Destroy itself.
  EXPECT_EQ(ran, 1);
  frames.Step();
  frames.Step();
  EXPECT_EQ(ran, 1);  // not again when the watch would have signalled
  EXPECT_EQ(rows.Count(), 0);  // it stayed in the panel and died with it
}

TEST_F(PoolStorageTest, ItemsDieWithTheirHolder) {
  PoolStorage<Row> rows(root, rowTemplate.get());
  rows.Pop(root, false);
  // The holder is below root as well, so going back to it cannot save the row.
  engine::Object::Destroy(root);
  frames.Step();
  EXPECT_EQ(rows.Count(), 0);
}

TEST_F(PoolStorageTest, ASceneTemplateMovesUnderTheHolder) {
  auto* placed = SceneObject::Create("Placed(Clone)");
  Row* tmpl = placed->AddComponent<Row>();
  int clones = 0;
  // The clone function makes the copies, as a placed template has no Template to instantiate.
  PoolStorage<Row> rows(root, tmpl, [&](engine::Transform* parent) {
    ++clones;
    auto* copy = SceneObject::Create("Placed(Clone)", parent);
    copy->AddComponent<Row>();
    return copy;
  });
  EXPECT_EQ(placed->name(), "Placed");
  EXPECT_EQ(placed->transform()->parent(), rows.Holder()->transform());
  // Active in itself and hidden only by the inactive holder above it.
  EXPECT_TRUE(placed->activeSelf());
  // The template is not counted as an idle item, so the first pop has to make a copy.
  Row* copy = rows.Pop(false);
  EXPECT_EQ(clones, 1);
  EXPECT_TRUE(copy->sceneObject()->activeInHierarchy());
}

TEST_F(PoolStorageTest, AHolderUnderACanvasGetsAnOverlayCanvas) {
  // Added before the storage is built, because the holder gets its canvas in the constructor and
  // only if the root has one by then.
  root->AddComponent<engine::Canvas>();
  PoolStorage<Row> rows(root, rowTemplate.get());
  auto* canvas = rows.Holder()->sceneObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingOrder(), -1);
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_FALSE(canvas->enabled());
}

}  // namespace
