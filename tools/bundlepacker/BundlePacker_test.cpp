/*
 * Drives the packer from both ends: pack descriptions or direct calls go in, Pack writes real
 * files under a temporary folder, and the engine's own loaders read those files back. What is
 * checked is therefore what a client would find: addresses, dependencies, hashes, archive entries,
 * pixels and template parameters. The refusal cases expect no result from Pack or FromDescription.
 * The engine, the bundle lookup and the template registry are shared by the whole process, so the
 * tests put them back after use.
 */
#include "tools/bundlepacker/BundlePacker.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "assets/MirelBundleDB.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Hash.h"
#include "engine/io/Paths.h"
#include "engine/io/ZipArchive.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder and a reset engine. The tests write their results to dir_/out,
// which is not made here, so Pack has to create it.
class BundlePackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    dir_ = engine::Paths::TempDir() / "packer";
    fs::remove_all(dir_);
    // Only the source folder is made. The descriptions are read with dir_ as their base, so a file
    // there is named as "src/readme.txt".
    fs::create_directories(dir_ / "src");
  }
  void TearDown() override {
    engine::Engine::Reset();
    // The lookup table is static and would outlive the test that filled it. Loading an empty index
    // keeps one test's bundles from answering the lookups of the next.
    MirelBundleDB::LoadBundleDB({});
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

// Follows one description through the whole chain. The platform is given in capitals to show that
// the file names use it in lower case, and "ui/common" has a slash to show that a bundle name may
// lead into a subfolder.
TEST_F(BundlePackerTest, DescriptionFileMakesBundlesArchivesIndexAndManifest) {
  ASSERT_TRUE(engine::Files::WriteText(dir_ / "src" / "readme.txt", "from a file"));
  const char* description = R"({"platform": "ANDROID", "version": "1-7-0",
    "bundles": [
      {"name": "base", "assets": [{"path": "Data/readme.txt", "kind": "text", "file": "src/readme.txt"}]},
      {"name": "ui/common", "dependencies": ["base"],
       "assets": [{"path": "Data/inline.txt", "kind": "text", "text": "inline"},
                  {"path": "GUI/Templates/A/B.template", "builder": "B", "params": {"k": "v"}}],
       "scenes": ["Root"]}]})";
  std::string error;
  auto packer = BundlePacker::FromDescription(description, dir_, &error);
  ASSERT_TRUE(packer.has_value()) << error;
  auto out = packer->Pack(dir_ / "out", &error);
  ASSERT_TRUE(out.has_value()) << error;

  EXPECT_EQ(out->indexFile, dir_ / "out" / "filedb.android.json");
  EXPECT_EQ(out->manifestFile, dir_ / "out" / "patch.android.json");
  // The lookups below go through the index file as written to disk, not through the copy that Pack
  // returned, so writing and parsing are tested too.
  MirelBundleDB::LoadBundleDB(*BundleFileDB::ReadFile(out->indexFile));
  // The description says "Data/readme.txt", but lookups need the full address with the main
  // resources folder in front. Scenes have a folder of their own.
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("Assets/Bundles/MainResources/Data/readme.txt"), "base");
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("Assets/Scenes/Root.scene"), "ui/common");
  std::vector<std::string> deps;
  MirelBundleDB::GetAssetBundleDefendencies("ui/common", deps);
  EXPECT_EQ(deps, (std::vector<std::string>{"base"}));

  auto manifest = BundleVersions::ReadFile(out->manifestFile);
  ASSERT_TRUE(manifest.has_value());
  // The revision is the middle number of the version text: "1-7-0" gives "7".
  EXPECT_EQ(manifest->GetRevision(), "7");
  ASSERT_EQ(manifest->versions.size(), 3u);  // two bundles and the index
  const BundleVersion* common = manifest->FindVersionByBundleName("ui/common");
  ASSERT_NE(common, nullptr);
  // The bundle's own MD5 is written in upper case, as the launcher computes
  // it and compares it exactly.
  std::string md5 = engine::Hash::Md5HexOfFile(dir_ / "out" / "ui" / "common").value();
  std::transform(md5.begin(), md5.end(), md5.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  EXPECT_EQ(common->md5, md5);
  // The archive's MD5 is compared just as the hash function returns it, without the change to
  // upper case that the bundle's own MD5 needs.
  EXPECT_EQ(common->comp_md5, engine::Hash::Md5HexOfFile(dir_ / "out" / "ui" / "common.zip").value());
  EXPECT_EQ(common->comp_volume, static_cast<std::int64_t>(*engine::Files::Size(dir_ / "out" / "ui" / "common.zip")));

  // The archive holds the bundle under its file name only.
  engine::ZipArchive zip;
  ASSERT_TRUE(zip.Open(dir_ / "out" / "ui" / "common.zip"));
  ASSERT_EQ(zip.Entries().size(), 1u);
  EXPECT_EQ(zip.Entries()[0].name, "common");

  engine::AssetBundle* base = engine::AssetBundle::LoadFromFile(dir_ / "out" / "base");
  ASSERT_NE(base, nullptr);
  auto* text = base->LoadAsset<engine::TextAsset>("Assets/Bundles/MainResources/Data/readme.txt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "from a file");
}

// Each case is built by direct calls, which accept the bad input without complaint; the refusal is
// expected from Pack, together with a message.
TEST_F(BundlePackerTest, RefusesWhatTheClientWouldRefuse) {
  struct Case {
    const char* what;
    std::function<void(BundlePacker&)> build;
  } cases[] = {
      {"unsafe name", [](BundlePacker& p) { p.AddBundle("../up"); }},
      {"unknown dependency", [](BundlePacker& p) { p.AddBundle("a").DependsOn("b"); }},
      {"address twice",
       [](BundlePacker& p) {
         p.AddBundle("a").Asset("x.txt", engine::AssetKind::Text, "1");
         // The two paths differ only in case, so this case passes only if addresses are compared
         // without regard to case, across bundles as well.
         p.AddBundle("b").Asset("X.TXT", engine::AssetKind::Text, "2");
       }},
      {"bundle twice",
       [](BundlePacker& p) {
         p.AddBundle("a");
         // Adding the same name again is not refused on the spot; Pack has to notice the
         // duplicate.
         p.AddBundle("a");
       }},
  };
  for (const auto& c : cases) {
    // A new packer for each case, so that the bundles of one case cannot be the reason why the
    // next is refused.
    BundlePacker packer;
    c.build(packer);
    std::string error;
    EXPECT_FALSE(packer.Pack(dir_ / "out", &error).has_value()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  std::string error;
  // An unknown asset kind has no value to be stored under, so it must already fail while the
  // description is read, before there is a packer.
  EXPECT_FALSE(BundlePacker::FromDescription(
                   R"({"bundles":[{"name":"a","assets":[{"path":"p","kind":"code","text":""}]}]})", dir_, &error)
                   .has_value());
}

}  // namespace

namespace {

// A bundle's icon kinds become sprites with pixels: the shape in its colour
// (lit from the top) with a darker rim, clear outside it; a bad kind
// refuses the description.
TEST_F(BundlePackerTest, IconKindsBecomeSpritesDrawnAsTheirShapes) {
  const char* description = R"({"bundles": [{"name": "icons",
    "icons": [{"shape": "circle", "color": "#2060c0", "size": 64, "label": "Sl",
               "paths": {"UI/Skill/slash.png": "", "UI/Skill/other.png": "Ot"}},
              {"shape": "bar", "color": "#c03030", "size": [128, 32], "paths": {"UI/Bar/boss.png": ""}}]}]})";
  std::string error;
  auto packer = BundlePacker::FromDescription(description, dir_, &error);
  ASSERT_TRUE(packer.has_value()) << error;
  ASSERT_TRUE(packer->Pack(dir_ / "out", &error).has_value()) << error;
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(dir_ / "out" / "icons");
  ASSERT_NE(bundle, nullptr);
  auto* circle = bundle->LoadAsset<engine::Sprite>("Assets/Bundles/MainResources/UI/Skill/slash.png");
  ASSERT_NE(circle, nullptr);
  // A single number for the size sets both sides, hence 64 by 64 with four bytes a pixel.
  ASSERT_EQ(circle->width(), 64);
  ASSERT_EQ(circle->pixels().size(), 64u * 64u * 4u);
  // Points at the four bytes (red, green, blue, alpha) of a pixel, counted row by row: for x 32
  // and y 10 in a 64 wide sprite they start at (10 * 64 + 32) * 4 = 2688.
  const auto at = [&](const engine::Sprite& s, int x, int y) { return &s.pixels()[(y * s.width() + x) * 4]; };
  EXPECT_EQ(at(*circle, 0, 0)[3], 0);              // outside the circle
  // Row 10 lies about 0.67 above the centre in the unit box, so its distance is 0.67 - 0.95 =
  // -0.28. That is deeper than the rim's 0.16, so this is body.
  EXPECT_EQ(at(*circle, 32, 10)[3], 255);          // inside, above the label
  EXPECT_GT(at(*circle, 32, 10)[2], at(*circle, 32, 10)[0]);  // blue
  // In row 1 the samples that fall inside the circle are all within the rim, shaded to 0.45 of the
  // colour, while the body at row 10 is lit to about 1.09 of it.
  EXPECT_LT(at(*circle, 32, 1)[2], at(*circle, 32, 10)[2]);   // the darker rim
  auto* bar = bundle->LoadAsset<engine::Sprite>("Assets/Bundles/MainResources/UI/Bar/boss.png");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->width(), 128);
  EXPECT_EQ(bar->height(), 32);

  // Each description has a single fault, with everything else left to its default: an unknown
  // shape, a colour without "#", a size of zero, and a label that is not a text.
  for (const char* bad : {R"({"bundles": [{"name": "b", "icons": [{"shape": "star", "paths": {"a.png": ""}}]}]})",
                          R"({"bundles": [{"name": "b", "icons": [{"color": "blue", "paths": {"a.png": ""}}]}]})",
                          R"({"bundles": [{"name": "b", "icons": [{"size": 0, "paths": {"a.png": ""}}]}]})",
                          R"({"bundles": [{"name": "b", "icons": [{"paths": {"a.png": 3}}]}]})"}) {
    EXPECT_FALSE(BundlePacker::FromDescription(bad, dir_, &error).has_value()) << bad;
  }
}

