/*
 * Tests the icon control on a bare scene object, without a template: a name with no asset behind
 * it must leave the image empty, and a requested click must reach the button that was set.
 */
#include "ui/hud/notice/KVUISkillIconControl.h"

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/notice/testing/NoticeTestBed.h"

namespace notice_test {
namespace {

class KVUISkillIconControlTest : public NoticeTestBed {
 protected:
  KVUISkillIconControl* Make() {
    engine::SceneObject* obj = engine::SceneObject::CreateWith<engine::RectTransform>("skill", canvas->transform());
    auto* control = obj->AddComponent<KVUISkillIconControl>();
    // The test fills the image reference by hand, since no template does it here.
    control->_imageSkillIcon = obj->AddComponent<engine::Image>();
    return control;
  }
};

TEST_F(KVUISkillIconControlTest, AMissingIconLeavesNoneAndTheButtonClicksOnRequest) {
  KVUISkillIconControl* control = Make();
  EXPECT_EQ(control->GetSkillIconTexture(), nullptr);
  control->SetSkillIcon("UI/Skill/none");
  // The load answers through a callback, so a few frames pass before the image is checked.
  frames.Step(3);
  EXPECT_EQ(control->GetSkillIconTexture(), nullptr);
  int clicks = 0;
  // No button is set yet, so this call must do nothing; the later count of 1 comes from the second
  // call alone.
  control->DoButtonClick();
  engine::SceneObject* buttonObj = engine::SceneObject::CreateWith<engine::RectTransform>("btn", canvas->transform());
  auto* button = buttonObj->AddComponent<engine::Button>();
  button->onClick.Add([&clicks] { ++clicks; });
  control->SetButton(button);
  control->DoButtonClick();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace notice_test
