#include "app/DeveloperAutoPilot.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "combat/MirelCombat.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/buff/GameActorBuffEffect.h"
#include "combat/buff/MirelActorBuffEffects.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "engine/ui/RectTransform.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/WorldFace.h"
#include "core/MirelHelper.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "core/lobby/UILobbyMain.h"
#include "core/login/MirelLoginScene.h"
#include "launcher/MirelLauncher.h"
#include "launcher/MirelLauncher2.h"
#include "launcher/UIAlramPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/soft/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "input/MirelTouchDpadControl.h"
#include "input/UITouchDPad.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/ShowDamageData.h"
#include "ui/hud/field/UICharacterShowDamage.h"
#include "core/play/MirelPlayScene.h"

namespace {
constexpr const char* kTag = "AutoPilot";
}

DeveloperAutoPilot* DeveloperAutoPilot::Create(std::string accountId, bool screenshots) {
  engine::SceneObject* object = engine::SceneObject::Create("DeveloperAutoPilot");
  engine::Object::DontDestroyOnLoad(object);
  DeveloperAutoPilot* pilot = object->AddComponent<DeveloperAutoPilot>();
  pilot->accountId_ = std::move(accountId);
  pilot->screenshots_ = screenshots;
  return pilot;
}

void DeveloperAutoPilot::Capture(std::string_view step) {
  if (!screenshots_) return;
  const int number = ++captures_;
  StartRoutine([this, number, name = std::string(step)]() { return CaptureAtEndOfFrame(number, name); });
}

engine::Routine DeveloperAutoPilot::CaptureAtEndOfFrame(int number, std::string step) {
  co_await engine::EndOfFrame();
  const std::filesystem::path folder = engine::Paths::DataDir() / "screenshots";
  std::string error;
  if (!engine::Files::MakeDirs(folder, &error)) {
    engine::Log::Warning(kTag, "no folder for screenshots at {}: {}", folder.string(), error);
    co_return;
  }
  const std::string file = (folder / fmt::format("pilot_{:02}_{}.png", number, step)).string();
  if (engine::ScreenCapture::CaptureScreenshot(file)) engine::Log::Info(kTag, "screenshot {}", file);
}

// The capture shows the screen as the pilot found it: the press comes on
// the next frame, and nothing else is pressed meanwhile.
void DeveloperAutoPilot::CaptureThenPress(std::string_view step, std::function<void()> press) {
  Capture(step);
  pressPending_ = true;
  StartRoutine([this, press = std::move(press)]() mutable { return PressOnTheNextFrame(std::move(press)); });
}

engine::Routine DeveloperAutoPilot::PressOnTheNextFrame(std::function<void()> press) {
  co_await engine::NextFrame();
  pressPending_ = false;
  press();
}

void DeveloperAutoPilot::Update() {
  if (pressPending_) return;
  DriveLauncher();
  DriveLogin();
  DriveLobby();
  DriveField();
}

void DeveloperAutoPilot::DriveField() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (scene == nullptr || walkedScene_.Get() == scene || !UITouchDPad::Current()) return;
  MirelTouchDpadControl& dpad = *MirelTouchDpadControl::getDefault();
  if (!dpad.IsCanDpad() || !dpad.IsCanAheadMove()) return;
  walkedScene_ = engine::Ref<engine::Behaviour>(scene);
  StartRoutine([this]() { return WalkWithThePad(); });
}

engine::Routine DeveloperAutoPilot::WalkWithThePad() {
  constexpr int kFinger = 9;
  constexpr double kWalkSeconds = 1.5;
  UITouchDPad* pad = UITouchDPad::Current();
  if (!pad) co_return;
  const engine::Vector3 home = pad->GetOriginStartPos();
  engine::ManualInputSource& touches = engine::Input::manualSource();
  engine::Log::Info(kTag, "walking with the move pad");
  touches.BeginTouch(kFinger, {home.x, home.y});
  co_await engine::Frames(2);
  // Play start as the player sees it: the field's first actors are in.
  Capture("playstart");
  touches.MoveTouch(kFinger, {home.x, home.y + 96.0f});
  co_await engine::Seconds(kWalkSeconds);
  touches.EndTouch(kFinger);
  engine::Log::Info(kTag, "walked with the move pad");
  Capture("walked");
  co_await FightWithASkill();
}

