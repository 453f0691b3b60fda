/*
 * Checks which way a billboard faces by stepping frames and reading its forward direction and its
 * remembered camera position. The recorded services supply the game camera, and a test moves or
 * removes that camera between steps. The last test is apart from this: it covers the line ends of
 * a laser effect and the default values of the effect records.
 */
#include "world/render/BillboardView.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingInputCamera.h"
#include "world/render/FxComponent.h"
#include "world/render/FxDataComponent.h"
#include "world/render/MirelLazerEffect.h"

namespace {

class BillboardViewTest : public SessionTestFixture {
 protected:
  // The view accepts the game camera only with a play controller, a play scene and a position, so
  // all three are set together. A test that does not call this runs outside the field.
  void Field(const engine::Vector3& camera) {
    services.inputCamera.play = true;
    services.core.playScene = true;
    services.inputCamera.gameCamera = camera;
  }
  BillboardView* Make(const engine::Vector3& at, bool grass = false, const engine::Vector3& tilt = {}) {
    engine::SceneObject* o = engine::SceneObject::Create("sign");
    // The object stays inactive while it is set up, so Awake runs at SetActive(true), with place,
    // tilt and mode already given.
    o->SetActive(false);
    o->transform()->SetPosition(at);
    o->transform()->SetEulerAngles(tilt);
    BillboardView* b = o->AddComponent<BillboardView>();
    b->_isGrassMode = grass;
    o->SetActive(true);
    return b;
  }
  static engine::Vector3 Forward(const BillboardView* b) { return b->transform()->forward(); }
};

TEST_F(BillboardViewTest, ItFacesTheGameCameraAndFollowsIt) {
  Field({0, 0, 0});
  BillboardView* b = Make({0, 0, 10});
  EXPECT_NEAR(Forward(b).z, -1, 1e-4);  // turned at once as it is made
  services.inputCamera.gameCamera = engine::Vector3(10, 0, 10);
  frames.Step();
  // The camera now stands at (10, 0, 10) and the sign at (0, 0, 10), so the direction between them
  // is +x.
  EXPECT_NEAR(Forward(b).x, 1, 1e-4);
  EXPECT_EQ(b->cameraPos(), engine::Vector3(10, 0, 10));
}

TEST_F(BillboardViewTest, OutsideTheFieldItKeepsTheLastPositionItKnew) {
  BillboardView* b = Make({0, 0, 10});
  frames.Step();
  EXPECT_EQ(b->cameraPos(), engine::Vector3());  // never knew one: the origin
  // The remembered position is still (0, 0, 0), so a sign at z = 10 looks back along -z.
  EXPECT_NEAR(Forward(b).z, -1, 1e-4);
  // A transform of its own wins over the field.
  engine::SceneObject* eye = engine::SceneObject::Create("eye");
  eye->transform()->SetPosition({0, 0, 20});
  b->_cameraTransform = eye->transform();
  frames.Step();
  // The eye at z = 20 lies beyond the sign at z = 10, so the forward direction flips to +z.
  EXPECT_NEAR(Forward(b).z, 1, 1e-4);
}

TEST_F(BillboardViewTest, GrassTurnsOnlyAboutTheVerticalAndKeepsItsTilt) {
  // Made before the field's camera exists: it keeps the tilt it was made with.
  BillboardView* b = Make({10, 0, 0}, true, {10, 0, 0});
  Field({0, 5, 0});
  frames.Step();
  const engine::Vector3 e = b->transform()->eulerAngles();
  EXPECT_NEAR(b->originEulerAngle().x, 10, 1e-3);
  // The camera is 5 units higher than the object, which LookAt would answer with a different
  // pitch; grass mode leaves x at its 10 degrees.
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 90, 1e-3);  // the yaw of the camera-to-object direction
  EXPECT_NEAR(e.z, 0, 1e-3);
}

TEST_F(BillboardViewTest, DuringACutSceneItFacesTheLiveVirtualCamera) {
  Field({0, 0, 0});
  engine::SceneObject* main = engine::SceneObject::Create("Main Camera");
  // The main camera is found by this tag. Without it the view would not reach the brain and would
  // stay with the game camera at the origin.
  main->SetTag("MainCamera");
  main->AddComponent<engine::Camera>();
  main->AddComponent<engine::CameraBrain>();
  engine::SceneObject* rig = engine::SceneObject::Create("rig");
  rig->transform()->SetPosition({0, 0, 30});
  rig->AddComponent<engine::VirtualCamera>();
  BillboardView* b = Make({0, 0, 10});
  // Makes the recorded service report a running cut scene, which is what sends the view to the
  // brain's live camera.
  services.inputCamera.loaded = true;
  // Two steps allow for a brain that picks its live camera only after the sign has already updated
  // in the first frame.
  frames.Step(2);
  EXPECT_EQ(b->cameraPos(), engine::Vector3(0, 0, 30));
  services.inputCamera.loaded = false;
  frames.Step();
  // The view returns to the game camera at once; the rig's position at z = 30 is not kept, because
  // a camera position is known again.
  EXPECT_EQ(b->cameraPos(), engine::Vector3(0, 0, 0));
}

TEST_F(BillboardViewTest, ALaserStretchesItsLinesAndPlacesItsEnds) {
  engine::SceneObject* beam = engine::SceneObject::Create("beam");
  MirelLazerEffect* laser = beam->AddComponent<MirelLazerEffect>();
  engine::LineRenderer* a = engine::SceneObject::Create("a", beam->transform())->AddComponent<engine::LineRenderer>();
  engine::LineRenderer* b = engine::SceneObject::Create("b", beam->transform())->AddComponent<engine::LineRenderer>();
  // This line has more points than a beam needs; the ends are still expected at points 0 and 1, as
  // on the other line.
  b->SetPositionCount(4);
  laser->_linRendererArray = {a, b};
  laser->_startEffect = engine::SceneObject::Create("start");
  laser->_hitEffect = engine::SceneObject::Create("hit");
  laser->SetTargetPosition({1, 2, 3}, {4, 5, 6});
  for (engine::LineRenderer* l : {a, b}) {
    EXPECT_EQ(l->GetPosition(0), engine::Vector3(1, 2, 3));
    EXPECT_EQ(l->GetPosition(1), engine::Vector3(4, 5, 6));
  }
  EXPECT_EQ(laser->_startEffect.Get()->transform()->position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(laser->_hitEffect.Get()->transform()->position(), engine::Vector3(4, 5, 6));
  // The effect records keep their defaults.
  EXPECT_TRUE(FxComponent{}.UseIce);
  EXPECT_FALSE(FxComponent{}.UseDissolve);
  FxDataComponent* fx = beam->AddComponent<FxDataComponent>();
  EXPECT_EQ(fx->strDissolveFx, "FX/common00/common_deaddissolve/eff_dissolve.template");
  EXPECT_EQ(fx->_DissolveEdgeColor, engine::Color(0, 1, 1, 1));
}

}  // namespace
