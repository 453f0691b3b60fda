#pragma once

#include "core/testing/MainSceneAccountTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorld.h"

namespace KVNF {
class sc_login_select_pc_res;
}  // namespace KVNF

namespace core_test {

// The account fixture with the player reset and a recording world, for the
// character select answers.
class SelectResultTest : public MainSceneAccountTest {
 protected:
  SelectResultTest();
  ~SelectResultTest() override;
  void SetUp() override;
  void TearDown() override;
  // An answer with the code, for user 77 and character 1001.
  static KVNF::sc_login_select_pc_res Result(int code);
  // How many times the channel enter was prepared.
  int Prepared() const;

  RecordingWorld world_;
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

}  // namespace core_test
