/*
 * Runs the debug components in an engine stepped frame by frame, with simulated input, and checks
 * what they log, move, draw, bind or call. The fixture supplies the screen, the input and two
 * recorders that take the place of the HUD and the dungeons. Where a test changes the input source
 * directly, it steps a frame before it reads the effect. Log and call counts add up within a test,
 * so an unchanged count is how a test shows that an action did nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingHud.h"
#include "settings/debug/BossTrailTest.h"
#include "settings/debug/CameraManMove.h"
#include "settings/debug/CameraMove.h"
#include "settings/debug/CustomTimerTest.h"
#include "settings/debug/DebugSightCircle.h"
#include "settings/debug/DynamicDialogTest.h"
#include "settings/debug/Debug_Circle.h"
#include "settings/debug/mireltestscene.h"

namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

class TestComponentsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // GuiCentre flips y with a literal 600, so that number and this height must change together.
    engine::Screen::SetResolution(800, 600);
  }
  // The screen point (y up) at the middle of a GUI rect (y down).
  static Vector2 GuiCentre(float x, float y, float w, float h) { return Vector2(x + w / 2, 600 - (y + h / 2)); }
  void Hold(KeyCode key, int frameCount) {
    input.source().PressKey(key);
    frames.Step(frameCount);
    input.source().ReleaseKey(key);
    frames.Step();
  }

  engine::testing::UiTestInput input{frames};
  // Each recorder is declared before the face that holds its address. C++ destroys members in
  // reverse order, so the face goes before the recorder it points to.
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
};

TEST_F(TestComponentsTest, TheTimerTestTimesItsBlockOnSpace) {
  engine::SceneObject::Create("Timer")->AddComponent<CustomTimerTest>();
  engine::testing::LogCapture log;
  // A frame without the key must log nothing, so the line counted later can only come from the
  // press.
  frames.Step();
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Controlled Test"), 0);
  input.PressKey(KeyCode::Space);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Controlled Test"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "1000 tests"), 1);
}

TEST_F(TestComponentsTest, TheFreeCameraFliesAlongTheHorizontalDirectionsOfItsEye) {
  engine::SceneObject* eye = engine::SceneObject::Create("Eye");
  eye->transform()->SetEulerAngles(Vector3(30, 0, 0));  // looking down: the move stays level
  auto* man = engine::SceneObject::Create("Man")->AddComponent<CameraManMove>();
  man->cameraTransform = eye->transform();
  man->timeScale = 0.5f;
  // One Update is enough to carry the field to the engine's time scale.
  frames.Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  man->timeScale = 1.0f;
  // One key, with or without Left Shift, and the expected direction and speed at the default
  // settings. Forward is speed, 10; with Shift it is 10 * 5 = 50; climbing is 0.5 * 10 = 5.
  struct Case {
    KeyCode key;
    bool shift;
    Vector3 direction;
    float perSecond;
  };
  const Case cases[] = {
      {KeyCode::W, false, {0, 0, 1}, 10},
      {KeyCode::S, false, {0, 0, -1}, 10},
      {KeyCode::D, false, {1, 0, 0}, 10},
      {KeyCode::W, true, {0, 0, 1}, 50},
      {KeyCode::E, false, {0, 1, 0}, 5},
  };
  for (const Case& c : cases) {
    if (c.shift) input.source().PressKey(KeyCode::LeftShift);
    input.source().PressKey(c.key);
    frames.Step();
    // Asked directly with a fixed 0.1 s, so the expected move does not depend on the real frame
    // length: W with Shift gives 50 * 0.1 = 5. Update moves the flying object meanwhile, but the
    // eye is a separate object and its axes stay put.
    const Vector3 move = man->FrameMove(0.1f);
    input.source().ReleaseKey(c.key);
    // Released in every case, pressed or not, so that Shift cannot leak into the next one.
    input.source().ReleaseKey(KeyCode::LeftShift);
    frames.Step();
    EXPECT_NEAR(move.x, c.direction.x * c.perSecond * 0.1f, 1e-4f) << static_cast<int>(c.key);
    EXPECT_NEAR(move.y, c.direction.y * c.perSecond * 0.1f, 1e-4f) << static_cast<int>(c.key);
    EXPECT_NEAR(move.z, c.direction.z * c.perSecond * 0.1f, 1e-4f) << static_cast<int>(c.key);
  }
  // S wins over W, D over A.
  input.source().PressKey(KeyCode::W);
  input.source().PressKey(KeyCode::S);
  input.source().PressKey(KeyCode::A);
  input.source().PressKey(KeyCode::D);
  frames.Step();
  const Vector3 both = man->FrameMove(0.1f);
  // Each axis gets its full 10 * 0.1 = 1 even when both are in use; had opposite keys cancelled
  // out, these would be 0.
  EXPECT_NEAR(both.z, -1.0f, 1e-4f);
  EXPECT_NEAR(both.x, 1.0f, 1e-4f);
}

TEST_F(TestComponentsTest, TheMouseCameraLogsAStillClickAndPitchesWithinTheClamp) {
  engine::SceneObject* eyeObject = engine::SceneObject::Create("Eye");
  auto* camera = eyeObject->AddComponent<engine::Camera>();
  auto* mover = eyeObject->AddComponent<CameraMove>();
  engine::SceneObject* body = engine::SceneObject::Create("Body");
  mover->playerBody = body->transform();
  engine::SceneObject* box = engine::SceneObject::Create("Crate");
  // Straight ahead of the camera at the origin. The box spans z 8 to 12, within the ray's 100
  // units, and the screen's middle, (400, 300), points at it.
  box->transform()->SetPosition(Vector3(0, 0, 10));
  box->AddComponent<engine::BoxCollider>()->size = Vector3(4, 4, 4);
  // Layer 3 is bit 1 << 3 = 8.
  box->SetLayer(3);  // in the click mask (8)
  frames.Step();
  (void)camera;
  input.SetUseMouse(true);
  engine::testing::LogCapture log;
  input.Tap(Vector2(400, 300));
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Clicked on Crate"), 1);
  // The release is 10 pixels from the press, far over the threshold of 0.1, so the total stays at
  // 1.
  input.Drag(Vector2(400, 300), Vector2(410, 300), 1);  // it moved: no click
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Clicked on"), 1);
  box->SetLayer(0);  // outside the mask
  // The ray now finds nothing at the press, so the release has no object to compare with.
  input.Tap(Vector2(400, 300));
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Clicked on"), 1);

  // Right button: the mouse going up pitches up, never past the clamp.
  input.source().SetMousePosition(Vector2(400, 300));
  input.source().PressMouseButton(1);
  // This frame only starts the hold; without it the next move would be swallowed as the first
  // frame and nothing would turn.
  frames.Step();
  input.source().SetMousePosition(Vector2(403, 303));
  frames.Step();
  const float dt = static_cast<float>(frames.frameDelta());
  // The mouse went 3 pixels right and 3 up at sensitivity 100. Up counts as negative pitch on the
  // camera, right as positive yaw on the body.
  EXPECT_NEAR(mover->xRotation, -3.0f * 100.0f * dt, 1e-3f);
  EXPECT_NEAR(body->transform()->eulerAngles().y, 3.0f * 100.0f * dt, 1e-2f);
  // A jump of 2000 - 303 = 1697 pixels up asks for 169700 * dt degrees, which passes 90 for any
  // frame longer than about half a millisecond.
  input.source().SetMousePosition(Vector2(430, 2000));
  frames.Step();
  EXPECT_FLOAT_EQ(mover->xRotation, -90.0f);
  input.source().ReleaseMouseButton(1);
  frames.Step();
}

TEST_F(TestComponentsTest, TheTestButtonsLaunchTheTrailsAndTheWaveTitle) {
  engine::SceneObject* from = engine::SceneObject::Create("From");
  engine::SceneObject* a = engine::SceneObject::Create("A");
  engine::SceneObject* b = engine::SceneObject::Create("B");
  a->transform()->SetPosition(Vector3(5, 0, 0));
  b->transform()->SetPosition(Vector3(0, 0, 5));
  auto* trails = engine::SceneObject::Create("Trails")->AddComponent<BossTrailTest>();
  trails->start_pos = from->transform();
  trails->arrive_pos_array = {a->transform(), b->transform()};
  engine::SceneObject::Create("Terrain")->AddComponent<mireltestscene>();
  frames.Step();
  // One element from each of the two components; a missing button would make the taps below
  // meaningless, so the test stops here.
  ASSERT_EQ(engine::GUI::Elements().size(), 2u);
  input.Tap(GuiCentre(BossTrailTest::kX, BossTrailTest::kY, BossTrailTest::kWidth, BossTrailTest::kHeight));
  // One tap launches one trail for each of the two arrival points.
  EXPECT_EQ(dungeons.Count("CreateBossClearTrail"), 2);
  // From's position 0,0,0 comes first, followed by A's 5,0,0.
  EXPECT_TRUE(dungeons.Has("CreateBossClearTrail(0,0,0,5,0,0,0,0)"));
  EXPECT_EQ(hud.Count("PlayWaveTitle"), 0);
  input.Tap(GuiCentre(mireltestscene::kX, mireltestscene::kY, mireltestscene::kWidth, mireltestscene::kHeight));
  EXPECT_TRUE(hud.Has("PlayWaveTitle(WAVE START!!!,0.3)"));
  // Still 2: the second button did not set off the first. The HUD check before the second tap
  // shows the reverse.
  EXPECT_EQ(dungeons.Count("CreateBossClearTrail"), 2);
}

TEST_F(TestComponentsTest, TheTerrainTestsSlidersSetItsMaterialsFloats) {
  engine::SceneObject* terrain = engine::SceneObject::Create("Terrain");
  auto* renderer = terrain->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "terrain"));
  auto* test = terrain->AddComponent<mireltestscene>();
  auto* power = engine::SceneObject::Create("Power")->AddComponent<engine::Slider>();
  auto* tile = engine::SceneObject::Create("Tile")->AddComponent<engine::Slider>();
  test->meshRenderer = renderer;
  test->powerSlider = power;
  test->tileSlider = tile;
  // The two values differ, so a slider wired to the other's float would fail the test.
  power->SetValue(0.75f);
  tile->SetValue(0.25f);
  // The handlers are called by hand, so this covers the copy from slider to material and not the
  // slider's own events.
  test->blendpower();
  test->blendtile();
  EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Cliff_Blend_Power"), 0.75f);
  EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Blend_Tile"), 0.25f);
}

TEST_F(TestComponentsTest, TheDebugCirclesBindTheirDecalsByName) {
  engine::SceneObject* actor = engine::SceneObject::Create("Actor");
  // Kept inactive while children and components are put together, then switched on, so that the
  // lookups in Awake meet the finished hierarchy.
  actor->SetActive(false);
  engine::SceneObject* sight = engine::SceneObject::Create("sight", actor->transform());
  engine::SceneObject* battle = engine::SceneObject::Create("battleSight", actor->transform());
  auto* circle = actor->AddComponent<DebugSightCircle>();
  engine::SceneObject* first = engine::SceneObject::Create("decal01", actor->transform());
  auto* marker = actor->AddComponent<Debug_Circle>();
  actor->SetActive(true);
  EXPECT_EQ(circle->sight.Get(), sight);
  EXPECT_EQ(circle->battleSight.Get(), battle);
  EXPECT_EQ(marker->decal01.Get(), first);
  // No child named decal02 was made, so this covers the missing-child case, which must leave null
  // and not fail.
  EXPECT_EQ(marker->decal02.Get(), nullptr);
  EXPECT_EQ(marker->AID, -1);
}

}  // namespace

namespace {

TEST_F(TestComponentsTest, TheDialogBuilderNamesWhatItMakesAndTakesItAllAlongWhenItGoes) {
  auto* builder = engine::SceneObject::Create("Dialog")->AddComponent<DynamicDialogTest>();
  engine::SceneObject* canvas = DynamicDialogTest::CreateCanvas("Main");
  engine::SceneObject* panel = DynamicDialogTest::CreatePanel(canvas->transform(), "Body");
  int clicks = 0;
  // The callback refers to the local counter, which outlives the button: the button is destroyed
  // before the test ends.
  engine::SceneObject* button = DynamicDialogTest::CreateButton(panel->transform(), "Ok", "OK", [&] { ++clicks; });
  engine::SceneObject* field = DynamicDialogTest::CreateInputField(panel->transform(), "Name");
  engine::SceneObject* slot = DynamicDialogTest::CreateSlot(panel->transform(), "Bag");
  engine::SceneObject* row = DynamicDialogTest::CreateItemList(slot->transform(), 3);
  EXPECT_EQ(canvas->name(), "Canvas_Main");
  EXPECT_EQ(button->name(), "Button_Ok");
  EXPECT_EQ(row->name(), "ItemList_3");
  // Canvas, panel, button, field, slot and row. The button's caption and the field's two labels
  // are children too but are not listed.
  EXPECT_EQ(DynamicDialogTest::Objects().size(), 6u);
  // Invoked directly, so no pointer position or layout is involved.
  button->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  auto* input = field->GetComponent<engine::InputField>();
  // An assert, because the next check reads through the pointer.
  ASSERT_NE(input->placeholder(), nullptr);
  EXPECT_EQ(static_cast<engine::Text*>(input->placeholder())->text(), DynamicDialogTest::kPlaceholder);
  EXPECT_FLOAT_EQ(input->textComponent()->fontSize(), 20.0f);
  EXPECT_EQ(slot->GetComponent<engine::GridLayoutGroup>()->cellSize(), Vector2(50, 50));

  builder->SetTestObject(panel);
  builder->OnCloseTestUI();
  // Hidden but not destroyed; the panel can still be read here.
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(builder->TestObject(), nullptr);
  // A Ref does not keep its object alive, so it can be tested after the canvas is gone.
  const engine::Ref<engine::SceneObject> kept(canvas);
  engine::SceneObject::Destroy(builder->sceneObject());
  // The checks wait for a frame after the destroy call, and then expect both an empty list and a
  // dead canvas.
  frames.Step();
  EXPECT_TRUE(DynamicDialogTest::Objects().empty());
  EXPECT_FALSE(kept);
}

}  // namespace
