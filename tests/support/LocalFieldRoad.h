#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "ui/framework/UIPopupButtonType.h"

namespace engine {
class Component;
}
namespace engine::testing {
class FrameDriver;
}

namespace devfield {
class DevFieldServer;
}

class LocalFieldServers;

namespace UI::Common::PopupWindow {
class UIPopupButton;
}
class MirelLoginScene;
class UILobbyMain;

// The client's main road as the integration tests and benchmarks walk it,
// frame by frame on the manual clock: frames stepped with a short wait for
// the network between them (accepting the launcher's download question),
// and the screens of the road with the developer sign-in.
class LocalFieldRoad {
 public:
  explicit LocalFieldRoad(engine::testing::FrameDriver& frames) : frames_(frames) {}

  // Steps frames until `done`, waiting a little between frames; false after
  // `maxFrames`.
  bool Pump(const std::function<bool()>& done, int maxFrames = 10000);
  // The field's timers (a crop's growth, a dungeon's waves) run on the
  // frames' clock from now on: each pumped frame runs those due by it,
  // so that they come after as many frames however loaded the machine.
  void DriveTheFieldsTimers(devfield::DevFieldServer& field);

  // The login scene while it is up, and the lobby.
  static MirelLoginScene* Login();
  static UILobbyMain* Lobby();
  // The login scene shows its sign-in buttons with the field tunnel open.
  static bool SignInShown();
  // The lobby lists a character and has one selected.
  static bool CharacterListed();

  // From the sign-in buttons to play start with the developer account: the
  // step the client did not reach, or none.
  const char* EnterPlay(const LocalFieldServers& servers, int maxFrames = 10000);

  // In play: the sample world's first tutorial holds the screen and the
  // keys while it plays, and the day's event page opens over the field;
  // both are let go, as a player does. The step that did not come, or none.
  const char* LetTheFirstTutorialAndTheEventPageGo();

  // In play, a finger taps the skill HUD's icon of a slot (from 1) for a frame.
  void TapSkillSlot(int slot);
  // Whether the server takes a use of the skill by the session's character
  // now: its cool-down, counted on the server's clock, has run. The
  // client's manual clock runs ahead of it, so a road waits for both.
  static bool ServerSkillReady(const LocalFieldServers& servers, int key = 1101);
  // In play, strikes with the first skill slot at the actor of that id
  // (the sample wolf dies of two) until it is dead: the step that did not
  // come, or none.
  const char* StrikeDown(const LocalFieldServers& servers, long long actorId, int strikes);
  // A finger taps the middle of a UI element for a frame.
  void Tap(const engine::Component& element);
  // The button of that type of the common popup window shown last; none
  // while no window shows one.
  static UI::Common::PopupWindow::UIPopupButton* LastPopupButton(UI::Common::PopupWindow::UIPopupButtonType type);
  // A finger taps the element once nothing lies over it (a waiting
  // spinner's touch block goes first); false when it never came free.
  bool TapWhenFree(const engine::Component& element, int maxFrames = 600);
  // In play, a finger pushes the move pad up until `walked` holds (or the
  // frames run out) and lets go: the step that did not come, or none.
  const char* HoldTheMovePadUp(const std::function<bool()>& walked, int maxFrames = 600);

 private:
  // The frames' clock as the field's timers read it (from its own threads).
  std::int64_t FramesMs() const;

  engine::testing::FrameDriver& frames_;
  devfield::DevFieldServer* timersOf_ = nullptr;
  std::atomic<std::int64_t> timersMs_{0};
};
