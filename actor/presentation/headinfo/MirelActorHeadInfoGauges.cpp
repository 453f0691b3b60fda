// The plate's gauge bars, groggy countdown and shop sign (MirelActorHeadInfo).
#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelPlayerData.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/UIActorHeadGauge.h"
#include "actor/presentation/headinfo/UIActorHeadGroggy.h"
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"
#include "core/MirelClock.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameNpcType.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

// The free and toggle kinds of area share one rule in SetGroggy: sides are told apart by dimension
// here, and by alliance group in the function below.
bool IsDimensionPkArea(int pkType) {
  return pkType == MirelControlActor::PKType::DementionFreePK || pkType == MirelControlActor::PKType::DementionTogglePK;
}

bool IsAlliancePkArea(int pkType) {
  return pkType == MirelControlActor::PKType::AllianceFreePK || pkType == MirelControlActor::PKType::AllianceTogglePK;
}

}  // namespace

// Reads one flag of the actor's NPC type, picked by member pointer. A missing actor or type counts
// as the flag being off, so a true result also tells the caller that both exist.
bool MirelActorHeadInfo::HasNpcTypeFlag(bool GameNpcTypeFields::*flag) const {
  const MirelActor* actor = Actor();
  return actor && actor->NpcType() && (*actor->NpcType()).*flag;
}

// Creates the gauge piece on demand. Code that only reads or clears values uses the existing piece
// instead, so that it does not bring up a bar just to ask about it.
UIActorHeadGauge* MirelActorHeadInfo::Gauge() { return _headInfoAsset.HeadGauge().CreateOrGet().Get(); }

// Returns null while the plate has no gauge. The cast is needed because the asset's accessor is
// not const; nothing is created here.
const UIActorHeadGauge* MirelActorHeadInfo::ExistingGauge() const {
  return const_cast<MirelActorHeadInfoAsset&>(_headInfoAsset).HeadGauge().Get().Get();
}

// ---- HP ----

bool MirelActorHeadInfo::IsCheckShowEnergy() const {
  const MirelActor* actor = Actor();
  if (!HasNpcTypeFlag(&GameNpcTypeFields::hpGaugeOn)) return false;
  // The flag check above already proved the actor and its type non-null. Anything but another
  // player passes here; other players have to be in the party.
  if (actor->IsControlActor() || actor->NpcType()->stringKey.str() != "player") return true;
  return MirelControlActor::IsPartyMember(actor->InstanceID());
}

void MirelActorHeadInfo::SetEnergy(std::int64_t cur, std::int64_t max) {
  // Values refused by the visibility check are not remembered, so the same pair is still drawn
  // once the check passes, for example after the player joins the party.
  if (!IsCheckShowEnergy() || (cur == _curEnergy && max == _maxEnergy)) return;
  _curEnergy = cur;
  _maxEnergy = max;
  // Without a maximum there is no fraction to compute, so the bar is given back and counted as
  // empty.
  if (max < 1) {
    if (_energyGaugeValue == 0.0f) return;
    _headInfoAsset.HeadGauge().Release();
    _energyGaugeValue = 0.0f;
    return;
  }
  const float fraction = static_cast<float>(cur) / static_cast<float>(max);
  if (fraction == _energyGaugeValue) return;
  // No bar is drawn for a sliver under 0.001, nor for full health while nothing was shown yet
  // (-1). So 100/100 first draws nothing, 60/100 then creates the bar at 0.6, and a return to
  // 100/100 fills that bar instead of removing it.
  if (fraction < 0.001f || (fraction == 1.0f && _energyGaugeValue == -1.0f)) {
    _headInfoAsset.HeadGauge().Release();
    _energyGaugeValue = fraction;
    return;
  }
  if (UIActorHeadGauge* gauge = Gauge()) gauge->SetEnergyGaugeValue(fraction);
  _energyGaugeValue = fraction;
}

void MirelActorHeadInfo::ListenHp(MirelPlayerData& data) {
  // Listening to the same data again replaces both listeners; otherwise each HP change would reach
  // SetEnergy twice.
  if (_hpData == &data) {
    data.EventChangeHp.Remove(_hpListener);
    data.EventChangeHp2.Remove(_hpListener2);
  }
  _hpData = &data;
  // The listeners can outlive the plate, so they hold a ref and look the plate up on each event
  // instead of capturing this.
  engine::Ref<MirelActorHeadInfo> self(this);
  _hpListener = data.EventChangeHp.Add([self](std::int64_t, std::int64_t, std::int64_t hp, std::int64_t max) {
    MirelActorHeadInfo* plate = self.Get();
    if (plate && plate->IsEnable()) plate->SetEnergy(hp, max);
  });
  _hpListener2 = data.EventChangeHp2.Add([self](std::int64_t, std::int64_t hp, std::int64_t max) {
    MirelActorHeadInfo* plate = self.Get();
    if (plate && plate->IsEnable()) plate->SetEnergy(hp, max);
  });
}

