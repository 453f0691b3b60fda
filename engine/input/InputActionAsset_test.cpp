/*
 * Drives actions loaded from one JSON definition with simulated input, and checks their callbacks,
 * phases and values. The fixture loads a fresh asset for each test, with its maps disabled until
 * the test enables them. A test then changes keys, buttons or sticks on the manual source and
 * calls frames.Step(), after which the actions show the new state. Journal records the callbacks
 * in the order they arrive, and taking its lines also clears them, so an expectation covers what
 * happened since the last take.
 */
#include "engine/input/InputActionAsset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputActionSystem.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputText.h"
#include "engine/input/ManualInputSource.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// A small definition in the shape the client's action maps use.
constexpr const char* kDefinition = R"j({
  "name": "Test",
  "maps": [
    {"name": "Movement", "id": "m1", "actions": [
      {"name": "Player Movement", "type": "Value", "id": "a1", "expectedControlType": "Vector2",
       "processors": "", "interactions": "", "initialStateCheck": true},
      {"name": "Player Hopping", "type": "Button", "id": "a2", "expectedControlType": "Button",
       "processors": "", "interactions": "", "initialStateCheck": false},
      {"name": "Camera Rotation", "type": "Value", "id": "a3", "expectedControlType": "Delta",
       "processors": "", "interactions": "", "initialStateCheck": true},
      {"name": "Camera Zoom", "type": "Value", "id": "a4", "expectedControlType": "Delta",
       "processors": "", "interactions": "", "initialStateCheck": true}],
     "bindings": [
      {"name": "WASD", "id": "b1", "path": "2DVector", "interactions": "", "processors": "", "groups": "",
       "action": "Player Movement", "isComposite": true, "isPartOfComposite": false},
      {"name": "up", "id": "b2", "path": "<Keyboard>/w", "groups": "Keyboard", "action": "Player Movement",
       "isComposite": false, "isPartOfComposite": true},
      {"name": "down", "id": "b3", "path": "<Keyboard>/s", "groups": "Keyboard", "action": "Player Movement",
       "isPartOfComposite": true},
      {"name": "left", "id": "b4", "path": "<Keyboard>/a", "groups": "Keyboard", "action": "Player Movement",
       "isPartOfComposite": true},
      {"name": "right", "id": "b5", "path": "<Keyboard>/d", "groups": "Keyboard", "action": "Player Movement",
       "isPartOfComposite": true},
      {"name": "", "id": "b6", "path": "<Gamepad>/dpad", "action": "Player Movement"},
      {"name": "", "id": "b7", "path": "<Gamepad>/leftStick", "action": "Player Movement"},
      {"name": "Rotate(Keyboard)", "id": "b8", "path": "1DAxis", "processors": "Clamp(min=-1,max=1)",
       "action": "Camera Rotation", "isComposite": true},
      {"name": "negative", "id": "b9", "path": "<Keyboard>/leftArrow", "action": "Camera Rotation",
       "isPartOfComposite": true},
      {"name": "Positive", "id": "b10", "path": "<Keyboard>/rightArrow", "action": "Camera Rotation",
       "isPartOfComposite": true},
      {"name": "Zoom(Keyboard)", "id": "b11", "path": "1DAxis", "action": "Camera Zoom", "isComposite": true},
      {"name": "positive", "id": "b12", "path": "<Keyboard>/upArrow", "action": "Camera Zoom",
       "isPartOfComposite": true},
      {"name": "negative", "id": "b13", "path": "<Keyboard>/downArrow", "action": "Camera Zoom",
       "isPartOfComposite": true},
      {"name": "", "id": "b14", "path": "<Keyboard>/space", "action": "Player Hopping"}]},
    {"name": "Dialog", "id": "m2", "actions": [
      {"name": "Skip", "type": "Button", "id": "a5", "expectedControlType": "Button"}],
     "bindings": [{"name": "", "id": "b15", "path": "<Keyboard>/space", "action": "Skip"}]},
    {"name": "UI", "id": "m3", "actions": [
      {"name": "InstantDungeon", "type": "Button", "id": "a6"},
      {"name": "Chatting", "type": "Button", "id": "a7"}],
     "bindings": [
      {"name": "", "id": "b16", "path": "", "action": "InstantDungeon"},
      {"name": "", "id": "b17", "path": "<Keyboard>/enter", "action": "Chatting"}]},
    {"name": "Escape", "id": "m4", "actions": [{"name": "CloseUI", "type": "Button", "id": "a8"}],
     "bindings": [{"name": "", "id": "b18", "path": "*/{Back}", "action": "CloseUI"}]}
  ],
  "controlSchemes": [
    {"name": "Keyboard", "bindingGroup": "Keyboard", "devices": []},
    {"name": "GamePad", "bindingGroup": "GamePad", "devices": []}]
})j";

