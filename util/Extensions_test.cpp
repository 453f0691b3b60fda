#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "util/EnumToTextsAttribute.h"
#include "util/ExtensionBehaviour.h"
#include "util/ExtensionComponent.h"
#include "util/ExtensionEnum.h"
#include "util/ExtensionMethodInfo.h"
#include "util/ExtensionRectFrame.h"
#include "util/ExtensionSceneObject.h"
#include "util/RuntimeMethod.h"
#include "util/ExtensionType.h"
#include "util/ExtensionVecotr3.h"
#include "util/Extensions.h"
#include "util/ListExtensions.h"
#include "util/MirelDebug.h"
#include "util/MirelUtil.h"

namespace {

using Core::ExtensionComponent;
using Core::ExtensionSceneObject;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class Marker : public engine::Behaviour {};

class ExtensionTest : public engine::testing::EngineTest {
 protected:
  SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent ? parent->transform() : nullptr);
  }
};

TEST_F(ExtensionTest, GuardedSettersChainAndMissingReceiversAreSafe) {
  auto* o = Make("o");
  Marker* m = o->AddComponent<Marker>();
  EXPECT_EQ(ExtensionComponent::SetLocalPositionX(ExtensionComponent::SetPosition(m, {1, 2, 3}), 9), m);
  EXPECT_EQ(o->transform()->localPosition(), Vector3(9, 2, 3));
  ExtensionComponent::SetLocalScaleY(m, 4);
  EXPECT_EQ(o->transform()->localScale(), Vector3(1, 4, 1));
  Marker* none = nullptr;
  EXPECT_EQ(ExtensionComponent::SetPosition(none, {1, 1, 1}), nullptr);
  EXPECT_EQ(ExtensionComponent::GetPosition(none), Vector3());
  EXPECT_EQ(ExtensionComponent::GetSiblingIndex(none), -1);
  EXPECT_THROW(ExtensionComponent::GetLocalPositionX(none), std::invalid_argument);
  EXPECT_THROW(ExtensionComponent::SetLocalTransformDefault(none), std::invalid_argument);
  ExtensionComponent::SetLocalTransformDefault(m);
  EXPECT_EQ(o->transform()->localPosition(), Vector3());
}

TEST_F(ExtensionTest, SetActiveOnlyWhenItDiffers) {
  struct Counting : engine::Behaviour {
    int enables = 0;
    void OnEnable() override { ++enables; }
  };
  auto* o = Make("o");
  auto* c = o->AddComponent<Counting>();
  EXPECT_EQ(c->enables, 1);
  ExtensionComponent::SetActive(c, true);
  EXPECT_EQ(c->enables, 1);
  ExtensionComponent::SetActive(c, false);
  EXPECT_FALSE(o->activeSelf());
  std::vector<SceneObject*> objs{Make("a"), nullptr, Make("b")};
  ExtensionSceneObject::SetActive(objs, false);
  EXPECT_FALSE(objs[2]->activeSelf());
}

TEST_F(ExtensionTest, SetParentMissingTargets) {
  auto* parent = Make("parent");
  auto* child = Make("child", parent);
  ExtensionComponent::SetParent(child->transform(), static_cast<const SceneObject*>(nullptr));
  EXPECT_EQ(child->transform()->parent(), parent->transform());  // component variant: unchanged
  ExtensionSceneObject::SetParent(child, static_cast<const Transform*>(nullptr));
  EXPECT_EQ(child->transform()->parent(), nullptr);  // object variant: to the top
  ExtensionSceneObject::SetParent(child, parent);
  EXPECT_EQ(ExtensionSceneObject::GetRoot(child), parent);
  EXPECT_EQ(ExtensionSceneObject::GetRoot(nullptr), nullptr);
}

TEST_F(ExtensionTest, SetLayerHonoursExceptionsPerSubtree) {
  engine::Layers::SetLayerName(8, "Character");
  auto* root = Make("root");
  auto* shielded = Make("shielded", root);
  auto* under = Make("under", shielded);
  auto* sibling = Make("sibling", root);
  shielded->SetLayer(8);
  under->SetLayer(0);
  ExtensionComponent::SetLayer(root->transform(), "UI", true, {"Character"});
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(shielded->layer(), 8);
  EXPECT_EQ(under->layer(), 0);
  EXPECT_EQ(sibling->layer(), 5);
  root->SetLayer(8);
  ExtensionComponent::SetLayer(root->transform(), "UI", true, {"Character"});
  EXPECT_EQ(sibling->layer(), 5);  // an excepted root changes nothing below it
  EXPECT_EQ(root->layer(), 8);
}

