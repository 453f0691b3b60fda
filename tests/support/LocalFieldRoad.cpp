/*
 * Drives the client through its screens by alternating a check of some condition with one stepped
 * frame, and by feeding clicks and touches in between. Pump is the base of it: the longer walks
 * are chains of Pump calls, each followed by the action that the awaited state allows. Since
 * frames advance only inside Pump, a state it has just confirmed still holds for the statement
 * after it. Walks that can fail at several points return a text naming the step, and null on
 * success. Field timers, once handed over, also run from Pump.
 */
#include "tests/support/LocalFieldRoad.h"

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/web/UIEventWebview.h"
#include "services/TutorialsFace.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "combat/MirelCombat.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "core/MirelHelper.h"
#include "core/lobby/UILobbyMain.h"
#include "core/login/MirelLoginScene.h"
#include "core/play/MirelPlayScene.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/testing/FrameDriver.h"
#include "input/MirelTouchDpadControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "launcher/MirelLauncher.h"
#include "launcher/UIAlramPanel.h"
#include "tests/support/LocalFieldServers.h"
#include "tools/devfield/DevFieldFights.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/DevFieldWorld.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/UIPopupButton.h"
#include "ui/framework/UIPopupWindow.h"

namespace {

// IsOpenedTunnel yields a number rather than a yes or no, so it is compared with this value; a
// plain truth test would let other non-zero states through.
constexpr int kTunnelOpened = 2;

}  // namespace

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame, and maxFrames 2 gives up to three tests. A condition that is always false
// makes Pump run exactly maxFrames frames, which the touch code uses as a plain wait.
bool LocalFieldRoad::Pump(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    // The launcher asks once whether to download the patch.
    MirelLauncher* launcher = MirelLauncher::Current();
    if (launcher && launcher->IsConfirmingDownload()) launcher->uiAlramPanel.Get()->OnClickedRight();
    frames_.Step();
    if (timersOf_) {
      // The time is stored before the timers run, so that the clock the field reads already shows
      // the frame just stepped.
      timersMs_.store(FramesMs());
      timersOf_->RunDueTimers();
    }
    // This is real time, while the frames' clock moves only by Step: 10000 frames give the network
    // threads at least 3 seconds.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return done();
}

// The clock counts in seconds; rounding keeps a value such as 1.9999999 from becoming 1999 ms
// instead of 2000.
std::int64_t LocalFieldRoad::FramesMs() const { return std::llround(frames_.clock().Now() * 1000.0); }

void LocalFieldRoad::DriveTheFieldsTimers(devfield::DevFieldServer& field) {
  timersMs_.store(FramesMs());
  timersOf_ = &field;
  // The lambda reads the atomic and not the frame driver, because the field may ask from another
  // thread. It captures this road, which must outlive the field's use of the clock; the field in
  // turn must outlive later Pump calls, as only a plain pointer to it is kept.
  field.SetTimerClock([this] { return timersMs_.load(); });
}

MirelLoginScene* LocalFieldRoad::Login() {
  MirelLoginScene* login = MirelLoginScene::Current();
  // A scene that exists but is inactive counts as absent, so callers need only a null check.
  return login && login->isActiveAndEnabled() ? login : nullptr;
}

UILobbyMain* LocalFieldRoad::Lobby() { return dynamic_cast<UILobbyMain*>(MirelHelper::lobbyMain.Get()); }

bool LocalFieldRoad::SignInShown() {
  MirelLoginScene* login = Login();
  return login && login->IsOpenedTunnel() == kTunnelOpened &&
         login->loginSceneState() == MirelLoginScene::LoginSceneState::WAIT_TOUCH_LOGINBUTTON;
}

bool LocalFieldRoad::CharacterListed() {
  UILobbyMain* lobby = Lobby();
  return lobby && lobby->status() == UILobbyMain::Status::SELECT_ACTOR && lobby->currentSelectedIndex() >= 0;
}

