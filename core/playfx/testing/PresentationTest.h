#pragma once

#include "core/playfx/PlayScenePresentation.h"
#include "core/playfx/testing/PlayFxTest.h"

namespace playfx_test {

// The presentation services' tests' fixture: the folder's doubles, the
// skill tool mode off, and the presentation under test.
class Presentation : public PlayFxTest {
 protected:
  Presentation();
  ~Presentation() override;
  void SetUp() override;
  void TearDown() override;
  PlayScenePresentation scene;
};

}  // namespace playfx_test