TEST_F(ExtensionTest, DepthAndTagSearches) {
  auto* root = Make("root");
  auto* a = Make("a", root);
  auto* b = Make("b", root);
  auto* deep = Make("deep", a);
  a->SetTag("T");
  b->SetTag("T");
  deep->SetTag("T");
  root->SetTag("T");
  EXPECT_EQ(ExtensionComponent::FindClosestDepthTransformByTag(root->transform(), "T"), a->transform());
  EXPECT_EQ(ExtensionComponent::FindClosestDepthTransformByTag(root->transform(), "X"), nullptr);
  EXPECT_EQ(ExtensionComponent::GetDepth(root->transform(), deep->transform()), 2);
  EXPECT_EQ(ExtensionComponent::GetDepth(a->transform(), a->transform()), 0);
  EXPECT_EQ(ExtensionComponent::GetDepth(b->transform(), deep->transform()), INT_MAX);
  EXPECT_TRUE(ExtensionComponent::IsTagedOnParents(deep->transform(), "T"));
  deep->AddComponent<Marker>();
  b->AddComponent<Marker>();
  b->SetActive(false);
  EXPECT_EQ(ExtensionComponent::GetOneDepthChilds<Marker>(root->transform(), false).size(), 0u);
  EXPECT_EQ(ExtensionComponent::GetOneDepthChilds<Marker>(root->transform(), true).size(), 1u);
  EXPECT_EQ(MirelUtil::GetParentsInComponent<Marker>(deep->transform()), nullptr);  // own object not searched
}

TEST_F(ExtensionTest, HierarchyPathAndCirculation) {
  auto* root = Make("root");
  auto* a = Make("a", root);
  auto* leaf = Make("leaf", a);
  EXPECT_EQ(ExtensionSceneObject::GetHierarchyPath(leaf, nullptr), "root/a/leaf");
  EXPECT_EQ(ExtensionSceneObject::GetHierarchyPath(leaf, root), "a/leaf");
  EXPECT_EQ(ExtensionSceneObject::GetHierarchyPath(root, root), "");
  std::vector<std::string> seen;
  Make("b", root);
  ExtensionSceneObject::ChildCirculateCallback(root, [&](SceneObject* o) {
    seen.push_back(o->name());
    return o->name() != "a";  // prunes below a
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "b"}));
}

TEST_F(ExtensionTest, RectFrameHelpers) {
  auto* parent = SceneObject::CreateWith<engine::RectTransform>("panel");
  static_cast<engine::RectTransform*>(parent->transform())->SetSizeDelta({300, 200});
  auto* child = Make("child", parent);
  child->transform()->SetLocalPosition({5, 5, 5});
  ExtensionSceneObject::SetLocalRectFrameStretchDefault(child);
  auto* frame = ExtensionSceneObject::GetRectFrame(child);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(ExtensionComponent::GetRectWidth(frame), 300);
  EXPECT_EQ(frame->localPosition(), Vector3());
  ExtensionSceneObject::SetStretch(child, 10, 20, 30, 40);
  EXPECT_EQ(frame->offsetMin(), engine::Vector2(10, 40));
  EXPECT_EQ(frame->offsetMax(), engine::Vector2(-30, -20));
  auto* other = SceneObject::CreateWith<engine::RectTransform>("other", parent->transform());
  auto* otherFrame = static_cast<engine::RectTransform*>(other->transform());
  Core::ExtensionRectFrame::ValueCopy(otherFrame, frame);
  EXPECT_EQ(otherFrame->rect().width, frame->rect().width);
  ExtensionComponent::SetAnchoredPositionX(otherFrame, 7);
  EXPECT_EQ(ExtensionComponent::GetAnchoredPositionX(otherFrame), 7);
  auto* plain = Make("plain");
  EXPECT_THROW(ExtensionComponent::GetSizeDelta(plain->transform()), std::invalid_argument);
}

class Host : public engine::Behaviour {};

TEST_F(ExtensionTest, DelayedRuns) {
  auto* host = Make("host")->AddComponent<Host>();
  int runs = 0;
  Core::ExtensionBehaviour::RunAfterTime(host, [&] { ++runs; }, 0);
  Core::ExtensionBehaviour::RunWithFrame(host, [&] { ++runs; }, 0);
  EXPECT_EQ(runs, 2);  // inside the call
  Core::ExtensionBehaviour::RunNextFrame(host, [&] { runs += 10; });
  Core::ExtensionBehaviour::RunAfterTime(host, [&] { runs += 100; }, 0.1f);
  frames.Step();
  EXPECT_EQ(runs, 12);
  frames.Step(3);
  EXPECT_EQ(runs, 112);
  host->SetEnabled(false);
  Core::ExtensionBehaviour::RunAfterTime(host, [&] { runs = -1; }, 0);
  EXPECT_EQ(runs, 112);  // an inactive behaviour never runs it
}

