#pragma once

#include "core/testing/LoadingSceneBackend.h"
#include "core/testing/SelectResultTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingStrings.h"

namespace core_test {

// The select answers with the scene loader on a back end that really loads
// the login, select and play scenes (empty builders).
class EnterSelectTest : public SelectResultTest {
 protected:
  EnterSelectTest();
  ~EnterSelectTest() override;
  void SetUp() override;
  void TearDown() override;

  LoadingSceneBackend backend_;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

}  // namespace core_test
