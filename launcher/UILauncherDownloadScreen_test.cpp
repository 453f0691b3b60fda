/*
 * Checks the screen that the scene template builds, in one pass through text filling, playing, a
 * hidden parent and stopping. An extra entry with a blank key joins the template's own list, to
 * show that such a label is left alone while a keyed one is filled.
 */
#include "launcher/UILauncherDownloadScreen.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherSceneTemplate.h"
#include "launcher/LauncherStringAsset.h"
#include "launcher/LauncherStringTable.h"

namespace {

class UILauncherDownloadScreenTest : public engine::testing::EngineTest {
 protected:
  void TearDown() override {
    LauncherStringTable::Reset();
    EngineTest::TearDown();
  }
};

TEST_F(UILauncherDownloadScreenTest, TextsComeFromTheTableAndTheRootShowsWhilePlaying) {
  LauncherStringTable::Load(LauncherStringAsset::Text());
  engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
  UILauncherDownloadScreen* screen = LauncherSceneTemplate::DownloadScreen(canvas->transform());
  UILauncherDownloadScreen::DownloadScreenTexts blank;
  blank.titleText = engine::Ref<engine::Text>(engine::SceneObject::Create("Blank")->AddComponent<engine::Text>());
  blank.titleText.Get()->SetText("kept");
  blank.titleKey = "   ";
  // Added at the back, so index 0 below is still the template's first entry.
  screen->DownloadScreenTextList.push_back(blank);
  screen->PrepareText();
  EXPECT_FALSE(screen->IsPlayAnimation());
  EXPECT_EQ(screen->DownloadScreenTextList[0].titleText.Get()->text(),
            LauncherStringTable::GetString("msg_download_db_file"));
  // The entry was copied into the list, but both copies refer to the same Text component.
  EXPECT_EQ(blank.titleText.Get()->text(), "kept");
  screen->PlayAnimation();
  EXPECT_TRUE(screen->IsPlayAnimation());
  canvas->SetActive(false);  // a hidden parent hides the animation
  EXPECT_FALSE(screen->IsPlayAnimation());
  canvas->SetActive(true);
  screen->StopAnimation();
  EXPECT_FALSE(screen->IsPlayAnimation());
}

}  // namespace