// Goes through Gauge(), so with the flag on, asking can itself create the piece; the answer then
// depends on whether that piece is active.
bool MirelActorHeadInfo::IsShowEnergy() {
  if (!HasNpcTypeFlag(&GameNpcTypeFields::hpGaugeOn)) return false;
  const UIActorHeadGauge* gauge = Gauge();
  return gauge && gauge->IsActive();
}

void MirelActorHeadInfo::HideEnergy() {
  if (!HasNpcTypeFlag(&GameNpcTypeFields::hpGaugeOn)) return;
  if (UIActorHeadGauge* gauge = Gauge()) gauge->Clear();
  // The bar shows nothing now: the next value draws it again, even when it
  // equals the one shown before.
  _curEnergy = -1;
  _maxEnergy = -1;
  _energyGaugeValue = -1.0f;
}

// ---- casting, skill cancel and shield ----

void MirelActorHeadInfo::PlaySkillCast(float curTime, float totalTime) {
  _skillCastTotalTime = totalTime;
  if (!HasNpcTypeFlag(&GameNpcTypeFields::hpGaugeOn) || totalTime <= 0.0f) return;
  engine::Ref<MirelActorHeadInfo> self(this);
  // curTime is the time left, while the timer wants the time already run. With 1 s left of 4 it
  // starts at 3, and the bar opens at 0.75.
  MirelTimerEvent::Play(this, _skillCastTimerHash, totalTime - curTime, totalTime,
                        MirelTimerEvent::UpdateEvent([self](float t, float total) {
                          MirelActorHeadInfo* plate = self.Get();
                          // The gauge is fetched on each update, since SetEnergy may release the
                          // piece while a cast is running.
                          UIActorHeadGauge* gauge = plate ? plate->Gauge() : nullptr;
                          if (gauge && total > 0.0f) gauge->SetCastGaugeValue(t / total);
                        }),
                        nullptr);
}

void MirelActorHeadInfo::HideCastingUI() {
  if (!HasNpcTypeFlag(&GameNpcTypeFields::hpGaugeOn)) return;
  if (UIActorHeadGauge* gauge = Gauge()) gauge->SetCastGaugeValue(-1.0f);
  // Without stopping the timer, its next update would write a fraction over the -1 just set.
  MirelTimerEvent::Stop(_skillCastTimerHash, false);
}

void MirelActorHeadInfo::ShowSkillCancelHPSlider(std::int64_t curHP, std::int64_t maxHP, float remainTime,
                                                 float maxRemainTime) {
  // A separate type flag governs this bar, not the HP one. Refusing a maximum of 0 or less also
  // protects the division below.
  if (!HasNpcTypeFlag(&GameNpcTypeFields::castingHPGaugeOn) || maxHP <= 0) return;
  UIActorHeadGauge* gauge = Gauge();
  if (!gauge) return;
  gauge->SetCancelCurHPValue(curHP);
  gauge->SetCancelMaxHPValue(maxHP);
  gauge->SetCancelRemainTime(remainTime);
  gauge->SetCancelMaxRemainTime(maxRemainTime);
  const float a = static_cast<float>(maxHP) / 1000.0f;
  const float b = static_cast<float>(curHP) / 1000.0f;
  // Works out to curHP / maxHP: 300 of 1000 gives a = 1, b = 0.3 and a value of 0.3.
  const float value = 1.0f - (a - b) / a;
  gauge->SetCancelGaugeValue(value);
  if (IsShownOnSelectActorInfo()) {
    // The panel takes the time run so far, not the time left: 2 s left of 5 is passed as 3.
    HudFace::Get().ShowSelectActorSkillCancelGauge(curHP, maxHP, value, maxRemainTime - remainTime, maxRemainTime);
  }
  _skillCancelTotalTime = a;
}

// Asks whether a HUD is provided before fetching it, so the callers can use HudFace::Get() once
// this returns true.
bool MirelActorHeadInfo::IsShownOnSelectActorInfo() const {
  const MirelActor* actor = Actor();
  return actor && FaceSlot<HudFace>::IsProvided() && HudFace::Get().SelectActorInfoActorID() == actor->InstanceID();
}

void MirelActorHeadInfo::HideSkillCancelHPSlider() {
  // Only an existing piece is reset; hiding must not create one. The selected-target panel is told
  // either way, as it can show the bar by itself.
  if (UIActorHeadGauge* gauge = _headInfoAsset.HeadGauge().Get().Get()) {
    gauge->SetCancelCurHPValue(-1);
    gauge->SetCancelMaxHPValue(-1);
    gauge->SetCancelRemainTime(0.0f);
    gauge->SetCancelMaxRemainTime(0.0f);
    gauge->SetCancelGaugeValue(-1.0f);
  }
  if (IsShownOnSelectActorInfo()) HudFace::Get().HideSelectActorSkillCancelGauge();
}