// Several actions can write to one journal, which lets a test check the order of events between
// them as well as within one.
struct Journal {
  std::vector<std::string> lines;
  // The callbacks keep the addresses of this journal and of the action, so the journal must stay
  // in place for as long as the action can still call back.
  void Listen(InputAction* a) {
    a->started += [this, a](const InputAction::CallbackContext&) { lines.push_back(a->name() + ".started"); };
    a->performed += [this, a](const InputAction::CallbackContext& c) {
      lines.push_back(a->name() + ".performed");
      // Only performed stores a value; after a cancel this still holds the last performed one.
      last = c.value;
    };
    a->canceled += [this, a](const InputAction::CallbackContext&) { lines.push_back(a->name() + ".canceled"); };
  }
  // Leaves lines empty, so a second call without new events returns an empty list.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  InputValue last;
};

// Holds the asset under test and the journal that listens to it.
class InputActionTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    asset = InputActionAsset::FromJson(kDefinition);
  }
  void TearDown() override {
    // Destroying the asset disables its actions, and disabling a performed action calls its
    // canceled listeners. Doing it here means the journal is still alive to take that call; left
    // to the members' destructors, the journal would go first, as it is declared last. It also
    // happens before the engine's own tear-down.
    asset.reset();
    EngineTest::TearDown();
  }
  ManualInputSource& src() { return Input::manualSource(); }
  // Uses the throwing lookup, so a mistyped path ends the test with an exception and not with a
  // null pointer.
  InputAction* Action(const char* path) { return asset->FindAction(path, true); }

  std::unique_ptr<InputActionAsset> asset;
  Journal journal;
};

using V = std::vector<std::string>;

// Follows one button through press, hold and release, a frame at a time.
TEST_F(InputActionTest, ButtonPhasesFromAKey) {
  InputAction* hop = Action("Movement/Player Hopping");
  journal.Listen(hop);
  asset->FindActionMap("Movement")->Enable();
  // Enabled but not pressed is Waiting, as distinct from Disabled.
  EXPECT_EQ(hop->phase(), InputActionPhase::Waiting);
  src().PressKey(KeyCode::Space);
  frames.Step();
  // A key press brings both started and performed within a single frame.
  EXPECT_EQ(journal.Take(), (V{"Player Hopping.started", "Player Hopping.performed"}));
  EXPECT_EQ(hop->phase(), InputActionPhase::Performed);
  EXPECT_TRUE(hop->IsPressed());
  EXPECT_TRUE(hop->WasPressedThisFrame());
  EXPECT_TRUE(hop->triggered());
  // The key is still down in this frame. Holding it raises no further event, and
  // WasPressedThisFrame covers only the frame of the press.
  frames.Step();
  EXPECT_TRUE(journal.Take().empty());
  EXPECT_FALSE(hop->WasPressedThisFrame());
  src().ReleaseKey(KeyCode::Space);
  frames.Step();
  EXPECT_EQ(journal.Take(), (V{"Player Hopping.canceled"}));
  // A release returns the action to Waiting, ready for the next press, because its map is still
  // enabled.
  EXPECT_EQ(hop->phase(), InputActionPhase::Waiting);
  EXPECT_TRUE(hop->WasReleasedThisFrame());
}

// Space is bound in both "Movement" and "Dialog", so which actions react depends on the enabled
// maps alone.
TEST_F(InputActionTest, OneKeyServesEveryEnabledMapAndOnlyThose) {
  InputAction* hop = Action("Movement/Player Hopping");
  InputAction* skip = Action("Dialog/Skip");
  journal.Listen(hop);
  journal.Listen(skip);
  asset->FindActionMap("Movement")->Enable();
  src().PressKey(KeyCode::Space);
  frames.Step();
  EXPECT_EQ(journal.Take(), (V{"Player Hopping.started", "Player Hopping.performed"}));
  src().ReleaseKey(KeyCode::Space);
  frames.Step();
  // Throws away the canceled line of the release, so that the next expectation starts from an
  // empty journal.
  journal.Take();
  asset->FindActionMap("Dialog")->Enable();
  EXPECT_TRUE(asset->FindActionMap("Dialog")->enabled());
  EXPECT_FALSE(asset->FindActionMap("UI")->enabled());
  // The key was released before, so this is a new press for both maps.
  src().PressKey(KeyCode::Space);
  frames.Step();
  EXPECT_EQ(journal.Take(), (V{"Player Hopping.started", "Player Hopping.performed", "Skip.started", "Skip.performed"}));
  // Disabling while performed cancels.
  asset->FindActionMap("Dialog")->Disable();
  // No frame is stepped after Disable, so the cancel has to come from within that call.
  EXPECT_EQ(journal.Take(), (V{"Skip.canceled"}));
  EXPECT_EQ(skip->phase(), InputActionPhase::Disabled);
}