// A template parameter given as an array of texts is those texts, one a line.
TEST_F(BundlePackerTest, ATemplateParameterArrayIsItsLines) {
  const char* description = R"({"bundles": [{"name": "ui", "assets": [{"path": "GUI/A.template", "builder": "B",
    "params": {"layout": ["a: 1", "b: 2"]}}]}]})";
  std::string error;
  auto packer = BundlePacker::FromDescription(description, dir_, &error);
  ASSERT_TRUE(packer.has_value()) << error;
  ASSERT_TRUE(packer->Pack(dir_ / "out", &error).has_value()) << error;
  // The template names "B" as its builder, so a builder that does nothing is registered before the
  // load. It is taken out again at the end because the registry is shared with other tests.
  engine::TemplateRegistry::Register("B", [](engine::SceneObject&, const engine::TemplateParams&) {});
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(dir_ / "out" / "ui");
  ASSERT_NE(bundle, nullptr);
  auto* made = bundle->LoadAsset<engine::Template>("Assets/Bundles/MainResources/GUI/A.template");
  ASSERT_NE(made, nullptr);
  // The line break stands between the texts only; none follows the last one.
  EXPECT_EQ(made->params().at("layout"), "a: 1\nb: 2");
  engine::TemplateRegistry::Unregister("B");
}