void MirelActorHeadInfo::ShowShieldSlider(float curTime, float totalTime) {
  if (totalTime <= 0.0f) return;
  // Equals curTime / totalTime, so 1 of 4 gives 0.25. The check above keeps the divisor positive.
  const float value = 1.0f - (totalTime - curTime) / totalTime;
  if (HasNpcTypeFlag(&GameNpcTypeFields::hpGaugeOn)) {
    if (UIActorHeadGauge* gauge = Gauge()) gauge->SetSheildGaugeValue(value);
  }
  // The panel does not depend on the type's gauge flag, so it can show a shield the plate itself
  // leaves out.
  if (IsShownOnSelectActorInfo()) HudFace::Get().ShowSelectActorShieldGauge(value);
}

void MirelActorHeadInfo::StopShieldSlider() {
  if (HasNpcTypeFlag(&GameNpcTypeFields::hpGaugeOn)) {
    if (UIActorHeadGauge* gauge = _headInfoAsset.HeadGauge().Get().Get()) gauge->SetSheildGaugeValue(-1.0f);
  }
  if (IsShownOnSelectActorInfo()) HudFace::Get().HideSelectActorShieldGauge();
}

// This getter and the ones below read the piece without creating it and answer -1 when there is
// none.
float MirelActorHeadInfo::SkillCancelSliderValue() const {
  const UIActorHeadGauge* gauge = ExistingGauge();
  return gauge ? gauge->CancelGaugeValue() : -1.0f;
}

std::int64_t MirelActorHeadInfo::SkillCancelCurHP() const {
  const UIActorHeadGauge* gauge = ExistingGauge();
  return gauge ? gauge->CancelCurHPValue() : -1;
}

std::int64_t MirelActorHeadInfo::SkillCancelMaxHP() const {
  const UIActorHeadGauge* gauge = ExistingGauge();
  return gauge ? gauge->CancelMaxHPValue() : -1;
}

// After HideSkillCancelHPSlider the piece holds 0 here, so -1 means there is no piece, not merely
// a hidden bar.
float MirelActorHeadInfo::SkillCancelRemainTime() const {
  const UIActorHeadGauge* gauge = ExistingGauge();
  return gauge ? gauge->CancelRemainTime() : -1.0f;
}

float MirelActorHeadInfo::SkillCancelMaxRemainTime() const {
  const UIActorHeadGauge* gauge = ExistingGauge();
  return gauge ? gauge->CancelMaxRemainTime() : -1.0f;
}

float MirelActorHeadInfo::ShieldSliderValue() const {
  const UIActorHeadGauge* gauge = ExistingGauge();
  return gauge ? gauge->SheildGaugeValue() : -1.0f;
}

// ---- groggy ----

void MirelActorHeadInfo::SetGroggy(std::int64_t remainTime, std::int64_t killActorId, bool isInit) {
  // Milliseconds to seconds: 20000 becomes 20.
  _remainGroggyTime = static_cast<float>(remainTime) * 0.001f;
  _groggyKillActorId = killActorId;
  // The moment the remaining time was valid; UpdateGroggyDisplay measures the wait from here.
  _remainGroggyTimeRealTime = MirelClock::RealtimeSinceStartup();
  if (isInit) _groggyActiveStatus.Reset();
  MirelControlActor* self = MirelControlActor::Get();
  MirelActor* actor = Actor();
  if (!self || !actor) return;
  // Each refusal below works by setting the remaining time to 0, which the last line turns into
  // the DeActive target.
  if (!MirelControlActor::IsValidInCapsule()) {
    _remainGroggyTime = 0.0f;
  } else if (actor != self) {
    MirelActor* owner = nullptr;
    // An owned actor is judged by its owner, so a summon takes its owner's side in a PK area.
    const MirelActor& judged = actor->TryGetOwnerActor(owner) && owner ? *owner : *actor;
    const int pkType = self->CapsulePKType();
    if (IsDimensionPkArea(pkType)) {
      if (judged.PlayerData().Dimension() != self->PlayerData().Dimension()) _remainGroggyTime = 0.0f;
    } else if (IsAlliancePkArea(pkType)) {
      if (judged.PlayerData().AllianceGroupID != self->PlayerData().AllianceGroupID) _remainGroggyTime = 0.0f;
    }
  }
  _groggyActiveStatus.SetTarget(_remainGroggyTime > 0.0f ? MirelActiveStatus::Active : MirelActiveStatus::DeActive);
}

