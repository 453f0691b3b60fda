// The keyboard and pad: the action maps of the definition, and the input
// service switching, blocking and polling them with the engine's keys.
#include "input/MirelInputAction.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/ManualInputSource.h"
#include "input/MirelTouchDpadControl.h"
#include "input/UITouchDPad.h"
#include "input/testing/InputActionTestBed.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingWidgets.h"

namespace {

using Map = MirelInputActionMaps::Map;
using Type = MirelInputAction::InputActionType;
using engine::KeyCode;

// Keeps the names of performed notices and drops started and canceled ones, so one tap of a key
// leaves exactly one entry. The tests compare the whole vector, so a receiver registered twice
// would show as a doubled name.
class Receiver : public MirelInputActionMaps::IActions {
 public:
  void OnAction(const std::string& actionName, const engine::InputAction::CallbackContext& context) override {
    if (context.performed()) performed.push_back(actionName);
  }
  std::vector<std::string> performed;
};

// Hears the movement map through its typed operations: which operation,
// and which notice.
class MovementReceiver : public IMovementActions {
 public:
  // The four operations hand over fixed names, so a notice routed to the wrong operation shows up
  // as a different string in heard. The map's own action names, which contain spaces, play no part
  // here.
  void OnPlayerMovement(const Context& c) override { Note("PlayerMovement", c); }
  void OnPlayerHopping(const Context& c) override { Note("PlayerHopping", c); }
  void OnCameraRotation(const Context& c) override { Note("CameraRotation", c); }
  void OnCameraZoom(const Context& c) override { Note("CameraZoom", c); }
  std::vector<std::string> heard;

