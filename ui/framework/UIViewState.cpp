/*
 * Keeps a set of global yes/no states about what the player is doing and tells listeners when one
 * changes. The setters go through one helper, which stores the value and raises a single shared
 * event. That event carries no arguments, so a listener reads the getters to learn what is
 * different.
 */
#include "ui/framework/UIViewState.h"

#include "engine/core/Engine.h"

namespace UI::Util {
namespace {

struct Flags {
  bool jumping = false;
  bool privateLandEdit = false;
  bool privateLand = false;
  bool contentOpenForServant = false;
  bool prologuePlaying = false;
  bool inventoryOpen = false;
  bool photoShoot = false;
  bool pvpPlay = false;
  bool instantMazePlay = false;
  engine::Event<> onChange;
};

// Made on first use, which also registers the reset handler exactly once, as a static local is
// initialised a single time.
Flags& flags() {
  static Flags f;
  static const int reset = engine::Engine::AddResetHandler([] {
    // An engine reset drops the listeners and puts the flags back to false without raising the
    // event, so listeners must subscribe again afterwards.
    f.onChange.Clear();
    f = Flags();
  });
  (void)reset;
  return f;
}

// The member pointer picks the flag, so the setters share the same change check.
void Set(bool Flags::*member, bool value) {
  Flags& f = flags();
  // Setting the value a flag already has raises nothing, which also ends the loop if a listener
  // sets the same value again.
  if (f.*member == value) return;
  f.*member = value;
  // Raised after the store, so listeners already read the new value.
  f.onChange.Invoke();
}

}  // namespace

bool UIViewState::IsJumping() { return flags().jumping; }
void UIViewState::SetIsJumping(bool value) { Set(&Flags::jumping, value); }
bool UIViewState::IsPrivateLandEdit() { return flags().privateLandEdit; }
void UIViewState::SetIsPrivateLandEdit(bool value) { Set(&Flags::privateLandEdit, value); }
bool UIViewState::IsPrivateLand() { return flags().privateLand; }
void UIViewState::SetIsPrivateLand(bool value) { Set(&Flags::privateLand, value); }
bool UIViewState::IsContentOpenForServant() { return flags().contentOpenForServant; }
void UIViewState::SetIsContentOpenForServant(bool value) { Set(&Flags::contentOpenForServant, value); }
bool UIViewState::IsProloguePlaying() { return flags().prologuePlaying; }
void UIViewState::SetIsProloguePlaying(bool value) { Set(&Flags::prologuePlaying, value); }
bool UIViewState::IsInventoryOpen() { return flags().inventoryOpen; }
void UIViewState::SetIsInventoryOpen(bool value) { Set(&Flags::inventoryOpen, value); }
bool UIViewState::IsPhotoShoot() { return flags().photoShoot; }
void UIViewState::SetIsPhotoShoot(bool value) { Set(&Flags::photoShoot, value); }
bool UIViewState::IsPvpPlay() { return flags().pvpPlay; }
void UIViewState::SetIsPvpPlay(bool value) { Set(&Flags::pvpPlay, value); }
bool UIViewState::IsInstantMazePlay() { return flags().instantMazePlay; }
void UIViewState::SetIsInstantMazePlay(bool value) { Set(&Flags::instantMazePlay, value); }

// Keep the token: it is what RemoveOnChangeViewState needs to drop this one callback.
engine::EventToken UIViewState::AddOnChangeViewState(std::function<void()> callback) {
  return flags().onChange.Add(std::move(callback));
}
void UIViewState::RemoveOnChangeViewState(engine::EventToken token) { flags().onChange.Remove(token); }
// Drops the listeners of every caller, not just one, and leaves the flags as they are.
void UIViewState::ClearOnChangeViewState() { flags().onChange.Clear(); }

}  // namespace UI::Util
