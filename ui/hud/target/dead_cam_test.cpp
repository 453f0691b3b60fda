/*
 * Checks the death title in two ways: on an object put together by hand, to see that enabling
 * writes the text, and through the registered builder, to see that the built tree has the title
 * wired up.
 */
#include "ui/hud/target/dead_cam.h"

#include <gtest/gtest.h>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"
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
  // Kept inactive while the parts are added, so that the first enable finds _textTitle already
  // set.
  scene->SetActive(false);
  auto* title = scene->AddComponent<engine::Text>();
  auto* cam = scene->AddComponent<dead_cam>();
  cam->_textTitle = title;
  scene->SetActive(true);
  EXPECT_EQ(title->text(), "You have fallen");
  // Emptied so that the next check passes only if enabling writes the title again.
  title->SetText("");
  scene->SetActive(false);
  scene->SetActive(true);
  EXPECT_EQ(title->text(), "You have fallen");
}

TEST_F(DeadCamTest, TheDeathCutSceneTemplateCarriesItsTitleOverThePicture) {
  strings.texts = {{"ingameUI_dead", "You have fallen"}};
  dead_cam::Register();
  const engine::TemplateRegistry::Builder build = engine::TemplateRegistry::Find(dead_cam::kBuilder);
  ASSERT_TRUE(build);
  engine::SceneObject* root = engine::SceneObject::Create("dead_cam");
  build(*root, engine::TemplateParams{{"duration", "3"}});
  auto* cam = root->GetComponent<dead_cam>();
  ASSERT_NE(cam, nullptr);
  engine::Transform* title = root->transform()->Find("Canvas/TitleText");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(cam->_textTitle.Get(), title->sceneObject()->GetComponent<engine::Text>());
  // The root was created active, so Build's own reactivation has already filled the title.
  EXPECT_EQ(cam->_textTitle.Get()->text(), "You have fallen");
  // Still a cut scene the player can run.
  EXPECT_NE(root->GetComponentInChildren<engine::PlayableDirector>(true), nullptr);
  // The registration is not tied to this fixture, so the test removes it itself.
  engine::TemplateRegistry::Unregister(dead_cam::kBuilder);
}

}  // namespace