// Returns false only when the local player or the actor is missing. True means the state has been
// dealt with, even if nothing was drawn.
bool MirelActorHeadInfo::UpdateGroggyDisplay() {
  MirelControlActor* self = MirelControlActor::Get();
  MirelActor* actor = Actor();
  if (!self || !actor) return false;
  _rescueBtnType = RescueBtnType::ME;
  const bool me = actor->InstanceID() == self->InstanceID();
  // Time is up or showing was refused: the piece and the marks are taken down, with the button
  // type still set to suit the actor.
  if (_remainGroggyTime <= 0.0f) {
    _rescueBtnType = me ? RescueBtnType::ME : RescueBtnType::RESCUE;
    GroggyDisplay(false, 0.0f, 0.0f, _rescueBtnType);
    return true;
  }
  // An actor in another capsule shows nothing, and its remaining time is left as it was.
  if (!me && !self->IsSameCapsule(actor->InstanceID())) return true;
  // Whoever knocked the player out does not get to offer the rescue.
  if (!me) _rescueBtnType = self->InstanceID() == _groggyKillActorId ? RescueBtnType::NO_RESCUE : RescueBtnType::RESCUE;
  const float now = MirelClock::RealtimeSinceStartup();
  // Takes off the time since the last stamp: 20 s set and drawn 5 s later leaves 15. The stamp is
  // then moved on, so that a second call does not subtract the same 5 s again.
  _remainGroggyTime = std::max(0.0f, _remainGroggyTime - (now - _remainGroggyTimeRealTime));
  _remainGroggyTimeRealTime = now;
  GroggyDisplay(true, _remainGroggyTime, MirelUtil::GetPCRescueTotalTime(), _rescueBtnType);
  return true;
}

// The plate's groggy piece, the HUD's give-up button for the local player,
// the compass's rescue mark for another player, and the quest rows' groggy
// lock.
void MirelActorHeadInfo::GroggyDisplay(bool show, float remain, float full, int btnType) {
  _deathRescueMaxTime = full;
  HudFace& hud = HudFace::Get();
  const bool me = btnType == RescueBtnType::ME;
  if (me && hud.HasCharacterInfoHud()) hud.ShowGiveUpButton(show);
  const std::int64_t id = Actor() ? Actor()->InstanceID() : 0;
  if (show) {
    _isControlActor = me;
    if (!_isControlActor && hud.HasMinimapNavigation()) hud.AddSOSItem(id);
    if (UIActorHeadGroggy* groggy = _headInfoAsset.HeadGroggy().CreateOrGet().Get()) {
      // The gauge counts time run, so 15 s left of 30 starts it at 15.
      groggy->PlayDeathGauge(Actor(), full - remain, full, btnType);
    }
    // The sign makes room for the countdown, but false keeps the player's shop marked as open.
    HidePrivateShop(false);
  } else {
    if (hud.HasMinimapNavigation()) hud.RemoveSOSItem(id);
    _headInfoAsset.HeadGroggy().Release();
  }
  // Quest rows react only to the local player's own fall.
  if (me) QuestsFace::Get().SetActorGroggyState(show);
}

// The button type is the one UpdateGroggyDisplay last chose; SetGroggy changes the time but not
// the type.
bool MirelActorHeadInfo::IsPossibleRescue() const {
  return _remainGroggyTime > 0.0f && _rescueBtnType != RescueBtnType::NO_RESCUE;
}

void MirelActorHeadInfo::OnClickRescueOnBtn() {
  if (UIActorHeadGroggy* groggy = _headInfoAsset.HeadGroggy().Get().Get()) groggy->OnTouchUp(true);
}

// ---- shop sign ----

void MirelActorHeadInfo::ShowPrivateShop(const std::string& desc) {
  MirelActor* actor = Actor();
  if (!actor) return;
  // Set before the sign is made, so the shop counts as open even if no piece could be created.
  actor->PlayerData().IsOpenedPrivateShop = true;
  UIActorHeadPrivateShop* sign = _headInfoAsset.HeadPrivateShop().CreateOrGet().Get();
  if (!sign) return;
  sign->SetHasActor(actor);
  sign->SetDescritionText(desc);
  HudFace& hud = HudFace::Get();
  if (actor->IsControlActor() && hud.HasMinimapNavigation()) hud.ShowChangeChannelBtn(false);
  // A sign made now follows the shop-board display option from the start.
  _headInfoAsset.UpdateActiveStatus();
}

// With isReset the shop itself is closed; without it only the sign goes and the open flag stays,
// as the groggy display needs.
void MirelActorHeadInfo::HidePrivateShop(bool isReset) {
  if (MirelActor* actor = Actor(); actor && isReset) actor->PlayerData().IsOpenedPrivateShop = false;
  _headInfoAsset.HeadPrivateShop().Release();
}