// Every wait gets the full maxFrames, so the whole walk may take up to four times that number.
const char* LocalFieldRoad::EnterPlay(const LocalFieldServers& servers, int maxFrames) {
  if (!Pump(SignInShown, maxFrames)) return "the sign-in buttons";
  Login()->OnClickedLoginDevelopButton("dev");
  if (!Pump([] { return Login() && Login()->IsStartReady(); }, maxFrames)) return "the start menu";
  Login()->OnClickStartButton();
  if (!Pump(CharacterListed, maxFrames)) return "the character select";
  Lobby()->OnClickedConnectButton();
  const bool playing = Pump(
      [&servers] {
        return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit() &&
               servers.FieldCount("cs_channel_playstart_req") == 1;
      },
      maxFrames);
  return playing ? nullptr : "play start";
}

const char* LocalFieldRoad::LetTheFirstTutorialAndTheEventPageGo() {
  // The start is awaited first; otherwise the check for a stopped tutorial could pass before it
  // had begun, and it would then hold the screen later.
  if (!Pump([] { return TutorialsFace::Get().IsPlayingNormal(); }, 900)) return "the first tutorial never started";
  TutorialsFace::Get().StopTutorials(true);
  if (!Pump([] { return !TutorialsFace::Get().IsPlayingNormal(); })) return "the first tutorial did not stop";
  if (UIEventWebview* page = UIEventWebview::Get()) page->OnClickClose();
  return nullptr;
}

const char* LocalFieldRoad::HoldTheMovePadUp(const std::function<bool()>& walked, int maxFrames) {
  if (!Pump([] {
        MirelTouchDpadControl* pad = MirelTouchDpadControl::getDefault();
        return pad && pad->IsCanDpad() && pad->IsCanAheadMove();
      }, 600)) {
    return "the move pad never took a finger";
  }
  engine::ManualInputSource& touches = engine::Input::manualSource();
  // Finger 0 steers, while Tap uses finger 1. The finger rests for two frames before it moves, so
  // the press and the 96-unit push up from y 200 to 296 are seen in different frames.
  touches.BeginTouch(0, {200, 200});
  Pump([] { return false; }, 2);
  touches.MoveTouch(0, {200, 296});
  const bool done = Pump(walked, maxFrames);
  // The finger is lifted whether or not the walk succeeded, and ten frames follow so that the
  // release is processed before the caller goes on.
  touches.EndTouch(0);
  Pump([] { return false; }, 10);
  return done ? nullptr : "the walk did not get there";
}

// The skill HUD and the slot's icon must already exist; StrikeDown waits for the HUD before it
// taps.
void LocalFieldRoad::TapSkillSlot(int slot) { Tap(*UISkillHUDPanel::Get()->GetCurrentUISkillSlotIcon(slot)); }

bool LocalFieldRoad::ServerSkillReady(const LocalFieldServers& servers, int key) {
  const auto character = servers.field().SessionCharacter();
  const auto state = character ? servers.field().CharacterState(character->id) : std::nullopt;
  if (!state) return false;
  const auto fights = state->features.find(devfield::DevFieldFights::kFeature);
  if (fights == state->features.end()) return true;
  const nlohmann::json cooling = fights->value("cooling", nlohmann::json::object());
  // The stored number is the time at which the cool-down ends: with 5000 under "1101", the skill
  // is ready from NowMs 5000 on. A key without an entry reads as 0 and is therefore ready.
  return cooling.value(std::to_string(key), std::int64_t{0}) <= devfield::DevFieldWorld::NowMs();
}

