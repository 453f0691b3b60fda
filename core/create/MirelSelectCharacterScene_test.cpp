/*
 * Tests the character-select scene, its cameras and the drag that turns the model view.
 * SelectSceneTest puts recording faces in place of input, popups and world, builds the scene, and
 * checks what holds right after the build and what only after frames.Step() has run the first
 * frame. ModelCameraDragTest needs no scene: it gives the drag controller a bare camera and target
 * and feeds it made-up pointer events.
 */
#include "core/create/MirelSelectCharacterScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/MirelHelper.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingWorld.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingInputCamera.h"
#include "core/create/SelectSceneCamera.h"
#include "core/create/UIActorModelCameraController.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/Camera.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/QualitySettings.h"
#include "ui/framework/MirelCanvasScalerControl.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/camera/Screen.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

class SelectSceneTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
    // The faces must be in place before a test builds the scene, since Awake already calls the
    // input face.
    FaceSlot<InputCameraFace>::Provide(&input_);
    FaceSlot<WorldFace>::Provide(&day_);
  }
  void TearDown() override {
    // Content builders live in a static list and may capture a test's locals by reference, so they
    // must not outlive the test.
    MirelSelectCharacterScene::ClearContentBuilders();
    EngineTest::TearDown();
    // Released after the engine's teardown, so a scene destroyed there can still pop its scalers;
    // the faces stay provided until then too.
    MirelCanvasScalerControl::ReleaseDefault();
    FaceSlot<InputCameraFace>::Provide(nullptr);
    FaceSlot<WorldFace>::Provide(nullptr);
    MirelHelper::ResetForTests();
  }

  static int Scalers() { return MirelCanvasScalerControl::getDefault()->Count(); }

  RecordingInputCamera input_;
  RecordingUIFramework popups_;
  // Declared after popups_, whose address it takes, and so destroyed before it.
  ScopedFace<UIFrameworkFace> popupsFace_{&popups_};
  RecordingWorld day_;
};

TEST_F(SelectSceneTest, CreationRegistersTheSceneAndSwitchesToTheLobbyInput) {
  MirelSelectCharacterScene* scene = MirelSelectCharacterScene::BuildSceneObjects();
  EXPECT_EQ(MirelHelper::mirelSelectCharacterScene.Get(), scene);
  EXPECT_TRUE(MirelHelper::isPlayFromLoginScene);
  // No frame has run yet, so these calls come from Awake, inside the build. The exact list also
  // fixes the order: lobby on, then the others off.
  EXPECT_EQ(input_.calls, (std::vector<std::string>{"SetInputActiveGroup(true,Lobby)",
                                                    "SetInputActiveGroup(false,Prologue|Ingame)"}));
  EXPECT_EQ(input_.activeGroups, std::set<InputActionGroup>{InputActionGroup::Lobby});
  EXPECT_TRUE(scene->VirtualCamera0()->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->VirtualCamera1()->sceneObject()->activeSelf());
  EXPECT_NE(engine::SceneObject::Find("viewCamera/acGroundObject"), nullptr);

  engine::Object::Destroy(scene->sceneObject());
  frames.Step();
  EXPECT_FALSE(MirelHelper::mirelSelectCharacterScene);
}

// The scene's cameras are engine cameras: the base camera is the main
// camera that draws the scene, the model camera draws over it; their layers
// follow the scene flow, and a layer the project does not name changes
// nothing.
TEST_F(SelectSceneTest, TheBaseCameraIsTheMainCameraAndTheModelCameraDrawsOverIt) {
  MirelSelectCharacterScene* scene = MirelSelectCharacterScene::BuildSceneObjects();
  engine::Camera* base = scene->BaseCamera()->camera();
  engine::Camera* model = scene->ModelCamera()->camera();
  ASSERT_NE(base, nullptr);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(engine::Camera::main(), base);
  EXPECT_GT(model->depth(), base->depth());
  EXPECT_EQ(model->clearFlags(), engine::CameraClearFlags::Depth);
  SelectSceneCamera& view = *scene->BaseCamera();
  // Layer 8 is bit 1 << 8 = 256 of the culling mask; it must be set at first for the removal to
  // prove anything.
  EXPECT_TRUE(view.RendersLayer(8));
  view.RemoveLayer(8);
  EXPECT_FALSE(view.RendersLayer(8));
  EXPECT_EQ(base->cullingMask() & (1u << 8), 0u);
  view.AddLayer(8);
  EXPECT_TRUE(view.RendersLayer(8));
  const unsigned mask = base->cullingMask();
  // Just outside 0 to 31 on either side: both calls must leave the mask as it was rather than
  // shift by a bad amount.
  view.RemoveLayer(-1);
  view.AddLayer(32);
  EXPECT_EQ(base->cullingMask(), mask);
  EXPECT_FALSE(view.RendersLayer(-1));
}

