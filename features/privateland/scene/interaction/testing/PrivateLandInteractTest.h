#pragma once

// The base of the edit mode's touch router tests: a land with a table (5)
// and a game machine (8) in edit mode, seen from straight above: a screen
// pixel (x, y) lies over the world point (x / 100, z = y / 100). Its set-up
// and helpers are built in PrivateLandInteractTest.cpp, once for every test
// file.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/testing/EngineTest.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "input/MirelTouch.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingTutorials.h"

namespace PrivateLand {
class CapsuleView;
}  // namespace PrivateLand
namespace PrivateLand::Interaction {
class PrivateLandInteract;
}  // namespace PrivateLand::Interaction

class PrivateLandInteractTest : public engine::testing::EngineTest {
 protected:
  using Bed = PrivateLandTestBed;
  static constexpr float kPixels = 100.0f;

  void SetUp() override;
  void TearDown() override;

  static KVNF::Housing_Structure OnTile(std::int32_t id, std::int32_t key, int x, int z);
  static MirelTouch Touch(int finger, engine::TouchPhase phase, float x, float y);
  void StartEditing();
  // The screen point over an object's middle.
  engine::Vector3 Over(std::int32_t id) const;
  void Frame(std::vector<MirelTouch> touches);
  void Tap(const engine::Vector3& at);
  std::vector<const KVNF::cs_housing_action_req*> Requests() const;

  Bed bed_;
  RecordingInputCamera camera_;
  ScopedFace<InputCameraFace> cameraFace_{&camera_};
  RecordingTutorials tutorials_;
  ScopedFace<TutorialsFace> tutorialsFace_{&tutorials_};
  PrivateLand::CapsuleView* capsule_ = nullptr;
  PrivateLand::Interaction::PrivateLandInteract* router_ = nullptr;
};
