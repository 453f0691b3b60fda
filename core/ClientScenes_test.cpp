#include "core/ClientScenes.h"

#include <gtest/gtest.h>

#include "core/MirelCommon.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

namespace {

class ClientScenesTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    ClientScenes::Unregister();
    SceneLoader::Reset();
    MirelHelper::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(ClientScenesTest, RootLeadsToTheMainSceneAndTheLoginScene) {
  ClientScenes::Register({"http://127.0.0.1:9", "/tmp/mirel-core-scenes", false});
  ASSERT_NE(engine::SceneManager::LoadScene(ClientScenes::kRootScene), nullptr);
  ASSERT_TRUE(frames.StepUntil([] { return SceneLoader::CurGameMode() == MirelCommon::GameMode::Login; }));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("MirelMainScene"));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("MirelLoginScene"));
  EXPECT_FALSE(MirelHelper::mirelMainSceneInstance.IsEmpty());
  EXPECT_TRUE(MirelHelper::mirelMainScene);
  EXPECT_EQ(MirelHelper::DownloadURL, "http://127.0.0.1:9");
}

}  // namespace