// The cameras stand in front of the preview model, not at its feet: the
// main camera shows the model centre in the middle of the screen and the
// whole model, feet to head; the model camera and the lobby's virtual
// camera share that view, and the creation's close-up looks at the face
// from nearer.
TEST_F(SelectSceneTest, TheCamerasLookAtTheModelFromTheLobbyView) {
  MirelSelectCharacterScene* scene = MirelSelectCharacterScene::BuildSceneObjects();
  const engine::Vector3 centre = scene->ModelCenterTransform()->position();
  engine::Camera* base = scene->BaseCamera()->camera();
  const engine::Vector3 onScreen = base->WorldToScreenPoint(centre);
  EXPECT_NEAR(onScreen.x, engine::Screen::width() * 0.5f, 1.0f);
  EXPECT_NEAR(onScreen.y, engine::Screen::height() * 0.5f, 1.0f);
  EXPECT_NEAR(onScreen.z, MirelSelectCharacterScene::kLobbyViewDistance, 0.01f);
  // Feet and head are 0.8 below and 1.0 above the view's axis at distance 3.2, so the lens must
  // reach at least atan(1.0 / 3.2), about 17.4 degrees, above the axis.
  for (float height : {0.0f, 1.8f}) {
    const engine::Vector3 point = base->WorldToScreenPoint({0.0f, height, 0.0f});
    EXPECT_GT(point.y, 0.0f) << height;
    EXPECT_LT(point.y, static_cast<float>(engine::Screen::height())) << height;
  }
  const engine::Transform* view = base->transform();
  for (const engine::SceneObject* camera : {scene->ModelCamera()->sceneObject(), scene->VirtualCamera0()->sceneObject()}) {
    EXPECT_LT(engine::Vector3::Distance(camera->transform()->position(), view->position()), 1e-4f) << camera->name();
    EXPECT_GT(engine::Vector3::Dot(camera->transform()->forward(), view->forward()), 0.9999f) << camera->name();
  }
  const engine::Transform* closeUp = scene->VirtualCamera1()->transform();
  // From (0, 1.45, 1.2) this is (0, 0, -1.2): length 1.2, under 3.2, and straight along the
  // camera's forward.
  const engine::Vector3 toFace = engine::Vector3(0.0f, 1.45f, 0.0f) - closeUp->position();
  EXPECT_LT(toFace.Magnitude(), MirelSelectCharacterScene::kLobbyViewDistance);
  EXPECT_GT(engine::Vector3::Dot(closeUp->forward(), toFace.Normalized()), 0.99f);
}

