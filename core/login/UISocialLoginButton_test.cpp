#include "core/login/UISocialLoginButton.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "services/testing/RecordingPlatform.h"

namespace {

class SocialLoginButtonTest : public engine::testing::EngineTest {
 protected:
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
};

// The login scene gives the component its button after adding it: the
// click is heard on that button from the first frame on, once however
// often the button is hidden and shown again.
TEST_F(SocialLoginButtonTest, TheClickIsHeardOnTheButtonGivenBeforeItStartsAndOnlyOnce) {
  engine::SceneObject* holder = engine::SceneObject::Create("social");
  engine::SceneObject* buttonObject = engine::SceneObject::Create("button", holder->transform());
  auto* social = holder->AddComponent<UISocialLoginButton>();
  engine::Button* button = buttonObject->AddComponent<engine::Button>();
  social->button = button;
  int clicks = 0;
  bool soundBeforeAction = false;
  social->OnClickButtonEvent = [this, &clicks, &soundBeforeAction] {
    ++clicks;
    soundBeforeAction = soundBeforeAction || !platform.played.empty();
  };
  frames.Step();
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(platform.Played("event:/es2d/ui/UI_common_click"));
  EXPECT_FALSE(soundBeforeAction) << "the click sound plays after the action";
  holder->SetActive(false);
  holder->SetActive(true);
  frames.Step();
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 2) << "one listener";
  social->OnClickButtonEvent = nullptr;
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 2) << "no action set: nothing runs";
  engine::SceneObject::Destroy(holder);
  frames.Step();
}

}  // namespace