// Every sprite that a template of the sample patch set names for one of its
// parts is one of the sample bundles' sprites: no part is left without its
// picture.
TEST_F(BundlePackerTest, TheSampleBundlesCarryEverySpriteTheirTemplatesName) {
  const fs::path sample = MIREL_BUNDLEPACKER_SAMPLE_DIR;
  std::ifstream in(sample / "patchset.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  // Only the bundles themselves are loaded below, so writing their archives would be wasted time.
  doc["archives"] = false;
  std::string error;
  // The changed document is turned back into text, and the sample folder is passed as the base so
  // that its relative file names still resolve.
  auto packer = BundlePacker::FromDescription(doc.dump(), sample, &error);
  ASSERT_TRUE(packer.has_value()) << error;
  ASSERT_TRUE(packer->Pack(dir_ / "out", &error).has_value()) << error;
  std::vector<engine::AssetBundle*> bundles;
  // All bundles are loaded before any check, because a template may name a sprite that another
  // bundle carries.
  for (const nlohmann::json& b : doc["bundles"]) {
    bundles.push_back(engine::AssetBundle::LoadFromFile(dir_ / "out" / b["name"].get<std::string>()));
    ASSERT_NE(bundles.back(), nullptr) << b["name"];
  }
  const auto carried = [&bundles](const std::string& path) {
    return std::any_of(bundles.begin(), bundles.end(), [&path](engine::AssetBundle* bundle) {
      return bundle->LoadAsset<engine::Sprite>("Assets/Bundles/MainResources/" + path) != nullptr;
    });
  };
  std::set<std::string> named;
  for (const nlohmann::json& b : doc["bundles"]) {
    for (const nlohmann::json& asset : b.value("assets", nlohmann::json::array())) {
      const nlohmann::json params = asset.value("params", nlohmann::json::object());
      for (const nlohmann::json& line : params.value("sprites", nlohmann::json::array())) {
        const std::string text = line.get<std::string>();
        // A line has the form "part: path". For "icon: UI/a.png" the colon is at 4, and the blank
        // after it is dropped to leave "UI/a.png". If nothing but blanks follows the colon the
        // path becomes empty, and the check below reports it.
        const std::size_t colon = text.find(':');
        ASSERT_NE(colon, std::string::npos) << text;
        std::string path = text.substr(colon + 1);
        path.erase(0, path.find_first_not_of(' '));
        named.insert(path);
        EXPECT_TRUE(carried(path)) << asset["name"] << " names " << path;
      }
    }
  }
  // Without this the test would also pass if no template named a sprite, having checked nothing.
  EXPECT_FALSE(named.empty());
}

}  // namespace
