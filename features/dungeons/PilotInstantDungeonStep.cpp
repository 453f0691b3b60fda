/*
 * Plays one instant dungeon from start to end: opens the window on the first dungeon group,
 * enters, kills monsters one by one until the result panel shows, presses its OK and waits to be
 * back in the field. Before entry, missing screens are bounded by the frame count in Wait; from
 * the play press on, a single clock deadline bounds the run. The capsule noted before entry tells
 * dungeon and field apart, so it has to be taken while the player still stands in the field.
 */
#include "features/dungeons/PilotInstantDungeonStep.h"

#include <limits>
#include <optional>
#include <utility>

#include "core/play/PilotField.h"
#include "core/play/PilotPlayerPlace.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/dungeons/PilotDungeonStep.h"
#include "features/dungeons/boss/UIBossAppearTimeGage.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"
#include "features/dungeons/ui/tower/UITowerClearPanel.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
constexpr const char* kPilotInstantDungeonStepTag = "AutoPilot";
constexpr int kPilotInstantDungeonStepWaitFrames = 150;
// Frames left to the hide moves of the screens before.
constexpr int kPilotInstantDungeonStepSettleFrames = 60;
// Frames of the boss fight before its capture, so that hits show.
constexpr int kBossFightFrames = 45;
// Covers loading, fighting and leaving together, counted from the press of the play button.
constexpr auto kGiveUpAfter = std::chrono::minutes(2);
}  // namespace

PilotInstantDungeonStep::PilotInstantDungeonStep(Fight fight)
    : PilotStep("instantdungeon"), fight_(std::move(fight)) {}

PilotInstantDungeonStep::~PilotInstantDungeonStep() = default;

PilotStep::Progress PilotInstantDungeonStep::Wait(const char* what) {
  // The count goes back to zero when the window is asked for and not after that, so later frames
  // without a player add to those spent waiting for the list.
  if (++framesWaited_ <= kPilotInstantDungeonStepWaitFrames) return Progress::Going;
  engine::Log::Info(kPilotInstantDungeonStepTag, "the instant dungeon step gave way: {}", what);
  UIContentsTopbar::PopContents();
  return Progress::Passed;
}

// Returns -1 when no monster qualifies. Needs a control actor, which Advance checks before it gets
// here, because distances are measured from that actor's position.
std::int64_t PilotInstantDungeonStep::NearestMonsterHere() {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t self = actors.ControlActorId();
  const std::string here = PilotPlayerPlace::Capsule();
  std::int64_t nearest = -1;
  float best = std::numeric_limits<float>::max();
  for (std::int64_t id : actors.GetActorList()) {
    const std::optional<MirelPickActor> pick = actors.PickActor(id);
    const std::optional<MirelActorInfo> info = actors.GetActor(id);
    // The capsule test keeps out actors that are listed but stand in another capsule than the
    // player.
    if (id == self || !pick || !pick->isAttackAble || pick->isDeadOrGroggy || !info || info->inCapsule != here) continue;
    const float distance = engine::Vector3::Distance(actors.Position(self), actors.Position(id));
    // Strictly smaller, so the first of equals stays: with distances 7, 4 and 4 the second monster
    // is returned.
    if (distance < best) best = distance, nearest = id;
  }
  return nearest;
}

bool PilotInstantDungeonStep::BossFightShows() {
  for (const UIBossAppearTimeGage* gauge : engine::SceneManager::FindObjectsOfType<UIBossAppearTimeGage>()) {
    // The same gauge type serves other displays as well, so its presence alone does not mean a
    // boss fight.
    if (gauge->CurGaugeType() == UIBossAppearTimeGage::BossGaugeType::Boss_Hp_Gauge) return true;
  }
  return false;
}

