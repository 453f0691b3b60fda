#include "app/pilot/PilotKillStep.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "combat/MirelCombat.h"
#include "combat/PilotFightStep.h"
#include "combat/buff/GameActorBuffEffect.h"
#include "combat/buff/MirelActorBuffEffects.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "core/play/PilotField.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/ui/RectTransform.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/ShowDamageData.h"
#include "ui/hud/field/UICharacterShowDamage.h"

namespace {
constexpr const char* kPilotKillStepTag = "AutoPilot";
constexpr int kFinger = 8;
}  // namespace

PilotKillStep::PilotKillStep() : PilotStep("kill") {}

PilotKillStep::~PilotKillStep() {
  if (tapFrame_ >= 0) engine::Input::manualSource().EndTouch(kFinger);
}

// The monster the player targets, else the nearest one; the fight's clock
// starts with it.
bool PilotKillStep::ChooseTheMonster() {
  const MirelActor* self = MirelActorManager::GetActor(ActorsFace::Get().ControlActorId());
  const MirelActor* targeted = self ? self->GetTarget() : nullptr;
  target_ = targeted && !targeted->IsDead() ? targeted->InstanceID() : PilotFightStep::TargetTheNearestMonster();
  if (target_ < 0) return false;
  deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  return true;
}

PilotStep::Progress PilotKillStep::Advance() {
  constexpr double kLookSeconds = 0.1;
  if (tapFrame_ >= 0 && engine::Time::frameCount() > tapFrame_) LiftTheFinger();
  if (target_ < 0) {
    if (!PilotField::InPlay()) return Progress::Going;
    if (!ChooseTheMonster()) {
      engine::Log::Info(kPilotKillStepTag, "no monster to fight or no skill slot");
      return Progress::GaveUp;
    }
  }
  MirelActor* monster = MirelActorManager::GetActor(target_);
  if (!monster || monster->IsDead()) {
    if (!dead_) {
      // The killing hit may come in the same frame as the death.
      if (monster) NoteTheHitPoints(*monster);
      engine::Log::Info(kPilotKillStepTag, "{} is dead", target_);
      dead_ = true;
    }
    // The killing hit's text shows on a later frame than the death.
    CaptureTheHitsTexts(monster);
    return hitsWaiting_.empty() ? Progress::Done : Progress::Going;
  }
  CaptureTheHitsTexts(monster);
  if (std::chrono::steady_clock::now() >= deadline_) {
    engine::Log::Info(kPilotKillStepTag, "{} still stands", target_);
    return Progress::GaveUp;
  }
  if (engine::Time::time() >= nextLook_) {
    nextLook_ = engine::Time::time() + kLookSeconds;
    Watch(*monster);
  }
  return Progress::Going;
}

// Logs the monster's hits and buffs, and taps the slot when it can be used.
void PilotKillStep::Watch(MirelActor& monster) {
  NoteTheHitPoints(monster);
  if (const GameActorBuffEffect* buffs = MirelActorBuffEffects::Find(target_)) {
    for (const GameActorBuffEffect::Buff& buff : buffs->GetBuffList()) {
      if (std::find(buffsSeen_.begin(), buffsSeen_.end(), buff->key) != buffsSeen_.end()) continue;
      buffsSeen_.push_back(buff->key);
      engine::Log::Info(kPilotKillStepTag, "{} shows buff {}", target_, buff->key);
    }
  }
  if (SlotReady()) TapTheFirstSkillSlot();
}

// The first slot can be used again, as a player sees it: a tap waits until
// the slot has taken the use it asked for (it leaves the ready state for the
// server's cool-down), or a second of wall-clock time without that (the
// server answers on its own clock, and frames may run faster).
bool PilotKillStep::SlotReady() {
  constexpr auto kRetap = std::chrono::seconds(1);
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  MirelSkillSlotManager* slots = combat ? combat->SkillSlotManager() : nullptr;
  const MirelControlActorSkillSlot::Slot slot = MirelControlActorSkillSlot::GetSlotByArraIndex(0);
  const bool ready = slots && slot && slot->state == 0 && slot->GetUseStatus() == SkillSlotClickStatus::None &&
                     slots->IsPossibleUseSkill();
  if (tapped_ && (!ready || std::chrono::steady_clock::now() - tappedAt_ >= kRetap)) tapped_ = false;
  return ready && !tapped_ && tapFrame_ < 0;
}

// A drop of the monster's hit points since the last look is a hit.
void PilotKillStep::NoteTheHitPoints(MirelActor& monster) {
  const std::int64_t hp = monster.PlayerData().CurHP();
  if (hp == lastHp_) return;
  if (lastHp_ >= 0) {
    engine::Log::Info(kPilotKillStepTag, "{} took {} damage, {} left", target_, lastHp_ - hp, hp);
    hitsWaiting_.push_back(0);
  }
  lastHp_ = hp;
}

// A hit as the player sees it: once its damage text shows over the monster,
// or after a second without one.
void PilotKillStep::CaptureTheHitsTexts(const MirelActor* monster) {
  constexpr int kTextWaitFrames = 30;
  const bool shows = DamageTextShows(monster);
  for (auto it = hitsWaiting_.begin(); it != hitsWaiting_.end();) {
    if (shows || ++*it > kTextWaitFrames) {
      Capture("hit");
      it = hitsWaiting_.erase(it);
    } else {
      ++it;
    }
  }
}

bool PilotKillStep::DamageTextShows(const MirelActor* monster) {
  const UICharacterShowDamage* texts = MirelHudField::DamageLayer();
  if (!texts || !monster) return false;
  const std::vector<ShowDamageData>& shown = texts->ShowDamageList();
  return std::any_of(shown.begin(), shown.end(), [monster](const ShowDamageData& d) {
    return d.character.Get() == monster && d.obj.Get() && d.obj->activeInHierarchy();
  });
}

// A finger down on the skill HUD's first slot, lifted on the next frame,
// as a player taps it.
void PilotKillStep::TapTheFirstSkillSlot() {
  UISkillHUDPanel* panel = UISkillHUDPanel::Get();
  const UISkillSlotIcon* icon = panel ? panel->GetCurrentUISkillSlotIcon(1) : nullptr;
  if (!icon) return;
  const auto corners = engine::RectTransform::Of(icon)->GetWorldCorners();
  const engine::Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  engine::Input::manualSource().BeginTouch(kFinger, at);
  tapFrame_ = engine::Time::frameCount();
  tapped_ = true;
  tappedAt_ = std::chrono::steady_clock::now();
}

void PilotKillStep::LiftTheFinger() {
  engine::Input::manualSource().EndTouch(kFinger);
  tapFrame_ = -1;
}
