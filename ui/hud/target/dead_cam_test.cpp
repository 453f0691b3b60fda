#include "ui/hud/target/dead_cam.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingStrings.h"

namespace {

class DeadCamTest : public engine::testing::EngineTest {
 protected:
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
};

TEST_F(DeadCamTest, TheTitleIsSetEachTimeTheCutSceneIsEnabled) {
  strings.texts = {{"ingameUI_dead", "You have fallen"}};
  engine::SceneObject* scene = engine::SceneObject::CreateWith<engine::RectTransform>("dead_cam");
  scene->SetActive(false);
  auto* title = scene->AddComponent<engine::Text>();
  auto* cam = scene->AddComponent<dead_cam>();
  cam->_textTitle = title;
  scene->SetActive(true);
  EXPECT_EQ(title->text(), "You have fallen");
  title->SetText("");
  scene->SetActive(false);
  scene->SetActive(true);
  EXPECT_EQ(title->text(), "You have fallen");
}

}  // namespace