// The server's cool-downs run on its own clock, so the pilot gives up after
// a span of wall-clock time rather than of frames.
engine::Routine DeveloperAutoPilot::FightWithASkill() {
  constexpr auto kGiveUp = std::chrono::seconds(20);
  constexpr double kStep = 0.1;
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t self = actors.ControlActorId();
  std::int64_t target = -1;
  float nearest = std::numeric_limits<float>::max();
  for (std::int64_t id : actors.GetActorList()) {
    const std::optional<MirelPickActor> pick = actors.PickActor(id);
    if (id == self || !pick || !pick->isAttackAble || pick->isDeadOrGroggy) continue;
    const float distance = engine::Vector3::Distance(actors.Position(self), actors.Position(id));
    if (distance < nearest) nearest = distance, target = id;
  }
  const MirelControlActorSkillSlot::Slot slot = MirelControlActorSkillSlot::GetSlotByArraIndex(0);
  if (!combat || !combat->SkillSlotManager() || target < 0 || !slot || !actors.SetTargetActor(target)) {
    engine::Log::Info(kTag, "no monster to fight or no skill slot");
    co_return;
  }
  engine::Log::Info(kTag, "targeted {}, fighting it with skill {} from the skill HUD", target, slot->skillKey);
  Capture("fight");
  std::int64_t lastHp = -1;
  std::vector<int> buffsSeen;
  const auto deadline = std::chrono::steady_clock::now() + kGiveUp;
  while (std::chrono::steady_clock::now() < deadline) {
    MirelActor* monster = MirelActorManager::GetActor(target);
    if (!monster || monster->IsDead()) {
      engine::Log::Info(kTag, "{} is dead", target);
      Capture("kill");
      co_await WalkThroughAPortal();
      co_return;
    }
    const std::int64_t hp = monster->PlayerData().CurHP();
    if (hp != lastHp) {
      if (lastHp >= 0) {
        engine::Log::Info(kTag, "{} took {} damage, {} left", target, lastHp - hp, hp);
        StartRoutine([this, monster]() { return CaptureTheHitsText(engine::Ref<MirelActor>(monster)); });
      }
      lastHp = hp;
    }
    if (const GameActorBuffEffect* buffs = MirelActorBuffEffects::Find(target)) {
      for (const GameActorBuffEffect::Buff& buff : buffs->GetBuffList()) {
        if (std::find(buffsSeen.begin(), buffsSeen.end(), buff->key) != buffsSeen.end()) continue;
        buffsSeen.push_back(buff->key);
        engine::Log::Info(kTag, "{} shows buff {}", target, buff->key);
      }
    }
    MirelSkillSlotManager* slots = combat->SkillSlotManager();
    if (slots && slot->state == 0 && slot->GetUseStatus() == SkillSlotClickStatus::None && slots->IsPossibleUseSkill()) {
      TapTheFirstSkillSlot();
    }
    co_await engine::Seconds(kStep);
  }
  engine::Log::Info(kTag, "{} still stands", target);
}

// The hit as the player sees it: once its damage text shows over the
// monster (or a second has gone by without one).
engine::Routine DeveloperAutoPilot::CaptureTheHitsText(engine::Ref<MirelActor> monster) {
  constexpr int kTextWaitFrames = 30;
  for (int frame = 0; frame < kTextWaitFrames && !DamageTextShows(monster.Get()); ++frame) co_await engine::NextFrame();
  Capture("hit");
}

bool DeveloperAutoPilot::DamageTextShows(const MirelActor* monster) {
  const UICharacterShowDamage* texts = MirelHudField::DamageLayer();
  if (!texts || !monster) return false;
  const std::vector<ShowDamageData>& shown = texts->ShowDamageList();
  return std::any_of(shown.begin(), shown.end(), [monster](const ShowDamageData& d) {
    return d.character.Get() == monster && d.obj.Get() && d.obj->activeInHierarchy();
  });
}

// A finger down and up on the skill HUD's first slot, as a player taps it.
void DeveloperAutoPilot::TapTheFirstSkillSlot() {
  constexpr int kFinger = 8;
  UISkillHUDPanel* panel = UISkillHUDPanel::Get();
  const UISkillSlotIcon* icon = panel ? panel->GetCurrentUISkillSlotIcon(1) : nullptr;
  if (!icon) return;
  const auto corners = engine::RectTransform::Of(icon)->GetWorldCorners();
  const engine::Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  engine::ManualInputSource& touches = engine::Input::manualSource();
  touches.BeginTouch(kFinger, at);
  StartRoutine([kFinger]() -> engine::Routine {
    co_await engine::Frames(1);
    engine::Input::manualSource().EndTouch(kFinger);
  });
}

