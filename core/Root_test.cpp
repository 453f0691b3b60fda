/*
 * Checks what Root does to process-wide settings when its object becomes active and after the next
 * frame. The tests that use a Root add it to an inactive object, fill in its fields, activate the
 * object and read the results from MirelHelper, the quality settings, the log switches or the
 * layer table. Most results are checked right after activation; the network setting and the main
 * scene are checked after frames.Step(). Since this state is static, the fixture resets it around
 * each test and puts its own scene backend and platform in place.
 */
#include "core/Root.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/MirelHelper.h"
#include "core/ProjectLayers.h"
#include "engine/core/Layers.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingPlatform.h"
#include "core/SceneLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/testing/EngineTest.h"
#include "util/MirelDebug.h"

namespace {

// Loads through the engine's registered scene builders. The asynchronous call runs its callback
// before it returns, so a load is finished in the frame that started it, and unloading does
// nothing.
class ImmediateBackend final : public SceneLoader::Backend {
 public:
  SceneInstance LoadScene(std::string_view name) override {
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
    return SceneInstance{engine::SceneManager::GetSceneByName(name)};
  }
  void LoadSceneAsync(std::string_view name, std::function<void(SceneInstance)> onResult) override {
    onResult(LoadScene(name));
  }
  void UnloadScene(SceneInstance) override {}
};

class RootTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    engine::SceneManager::RegisterBuilder("MirelMainScene", [](engine::Scene&) {});
    SceneLoader::SetBackend(&backend_);
  }
  // Puts back the static state a test may have changed. The backend is taken out while backend_
  // still exists, because SceneLoader does not own it.
  void TearDown() override {
    engine::Log::SetLevel(savedLevel_);
    MirelDebug::SetEnableLog(true);
    MirelDebug::SetWriteText(false, 0);
    SceneLoader::SetBackend(nullptr);
    MirelHelper::ResetForTests();
    Root::SupportsHalfFloatRenderTarget = true;
    EngineTest::TearDown();
  }
  // The object stays inactive until the fields are filled in, so that the start-up work set off by
  // activation finds the test's values and not the defaults. Part of that work shows only after a
  // frame, so callers that check the network setting step once first.
  Root* MakeRoot(bool localServer) {
    engine::SceneObject* object = engine::SceneObject::Create("root");
    object->SetActive(false);
    Root* root = object->AddComponent<Root>();
    root->NetworkSetting.IsLocalServer = localServer;
    root->NetworkSetting.GatewayServerIP = "gw.example";
    root->NetworkSetting.GatewayServerPort = 7000;
    object->SetActive(true);
    return root;
  }
  engine::LogLevel savedLevel_ = engine::Log::Level();
  ImmediateBackend backend_;
  RecordingPlatform platform_;
  // Declared after platform_, whose address it takes, so it is built later and destroyed earlier.
  ScopedFace<PlatformFace> platformFace_{&platform_};
};

TEST_F(RootTest, CopiesEndpointsAndLoadsTheMainScene) {
  Root::SupportsHalfFloatRenderTarget = false;
  MakeRoot(false);
  EXPECT_EQ(Root::QualityLevel, 1);
  EXPECT_FALSE(MirelHelper::isSupportPostEffect);
  frames.Step();
  EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerIP, "gw.example");
  EXPECT_FALSE(MirelHelper::mirelMainSceneInstance.IsEmpty());
}

// The render check selects the engine's quality level: 2 with a half-float
// render target, 1 without.
TEST_F(RootTest, TheRenderCheckSelectsTheQualityLevel) {
  for (const auto& [halfFloat, level] : {std::pair{true, 2}, std::pair{false, 1}}) {
    SCOPED_TRACE(halfFloat);
    // Zero is neither of the expected levels, so the checks below can pass only if this pass's
    // Root set the level itself.
    engine::QualitySettings::SetQualityLevel(0);
    Root::SupportsHalfFloatRenderTarget = halfFloat;
    MakeRoot(false);
    EXPECT_EQ(Root::QualityLevel, level);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), level);
    EXPECT_EQ(MirelHelper::isSupportPostEffect, halfFloat);
    EXPECT_EQ(MirelHelper::isSupportAA, halfFloat);
  }
}