 private:
  // Turns the phase into a word and appends "operation:phase". A phase that is none of the three
  // becomes "?", so an unexpected notice makes the comparison fail instead of vanishing.
  void Note(const char* operation, const Context& c) {
    const char* notice = c.started() ? "started" : c.performed() ? "performed" : c.canceled() ? "canceled" : "?";
    heard.push_back(std::string(operation) + ":" + notice);
  }
};

// The tests take the simulated keys, the frame stepping, the service and its recorders from the
// bed. Tests that need a bare set of maps build their own MirelInputActionMaps beside the bed's
// service and feed it through the same keys.
class InputActionTest : public InputActionTestBed {};

// Checks three things in turn: each accessor gives the action of the expected name, an action
// belongs to the map it was asked from, and each receiver interface has as many operations as its
// map has actions.
TEST_F(InputActionTest, EachMapsAccessorGivesItsActionsAndItsReceiverOneOperationPerAction) {
  MirelInputActionMaps maps;
  const std::pair<engine::InputAction*, const char*> cases[] = {
      {maps.InGame().WeaponSkill(), "Weapon Skill"},   {maps.InGame().EquipSlot04(), "Equip Slot 04"},
      {maps.InGame().UIOnOff(), "UI On Off"},          {maps.UI().QuickMenu(), "QuickMenu"},
      {maps.UI().PrivateShop(), "PrivateShop"},        {maps.UI().Chatting(), "Chatting"},
      {maps.Dialog().Skip(), "Skip"},                  {maps.ItemTooltip().Equipment(), "Equipment"},
      {maps.Lobby().Cancel(), "Cancel"},               {maps.Lobby().Enter(), "Enter"},
      {maps.Prologue().PlayerMovement(), "Player Movement"}, {maps.Prologue().Equipment(), "Equipment"},
      {maps.Movement().PlayerHopping(), "Player Hopping"},   {maps.Movement().CameraZoom(), "Camera Zoom"},
      {maps.Escape().CloseUI(), "CloseUI"},
      // the middle of the longer maps, where a shifted place would show
      {maps.InGame().ServantSkill03(), "Servant Skill 03"}, {maps.InGame().QuickSlot01(), "Quick Slot 01"},
      {maps.InGame().AutoOnOff(), "Auto On Off"},          {maps.UI().InstantDungeon(), "InstantDungeon"},
      {maps.UI().Stamp(), "Stamp"},                        {maps.UI().Servant(), "Servant"},
      {maps.UI().Inventory(), "Inventory"},                {maps.UI().WorldMap(), "WorldMap"},
      {maps.Prologue().CameraRotation(), "Camera Rotation"}, {maps.Prologue().Skip(), "Skip"},
      {maps.Movement().CameraRotation(), "Camera Rotation"},
  };
  for (const auto& [action, name] : cases) EXPECT_EQ(action->name(), name);
  // Names alone do not settle this, because "Skip" exists in the Dialog map and in the Prologue
  // map. The owner is therefore compared by pointer, and the next line requires the two actions to
  // be different objects.
  EXPECT_EQ(maps.Dialog().Skip()->actionMap(), maps.Dialog().Get());
  EXPECT_NE(maps.Prologue().Skip(), maps.Dialog().Skip());
  // Each interface states its own count, so an action added to a map but not to its interface, or
  // the other way round, fails here for that map.
  const std::pair<std::size_t, Map> counts[] = {
      {IInGameActions::kActionCount, Map::InGame},     {IUIActions::kActionCount, Map::UI},
      {IDialogActions::kActionCount, Map::Dialog},     {IItemTooltipActions::kActionCount, Map::ItemTooltip},
      {ILobbyActions::kActionCount, Map::Lobby},       {IPrologueActions::kActionCount, Map::Prologue},
      {IMovementActions::kActionCount, Map::Movement}, {IEscapeActions::kActionCount, Map::Escape},
  };
  for (const auto& [count, map] : counts) EXPECT_EQ(count, maps.Actions(map).Get()->actions().size());
}

// One receiver goes through adding, adding twice, removing and being replaced, with a tap of Space
// after each change. The clear() calls between the taps matter, since heard would otherwise still
// hold the notices of the earlier tap.
TEST_F(InputActionTest, ATypedReceiverHearsEveryNoticeOfItsActionOnceUntilItIsRemovedOrReplaced) {
  MirelInputActionMaps maps;
  MovementReceiver first, second;
  maps.Movement().AddCallbacks(&first);
  maps.Movement().AddCallbacks(&first);  // once only
  maps.Movement().Enable();
  Tap(KeyCode::Space);
  // One tap gives three notices in this order: started, performed, canceled. Had the second
  // AddCallbacks() registered the receiver again, heard would hold six entries and not three.
  const std::vector<std::string> hop = {"PlayerHopping:started", "PlayerHopping:performed", "PlayerHopping:canceled"};
  EXPECT_EQ(first.heard, hop);
  maps.Movement().RemoveCallbacks(&first);
  first.heard.clear();
  Tap(KeyCode::Space);
  EXPECT_TRUE(first.heard.empty());
  maps.Movement().AddCallbacks(&first);
  maps.Movement().SetCallbacks(&second);  // replaces every receiver
  Tap(KeyCode::Space);
  EXPECT_TRUE(first.heard.empty());
  EXPECT_EQ(second.heard, hop);
  // A null receiver removes the ones there are and puts none in their place, although the map
  // itself stays enabled.
  maps.Movement().SetCallbacks(nullptr);
  second.heard.clear();
  Tap(KeyCode::Space);
  EXPECT_TRUE(second.heard.empty());
}

// The position in the asset has to match the Map enumeration, because kMapNames is read by the
// same index. The size is asserted first, so the loop does not run over a list of the wrong
// length.
TEST_F(InputActionTest, TheDefinitionHoldsTheEightMapsInOrderWithTheirSchemes) {
  MirelInputActionMaps maps;
  const auto& all = maps.asset().actionMaps();
  ASSERT_EQ(all.size(), 8u);
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->name(), MirelInputActionMaps::kMapNames[i]);
  EXPECT_EQ(maps.asset().name(), "MirelInputActionMaps");
  EXPECT_EQ(maps.KeyboardScheme().bindingGroup, "Keyboard");
  EXPECT_EQ(maps.GamePadScheme().bindingGroup, "GamePad");
  EXPECT_EQ(maps.InGame().Get()->actions().size(), 14u);
  EXPECT_EQ(maps.UI().Get()->actions().size(), 20u);
  // Fresh maps start disabled, so a test or a service has to call Enable() before any key is
  // heard.
  for (Map m : {Map::InGame, Map::UI, Map::Escape}) EXPECT_FALSE(maps.Actions(m).enabled());
}

