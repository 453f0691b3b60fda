/*
 * Clears the static skill tool mode flag before and after each test, so a test that turns it on
 * can't affect the next one.
 */
#include "core/playfx/testing/PresentationTest.h"

#include "core/MirelMainScene.h"

namespace playfx_test {

Presentation::Presentation() = default;
Presentation::~Presentation() = default;

void Presentation::SetUp() {
  PlayFxTest::SetUp();
  MirelMainScene::IsSkillToolMode = false;
}

void Presentation::TearDown() {
  MirelMainScene::IsSkillToolMode = false;
  PlayFxTest::TearDown();
}

}  // namespace playfx_test