enum class Button { Shop, Bag };

TEST(EnumHelpers, IntsEqualityAndAttributes) {
  EXPECT_EQ(Core::ExtensionEnum::ToInt(Button::Bag), 1);
  EXPECT_TRUE(Core::ExtensionEnum::EqualsEnum(Button::Bag, Button::Bag));
  static const bool attached = (Core::EnumToTextsAttribute::Attach(Button::Shop, {"menu_shop"}), true);
  (void)attached;
  const auto* a = Core::ExtensionEnum::GetAttribute<Core::EnumToTextsAttribute>(Button::Shop, 0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Texts[0], "menu_shop");
  EXPECT_EQ(Core::ExtensionEnum::GetAttribute<Core::EnumToTextsAttribute>(Button::Shop, 1), nullptr);
  EXPECT_EQ(Core::ExtensionEnum::GetAttribute<Core::EnumToTextsAttribute>(Button::Bag, 0), nullptr);
}

struct IA {};
struct IB {};
struct BaseT {};
struct DerivedT {};

TEST(ExtensionType, InheritanceOverRegisteredTypes) {
  using Core::ExtensionType;
  using Core::RuntimeType;
  auto* ia = RuntimeType::RegisterInterface<IA>("IA");
  auto* ib = RuntimeType::RegisterInterface<IB>("IB");
  auto* base = RuntimeType::Register<BaseT>("BaseT", nullptr, {ia, ib});
  auto* derived = RuntimeType::Register<DerivedT>("DerivedT", base);
  EXPECT_TRUE(ExtensionType::InheritsFrom_(base, base, true));
  EXPECT_FALSE(ExtensionType::InheritsFrom(base, base));
  EXPECT_TRUE(ExtensionType::InheritsFrom_(derived, base, false));
  EXPECT_TRUE(ExtensionType::InheritsFrom(derived, base));
  EXPECT_TRUE(ExtensionType::InheritsFrom(derived, ia));
  EXPECT_FALSE(ExtensionType::InheritsFrom(base, derived));
  EXPECT_FALSE(ExtensionType::InheritsFrom(nullptr, base));
  auto parents = ExtensionType::GetParentTypes(base);
  EXPECT_EQ(parents, (std::vector<const RuntimeType*>{ia, ib, RuntimeType::Root()}));
  EXPECT_TRUE(ExtensionType::GetParentTypes(nullptr).empty());
}

struct MethodCounter {
  int count = 0;
  virtual ~MethodCounter() = default;
  virtual int Add(int by) { return count += by; }
  void Reset() { count = 0; }
  static int Twice(int v) { return v * 2; }
};
struct LoudMethodCounter : MethodCounter {
  int Add(int by) override { return count += 10 * by; }
};

TEST(ExtensionMethodInfo, StaticWrappedInstanceBoundToTargetByName) {
  using Core::ExtensionMethodInfo;
  using Core::RuntimeMethod;
  auto* twice = RuntimeMethod::RegisterStatic<MethodCounter>("Twice", &MethodCounter::Twice);
  auto* add = RuntimeMethod::Register<MethodCounter>("Add", &MethodCounter::Add);
  auto* reset = RuntimeMethod::Register<MethodCounter>("Reset", &MethodCounter::Reset);
  RuntimeMethod::Register<LoudMethodCounter>("Add", &LoudMethodCounter::Add);
  EXPECT_EQ(RuntimeMethod::Find<MethodCounter>("Add"), add);
  EXPECT_EQ(RuntimeMethod::Find<MethodCounter>("Missing"), nullptr);

  auto staticCall = ExtensionMethodInfo::CreateDelegate<int(int)>(twice);
  ASSERT_TRUE(staticCall);
  EXPECT_EQ(staticCall(21), 42);

  MethodCounter plain;
  auto bound = ExtensionMethodInfo::CreateDelegate<int(int)>(add, &plain);
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound(2), 2);
  EXPECT_EQ(bound(3), 5);
  auto procedure = ExtensionMethodInfo::CreateDelegate<void()>(reset, &plain);
  ASSERT_TRUE(procedure);
  procedure();
  EXPECT_EQ(plain.count, 0);

  // Looked up on the target's own type by name: the derived registration.
  LoudMethodCounter loud;
  auto loudAdd = ExtensionMethodInfo::CreateDelegate<int(int)>(add, &loud);
  ASSERT_TRUE(loudAdd);
  EXPECT_EQ(loudAdd(1), 10);

  // Refusals give an empty callable and an error line.
  engine::testing::LogCapture log;
  EXPECT_FALSE(ExtensionMethodInfo::CreateDelegate<int(int)>(nullptr));
  EXPECT_FALSE(ExtensionMethodInfo::CreateDelegate<int(int)>(add));                 // no target
  EXPECT_FALSE(ExtensionMethodInfo::CreateDelegate<void(int)>(add, &plain));        // other signature
  EXPECT_FALSE(ExtensionMethodInfo::CreateDelegate<long(int)>(twice));              // other signature
  EXPECT_FALSE(ExtensionMethodInfo::CreateDelegate<void()>(reset, &loud));          // not on LoudMethodCounter
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "CreateDelegate("), 4);
}