TEST_F(InputActionTest, TheWrapperGivesTheAssetsActionsBindingsSchemesAndMask) {
  MirelInputActionMaps maps;
  const std::vector<engine::InputAction*> all = maps.actions();
  ASSERT_EQ(all.size(), 48u) << "14 + 20 + 1 + 1 + 2 + 5 + 4 + 1 actions";
  EXPECT_EQ(all.front(), maps.InGame().WeaponSkill());
  EXPECT_EQ(all.back(), maps.Escape().CloseUI());
  EXPECT_TRUE(maps.Contains(maps.UI().Inventory()));
  // A second wrapper has actions of the same names but its own asset. Contains() must therefore go
  // by the object and not by the name.
  MirelInputActionMaps other;
  EXPECT_FALSE(maps.Contains(other.UI().Inventory()));
  EXPECT_EQ(maps.controlSchemes().size(), 2u);
  ASSERT_FALSE(maps.bindings().empty());
  EXPECT_EQ(maps.bindings().front()->path, "<Keyboard>/backquote");
  // With just the path filled in, the mask asks for the binding of that key in whichever map holds
  // it. FindBinding() gives back the place as its result and the owning action through the
  // pointer.
  engine::InputBinding mask;
  mask.path = "<Keyboard>/i";
  engine::InputAction* found = nullptr;
  const int index = maps.FindBinding(mask, &found);
  EXPECT_EQ(found, maps.UI().Inventory());
  // The index runs on over the maps and counts from zero: places 0 to 13 belong to InGame, the UI
  // starts at 14, and its sixth binding is 14 + 5 = 19.
  EXPECT_EQ(index, 14 + 5) << "after the 14 InGame bindings, sixth of the UI's";
  EXPECT_FALSE(maps.bindingMask());
  maps.SetBindingMask(std::string("Keyboard"));
  EXPECT_EQ(maps.bindingMask(), std::optional<std::string>("Keyboard"));
  EXPECT_FALSE(maps.devices());
}

// The receiver is still subscribed and the map still enabled when the asset goes. Destroying the
// wrapper afterwards must cope with the missing asset, and a later key must not reach the
// receiver.
TEST_F(InputActionTest, DisposingDropsTheAssetWithItsReceiversSubscribed) {
  auto maps = std::make_unique<MirelInputActionMaps>();
  MovementReceiver receiver;
  maps->Movement().AddCallbacks(&receiver);
  maps->Movement().Enable();
  maps->Dispose();
  maps.reset();  // nothing left to unsubscribe from
  Tap(KeyCode::Space);
  EXPECT_TRUE(receiver.heard.empty());
}

// After its disposal the wrapper answers with nothing: switching and
// subscribing do nothing, queries come back empty, and an action or a
// scheme asked for by place or name is a clear error.
TEST_F(InputActionTest, CallsAfterDisposalFindNothingAndNeverReachAGoneAsset) {
  MirelInputActionMaps maps;
  // The scheme is asked for once before the disposal so that a remembered index exists. The same
  // call further down must still throw and not use that index on an asset that is gone.
  maps.KeyboardScheme();  // its index known before
  maps.Dispose();
  MovementReceiver receiver;
  maps.Movement().AddCallbacks(&receiver);
  maps.Movement().SetCallbacks(&receiver);
  maps.Movement().RemoveCallbacks(&receiver);
  maps.Movement().Enable();
  maps.Enable();
  EXPECT_FALSE(maps.Movement().enabled());
  EXPECT_EQ(maps.Movement().Get(), nullptr);
  EXPECT_EQ(maps.FindAction("Player Hopping"), nullptr);
  EXPECT_TRUE(maps.actions().empty());
  EXPECT_TRUE(maps.bindings().empty());
  EXPECT_TRUE(maps.controlSchemes().empty());
  EXPECT_EQ(maps.asset().name(), "MirelInputActionMaps");
  // Lookups come in two kinds. FindAction() answers null for what it cannot find, while the index
  // operator and the typed accessors return something the caller uses at once, so they throw.
  EXPECT_THROW(maps.Movement()["Player Hopping"], std::out_of_range);
  EXPECT_THROW(maps.InGame().WeaponSkill(), std::out_of_range);
  EXPECT_THROW(maps.KeyboardScheme(), std::out_of_range);
  EXPECT_THROW(maps.GamePadScheme(), std::out_of_range);
  maps.Dispose();  // twice is harmless
  Tap(KeyCode::Space);
  EXPECT_TRUE(receiver.heard.empty());
}

