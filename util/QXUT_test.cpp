#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "util/HashKeyGenerator.h"
#include "util/HexKeyGenerator.h"
#include "util/QXUidGenerator.h"
#include "util/QXUtil.h"

namespace {

TEST(HashKeyGenerator, StandardDigestsOfAsciiBytes) {
  EXPECT_EQ(QXUT::HashKeyGenerator::CreateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(QXUT::HashKeyGenerator::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(QXUT::HashKeyGenerator::CreateSHA256("abc"),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(QXUT::HashKeyGenerator::CreateMD5("\xED\x95\x9C"), QXUT::HashKeyGenerator::CreateMD5("?"));
}

TEST(QXUidGenerator, RecordsPerSource) {
  QXUT::QXUidGenerator gen;
  std::string a = gen.NewConvertUIDItem("a");
  EXPECT_EQ(a.size(), 36u);
  EXPECT_EQ(gen.NewConvertUIDItem("a"), a);
  EXPECT_EQ(gen.GetConvertUID("b"), "");
  EXPECT_NE(gen.NewConvertUIDItem(""), gen.NewConvertUIDItem(""));
  gen.Clear();
  EXPECT_NE(gen.NewConvertUIDItem("a"), a);
  EXPECT_EQ(gen.AddConvertUIDItem("x", "given"), "given");
  EXPECT_EQ(gen.GetConvertUID("x"), "given");
}

TEST(QXUtil, FixedPointAndCounts) {
  EXPECT_FLOAT_EQ(QXUT::QXUtil::FixedPointValue(1.23456f), 1.2345f);
  EXPECT_FLOAT_EQ(QXUT::QXUtil::FixedPointValue(-1.23456f), -1.2345f);
  EXPECT_FLOAT_EQ(QXUT::QXUtil::FixedPointValue(0.00009f), 0.0f);
  EXPECT_FLOAT_EQ(QXUT::QXUtil::FixedPointValue(1e9f), 214748.35f);  // clamped, no undefined behaviour
  std::vector<int> three{1, 2, 3};
  std::set<int> two{1, 2};
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(QXUT::QXUtil::SumListCount(&three, missing, &two), 5);
  EXPECT_EQ(QXUT::QXUtil::SumListCount(), 0);
}

struct A {
  int x = 0;
  int y = 0;
};
struct B {
  int x = 0;
  int y = 0;
};
struct C {
  int x = 0;
  int y = 0;
};

TEST(QXUtil, ConvertAtoBCopiesWritableNamesakes) {
  TypeMembers::Register<A>({TypeMembers::Field("x", &A::x),
                            TypeMembers::Property<A>("y", [](const A& a) { return a.y; })});
  TypeMembers::Register<B>({TypeMembers::Field("x", &B::x),
                            TypeMembers::Property<B, int>("y", [](const B& b) { return b.y; }, [](B& b, int v) { b.y = v; })});
  TypeMembers::Register<C>({TypeMembers::Field("x", &C::x),
                            TypeMembers::Property<C>("y", [](const C& c) { return c.y; })});
  A a{3, 4};
  B b = QXUT::QXUtil::ConvertAtoB<A, B>(a);
  EXPECT_EQ(b.x, 3);
  EXPECT_EQ(b.y, 4);
  C c = QXUT::QXUtil::ConvertAtoB<A, C>(a);
  EXPECT_EQ(c.x, 3);
  EXPECT_EQ(c.y, 0);  // read-only namesake
  B copy = QXUT::QXUtil::DeepCopyJson(&b);
  EXPECT_EQ(copy.x, 3);
  EXPECT_EQ(copy.y, 0);  // only fields travel through the JSON mapping
  auto pair = QXUT::QXUtil::ReflectionCache::GetMemberInfo<B>("y");
  EXPECT_NE(pair.first, nullptr);
  EXPECT_EQ(pair.second, nullptr);
  EXPECT_EQ(QXUT::QXUtil::ReflectionCache::GetMemberInfo<B>("z").first, nullptr);
  EXPECT_THROW(QXUT::QXUtil::ReflectionCache::GetFieldInfo<B>("y"), std::out_of_range);
}

TEST(HexKeyGenerator, ShortKeys) {
  QXUT::HexKeyGenerator gen;
  EXPECT_EQ(gen.GetKey("a"), "!1");
  EXPECT_EQ(gen.GetKey("b"), "!2");
  EXPECT_EQ(gen.GetKey("a"), "!1");
  for (int i = 3; i <= 11; ++i) gen.GetKey("k" + std::to_string(i));
  EXPECT_EQ(gen.GetKey("k11"), "!B");
  gen.Reset();
  EXPECT_EQ(gen.GetKey("b"), "!1");
}

}  // namespace