// One action has three sources here: the WASD composite, the d-pad and the left stick. The test
// moves between them without letting the action come to rest until the end.
TEST_F(InputActionTest, MovementFromKeysPadAndStick) {
  InputAction* move = Action("Movement/Player Movement");
  journal.Listen(move);
  asset->FindActionMap("Movement")->Enable();
  src().PressKey(KeyCode::W);
  frames.Step();
  EXPECT_EQ(journal.Take(), (V{"Player Movement.started", "Player Movement.performed"}));
  // Only the part "up" is held, so the composite gives (right - left, up - down) = (0 - 0, 1 - 0).
  EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, 1));
  EXPECT_TRUE(move->IsPressed());
  src().PressKey(KeyCode::D);
  frames.Step();
  // A second key changes the value of an action that is already under way, so there is a performed
  // without a new started.
  EXPECT_EQ(journal.Take(), (V{"Player Movement.performed"}));
  // W and D give (1, 1) with length 1.41421; the default mode scales that to length 1, so both
  // parts become 0.70710677.
  EXPECT_NEAR(move->ReadValue<Vector2>().x, 0.70710677f, 1e-6f);
  EXPECT_NEAR(journal.last.v.y, 0.70710677f, 1e-6f);
  src().ReleaseKey(KeyCode::W);
  src().ReleaseKey(KeyCode::D);
  src().SetGamepadConnected(true);
  src().SetStick(GamepadStick::Left, {-0.3f, 0.0f});
  // The keys go up and the stick moves within the same frame. The action never reads zero in
  // between, which is why the journal shows performed and no canceled.
  frames.Step();
  EXPECT_EQ(journal.Take(), (V{"Player Movement.performed"}));
  EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(-0.3f, 0));
  EXPECT_FALSE(move->IsPressed());  // below the press point
  // The most actuated binding wins: the d-pad over the small stick.
  src().PressGamepadButton(GamepadButton::DpadDown);
  frames.Step();
  // The d-pad has length 1 against the stick's 0.3, so its value is taken whole and not added to
  // the stick's.
  EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, -1));
  src().ReleaseGamepadButton(GamepadButton::DpadDown);
  src().SetStick(GamepadStick::Left, {0.0f, 0.0f});
  frames.Step(2);
  // Nothing was taken from the journal after the d-pad press, so performed belongs to that press
  // and canceled to letting everything go. The extra frame at rest adds no line.
  EXPECT_EQ(journal.Take(), (V{"Player Movement.performed", "Player Movement.canceled"}));
  EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, 0));
}

// Both axis composites sit in the same map, and each case states the value of both, so a key that
// moved the wrong axis would show up as a value other than 0.
TEST_F(InputActionTest, AxisCompositesWithTheClampProcessor) {
  InputAction* rotate = Action("Camera Rotation");  // the first map that has it
  InputAction* zoom = Action("Movement/Camera Zoom");
  asset->FindActionMap("Movement")->Enable();
  // The keys held together in one frame, and the value expected from each action.
  struct Case {
    std::vector<KeyCode> keys;
    float rotation, zoom;
  };
  const std::vector<Case> cases = {
      {{KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::RightArrow}, 1, 0},  // the part named "Positive" counts as positive
      {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0},
      {{KeyCode::UpArrow}, 0, 1},
      {{KeyCode::DownArrow}, 0, -1},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.keys) src().PressKey(k);
    frames.Step();
    // For LeftArrow the composite computes positive - negative = 0 - 1 = -1. The clamp to -1..1 on
    // this binding leaves the values of these cases as they are.
    EXPECT_FLOAT_EQ(rotate->ReadValue<float>(), c.rotation);
    EXPECT_FLOAT_EQ(zoom->ReadValue<float>(), c.zoom);
    for (KeyCode k : c.keys) src().ReleaseKey(k);
    // Steps once with the keys up, so that a case doesn't begin with the keys of the one before
    // it.
    frames.Step();
  }
}