// Into the first portal of the capsule the player stands in; once the entry
// has taken it to another capsule, back to the character select.
engine::Routine DeveloperAutoPilot::WalkThroughAPortal() {
  constexpr auto kGiveUp = std::chrono::seconds(30);
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t self = actors.ControlActorId();
  const std::optional<MirelActorInfo> info = actors.GetActor(self);
  const std::string from = info ? info->inCapsule : std::string();
  const std::vector<MirelPortalArea> portals = WorldFace::Get().PortalAreas(from);
  if (from.empty() || portals.empty()) {
    engine::Log::Info(kTag, "no portal in capsule \"{}\"", from);
    co_return;
  }
  const engine::Vector3 portal = portals.front().position;
  engine::Log::Info(kTag, "walking into the portal of {} at ({}, {}, {})", from, portal.x, portal.y, portal.z);
  actors.SetNaviPosition(self, portal, true);
  const auto deadline = std::chrono::steady_clock::now() + kGiveUp;
  while (std::chrono::steady_clock::now() < deadline) {
    const std::optional<MirelActorInfo> now = actors.GetActor(actors.ControlActorId());
    if (now && !now->inCapsule.empty() && now->inCapsule != from) {
      engine::Log::Info(kTag, "arrived in {}; back to the character select", now->inCapsule);
      Capture("portal");
      roadEnded_ = true;
      MirelNetworkFieldServer::SendReturnToSelectPC();
      co_return;
    }
    co_await engine::Seconds(0.1);
  }
  engine::Log::Info(kTag, "the portal of {} took the player nowhere", from);
}

void DeveloperAutoPilot::DriveLauncher() {
  UIAlramPanel* box = nullptr;
  if (MirelLauncher* first = MirelLauncher::Current(); first && first->IsConfirmingDownload()) {
    box = first->uiAlramPanel.Get();
  } else if (MirelLauncher2* second = MirelLauncher2::Current(); second && second->IsConfirmingDownload()) {
    box = second->_AlramPanel.Get();
  }
  if (box == nullptr || !box->sceneObject()->activeSelf()) return;
  engine::Log::Info(kTag, "download accepted");
  CaptureThenPress("download", [box = engine::Ref<UIAlramPanel>(box)] {
    if (box) box->OnClickedRight();
  });
}

void DeveloperAutoPilot::DriveLogin() {
  MirelLoginScene* login = MirelLoginScene::Current();
  if (login == nullptr || !login->isActiveAndEnabled()) return;
  // The sign-in buttons show and work once the field tunnel is open.
  constexpr int kTunnelOpened = 2;
  const bool buttonsShown = login->loginSceneState() == MirelLoginScene::LoginSceneState::WAIT_TOUCH_LOGINBUTTON;
  if (signedInScene_.Get() != login && buttonsShown && login->IsOpenedTunnel() == kTunnelOpened &&
      !login->IsPlayLoginProcess()) {
    signedInScene_ = engine::Ref<MirelLoginScene>(login);
    engine::Log::Info(kTag, "developer sign-in");
    CaptureThenPress("signin", [login = signedInScene_, account = accountId_] {
      if (login) login->OnClickedLoginDevelopButton(account);
    });
    return;
  }
  if (startedScene_.Get() != login && login->IsStartReady()) {
    startedScene_ = engine::Ref<MirelLoginScene>(login);
    engine::Log::Info(kTag, "start");
    CaptureThenPress("start", [login = startedScene_] {
      if (login) login->OnClickStartButton();
    });
  }
}

// The selected row's preview model has loaded, or the pilot has waited for
// it long enough: the lobby shows what the player would see.
bool DeveloperAutoPilot::PreviewShown(const UILobbyMain& lobby) {
  constexpr int kPreviewWaitFrames = 150;
  const int row = lobby.currentSelectedIndex();
  const std::vector<UILobbyMain::ActorItem>& items = lobby.actorItems();
  const std::int64_t preview = row >= 0 && row < static_cast<int>(items.size()) ? items[row].dummyActor : 0;
  if (preview != 0 && ActorsFace::Get().IsBaseModelLoaded(preview)) return true;
  return ++previewWaitFrames_ > kPreviewWaitFrames;
}

void DeveloperAutoPilot::DriveLobby() {
  auto* lobby = dynamic_cast<UILobbyMain*>(MirelHelper::lobbyMain.Get());
  if (lobby == nullptr) {
    previewWaitFrames_ = 0;
    return;
  }
  const bool selecting = lobby->status() == UILobbyMain::Status::SELECT_ACTOR && lobby->currentSelectedIndex() >= 0 &&
                         PreviewShown(*lobby);
  if (roadEnded_) {
    // The field's scene (its camera too) is unloaded by then.
    if (selecting && !engine::SceneManager::IsLoaded(MirelPlayScene::kSceneName) && !roadEndLogged_) {
      roadEndLogged_ = true;
      engine::Log::Info(kTag, "back at the character select: the road ends here");
      Capture("select");
    }
    return;
  }
  if (enteredLobby_.Get() == lobby || !selecting) return;
  enteredLobby_ = engine::Ref<UILobbyMain>(lobby);
  engine::Log::Info(kTag, "game start with row {}", lobby->currentSelectedIndex());
  CaptureThenPress("gamestart", [lobby = enteredLobby_] {
    if (lobby) lobby->OnClickedConnectButton();
  });
}