TEST(ListHelpers, ShuffleFindPredAndPopAll) {
  std::vector<int> one{1};
  Extensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{1});
  std::vector<int> many{1, 2, 3, 4, 5};
  Extensions::Shuffle(many);
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5}));
  struct Even : IPredicate<int> {
    bool Invoke(const int& v) const override { return v % 2 == 0; }
  } even;
  std::vector<int> list{1, 3, 4, 6};
  EXPECT_EQ(ListExtensions::FindPred(list, even), 4);
  EXPECT_EQ(ListExtensions::FindPredIndex(list, even), 2);
  int calls = 0;
  auto popped = ListExtensionMethods::PopAll<int>(list, [&](const int& v) {
    ++calls;
    return v > 2;
  });
  EXPECT_EQ(popped, (std::vector<int>{3, 4, 6}));
  EXPECT_EQ(list, std::vector<int>{1});
  EXPECT_EQ(calls, 8);
  EXPECT_EQ(Core::ExtensionVecotr3::Abs({-1, 2, -3}), Vector3(1, 2, 3));
}

struct Record {
  int a = 1;
  std::string b = "x";
  double c = 2.5;
  bool hidden = true;
};

TEST(MembersByName, GetStringGetValueAndLogIExtensible) {
  TypeMembers::Register<Record>({TypeMembers::Field("a", &Record::a), TypeMembers::Field("b", &Record::b),
                                 TypeMembers::Field("c", &Record::c), TypeMembers::Field("hidden", &Record::hidden, false),
                                 TypeMembers::Property<Record>("Twice", [](const Record& r) { return r.a * 2; })});
  Record r;
  EXPECT_EQ(MirelUtil::GetString(&r, "b"), "x");
  EXPECT_EQ(MirelUtil::GetString(&r, "Twice"), "2");
  EXPECT_EQ(MirelUtil::GetString(&r, "nope"), "UNKNOWN");
  EXPECT_EQ(MirelUtil::GetString(static_cast<Record*>(nullptr), "a"), "UNKNOWN");
  EXPECT_EQ(MirelUtil::GetString(&r, "hidden"), "UNKNOWN");  // not public
  EXPECT_EQ(MirelUtil::GetType(&r, "c"), "double");
  EXPECT_EQ(MirelUtil::GetValue<int>(&r, "a"), 1);
  EXPECT_EQ(MirelUtil::GetValue<int>(&r, "missing"), 0);
  EXPECT_THROW(MirelUtil::GetValue<int>(&r, "b"), std::invalid_argument);

  engine::testing::LogCapture log;
  MirelDebug::LogIExtensible(&r, "rec");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "[0] reca => 1 / b => x / c => 2.5 / hidden => True / ");
}

struct Wide {
  int f[23] = {};
};

TEST(MembersByName, LogIExtensibleSplitsLinesOfEleven) {
  std::vector<TypeMembers::Member> members;
  for (int i = 0; i < 23; ++i) {
    TypeMembers::Member m;
    m.name = "f" + std::to_string(i);
    m.get = [i](const void* o) { return MemberValue(static_cast<std::int64_t>(static_cast<const Wide*>(o)->f[i])); };
    members.push_back(m);
  }
  TypeMembers::Register<Wide>(members);
  Wide w;
  engine::testing::LogCapture log;
  MirelDebug::LogIExtensible(&w, "w");
  auto lines = log.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text.rfind("[0] w", 0), 0u);
  EXPECT_EQ(lines[2].text, "[2] wf22 => 0 / ");
}

}  // namespace