const char* LocalFieldRoad::StrikeDown(const LocalFieldServers& servers, long long actorId, int strikes) {
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  if (!combat) return "the combat is not the client's";
  if (!Pump([&] { return MirelActorManager::GetActor(actorId) != nullptr; })) return "the actor never came";
  constexpr int kFirstSkill = 1101;
  if (!Pump([&] {
        return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == kFirstSkill &&
               combat->SkillSlotManager();
      })) {
    return "the skill HUD never showed the first skill";
  }
  if (!ActorsFace::Get().SetTargetActor(actorId)) return "the actor could not be targeted";
  const auto skillRequests = [&servers] {
    int n = 0;
    for (const devfield::DevFieldRequest& r : servers.field().Requests()) {
      // The space after the 7 keeps ids such as 70 from matching.
      if (r.name == "cs_channel_action_req" && r.text.find("id: 7 ") != std::string::npos) ++n;
    }
    return n;
  };
  // Earlier requests stay in the list, so strikes are counted from here: with 3 before, the second
  // strike waits for a total of 5.
  const int before = skillRequests();
  for (int strike = 1; strike <= strikes; ++strike) {
    // Client and server must both be ready, since their clocks differ; a tap on the client's word
    // alone could reach the server during its cool-down.
    if (!Pump([&] {
          const auto slot = MirelControlActorSkillSlot::GetSlotByKey(kFirstSkill);
          return slot && slot->state == 0 && slot->GetUseStatus() == SkillSlotClickStatus::None &&
                 combat->SkillSlotManager()->IsPossibleUseSkill() && ServerSkillReady(servers, kFirstSkill);
        }, 3000)) {
      return "the skill never came back";
    }
    TapSkillSlot(1);
    if (!Pump([&] { return skillRequests() == before + strike; }, 600)) return "a strike was not sent";
  }
  if (!Pump([&] {
        MirelActor* actor = MirelActorManager::GetActor(actorId);
        // The actor was seen at the start, so a missing one now means it has been removed, which
        // counts as dead.
        return !actor || actor->IsDead();
      }, 600)) {
    return "the actor did not die";
  }
  return nullptr;
}

namespace {

// Whether the topmost UI element at the element's centre is the element or
// one of its children.
bool IsOnTop(const engine::Component& element) {
  engine::EventSystem* system = engine::EventSystem::current();
  // Without an event system the answer is no, so TapWhenFree goes on waiting.
  if (system == nullptr) return false;
  const auto corners = engine::RectTransform::Of(&element)->GetWorldCorners();
  engine::PointerEventData pointer(system);
  // Corners 0 and 2 lie diagonally, so their average is the centre: (100, 40) and (300, 120) give
  // (200, 80).
  pointer.position = engine::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
  std::vector<engine::RaycastResult> hits;
  system->RaycastAll(pointer, hits);
  return !hits.empty() && hits.front().sceneObject->transform()->IsChildOf(element.sceneObject()->transform());
}

}  // namespace

UI::Common::PopupWindow::UIPopupButton* LocalFieldRoad::LastPopupButton(
    UI::Common::PopupWindow::UIPopupButtonType type) {
  using namespace UI::Common::PopupWindow;
  UIPopupWindow* window = nullptr;
  // Just the window opened last is searched; a matching button in an older window is not found.
  if (!UIPopupWindow::TryGetLastOpened(window) || window == nullptr) return nullptr;
  for (const auto& button : window->Buttons()) {
    UIPopupButton* b = button.Get();
    if (b && b->Request() && b->Request()->ButtonType == type && b->_button) return b;
  }
  return nullptr;
}

bool LocalFieldRoad::TapWhenFree(const engine::Component& element, int maxFrames) {
  if (!Pump([&] { return IsOnTop(element); }, maxFrames)) return false;
  // No frame passes between the check and the press, so nothing can come to lie over the element
  // in between.
  Tap(element);
  return true;
}

void LocalFieldRoad::Tap(const engine::Component& element) {
  const auto corners = engine::RectTransform::Of(&element)->GetWorldCorners();
  engine::ManualInputSource& touches = engine::Input::manualSource();
  touches.BeginTouch(1, {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
  // The frame between press and release lets the UI see the finger down. The release is seen only
  // in the next frame, so the caller must pump on before expecting the click's effect.
  Pump([] { return false; }, 1);
  touches.EndTouch(1);
}