PilotStep::Progress PilotInstantDungeonStep::Advance() {
  if (!ActorsFace::Get().HasControlActor()) return Wait("no player");
  // Relies on the enum's order: the phases after WindowList are those in which deadline_ has been
  // set. The steady clock keeps the limit independent of changes to the system time.
  if (phase_ > Phase::WindowList && std::chrono::steady_clock::now() >= deadline_) {
    engine::Log::Info(kPilotInstantDungeonStepTag, "the instant dungeon was not cleared in time");
    return Progress::GaveUp;
  }
  switch (phase_) {
    case Phase::Window: {
      if (UIContentsTopbar::IsContentsShow()) return Wait("another content stays open");
      if (++settleFrames_ < kPilotInstantDungeonStepSettleFrames) return Progress::Going;
      const int group = PilotDungeonStep::FirstDungeonGroup();
      if (group == 0) return Wait("no dungeon group");
      // Taken before the window opens; Entering waits for the capsule to differ from this one,
      // Leaving for it to match again.
      fieldCapsule_ = PilotPlayerPlace::Capsule();
      DungeonsFace::Get().ShowDungeonUI(group, 1, true);
      phase_ = Phase::WindowList;
      framesWaited_ = 0;
      return Progress::Going;
    }
    case Phase::WindowList: {
      UIInstantDungeon* window = PilotDungeonStep::ListedWindow();
      if (!window) return Wait("the instant dungeon window did not list its group");
      engine::Log::Info(kPilotInstantDungeonStepTag, "entering instant dungeon {}", window->SelectedDungeonID());
      window->OnClickPlayDungeonBtn();
      deadline_ = std::chrono::steady_clock::now() + kGiveUpAfter;
      phase_ = Phase::Entering;
      return Progress::Going;
    }
    case Phase::Entering:
      // All three must hold before the fight starts: the dungeon is running, the player's capsule
      // has changed and the field is in play. Until then the deadline is the limit, not Wait.
      if (!DungeonsFace::Get().IsPlayDungeon() || PilotPlayerPlace::Capsule() == fieldCapsule_ || !PilotField::InPlay()) {
        return Progress::Going;
      }
      engine::Log::Info(kPilotInstantDungeonStepTag, "in the dungeon's capsule {}", PilotPlayerPlace::Capsule());
      phase_ = Phase::Fighting;
      return Progress::Going;
    case Phase::Fighting:
      ConfirmRewardBox();
      return FightOn();
    case Phase::Leaving:
      ConfirmRewardBox();
      // The panel can stay up for several frames after the press; pressedOk_ keeps the leave
      // request to a single one.
      if (UIInstantDungeonResultPanel* panel = UIInstantDungeonResultPanel::Get(); panel && !pressedOk_) {
        panel->OnClickedOKButton();
        pressedOk_ = true;
      }
      // Being back takes the field's capsule, a field in play, no running dungeon and no reward
      // box on screen; while one of these is missing the step keeps going, and so keeps touching
      // the box away.
      if (PilotPlayerPlace::Capsule() != fieldCapsule_ || !PilotField::InPlay() || DungeonsFace::Get().IsPlayDungeon() ||
          RewardBoxShows()) {
        return Progress::Going;
      }
      engine::Log::Info(kPilotInstantDungeonStepTag, "back in the field's capsule {}", fieldCapsule_);
      return Progress::Done;
  }
  return Progress::GaveUp;
}

bool PilotInstantDungeonStep::RewardBoxShows() {
  const UITowerClearPanel* panel = UITowerClearPanel::GetDefault();
  return panel && panel->sceneObject()->activeSelf();
}

void PilotInstantDungeonStep::ConfirmRewardBox() {
  UITowerClearPanel* panel = UITowerClearPanel::GetDefault();
  // RewardBoxShows is false for a null panel, so testing it first guards the dereferences after
  // it. While the panel does not take touches yet, nothing is pressed and the next frame tries
  // again.
  if (!RewardBoxShows() || !panel->IsTouchEnabled() || !panel->backTouchBtn) return;
  engine::Log::Info(kPilotInstantDungeonStepTag, "touching the boss's reward box");
  panel->backTouchBtn->onClick.Invoke();
}

// The nearest monster, one after the other, until the result shows.
PilotStep::Progress PilotInstantDungeonStep::FightOn() {
  if (UIInstantDungeonResultPanel* panel = UIInstantDungeonResultPanel::Get()) {
    // Drops a fight still under way, so that it is not advanced once the dungeon is cleared.
    kill_.reset();
    engine::Log::Info(kPilotInstantDungeonStepTag, "the instant dungeon is cleared: {} rewards", panel->RewardItems().size());
    Capture("instantdungeon-result");
    // The capture is taken at the end of the frame; the panel's OK asks to
    // leave on the next one.
    phase_ = Phase::Leaving;
    return Progress::Going;
  }
  // The counter rises just on frames that show the boss gauge and is not reset by a gap: 30 such
  // frames, a pause and 15 more reach 45 and take the one capture.
  if (BossFightShows() && !bossCaptured_ && ++bossFrames_ >= kBossFightFrames) {
    Capture("instantdungeon-boss");
    bossCaptured_ = true;
  }
  if (!kill_) {
    const std::int64_t monster = NearestMonsterHere();
    // The target is set before the fight is made; when there is no monster or the target is
    // refused, the next frame searches again.
    if (monster < 0 || !ActorsFace::Get().SetTargetActor(monster)) return Progress::Going;
    engine::Log::Info(kPilotInstantDungeonStepTag, "fighting {} in the dungeon", monster);
    kill_ = fight_();
    // The hits of the dungeon's fights are not captured one by one.
    kill_->SetCaptureSink([](std::string_view) {});
  }
  // A fight made just above is advanced in the same frame. Its outcome is not told apart: Done,
  // Passed and GaveUp all drop it, and the next frame picks the nearest monster afresh, which may
  // be the same one.
  const Progress fought = kill_->Advance();
  // No monster yet (the next wave, the boss's coming), or one dead: the next.
  if (fought != Progress::Going) kill_.reset();
  return Progress::Going;
}