TEST_F(RootTest, LocalServerNeedsTheDeveloperOption) {
  MakeRoot(true);
  frames.Step();
  EXPECT_FALSE(MirelHelper::NetworkSetting.IsLocalServer);
  MirelHelper::AllowDeveloperOptions = true;
  MakeRoot(true);
  frames.Step();
  EXPECT_TRUE(MirelHelper::NetworkSetting.IsLocalServer);
}

TEST_F(RootTest, MobileBuildClearsTheLocalServerAndLauncherModeKeepsItsSetting) {
  platform_.platform = RuntimePlatform::Android;
  MirelHelper::AllowDeveloperOptions = true;
  MakeRoot(true);
  frames.Step();
  EXPECT_FALSE(MirelHelper::NetworkSetting.IsLocalServer);
  MirelHelper::SetIsLauncherMode(true);
  // In launcher mode the setting already in MirelHelper wins: the next root carries "gw.example",
  // yet "from-launcher" is still there after the frame.
  MirelHelper::NetworkSetting.GatewayServerIP = "from-launcher";
  MakeRoot(false);
  frames.Step();
  EXPECT_EQ(MirelHelper::NetworkSetting.GatewayServerIP, "from-launcher");
}

// Desktop builds take the file-log switches from the root; mobile builds
// silence the engine log, the console facade and the log files.
TEST_F(RootTest, TheLogSwitchesFollowThePlatform) {
  struct Case {
    RuntimePlatform platform;
    bool engineLog;
    bool console;
    bool files;
    int level;
  };
  for (const Case& c : {Case{RuntimePlatform::LinuxPlayer, true, true, true, 2},
                        Case{RuntimePlatform::Android, false, false, false, 0},
                        Case{RuntimePlatform::IPhone, false, false, false, 0}}) {
    // Each pass starts with both logs on and the file log off at level 0. Otherwise the Android
    // pass would leave the console already off, and the iPhone pass would prove nothing.
    engine::Log::SetLevel(engine::LogLevel::Info);
    MirelDebug::SetEnableLog(true);
    MirelDebug::SetWriteText(false, 0);
    platform_.platform = c.platform;
    engine::SceneObject* object = engine::SceneObject::Create("root");
    object->SetActive(false);
    Root* root = object->AddComponent<Root>();
    root->EnableLogWrite = true;
    root->LogLevel = 2;
    object->SetActive(true);
    EXPECT_EQ(engine::Log::Level() != engine::LogLevel::Off, c.engineLog) << static_cast<int>(c.platform);
    EXPECT_EQ(MirelDebug::bEnableLog, c.console) << static_cast<int>(c.platform);
    EXPECT_EQ(MirelDebug::bWriteTextFile, c.files) << static_cast<int>(c.platform);
    EXPECT_EQ(MirelDebug::current_log_level, c.level) << static_cast<int>(c.platform);
  }
}

// The root scene names the project's layers before the main scene reads
// them; the engine's own layers keep their names, and naming twice is the
// same table.
TEST_F(RootTest, NamesTheProjectsLayersBeforeTheMainSceneReadsThem) {
  EXPECT_EQ(engine::Layers::NameToLayer("Character"), -1);
  MakeRoot(false);
  for (const ProjectLayers::Entry& e : ProjectLayers::Table()) {
    EXPECT_EQ(engine::Layers::NameToLayer(e.name), e.layer) << e.name;
  }
  // The loop above would also pass on an empty table; these fixed names show that the entries are
  // really there.
  for (const char* name : {"Character", "CharacterT", "EnemyTargetOutLine", "WalkableGround", "2DSprite"}) {
    EXPECT_GE(engine::Layers::NameToLayer(name), 0) << name;
  }
  EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::Layers::NameToLayer("TransparentFX"), 1);
  EXPECT_TRUE(ProjectLayers::Define());
}

// A layer of the table that something else already named is left as it is
// and reported.
TEST_F(RootTest, ALayerNamedOtherwiseBeforeIsKeptAndReported) {
  ASSERT_TRUE(engine::Layers::SetLayerName(8, "Other"));
  EXPECT_FALSE(ProjectLayers::Define());
  EXPECT_EQ(engine::Layers::LayerToName(8), "Other");
  // The clash on layer 8 does not stop the rest: layer 9 still gets its name.
  EXPECT_EQ(engine::Layers::NameToLayer("WalkableGround"), 9);
}

}  // namespace