TEST_F(InputActionTest, TheBackControlOfAnyDeviceAndAnEmptyPath) {
  InputAction* close = Action("Escape/CloseUI");
  InputAction* dungeon = Action("UI/InstantDungeon");
  journal.Listen(close);
  journal.Listen(dungeon);
  asset->Enable();
  src().PressKey(KeyCode::Escape);
  frames.Step();
  // Letting go of Escape first gives the canceled line and makes the gamepad's press a start of
  // its own.
  src().ReleaseKey(KeyCode::Escape);
  frames.Step();
  src().SetGamepadConnected(true);
  src().PressGamepadButton(GamepadButton::Select);
  frames.Step();
  EXPECT_EQ(journal.Take(), (V{"CloseUI.started", "CloseUI.performed", "CloseUI.canceled", "CloseUI.started",
                               "CloseUI.performed"}));
  // An action bound to an empty path can be enabled like the others, but no control moves it: it
  // has no line in the journal and stays in Waiting.
  EXPECT_EQ(dungeon->phase(), InputActionPhase::Waiting);
}

// Player Movement is a Value action with initialStateCheck true, Player Hopping a Button with
// false, so the two treat a key that is already down differently.
TEST_F(InputActionTest, ControlsHeldWhenEnabled) {
  InputAction* hop = Action("Movement/Player Hopping");
  InputAction* move = Action("Movement/Player Movement");
  journal.Listen(hop);
  journal.Listen(move);
  src().PressKey(KeyCode::Space);
  src().PressKey(KeyCode::A);
  // Lets one frame pass with the keys down while the map is still disabled, so they count as held
  // and not as newly pressed.
  frames.Step();
  asset->FindActionMap("Movement")->Enable();
  frames.Step();
  // The value action looks at the held key; the button waits for a new press.
  EXPECT_EQ(journal.Take(), (V{"Player Movement.started", "Player Movement.performed"}));
  EXPECT_FALSE(hop->WasPressedThisFrame());
  src().ReleaseKey(KeyCode::Space);
  frames.Step();
  src().PressKey(KeyCode::Space);
  frames.Step();
  // The release gave no canceled line, since the button had never started. The A key is still held
  // with the same value, so Player Movement adds nothing either.
  EXPECT_EQ(journal.Take(), (V{"Player Hopping.started", "Player Hopping.performed"}));
}

// The mask is the name of a binding group. The WASD composite has no group itself and still works,
// because ReadComposite checks the mask on the parts and not on the composite.
TEST_F(InputActionTest, TheBindingMaskKeepsOneGroup) {
  InputAction* move = Action("Movement/Player Movement");
  asset->FindActionMap("Movement")->Enable();
  // The index is -1 for an unknown scheme, which can't be used as a subscript; this relies on the
  // definition having a scheme "Keyboard".
  asset->SetBindingMask(asset->controlSchemes()[static_cast<std::size_t>(asset->FindControlSchemeIndex("Keyboard"))]
                            .bindingGroup);
  src().SetGamepadConnected(true);
  src().PressGamepadButton(GamepadButton::DpadUp);
  frames.Step();
  EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, 0));  // the d-pad binding has no group
  src().PressKey(KeyCode::S);
  frames.Step();
  // The d-pad is still held up, yet only the S key counts: up - down = 0 - 1 = -1.
  EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, -1));
  asset->SetBindingMask(std::nullopt);
  src().ReleaseKey(KeyCode::S);
  frames.Step();
  // With the mask gone and S released, the d-pad that was held all along gives its value again.
  EXPECT_EQ(move->ReadValue<Vector2>(), Vector2(0, 1));
}

// A device of its own layout, as a platform or a test adds one.
class Pedal : public InputDevice {
 public:
  const std::string& layout() const override { return name_; }
  // Has a single control and reports false for other names. It shares the name "space" with a
  // keyboard key, so a test can show that the layout in a path is respected.
  bool Read(std::string_view control, InputValue& out) const override {
    if (!SameName(control, "space")) return false;
    out = InputValue::Axis(down ? 1.0f : 0.0f);
    return true;
  }
  // Translates a usage to the name of a control that Read accepts; an empty result stands for a
  // usage this device doesn't have.
  std::string_view ControlWithUsage(std::string_view usage) const override {
    return SameName(usage, "Back") ? "space" : "";
  }
  // Set by the test directly, in place of a real pedal's state.
  bool down = false;

 private:
  std::string name_ = "Pedal";
};