// The model camera draws from the live virtual camera: the lobby's view as
// the model view orbits it, then creation's close-up with the blend time
// the scene flow set, and the lobby's view again on a cut.
TEST_F(SelectSceneTest, TheModelCameraFollowsTheLiveVirtualCamera) {
  MirelSelectCharacterScene* scene = MirelSelectCharacterScene::BuildSceneObjects();
  engine::Transform* model = scene->ModelCamera()->transform();
  auto* brain = model->sceneObject()->GetComponent<engine::CameraBrain>();
  ASSERT_NE(brain, nullptr);
  engine::Transform* lobby = scene->VirtualCamera0()->transform();
  // The shift stands in for the model view's orbit; the model camera must follow the moved pose,
  // not the one it was built with.
  lobby->SetPosition(lobby->position() + engine::Vector3(1.0f, 0.0f, 0.0f));
  brain->ManualUpdate();
  EXPECT_EQ(brain->ActiveVirtualCamera(), scene->VirtualCamera0());
  EXPECT_LT(engine::Vector3::Distance(model->position(), lobby->position()), 1e-4f);

  // A time above zero selects EaseInOut with that duration; it is set before the switch so that
  // the brain uses it for this change of camera.
  scene->ModelCamera()->SetDefaultBlendTime(0.5f);
  scene->VirtualCamera0()->sceneObject()->SetActive(false);
  scene->VirtualCamera1()->sceneObject()->SetActive(true);
  brain->ManualUpdate();
  EXPECT_EQ(brain->ActiveVirtualCamera(), scene->VirtualCamera1());
  EXPECT_EQ(brain->ActiveBlend().style, engine::CameraBrain::BlendStyle::EaseInOut);
  EXPECT_FLOAT_EQ(brain->ActiveBlend().duration, 0.5f);
  EXPECT_LT(engine::Vector3::Distance(model->position(), scene->VirtualCamera1()->transform()->position()), 1e-4f);

  scene->ModelCamera()->SetDefaultBlendTime(0.0f);
  scene->VirtualCamera0()->sceneObject()->SetActive(true);
  scene->VirtualCamera1()->sceneObject()->SetActive(false);
  brain->ManualUpdate();
  EXPECT_EQ(brain->ActiveVirtualCamera(), scene->VirtualCamera0());
  EXPECT_EQ(brain->ActiveBlend().style, engine::CameraBrain::BlendStyle::Cut);
  // Below the default priority of another rig, which stays live.
  auto* rig = engine::SceneObject::Create("rig")->AddComponent<engine::VirtualCamera>();
  // The rig keeps its default priority, above kVirtualCameraPriority of 0, so it takes over though
  // VirtualCamera0 is still active.
  brain->ManualUpdate();
  EXPECT_EQ(brain->ActiveVirtualCamera(), rig);
}

TEST_F(SelectSceneTest, FirstFramePreparesQualityBackdropCanvasesAndDropsTheLoginScene) {
  engine::Screen::SetResolution(2400, 1080);
  day_.dayControl = true;
  engine::SceneObject* login = engine::SceneObject::Create("MirelLoginScene");
  MirelHelper::LoginScene = login->AddComponent<MirelSceneBehaviour>();
  MirelSelectCharacterScene* scene = MirelSelectCharacterScene::BuildSceneObjects();
  // Start gathers the scalers on the first frame, so the canvas has to be under the root before
  // the step.
  engine::SceneObject::Create("canvas", scene->transform())->AddComponent<engine::CanvasScaler>();
  // Set after the build, yet still in time: Start reads it, Awake does not.
  MirelHelper::isSupportPostEffect = false;

  frames.Step();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_FALSE(scene->Volume->activeSelf());
  EXPECT_TRUE(day_.Has("ResumeDayConrol()"));
  EXPECT_NEAR(scene->_backgroundPanel->localScale().x, 2400.0f / 1080.0f * 2.0f + 0.1f, 1e-4);
  EXPECT_FLOAT_EQ(scene->_backgroundPanel->localScale().y, 2.0f);
  EXPECT_FALSE(MirelHelper::LoginScene);
  EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), 1);
  EXPECT_EQ(Scalers(), 1);
  EXPECT_TRUE(MirelHelper::isClickedCharacterSelectButton);
  frames.Step();
  // The object is looked up only after a second frame, while the MirelHelper reference is already
  // gone after the first.
  EXPECT_EQ(engine::SceneObject::Find("MirelLoginScene"), nullptr);

  engine::Object::Destroy(scene->sceneObject());
  frames.Step();
  // OnDestroy popped the list that Start had pushed, which brings the count back to zero.
  EXPECT_EQ(Scalers(), 0);
}

TEST_F(SelectSceneTest, PostEffectSupportPicksQualityTwoAndShowsTheVolume) {
  MirelHelper::isSupportPostEffect = true;
  MirelSelectCharacterScene* scene = MirelSelectCharacterScene::BuildSceneObjects();
  // Switched off first, so the check below shows that Start turned it on.
  scene->Volume->SetActive(false);
  frames.Step();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_TRUE(scene->Volume->activeSelf());
  // This test leaves dayControl unset, so Start must skip the resume.
  EXPECT_FALSE(day_.Has("ResumeDayConrol()"));
}

