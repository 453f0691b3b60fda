/*
 * Writes small bundles to a temporary folder, opens them through the engine and checks what comes
 * out: names, cached assets, parsed values, built scene objects and refusals of broken data. Most
 * tests share one sample bundle, while those about images, materials or failures write their own.
 * Asynchronous loads are driven by a hand-moved clock, one engine tick at a time. The last test
 * calls the PNG header reader directly and needs no engine.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/AssetOperationQueue.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/ImageHeader.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/assets/ShaderAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Engine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/testing/PngBytes.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using engine::testing::Png;

// Gives each test a freshly reset engine, an empty folder and one registered template builder,
// "Panel". The engine's state and the registry are global, so both are put back afterwards.
class AssetBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = std::make_shared<ManualClock>();
    Engine::Reset(clock_);
    // The folder carries the test's name, so tests do not meet each other's files. It is deleted
    // first in case an earlier run left something behind.
    dir_ =
        Paths::TempDir() / ("bundle-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The child's name comes from the template's parameters, falling back to "Body". The sample
    // passes "Frame", which lets a test see that parameters reach the builder.
    TemplateRegistry::Register("Panel", [](SceneObject& root, const TemplateParams& params) {
      SceneObject::Create(params.count("child") ? params.at("child") : "Body", root.transform());
      root.transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    });
  }
  void TearDown() override {
    // The engine is reset before the folder goes, so bundles opened from it are released first.
    Engine::Reset(nullptr);
    TemplateRegistry::Clear();
    fs::remove_all(dir_);
  }

  // Writes the bundle most tests start from: one sprite, one texture, one text, two templates and
  // one scene. Tests count these entries, so adding one here changes their expected numbers.
  fs::path WriteSample() {
    BundleWriter w;
    w.AddAsset("Assets/Bundles/MainResources/UI/Icon.png", AssetKind::Sprite, Png(64, 32));
    w.AddAsset("Assets/Bundles/MainResources/UI/Back.png", AssetKind::Texture, Png(8, 8));
    w.AddAsset("Assets/Bundles/MainResources/Data/notes.txt", AssetKind::Text, "hello");
    w.AddTemplate("Assets/Bundles/MainResources/GUI/Templates/A/UIPanel.template", "Panel", "UIPanel", true,
                  {{"child", "Frame"}});
    // No builder of this name is registered, so the entry is listed in the bundle but its load
    // must fail.
    w.AddTemplate("Assets/Bundles/MainResources/GUI/Templates/A/Ghost.template", "NotRegistered");
    w.AddScene("Root");
    fs::path path = dir_ / "ui_common";
    std::string error;
    // EXPECT and not ASSERT, because ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_TRUE(w.Write(path, &error)) << error;
    return path;
  }

  // Moves the clock by a thirtieth of a second and runs one engine frame, in which the operations
  // posted before it complete.
  void Frame() {
    clock_->Advance(1.0 / 30.0);
    Engine::Tick();
  }

  std::shared_ptr<ManualClock> clock_;
  fs::path dir_;
};

TEST_F(AssetBundleTest, WrittenBundleListsItsAssetsAndScenes) {
  AssetBundle* bundle = AssetBundle::LoadFromFile(WriteSample());
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "ui_common");
  // The lookup ignores ASCII case, so the all-lower-case form finds "Icon.png".
  EXPECT_TRUE(bundle->Contains("assets/bundles/mainresources/ui/icon.png"));
  EXPECT_FALSE(bundle->Contains("Assets/Bundles/MainResources/UI/Other.png"));
  // Three plain assets and two templates; the scene is listed separately and not counted.
  EXPECT_EQ(bundle->GetAllAssetNames().size(), 5u);
  EXPECT_TRUE(bundle->HasScene("Root"));
  EXPECT_TRUE(bundle->HasScene("Assets/Scenes/Root.scene"));
  EXPECT_FALSE(bundle->HasScene("Play"));
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

TEST_F(AssetBundleTest, AssetsLoadByKindAndAreShared) {
  AssetBundle* bundle = AssetBundle::LoadFromFile(WriteSample());
  ASSERT_NE(bundle, nullptr);
  auto* sprite = bundle->LoadAsset<Sprite>("Assets/Bundles/MainResources/UI/Icon.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width(), 64);
  EXPECT_EQ(sprite->height(), 32);
  // The same pointer comes back, which shows that the cache key is independent of the case the
  // caller used.
  EXPECT_EQ(bundle->LoadAsset<Sprite>("ASSETS/Bundles/MainResources/UI/ICON.png"), sprite);
  // A sprite image also answers as a texture; a texture is not a sprite.
  EXPECT_NE(bundle->LoadAsset<Texture2D>("Assets/Bundles/MainResources/UI/Icon.png"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<Sprite>("Assets/Bundles/MainResources/UI/Back.png"), nullptr);
  // Any resolves to Sprite for this kind, so it finds the sprite cached above and not the texture
  // made in between.
  EXPECT_EQ(bundle->LoadAsset("Assets/Bundles/MainResources/UI/Icon.png", AssetType::Any), sprite);
  auto* text = bundle->LoadAsset<TextAsset>("Assets/Bundles/MainResources/Data/notes.txt");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "hello");
  // The image is refused by its kind before any parsing, so its bytes are not tried as a template.
  EXPECT_EQ(bundle->LoadAsset<Template>("Assets/Bundles/MainResources/UI/Icon.png"), nullptr);
}

// A whole PNG file of 2 x 1 pixels: red, then half-transparent blue.
std::string WholePng() {
  const std::uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 128};
  png_image png;
  std::memset(&png, 0, sizeof png);
  // The simplified libpng interface wants the structure zeroed and its version set before use.
  png.version = PNG_IMAGE_VERSION;
  png.width = 2;
  png.height = 1;
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer the call only reports the size needed; the second call writes the file into
  // a string of that size.
  png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, nullptr);
  bytes.resize(size);
  return bytes;
}

TEST_F(AssetBundleTest, SpritesCarryThePixelsOfWholeImagesOnly) {
  BundleWriter w;
  w.AddAsset("Assets/Bundles/MainResources/UI/Whole.png", AssetKind::Sprite, WholePng());
  // This file has a size of 2 x 1 in its header but no decodable image, so the sprite loads with a
  // width and no pixels.
  w.AddAsset("Assets/Bundles/MainResources/UI/Header.png", AssetKind::Sprite, Png(2, 1));
  std::string error;
  ASSERT_TRUE(w.Write(dir_ / "sprites", &error)) << error;
  AssetBundle* bundle = AssetBundle::LoadFromFile(dir_ / "sprites");
  ASSERT_NE(bundle, nullptr);
  const Sprite* whole = bundle->LoadAsset<Sprite>("Assets/Bundles/MainResources/UI/Whole.png");
  ASSERT_NE(whole, nullptr);
  // The eight bytes are two RGBA pixels and must come back unchanged, including the alpha of 128.
  EXPECT_EQ(whole->pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));
  const Sprite* header = bundle->LoadAsset<Sprite>("Assets/Bundles/MainResources/UI/Header.png");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->width(), 2);
  EXPECT_TRUE(header->pixels().empty());
}

TEST_F(AssetBundleTest, MaterialsAndShadersLoadByPathWithTheirValues) {
  BundleWriter w;
  w.AddAsset("Assets/Bundles/MainResources/Shader/Toon/Alpha.shadergraph", AssetKind::Shader,
             R"({"name": "Toon/Alpha", "properties": ["_AlphaBlend", "_TColor"]})");
  w.AddAsset("Assets/Bundles/MainResources/Materials/ice.mat", AssetKind::Material,
             R"({"shader": "Toon/Ice", "renderQueue": 2450, "floats": {"_Gloss": 0.25},
                 "colors": {"_Color": [0.5, 0.75, 1, 1]}})");
  // In order: no shader name, a float given as a string, a colour with two components instead of
  // four, and text that does not parse.
  const char* bad[] = {R"({"floats": {}})", R"({"shader": "S", "floats": {"_A": "x"}})",
                       R"({"shader": "S", "colors": {"_C": [1, 2]}})", "not json"};
  for (std::size_t i = 0; i < std::size(bad); ++i) {
    w.AddAsset("Assets/Bundles/MainResources/Materials/bad" + std::to_string(i) + ".mat", AssetKind::Material, bad[i]);
  }
  // A property name must be a string, so the number makes the shader malformed. Its file name
  // starts with "bad" so that the loop at the end picks it up too.
  w.AddAsset("Assets/Bundles/MainResources/Shader/bad.shadergraph", AssetKind::Shader, R"({"properties": [1]})");
  fs::path path = dir_ / "looks";
  std::string error;
  ASSERT_TRUE(w.Write(path, &error)) << error;
  AssetBundle* bundle = AssetBundle::LoadFromFile(path);
  ASSERT_NE(bundle, nullptr);

  auto* shader = bundle->LoadAsset<ShaderAsset>("Assets/Bundles/MainResources/Shader/Toon/Alpha.shadergraph");
  ASSERT_NE(shader, nullptr);
  // Loading the asset makes the shader known under the name in its data, and Find returns that
  // same object.
  EXPECT_EQ(shader->shader(), Shader::Find("Toon/Alpha"));
  EXPECT_TRUE(shader->shader()->HasProperty("_AlphaBlend"));
  EXPECT_TRUE(shader->shader()->HasProperty("_TColor"));

  auto* ice = bundle->LoadAsset<MaterialAsset>("Assets/Bundles/MainResources/Materials/ice.mat");
  ASSERT_NE(ice, nullptr);
  ASSERT_NE(ice->material(), nullptr);
  // The material is named after its file without folder or extension, as the data holds no name.
  EXPECT_EQ(ice->material()->name(), "ice");
  EXPECT_EQ(ice->material()->shader(), Shader::Find("Toon/Ice"));
  EXPECT_EQ(ice->material()->renderQueue(), 2450);
  EXPECT_FLOAT_EQ(ice->material()->GetFloat("_Gloss"), 0.25f);
  EXPECT_EQ(ice->material()->color(), Color(0.5f, 0.75f, 1.0f, 1.0f));
  EXPECT_EQ(bundle->LoadAsset<MaterialAsset>("assets/bundles/mainresources/materials/ICE.mat"), ice) << "shared";
  EXPECT_EQ(bundle->LoadAsset("Assets/Bundles/MainResources/Materials/ice.mat", AssetType::Any), ice);
  // A material is stored as JSON text but does not answer a request for text.
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Assets/Bundles/MainResources/Materials/ice.mat"), nullptr);

  // Malformed ones are refused, not half-made.
  for (const std::string& name : bundle->GetAllAssetNames()) {
    // Selects the four bad materials and the bad shader by file name. Any lets one call cover both
    // kinds.
    if (name.find("/bad") == std::string::npos) continue;
    EXPECT_EQ(bundle->LoadAsset(name, AssetType::Any), nullptr) << name;
  }
}

TEST_F(AssetBundleTest, TemplatesBuildThroughRegisteredBuildersOnly) {
  AssetBundle* bundle = AssetBundle::LoadFromFile(WriteSample());
  ASSERT_NE(bundle, nullptr);
  // Bundle data cannot name code the client does not have.
  EXPECT_EQ(bundle->LoadAsset<Template>("Assets/Bundles/MainResources/GUI/Templates/A/Ghost.template"), nullptr);

  auto* panel = bundle->LoadAsset<Template>("Assets/Bundles/MainResources/GUI/Templates/A/UIPanel.template");
  ASSERT_NE(panel, nullptr);
  SceneObject* parent = SceneObject::Create("Canvas");
  // Only a parent is given, so the clone hangs below it and keeps the position the builder set.
  SceneObject* a = panel->Instantiate(parent->transform());
  SceneObject* b = panel->Instantiate(Vector3{5.0f, 0.0f, 0.0f}, Quaternion::Identity(), nullptr);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // The clone's name is the root name stored with the template plus "(Clone)".
  EXPECT_EQ(a->name(), "UIPanel(Clone)");
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_NE(a->transform()->Find("Frame"), nullptr);
  // The builder's own placement, or the one asked for.
  EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 2.0f);
  // The requested x of 5 replaces the builder's 1, so the placement is applied after the builder
  // has run.
  EXPECT_FLOAT_EQ(b->transform()->position().x, 5.0f);
  EXPECT_EQ(b->transform()->parent(), nullptr);

  // The builder is looked up at each Instantiate and not held by the template, so a template that
  // loaded well yields null once its builder is gone.
  TemplateRegistry::Unregister("Panel");
  EXPECT_EQ(panel->Instantiate(), nullptr);
}

// Covers templates that come from the registry without a bundle. An unregistered name gives null,
// and the clone is named after the part behind the last slash, so "System/Thing" makes
// "Thing(Clone)".
TEST_F(AssetBundleTest, BuiltInTemplatesAreTheRegisteredBuilders) {
  EXPECT_EQ(Template::BuiltIn("System/Nothing"), nullptr);
  TemplateRegistry::Register("System/Thing", [](SceneObject& root, const TemplateParams&) {
    SceneObject::Create("Part", root.transform());
  });
  const auto thing = Template::BuiltIn("System/Thing");
  ASSERT_NE(thing, nullptr);
  SceneObject* made = thing->Instantiate();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "Thing(Clone)");
  EXPECT_TRUE(made->activeSelf());
  EXPECT_NE(made->transform()->Find("Part"), nullptr);
  TemplateRegistry::Unregister("System/Thing");
}

// The builder adds a child and then throws. Instantiate must contain the exception, return null
// and remove the half-built tree, which is why the child can no longer be found by name.
TEST_F(AssetBundleTest, ThrowingBuilderLeavesNothing) {
  TemplateRegistry::Register("Broken", [](SceneObject& root, const TemplateParams&) {
    SceneObject::Create("Half", root.transform());
    throw std::runtime_error("no");
  });
  BundleWriter w;
  // The last argument marks the root inactive, and the loaded template reports that.
  w.AddTemplate("Assets/Bundles/MainResources/X.template", "Broken", "X", false);
  ASSERT_TRUE(w.Write(dir_ / "x"));
  AssetBundle* bundle = AssetBundle::LoadFromFile(dir_ / "x");
  ASSERT_NE(bundle, nullptr);
  auto* t = bundle->LoadAsset<Template>("Assets/Bundles/MainResources/X.template");
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->active());
  EXPECT_EQ(t->Instantiate(), nullptr);
  EXPECT_EQ(SceneObject::Find("Half"), nullptr);
}

TEST_F(AssetBundleTest, AsyncOperationsCompleteInTheNextFrame) {
  const fs::path path = WriteSample();
  auto open = AssetBundle::LoadFromFileAsync(path);
  bool opened = false;
  // Registered while the operation is still waiting, so it is stored and runs during the next
  // frame's completion.
  open->OnCompleted([&] { opened = true; });
  EXPECT_FALSE(open->isDone());
  Frame();
  ASSERT_TRUE(opened);
  AssetBundle* bundle = open->assetBundle();
  ASSERT_NE(bundle, nullptr);

  auto load = bundle->LoadAssetAsync("Assets/Bundles/MainResources/UI/Icon.png", AssetType::Sprite);
  // A load that finds nothing still completes, with a null asset, so code waiting on isDone does
  // not hang.
  auto missing = bundle->LoadAssetAsync("Assets/Bundles/MainResources/UI/None.png", AssetType::Sprite);
  EXPECT_FALSE(load->isDone());
  Frame();
  ASSERT_TRUE(load->isDone());
  EXPECT_NE(dynamic_cast<Sprite*>(load->asset()), nullptr);
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->asset(), nullptr);

  // A missing file is likewise reported as done with a null bundle.
  auto gone = AssetBundle::LoadFromFileAsync(dir_ / "absent");
  Frame();
  EXPECT_TRUE(gone->isDone());
  EXPECT_EQ(gone->assetBundle(), nullptr);
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysLoadedAssets) {
  const fs::path path = WriteSample();
  AssetBundle* first = AssetBundle::LoadFromFile(path);
  // Opening the same file twice gives two bundles with caches of their own, so their sprites are
  // different objects and can be unloaded differently.
  AssetBundle* second = AssetBundle::LoadFromFile(path);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Ref<AssetBundle> firstRef(first);
  Ref<Sprite> kept(first->LoadAsset<Sprite>("Assets/Bundles/MainResources/UI/Icon.png"));
  Ref<Sprite> dropped(second->LoadAsset<Sprite>("Assets/Bundles/MainResources/UI/Icon.png"));
  ASSERT_TRUE(kept && dropped);
  EXPECT_NE(kept.Get(), dropped.Get());

  // The bundle's Ref empties at once, but the sprite has moved to the list kept for the run and
  // stays readable.
  first->Unload(false);
  EXPECT_FALSE(firstRef);
  EXPECT_TRUE(kept);
  EXPECT_EQ(kept->width(), 64);
  // Here the sprite is destroyed with its bundle, so its Ref reads empty.
  second->Unload(true);
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Covers a file that is no archive and a path that does not exist. Both give null and leave
// nothing in the open list.
TEST_F(AssetBundleTest, FilesThatAreNotBundlesAreRefused) {
  ASSERT_TRUE(Files::WriteText(dir_ / "plain", "not a zip"));
  EXPECT_EQ(AssetBundle::LoadFromFile(dir_ / "plain"), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile(dir_ / "missing"), nullptr);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Opening checks just that the data entry exists, so the bundle loads; the wrong image format
// shows when the sprite is read.
TEST_F(AssetBundleTest, BrokenImageIsRefusedAtLoad) {
  BundleWriter w;
  w.AddAsset("Assets/Bundles/MainResources/bad.png", AssetKind::Sprite, "GIF89a....");
  ASSERT_TRUE(w.Write(dir_ / "bad"));
  AssetBundle* bundle = AssetBundle::LoadFromFile(dir_ / "bad");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadAsset<Sprite>("Assets/Bundles/MainResources/bad.png"), nullptr);
}

TEST(ImageHeaderTest, ReadsThePngSize) {
  auto ok = ImageHeader::ReadPng(Png(640, 480));
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->width, 640);
  EXPECT_EQ(ok->height, 480);
  // A width of zero is refused even though the header is otherwise well formed.
  EXPECT_FALSE(ImageHeader::ReadPng(Png(0, 5)).has_value());
  // Four bytes stop inside the eight-byte PNG signature; the next input is longer but does not
  // begin with that signature.
  EXPECT_FALSE(ImageHeader::ReadPng("\x89PNG").has_value());
  EXPECT_FALSE(ImageHeader::ReadPng(std::string(30, 'x')).has_value());
}

}  // namespace
}  // namespace engine