// Space is bound in both the Movement and the Dialog map, and neither takes the key away from the
// other. The second half reads the arrow axes while the key is held.
TEST_F(InputActionTest, OneKeyServesEveryEnabledMapAndTheArrowsGiveTheirSigns) {
  MirelInputActionMaps maps;
  Receiver movement, dialog;
  maps.Movement().AddCallbacks(&movement);
  maps.Movement().AddCallbacks(&movement);  // once only
  maps.Dialog().AddCallbacks(&dialog);
  maps.Movement().Enable();
  maps.Dialog().Enable();
  Tap(KeyCode::Space);
  EXPECT_EQ(movement.performed, std::vector<std::string>{"Player Hopping"});
  EXPECT_EQ(dialog.performed, std::vector<std::string>{"Skip"});
  // The key stays down over the frame step, since the axis is to be read while pressed. Left gives
  // -1, right gives +1, and up gives +1 on the zoom axis.
  keys().PressKey(KeyCode::LeftArrow);
  frames.Step();
  EXPECT_FLOAT_EQ(maps.Movement()["Camera Rotation"]->ReadValue<float>(), -1.0f);
  // Left is let go and right pressed before the same step, so the axis goes from -1 to +1 with no
  // frame at zero between them.
  keys().ReleaseKey(KeyCode::LeftArrow);
  keys().PressKey(KeyCode::RightArrow);
  frames.Step();
  EXPECT_FLOAT_EQ(maps.Movement()["Camera Rotation"]->ReadValue<float>(), 1.0f);
  keys().ReleaseKey(KeyCode::RightArrow);
  keys().PressKey(KeyCode::UpArrow);
  frames.Step();
  EXPECT_FLOAT_EQ(maps.Movement()["Camera Zoom"]->ReadValue<float>(), 1.0f);
  keys().ReleaseKey(KeyCode::UpArrow);
  frames.Step();
  maps.Movement().SetCallbacks(nullptr);
  movement.performed.clear();
  Tap(KeyCode::Space);
  EXPECT_TRUE(movement.performed.empty());
}

TEST_F(InputActionTest, AfterSetUpOnlyMovementIsOnAndTheUiTypeAlsoSwitchesEscape) {
  // Walks the maps by number and expects exactly one of them to be on, so a map that is added and
  // enabled by mistake fails with its index in the message.
  for (int i = 0; i < MirelInputActionMaps::kMapCount; ++i) {
    EXPECT_EQ(Enabled(static_cast<Map>(i)), static_cast<Map>(i) == Map::Movement) << i;
  }
  // The UI type covers two maps. The Escape map follows it both ways, which is why turning the UI
  // type off is checked on Escape.
  service->SetInputActive(true, {Type::UI});
  EXPECT_TRUE(Enabled(Map::UI));
  EXPECT_TRUE(Enabled(Map::Escape));
  service->SetInputActive(false, {Type::UI});
  EXPECT_FALSE(Enabled(Map::Escape));
}

TEST_F(InputActionTest, TheGroupsSwitchTheirTypesAndAnUnknownGroupIsSkipped) {
  service->SetInputActiveGroup(true, {InputActionGroup::Ingame});
  for (Map m : {Map::InGame, Map::UI, Map::Escape, Map::Dialog, Map::ItemTooltip, Map::Movement}) EXPECT_TRUE(Enabled(m));
  // The value 4 names no group. It stands beside a real one to show that the unknown entry is
  // passed over while PhotoShoot still takes effect.
  service->SetInputActiveGroup(false, {InputActionGroup::PhotoShoot, static_cast<InputActionGroup>(4)});
  for (Map m : {Map::InGame, Map::UI, Map::Escape, Map::Prologue, Map::Dialog, Map::ItemTooltip, Map::Lobby}) {
    EXPECT_FALSE(Enabled(m));
  }
  EXPECT_TRUE(Enabled(Map::Movement));  // not in the photo-shoot group
  service->SetPrologueInput(true);
  EXPECT_TRUE(Enabled(Map::Prologue));
  EXPECT_FALSE(Enabled(Map::InGame));  // the prologue turns the lobby and in-game groups off
  EXPECT_FALSE(Enabled(Map::Lobby));
}