TEST_F(SelectSceneTest, ModelCenterIsMadeOnceAtTheModelHeight) {
  MirelSelectCharacterScene* scene = MirelSelectCharacterScene::BuildSceneObjects();
  engine::Transform* center = scene->ModelCenterTransform();
  ASSERT_NE(center, nullptr);
  EXPECT_EQ(center->sceneObject()->name(), "modelTargetTransform");
  EXPECT_EQ(center->parent(), scene->transform());
  EXPECT_FLOAT_EQ(center->localPosition().y, 0.8f);
  EXPECT_EQ(scene->ModelCenterTransform(), center);
}

TEST_F(SelectSceneTest, RegisteredBuilderRunsTheContentBuilders) {
  int built = 0;
  MirelSelectCharacterScene::AddContentBuilder([&built](engine::Scene&, MirelSelectCharacterScene& scene) {
    ++built;
    EXPECT_TRUE(scene.BaseCamera());
  });
  MirelSelectCharacterScene::RegisterSceneBuilder();
  // Goes through SceneManager, unlike the other tests, since the registered builder is what runs
  // the content builders; BuildSceneObjects alone does not.
  ASSERT_NE(engine::SceneManager::LoadScene(MirelSelectCharacterScene::kSceneName, engine::LoadSceneMode::Additive),
            nullptr);
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(MirelHelper::mirelSelectCharacterScene);
}

// Puts the camera 5 units from the target on a screen 1000 wide, so a drag of 500 pixels is half
// the width and the expected positions are round numbers.
class ModelCameraDragTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1000, 500);
    target_ = engine::SceneObject::Create("target")->transform();
    camera_ = engine::SceneObject::Create("camera")->transform();
    camera_->SetPosition(engine::Vector3(0, 0, -5));
    drag_ = engine::SceneObject::Create("touch")->AddComponent<UIActorModelCameraController>();
    drag_->SetCamera(camera_);
    drag_->SetTargetTransfom(target_);
  }
  static engine::PointerEventData Pointer(int id, float x) {
    engine::PointerEventData p;
    p.pointerId = id;
    p.position = engine::Vector2(x, 100);
    return p;
  }
  engine::Transform* target_ = nullptr;
  engine::Transform* camera_ = nullptr;
  UIActorModelCameraController* drag_ = nullptr;
};

TEST_F(ModelCameraDragTest, HalfTheScreenWidthTurnsNinetyDegrees) {
  drag_->OnPointDown(Pointer(1, 100));
  drag_->OnDragForSingle(Pointer(1, 600));
  // 600 - 100 = 500 of 1000 pixels is a quarter turn about the target: (0, 0, -5) goes to (-5, 0,
  // 0), with the distance of 5 kept.
  EXPECT_NEAR(camera_->position().x, -5.0f, 1e-3);
  EXPECT_NEAR(camera_->position().z, 0.0f, 1e-3);
  // The stored position moved on: the same position again turns nothing.
  drag_->OnDragForSingle(Pointer(1, 600));
  EXPECT_NEAR(camera_->position().x, -5.0f, 1e-3);
}

TEST_F(ModelCameraDragTest, SecondFingerStopsTurningUntilOneIsLeft) {
  // The fixture adds only the controller, so finding a trigger here shows that it comes with the
  // controller.
  auto* trigger = drag_->sceneObject()->GetComponent<engine::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  engine::PointerEventData a = Pointer(1, 100), b = Pointer(2, 300);
  trigger->OnBeginDrag(a);
  trigger->OnBeginDrag(b);
  a.position.x = 600;
  trigger->OnDrag(a);
  // With two pointers down the 500-pixel move turns nothing, and the stored x of the first stays
  // at 100.
  EXPECT_NEAR(camera_->position().z, -5.0f, 1e-3);
  // Lifting the second leaves one pointer, and turning resumes from that stored x.
  trigger->OnPointerUp(b);
  a.position.x = 600;
  trigger->OnDrag(a);  // stored 100 still: turns 90 degrees now
  EXPECT_NEAR(camera_->position().x, -5.0f, 1e-3);
}

TEST_F(ModelCameraDragTest, WithoutCameraNoPointerIsTracked) {
  drag_->SetCamera(nullptr);
  // The press comes without a camera to turn, so it must not be recorded as a pointer.
  drag_->OnPointDown(Pointer(1, 100));
  EXPECT_EQ(drag_->TrackedPointerCount(), 0);
}

}  // namespace
