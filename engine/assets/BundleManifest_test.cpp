/*
 * The tests feed text straight to Parse, with no archive involved, and cover a round trip through
 * ToJson, the one tolerated oddity and the refusals.
 */
#include "engine/assets/BundleManifest.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(BundleManifestTest, RoundTrips) {
  BundleManifest m;
  m.assets.push_back({"Assets/Bundles/MainResources/a.png", AssetKind::Sprite, "data/0"});
  m.assets.push_back({"Assets/Bundles/MainResources/b.template", AssetKind::Template, "data/1"});
  m.scenes.push_back({"Assets/Scenes/Root.scene", "Root"});
  auto back = BundleManifest::Parse(m.ToJson());
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->assets.size(), 2u);
  // The second entry is the one checked, which also shows that the order of assets is kept and
  // that the kind is really read: Template differs from the default, Text.
  EXPECT_EQ(back->assets[1].name, "Assets/Bundles/MainResources/b.template");
  EXPECT_EQ(back->assets[1].kind, AssetKind::Template);
  EXPECT_EQ(back->assets[1].file, "data/1");
  ASSERT_EQ(back->scenes.size(), 1u);
  EXPECT_EQ(back->scenes[0].scene, "Root");
}

TEST(BundleManifestTest, UnknownKindsAreLeftOut) {
  // The entry of unknown kind comes first, so the test also proves that parsing goes on to the
  // entries after it.
  auto m = BundleManifest::Parse(R"({"format":"mirel-bundle","version":1,"assets":[
      {"name":"a","kind":"script","file":"x"},{"name":"b","kind":"text","file":"y"}]})");
  ASSERT_TRUE(m.has_value());
  ASSERT_EQ(m->assets.size(), 1u);
  EXPECT_EQ(m->assets[0].name, "b");
}

TEST(BundleManifestTest, RefusesWhatIsNotAManifest) {
  // The cases follow the order of the checks in Parse, and each is valid up to the point it tests,
  // so it fails for the intended reason. The pair "A" and "a" has different files, leaving the
  // name without case as the only clash.
  const char* cases[] = {
      "not json",
      "[]",
      R"({"format":"other","version":1})",
      R"({"format":"mirel-bundle","version":2})",
      R"({"format":"mirel-bundle","version":4294967297})",  // not 1 cut down to 32 bits
      R"({"format":"mirel-bundle","version":1,"assets":{}})",
      R"({"format":"mirel-bundle","version":1,"assets":[{"name":"a","kind":"text"}]})",
      R"({"format":"mirel-bundle","version":1,"assets":[{"name":"a","kind":"text","file":"../up"}]})",
      R"({"format":"mirel-bundle","version":1,"assets":[{"name":"a","kind":"text","file":"/abs"}]})",
      R"({"format":"mirel-bundle","version":1,"assets":[{"name":"a","kind":"text","file":"bundle.json"}]})",
      R"({"format":"mirel-bundle","version":1,"assets":[{"name":"A","kind":"text","file":"x"},
                                                         {"name":"a","kind":"text","file":"y"}]})",
      R"({"format":"mirel-bundle","version":1,"scenes":[{"path":"p"}]})",
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(BundleManifest::Parse(text, &error).has_value()) << text;
    // Parse must also explain each refusal; the text is printed on failure because the loop shares
    // one line number among the cases.
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace engine