// The service counts the blocks. Two calls with true need two with false, and what comes back is
// the state the maps should have by then, not a copy taken at the first block.
TEST_F(InputActionTest, NestedBlocksRestoreOnlyAtTheLastRestoreAndKeepChangesMadeMeanwhile) {
  service->SetInputActiveGroup(true, {InputActionGroup::Ingame});
  service->SetBlockAllInput(true);
  service->SetBlockAllInput(true);
  for (Map m : {Map::InGame, Map::UI, Map::Movement}) EXPECT_FALSE(Enabled(m));
  EXPECT_TRUE(Enabled(Map::Escape));  // left as it was
  // Dialog was on through the Ingame group. Switching it off during the block has to be
  // remembered, so that the last restore leaves it off while InGame, UI and Movement return.
  service->SetInputActive(false, {Type::Dialog});  // a panel's change while blocked
  service->SetBlockAllInput(false);
  EXPECT_FALSE(Enabled(Map::InGame));  // the outer block still holds
  service->SetBlockAllInput(false);
  for (Map m : {Map::InGame, Map::UI, Map::Movement}) EXPECT_TRUE(Enabled(m));
  EXPECT_FALSE(Enabled(Map::Dialog));
  // The Lobby map was off before the block. A restore that simply enabled everything would turn it
  // on and fail here.
  EXPECT_FALSE(Enabled(Map::Lobby));
}

// Follows a held W from the key to the keyboard stick: the direction becomes (0, 1), the block
// clears it, and lifting the block does not bring it back once the key is up.
TEST_F(InputActionTest, HoldingAMovementKeyDrivesTheKeyboardStickAndABlockReleasesIt) {
  engine::SceneObject* hud = engine::SceneObject::Create("HUD");
  UITouchDPad::Create(hud->transform(), engine::Rect(0, 0, 400, 300), engine::Vector3(200, 200, 0));
  MirelTouchDpadKeyboard& stick = MirelTouchDpadControl::getDefault()->KeyboardDpad();
  keys().PressKey(KeyCode::W);
  frames.Step();
  frames.Step();
  EXPECT_TRUE(stick.Context().IsMovedTouch);
  EXPECT_NEAR(stick.Context().MoveDir.y, 1.0f, 1e-5f);
  // The direction is checked before the next frame step, so the release has to happen inside
  // SetBlockAllInput() itself. W is still down at this point, and the step that follows must not
  // push the stick again.
  service->SetBlockAllInput(true);
  // The stick is let go, so that the player stops while the keys are off.
  EXPECT_NEAR(stick.Context().MoveDir.Magnitude(), 0.0f, 1e-6f);
  frames.Step();
  EXPECT_NEAR(stick.Context().MoveDir.Magnitude(), 0.0f, 1e-6f);
  keys().ReleaseKey(KeyCode::W);
  service->SetBlockAllInput(false);
  frames.Step();
  EXPECT_NEAR(stick.Context().MoveDir.Magnitude(), 0.0f, 1e-6f);
}