// Covers a device added to the system first, and then an asset restricted to its own list of
// devices.
TEST_F(InputActionTest, InjectedDevicesAndTheAssetsOwnDeviceList) {
  // The test keeps its own share of the pedal, so the raw pointers it passes on below stay valid
  // after the system lets go of the device.
  auto pedal = std::make_shared<Pedal>();
  InputActionSystem::AddDevice(pedal);
  InputAction* close = Action("Escape/CloseUI");
  InputAction* hop = Action("Movement/Player Hopping");
  asset->Enable();
  pedal->down = true;
  frames.Step();
  EXPECT_TRUE(close->IsPressed());  // "*/{Back}" finds the pedal
  EXPECT_FALSE(hop->IsPressed());   // "<Keyboard>/space" is not the pedal's
  // The pedal goes up before the device list is set, so that a later press could only come from
  // the keyboard.
  pedal->down = false;
  frames.Step();
  std::vector<InputDevice*> only{pedal.get()};
  asset->SetDevices(only);
  src().PressKey(KeyCode::Escape);
  frames.Step();
  EXPECT_FALSE(close->IsPressed());  // the keyboard is not in the asset's list
  InputActionSystem::RemoveDevice(pedal.get());
  asset->SetDevices(std::nullopt);
  frames.Step();
  // Escape has been down since the asset was restricted; it is seen now without a new press
  // because the keyboard is read again.
  EXPECT_TRUE(close->IsPressed());
}

// Checks lookups by name, id and path, the totals over all maps, and the definitions that FromJson
// must refuse.
TEST_F(InputActionTest, LookupsAndBadDefinitions) {
  EXPECT_EQ(asset->name(), "Test");
  EXPECT_EQ(asset->actionMaps().size(), 4u);
  EXPECT_EQ(asset->FindAction("a2"), Action("Movement/Player Hopping"));
  EXPECT_EQ(asset->FindActionMap("m2")->name(), "Dialog");
  EXPECT_EQ(asset->FindControlSchemeIndex("GamePad"), 1);
  EXPECT_EQ(asset->FindControlSchemeIndex("Touch"), -1);
  EXPECT_EQ(asset->FindAction("Nope"), nullptr);
  EXPECT_THROW(asset->FindAction("Movement/Nope", true), std::out_of_range);
  EXPECT_TRUE(asset->Contains(Action("Skip")));
  // Four actions in "Movement", one in "Dialog", two in "UI" and one in "Escape" make 8; the
  // bindings add up likewise as 14 + 1 + 2 + 1 = 18.
  EXPECT_EQ(asset->actions().size(), 8u);
  EXPECT_EQ(asset->bindings().size(), 18u);
  InputBinding mask;
  mask.path = "<Keyboard>/space";
  InputAction* found = nullptr;
  // Both "b14" in "Movement" and "b15" in "Dialog" have this path. The first in map order wins,
  // and counting from 0 its index is 13.
  EXPECT_EQ(asset->FindBinding(mask, &found), 13);
  EXPECT_EQ(found, Action("Movement/Player Hopping"));
  EXPECT_FALSE(asset->enabled());
  asset->Enable();
  EXPECT_EQ(InputActionSystem::enabledCount(), 8);
  // The actions are still enabled here, so the count of 0 below shows that destruction alone takes
  // them out. The fixture's later reset then finds an empty pointer and does nothing.
  asset.reset();  // its actions leave the system
  EXPECT_EQ(InputActionSystem::enabledCount(), 0);

  // In order: text that is no JSON, an unknown processor, an unknown action type, a part without a
  // composite, a binding to an action the map lacks, and a processor parameter that is not a
  // number.
  const std::vector<std::string> bad = {
      "not json",
      R"j({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button", "processors": "Wobble"}]}]})j",
      R"j({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Sometimes"}]}]})j",
      R"j({"maps": [{"name": "M", "actions": [{"name": "A"}], "bindings": [{"path": "<Keyboard>/a", "action": "A",
          "isPartOfComposite": true}]}]})j",
      R"j({"maps": [{"name": "M", "actions": [{"name": "A"}], "bindings": [{"path": "<Keyboard>/a", "action": "B"}]}]})j",
      R"j({"maps": [{"name": "M", "actions": [{"name": "A", "processors": "Clamp(min=x)"}]}]})j",
  };
  // Another exception type would fail the test as well. The text is added to the message to tell
  // which definition it was.
  for (const std::string& text : bad) EXPECT_THROW(InputActionAsset::FromJson(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace engine