TEST_F(InputActionTest, KeysPressTheSkillHudAndHopWhileATutorialStopsThemButNotTheSkip) {
  // The skill and hop keys belong to maps that are off after set-up or have to be on together with
  // Dialog, so the whole in-game group is switched on first.
  service->SetInputActiveGroup(true, {InputActionGroup::Ingame});
  combat.skillHudPanelOpen = true;
  Tap(KeyCode::Alpha3);
  Tap(KeyCode::F1);
  Tap(KeyCode::F2);
  Tap(KeyCode::F3);
  Tap(KeyCode::Tab);
  EXPECT_TRUE(combat.Has("ClickSkillHudButton(3,3)"));
  // F1 to F3 press the first to third use-item slot.
  EXPECT_GT(combat.Index("ClickSkillHudButton(5,2)"), combat.Index("ClickSkillHudButton(5,1)"));
  EXPECT_GT(combat.Index("ClickSkillHudButton(5,3)"), combat.Index("ClickSkillHudButton(5,2)"));
  EXPECT_TRUE(combat.Has("ClickSkillHudButton(0,0)"));
  Tap(KeyCode::Space);
  EXPECT_TRUE(actors.Has("DoHopping()"));
  // From here the same key has another effect: Space goes to the dialog's click. The hop count
  // stays at the 1 from the tap before, which shows that the second tap did not do both.
  quests.isDialogShow = true;
  Tap(KeyCode::Space);
  EXPECT_TRUE(quests.Has("DoClickSpaceKey()"));
  EXPECT_EQ(actors.Count("DoHopping"), 1);  // no hop under a dialog
}

TEST_F(InputActionTest, TheServiceHearsTheInGameKeysAsTheMapsReceiverAndActsOnlyWhenOneIsPerformed) {
  service->SetInputActiveGroup(true, {InputActionGroup::Ingame});
  combat.skillHudPanelOpen = true;
  // The context is filled by hand and given straight to the service, so each phase can be tested
  // alone. A tapped key would send all three in one go and could not show which of them pressed
  // the button.
  engine::InputAction::CallbackContext context;
  context.action = service->ActionMaps()->InGame().AutoOnOff();
  for (auto phase : {engine::InputActionPhase::Started, engine::InputActionPhase::Canceled}) {
    context.phase = phase;
    service->OnAutoOnOff(context);
  }
  EXPECT_EQ(combat.Count("ClickSkillHudButton"), 0);
  context.phase = engine::InputActionPhase::Performed;
  service->OnAutoOnOff(context);
  EXPECT_EQ(combat.Count("ClickSkillHudButton"), 1);
  // The cast picks the service's in-game interface, the one this map's receivers are held by.
  // After the removal the count has to stay at the 1 reached above.
  service->ActionMaps()->InGame().RemoveCallbacks(static_cast<IInGameActions*>(service));
  Tap(KeyCode::F4);
  EXPECT_EQ(combat.Count("ClickSkillHudButton"), 1);  // no longer a receiver
}

TEST_F(InputActionTest, AnInstalledLobbyHandlerRunsOnEnterWhileTheLobbyMapIsOn) {
  int enters = 0;
  // The handler refers to the local counter. It is taken out again with nullptr below, which also
  // shows that an empty handler removes the installed one.
  service->SetActionHandler("Lobby", "Enter", [&enters] { ++enters; });
  Tap(KeyCode::Return);
  EXPECT_EQ(enters, 0);  // the lobby map is off
  service->SetInputActiveGroup(true, {InputActionGroup::Lobby});
  Tap(KeyCode::Return);
  EXPECT_EQ(enters, 1);
  service->SetActionHandler("Lobby", "Enter", nullptr);
  Tap(KeyCode::Return);
  EXPECT_EQ(enters, 1);
}

TEST_F(InputActionTest, TheBackKeyClosesAnOpenChatFirstThenTheTopContent) {
  // The UI type also switches on the Escape map. Both the chat and a content are shown before the
  // first press, so the order between them decides which one closes.
  service->SetInputActive(true, {MirelInputAction::InputActionType::UI});
  chat.chattingPanelShown = true;
  widgets.contentsShown = true;
  Tap(KeyCode::Escape);
  EXPECT_TRUE(chat.Has("HideChattingPanel()"));
  EXPECT_FALSE(widgets.Has("PressContentsTopbarBack()"));
  // The flag is cleared by hand between the presses, so that the second press finds the content
  // alone and passes on to the top bar's back.
  chat.chattingPanelShown = false;
  Tap(KeyCode::Escape);
  EXPECT_TRUE(widgets.Has("PressContentsTopbarBack()"));
}

}  // namespace
