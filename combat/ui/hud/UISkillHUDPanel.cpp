/*
 * Runs the skill HUD as the meeting point of the skill slot manager, the game services and the
 * HUD's smaller widgets. Slot changes come in from the manager and go to the skill, weapon or
 * servant icon by slot type; taps go back to it through OnSkillSelected. Awake binds the buttons
 * and records the starting positions, Start prepares the icons, and OnEnable follows the view
 * state. The invisible-mode mask is shared state that several show and hide paths consult first.
 * Callbacks that may come late hold a Ref to the panel and check it before use.
 */
#include "combat/ui/hud/UISkillHUDPanel.h"

#include <algorithm>
#include <cmath>

#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UIReviveSlot.h"
#include "combat/ui/hud/UISkillDPad.h"
#include "ui/framework/Manager.h"
#include "combat/ui/hud/UISkillSlotEffect.h"
#include "combat/ui/hud/UISkillHUDPanelTemplate.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "combat/ui/hud/UITargetBtnHUD.h"
#include "combat/ui/hud/UIWeaponSkillSlotIcon.h"
#include "combat/ui/potion/MirelUseItemSlot.h"
#include "ui/framework/UIOnOffButton.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameInstantTableData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"
#include "engine/tween/Tween.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/StringsFace.h"
#include "services/SettingsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIViewState.h"
#include "util/MirelUtil.h"
#include "engine/core/Log.h"
#include "net/connector/records/shared_character.pb.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "services/DungeonsFace.h"
#include "services/ServantsFace.h"
#include "services/WorldFace.h"
#include "services/HudFace.h"
#include "services/PvpFace.h"
#include "services/SettingsFace.h"
#include "engine/io/Prefs.h"
#include "util/EngineEventExtensions.h"

namespace {

// Takes a missing object as nothing to do and skips SetActive when the state already fits. Callers
// can therefore repeat a request freely.
void UISkillHUDPanelSetShown(engine::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void UISkillHUDPanelSetShown(engine::Component* c, bool shown) {
  if (c) UISkillHUDPanelSetShown(c->sceneObject(), shown);
}
bool UISkillHUDPanelIsShown(const engine::SceneObject* o) { return o && o->activeSelf(); }

void PlayParticles(engine::SceneObject* effect) {
  if (effect) MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
}

// The screen rectangle of a frame (overlay canvases: world = pixels).
engine::Rect ScreenRect(const engine::RectTransform* rect) {
  // Corner 0 gives the minimum and corner 2, opposite it, the maximum, so two corners are enough
  // for an upright frame.
  const auto c = rect->GetWorldCorners();
  return engine::Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// The left and bottom edges belong to the rectangle, the right and top edges do not. With x from 0
// to 100, a touch at 0 hits and one at 100 misses, so neighbours that share an edge do not both
// claim it.
bool InRect(const engine::Rect& r, const engine::Vector2& p) {
  return r.xMin() <= p.x && p.x < r.xMax() && r.yMin() <= p.y && p.y < r.yMax();
}

}  // namespace

// The clock and its label run on separate timers. Two different hashes let one be stopped without
// ending the other.
UISkillHUDPanel::UISkillHUDPanel()
    : _remainTimerHash(MirelUtil::GetGuidHashString()), _labelTimerHash(MirelUtil::GetGuidHashString()) {}
UISkillHUDPanel::~UISkillHUDPanel() = default;

// ---- lifecycle ----

void UISkillHUDPanel::Awake() {
  ListenContentChange();
  Subscribe();
  InitButtons();
  _trails.Init(_trailEffect.Get(), this, _uiTowerRewardPanel.Get());
  if (engine::Button* download = _downloadGauge._downloadButton.Get()) {
    EngineEventExtensions::AddListener(download, [this] { _downloadGauge.OnClickDownload(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* clock = _remainTimeButton.Get()) clock->onClick.Add([this] { OnClickRemainTimeBtn(); });
  if (engine::Button* change = _targetChangeBtn.Get()) change->onClick.Add([this] { OnClickTargetChangeButton(); });
  // The servant buttons hand their taps to this panel through the combat
  // face's skill selection.
  for (const auto& ref : _uiServantSkillSlotIcon) UISkillHUDPanelSetShown(ref.Get(), false);
  UISkillHUDPanelSetShown(_interactionAppearEffect.Get(), false);
  UISkillHUDPanelSetShown(_interactionUseEffect.Get(), false);
  // The front root speaks for the whole array: SetChatOffset later sends every root to this one
  // height.
  if (!_skillRootArray.empty() && _skillRootArray.front()) _chatOffsetOrigin = _skillRootArray.front()->localPosition();
  if (engine::Transform* mark = _chatOffsetTarget.Get()) _chatOffsetTargetPosition = mark->localPosition();
  PlaceSlotRootAt(_slotTargetMark.Get());
}

// Prepares the skill icons: touch insets, the tap listener and the level shown as the opening
// condition.
void UISkillHUDPanel::Start() {
  const std::size_t n = _uiSkillSlotIconArray.size();
  // One entry per slot, also for an empty one, keeps the inset index equal to the icon index. A
  // slot without an image keeps zero insets, so its whole frame takes touches.
  _slotHitInsets.assign(n, engine::Vector4());
  for (std::size_t i = 0; i < n; ++i) {
    UISkillSlotIcon* icon = _uiSkillSlotIconArray[i].Get();
    if (!icon) continue;
    if (const engine::Image* image = icon->sceneObject()->GetComponent<engine::Image>()) {
      _slotHitInsets[i] = image->raycastPadding();
    }
    icon->SetListener(this);
    // Slots beyond _skillSlotCount or without a content row keep the level they have.
    if (const GameContentsMapData* row = SlotContentRow(static_cast<int>(i))) icon->SetOpenLevel(row->conditionValue01_i);
  }
  if (UIWeaponSkillSlotIcon* weapon = _uiWeaponSkillSlotIcon.Get()) weapon->SetListener(this);
}

void UISkillHUDPanel::OnEnable() {
  // The view state outlives the panel, so its callback holds a Ref and does nothing once the panel
  // has gone.
  engine::Ref<UISkillHUDPanel> self(this);
  _viewStateToken = UI::Util::UIViewState::AddOnChangeViewState([self] {
    if (UISkillHUDPanel* panel = self.Get()) panel->OnChangeViewState();
  });
  // Changes made while the panel was disabled were not heard, so the present state is applied once
  // by hand.
  OnChangeViewState();
}

void UISkillHUDPanel::OnDisable() {
  UI::Util::UIViewState::RemoveOnChangeViewState(_viewStateToken);
  // Clearing the token lets OnDestroy run the same removal again with an empty one.
  _viewStateToken = {};
  // The download listener goes with the disabled panel. ChangePrologueUI is what adds it again.
  _downloadGauge.RemoveDownloadEvent();
}

// Ends everything that could still call into the panel: trails, timers, the download listener and
// the subscriptions. The base class follows last, once those sources are quiet.
void UISkillHUDPanel::OnDestroy() {
  UI::Util::UIViewState::RemoveOnChangeViewState(_viewStateToken);
  _trails.StopAll();
  MirelTimerEvent::Stop(this, true);
  MirelTimerEvent::Stop(_remainTimerHash, false);
  MirelTimerEvent::Stop(_labelTimerHash, false);
  _downloadGauge.RemoveDownloadEvent();
  _subscriptions.Unsubscribe();
  BaseUIView<UISkillHUDPanel>::OnDestroy();
}

void UISkillHUDPanel::InitButtons() {
  // The small buttons bind themselves to their own widgets. The auto button also gets the panel as
  // host, because it needs an active behaviour to run its next-frame routine.
  _summonCommand.Init();
  if (engine::Button* cheat = _quickCheatBtn.Get()) {
    EngineEventExtensions::AddListener(cheat, [] { SettingsFace::Get().ToggleQuickCheatPopup(); }, UISoundType::ButtonClick);
  }
  DisplayQuickCheatButton();
  _autoButton.Init(this);
  _pkButton.Init();
  _potionButton.Init();
}

void UISkillHUDPanel::DisplayQuickCheatButton() {
  // A release build offers no developer tools: a stored preference alone
  // must not put the cheat button on a player's screen.
#ifdef NDEBUG
  const bool shown = false;
#else
  // A preference that was never stored reads as 0 and keeps the button hidden.
  const bool shown = engine::Prefs::Instance().GetInt(kQuickCheatPref, 0) == 1;
#endif
  UISkillHUDPanelSetShown(_quickCheatBtn.Get(), shown);
}

void UISkillHUDPanel::SetStatusPKBtn(bool /*isInit*/) {
  _pkButton.SetStatusPKBtn();
  _autoButton.HideAutoLock();
}

void UISkillHUDPanel::Subscribe() {
  // These callbacks hold the panel directly instead of a Ref, so they may run only until OnDestroy
  // unsubscribes them.
  _subscriptions.Subscribe(
      {.towerReward = [this](const KVNF::PCTtowerGauge* info, bool init) { OnChangedTowerRewaredInfoListener(info, init); },
       .playStart = [this](const KVNF::sc_channel_playstart_res& res) { EventPlayStartResListener(res); },
       .skipDrop = [this](int type, std::int64_t id) { SkipDropItemListener(type, id); },
       .trail = [this](int type, const engine::Vector3& at, engine::Transform* target) {
         _trails.DoTrailListener(type, at, target);
       }});
}

// ---- view ----

void UISkillHUDPanel::BuildTemplate(engine::SceneObject& root) { UISkillHUDPanelTemplate::Build(root); }

void UISkillHUDPanel::Show(bool value) { UISkillHUDPanelSetShown(sceneObject(), value); }

void UISkillHUDPanel::SetActiveUI(int uiOnOffType) {
  // A hidden panel, or a mode that hides the skills, keeps its slots as they are. Otherwise this
  // call could bring them back in the middle of that mode.
  if (!sceneObject()->activeSelf() || IsInvisibleSkill()) return;
  // The argument is a set of bits, and just the common skill bit counts here; other bits in it
  // change nothing.
  UISkillHUDPanelSetShown(_skillSlotRoot.Get(), (uiOnOffType & kSkillCommonUI) != 0);
}

void UISkillHUDPanel::SetEnableGraphicRaycaster(bool value) {
  // Touches are switched off at the hit testers, so the panel's pictures remain on screen while it
  // takes no input.
  for (const auto& ref : _hitTesters) {
    if (engine::Behaviour* tester = ref.Get()) tester->SetEnabled(value);
  }
}

void UISkillHUDPanel::SetShowMode(InvisibleModeFlag modeType, bool value) {
  // Modes are kept as bits, so setting or clearing one leaves the others in the mask.
  _invisibleMode = value ? (_invisibleMode | modeType) : (_invisibleMode & ~modeType);
  const bool on = value || _invisibleMode != NONE;
  if (modeType == INSTANT_MAZE) SetInstantMazeMode(on);
  if (modeType == CASINO) ShowCasinoMode(on);
}

void UISkillHUDPanel::ShowCasinoMode(bool on) {
  // A repeated call with the same state would show or hide controls again that other paths may
  // have changed since, so it stops here.
  if (on == _isCasinoMode) return;
  _isCasinoMode = on;
  UISkillHUDPanelSetShown(_skillSlotRoot.Get(), !on);
  UISkillHUDPanelSetShown(_summonCommand._summonSkillOnOffBtn.Get(), !on);
  // On a PvP map the PK button's visibility is left alone, here and in the maze and prologue
  // switches.
  if (!PvpFace::Get().IsPvpMap()) _pkButton.SetViewPKSettingButton(!on);
}

// Hides the controls the maze does not use and moves the servant slots to their maze place.
// Leaving shows the controls again and puts the slots back.
void UISkillHUDPanel::SetInstantMazeMode(bool on) {
  UISkillHUDPanelSetShown(_skillSlotRoot.Get(), !on);
  UISkillHUDPanelSetShown(_uiTargetBtnHUD.Get(), !on);
  UISkillHUDPanelSetShown(_uiReviveSlot.Get(), !on);
  UISkillHUDPanelSetShown(_useItemSlot.Get(), !on);
  _autoButton.SetViewAutoButton(!on);
  // Leaving the maze is not enough to show the summon command: the servant content must be open as
  // well.
  _summonCommand.SetShown(!on && UI::Util::UIViewState::IsContentOpenForServant());
  UISkillHUDPanelSetShown(_summonCommand._summonSkillOnOffBtn.Get(), !on);
  if (!PvpFace::Get().IsPvpMap()) _pkButton.SetViewPKSettingButton(!on);
  engine::Transform* servant = _servantSkillRoot.Get();
  if (!servant) return;
  if (!on) {
    // Without a recorded origin there is no place to go back to, so the root stays where it is.
    if (_servantOriginTaken) servant->SetPosition(_servantOrigin);
    return;
  }
  // The servant slots move into the maze's place on the next frame, their
  // first place kept for the way back.
  engine::Ref<UISkillHUDPanel> self(this);
  // The routine may resume after the panel or the servant root has gone, so both are looked up
  // again after the wait.
  StartRoutine([self]() -> engine::Routine {
    co_await engine::NextFrame();
    UISkillHUDPanel* panel = self.Get();
    engine::Transform* root = panel ? panel->_servantSkillRoot.Get() : nullptr;
    if (!root) co_return;
    // The origin is taken once. On a second entry the root might already stand in the maze's
    // place, and recording that would lose the real one.
    if (!panel->_servantOriginTaken) {
      // The way back uses a world position, read and written as such. The maze mark below gives a
      // local position, which fits as long as the mark and the root share the same parent space.
      panel->_servantOrigin = root->position();
      panel->_servantOriginTaken = true;
    }
    if (const engine::Transform* mark = panel->_servantMazeMark.Get()) root->SetLocalPosition(mark->localPosition());
  });
}

void UISkillHUDPanel::ChangePrologueUI(bool value) {
  UISkillHUDPanelSetShown(_autoReviveObject.Get(), !value);
  UISkillHUDPanelSetShown(_useItemSlot.Get(), !value);
  UISkillHUDPanelSetShown(_summonCommand._summonSkillOnOffBtn.Get(), !value);
  // The maze also hides the PK button, so leaving the prologue inside a maze must not bring it
  // back.
  if (!PvpFace::Get().IsPvpMap() && !(_invisibleMode & INSTANT_MAZE)) _pkButton.SetViewPKSettingButton(!value);
  // The row layout is off during the prologue, so it does not arrange the slot row in that time.
  if (engine::Behaviour* row = _skillSlotRowLayout.Get()) row->SetEnabled(!value);
  _downloadGauge.ChangePrologueUI(value);
}

void UISkillHUDPanel::OnEmptySlotClicked(int) { UISkillSettingPanel::Open(); }

// ---- the boss appear gauge and the tower reward panel ----

void UISkillHUDPanel::ShowBossAppearTimeGage(int status, int current, int max, float hpRatio) {
  engine::SceneObject* gauge = _uiBossAppearTimeGage.Get();
  if (!gauge) return;
  DungeonsFace& dungeons = DungeonsFace::Get();
  dungeons.ShowBossAppearTimeGage(*gauge, status, 0);
  dungeons.SetBossAppearTimer(*gauge, current, max);
  // The gauge has two meanings. Status 0 fills it by time, so 30 of 120 gives 0.25, and a max of 0
  // gives 0 instead of a division by zero. Another status fills it by the boss's health ratio.
  float fill = status != 0 ? hpRatio : (max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
  // The test is written as a negated range because a NaN fails both comparisons and so lands here
  // too. Two plain out-of-range tests would let it pass.
  if (!(fill >= 0.0f && fill <= 1.0f)) {
    engine::Log::Warning("UISkillHUDPanel", "boss gauge fill {} out of 0..1 (status {}, {}/{})", fill, status,
                         current, max);
    // NaN is handled apart, since clamp does not turn it into a number. Finite values move to the
    // nearer end: 1.2 becomes 1 and -0.1 becomes 0.
    fill = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
  }
  dungeons.SetBossAppearGauge(*gauge, fill);
}

void UISkillHUDPanel::HideBossAppearTimeGage() {
  if (engine::SceneObject* gauge = _uiBossAppearTimeGage.Get()) DungeonsFace::Get().HideBossAppearTimeGage(*gauge);
}

void UISkillHUDPanel::HideBossAppearTimeGageHelpMessage() {
  if (engine::SceneObject* gauge = _uiBossAppearTimeGage.Get()) DungeonsFace::Get().CloseBossAppearHelpMessage(*gauge);
}

void UISkillHUDPanel::HideRewardBoxHelpMsg() {
  if (engine::SceneObject* panel = _uiTowerRewardPanel.Get()) DungeonsFace::Get().HideRewardBoxHelpMsg(*panel);
}

// Feeds one gauge record to two places: the clear display, when the record calls for it, and the
// tower reward panel. Without that panel neither is updated.
void UISkillHUDPanel::OnChangedTowerRewaredInfoListener(const KVNF::PCTtowerGauge* info, bool init) {
  engine::SceneObject* panel = _uiTowerRewardPanel.Get();
  if (!panel) return;
  DungeonsFace& dungeons = DungeonsFace::Get();
  constexpr int kOrdeal = 2;
  // The ordeal type is tested first, so an ordeal record that also lists rewards does not reach
  // the boss clear reward.
  if (info && info->gauge_type() == kOrdeal) {
    dungeons.ShowOrdealClearProcess(*info);
  } else if (info && info->reward_item_list_size() > 0 && dungeons.HasBossClearStep()) {
    dungeons.SetBossClearRewardData(*info, info->reward_grade(), info->jackpot_value());
    if (init) dungeons.OpenBossClearRewardBoxAtOnce();
  }
  // A live change is added to what the panel already shows. The first record after entering
  // replaces it: pending rewards are skipped, then the state is set directly.
  if (!init) {
    dungeons.AddTowerReward(*panel, info);
    return;
  }
  dungeons.SkipAllTowerRewards(*panel);
  dungeons.SetTowerRewardDirect(*panel, info);
}

// The type and id are ignored: skipping one drop item finishes the whole reward panel.
void UISkillHUDPanel::SkipDropItemListener(int, std::int64_t) {
  if (engine::SceneObject* panel = _uiTowerRewardPanel.Get()) DungeonsFace::Get().SkipAllTowerRewards(*panel);
}

void UISkillHUDPanel::SetTrail(int dropType, const engine::Vector3& startPosition, engine::Transform* destTarget) {
  _trails.SetTrail(dropType, startPosition, destTarget);
}

void UISkillHUDPanel::EventPlayStartResListener(const KVNF::sc_channel_playstart_res&) {
  if (UISkillHUDSubscriptions::LeftPKArea()) HudFace::Get().OpenTopMessageByKey("battle_mode_msg_00");
}

void UISkillHUDPanel::Init() { MirelTimerEvent::Stop(_remainTimerHash, true); }

// ---- the remaining-time clock ----

void UISkillHUDPanel::PlayRemainTimer(float remainTime) {
  // The clock is shown here and hidden again by the finish event.
  UISkillHUDPanelSetShown(_remainTimeObject.Get(), true);
  engine::Ref<UISkillHUDPanel> self(this);
  // The timer counts up from 0 to remainTime, so the tick receives the time passed and the end,
  // and the rest is their difference. Both events go through a Ref because the timer may outlast
  // the panel.
  MirelTimerEvent::Play(this, _remainTimerHash, 0.0f, remainTime,
                        MirelTimerEvent::UpdateEvent([self](float c, float t) {
                          if (UISkillHUDPanel* panel = self.Get()) panel->OnRemainTimerTick(c, t);
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (UISkillHUDPanel* panel = self.Get()) panel->OnRemainTimerFinish();
                        }));
}

void UISkillHUDPanel::StopRemainTimer() { MirelTimerEvent::Stop(_remainTimerHash, false); }

void UISkillHUDPanel::SetTimerText(int dungeonID) {
  const GameInstantTableData::Ptr dungeon = GameInstantTableData::FindSingle(dungeonID);
  // An unknown dungeon id finds no row and gets the general combat text.
  const bool bossRoom = dungeon && dungeon->DungeonType == kBossRoomDungeonType;
  if (engine::RichTextLabel* label = _remainTimeLabel.Get()) {
    label->SetText(StringsFace::Text(bossRoom ? "bossFight_bossroomOpenTime" : "systemMsg_combat_time"));
  }
}

bool UISkillHUDPanel::IsRemainTimerPlaying() const { return MirelTimerEvent::IsPlaying(_remainTimerHash); }

std::string UISkillHUDPanel::RemainTimeText(float current, float target) {
  // A time past the target counts as nothing left instead of going negative.
  const int left = target > current ? static_cast<int>(target - current) : 0;
  // The fraction was cut off above, so one is added to count the running second as whole: at 30.5
  // of 90 the rest of 59.5 becomes 59 and is shown as 60 seconds. The remainder by 3600 drops full
  // hours.
  return CountdownText::Format((left + 1) % 3600, CountdownText::kMinutes);
}

void UISkillHUDPanel::OnRemainTimerTick(float current, float target) {
  // A clock nobody can see needs no new text; the timer itself keeps running.
  if (!sceneObject()->activeInHierarchy()) return;
  engine::RichTextLabel* text = _remainTimeText.Get();
  if (!text) return;
  text->SetText(RemainTimeText(current, target));
  const int left = target > current ? static_cast<int>(target - current) : 0;
  // Blinking starts when the shown number falls to kBlinkFromSeconds. It uses the same sum as the
  // text, so the two agree on the second.
  if ((left + 1) % 3600 > kBlinkFromSeconds) return;
  _blinkPhase += static_cast<float>(engine::Time::deltaTime());
  // One blink follows the phase from 0 to 1: alpha is 1 at phase 0, 0.5 at 0.25, 0 at 0.5 and 1
  // again at 1. The upper bound covers a phase that a long frame carried past 1.
  SetRemainTextAlpha(std::min(2.0f * std::fabs(0.5f - _blinkPhase), 1.0f));
  if (_blinkPhase > 1.0f) _blinkPhase = 0.0f;
}

void UISkillHUDPanel::OnRemainTimerFinish() {
  UISkillHUDPanelSetShown(_remainTimeObject.Get(), false);
  // The timer can end in the middle of a blink, so the text is made opaque again and the phase
  // starts over for the next run.
  SetRemainTextAlpha(1.0f);
  _blinkPhase = 0.0f;
}

void UISkillHUDPanel::SetRemainTextAlpha(float alpha) {
  engine::RichTextLabel* text = _remainTimeText.Get();
  if (!text) return;
  // The colour is read first so that only its alpha changes.
  engine::Color c = text->color();
  c.a = alpha;
  text->SetColor(c);
}

// Turns the clock's label on or off. A label turned on hides itself after kLabelSeconds.
void UISkillHUDPanel::OnClickRemainTimeBtn() {
  engine::RichTextLabel* label = _remainTimeLabel.Get();
  if (!label) return;
  const bool show = !label->sceneObject()->activeSelf();
  UISkillHUDPanelSetShown(label, show);
  if (!show) return;
  // The finish event needs the label and not the panel, so it holds a Ref to the label alone.
  engine::Ref<engine::RichTextLabel> ref(label);
  MirelTimerEvent::Play(this, _labelTimerHash, 0.0f, kLabelSeconds, nullptr, MirelTimerEvent::FinishEvent([ref] {
                          if (engine::RichTextLabel* l = ref.Get()) l->sceneObject()->SetActive(false);
                        }));
}

// ---- slots ----

UISkillSlotIcon* UISkillHUDPanel::GetCurrentUISkillSlotIcon(int slotIndex) const {
  // Slot numbers start at 1: slot 1 is element 0, while 0 and numbers past the array give null.
  if (slotIndex < 1 || slotIndex > static_cast<int>(_uiSkillSlotIconArray.size())) return nullptr;
  return _uiSkillSlotIconArray[static_cast<std::size_t>(slotIndex - 1)].Get();
}

UISkillSlotIcon* UISkillHUDPanel::GetUISkillSlotIcon(int slotIndex, int weaponType) const {
  // The icons show one weapon's slots at a time. A slot of another weapon gives null, so callers
  // drop its update instead of painting it over the current weapon.
  return weaponType == _currentWeaponType ? GetCurrentUISkillSlotIcon(slotIndex) : nullptr;
}

UISkillIcon* UISkillHUDPanel::GetSummonMonsterSlotIcon(int slotIndex) const {
  if (slotIndex < 1 || slotIndex > static_cast<int>(_uiServantSkillSlotIcon.size())) return nullptr;
  return _uiServantSkillSlotIcon[static_cast<std::size_t>(slotIndex - 1)].Get();
}

void UISkillHUDPanel::SetActiveUIWeaponSkillSlotIcon(bool value) { UISkillHUDPanelSetShown(_uiWeaponSkillSlotIcon.Get(), value); }

void UISkillHUDPanel::SetActiveWeaponRoot(bool value) { UISkillHUDPanelSetShown(_weaponRoot.Get(), value); }

void UISkillHUDPanel::SetReviveSlot(std::shared_ptr<GameSkillSlot> slot) {
  if (UIReviveSlot* revive = _uiReviveSlot.Get()) revive->SetData(std::move(slot));
}

// Turns a selected skill into a click for the slot manager. The click time depends on the slot's
// type, and deselecting is ignored.
void UISkillHUDPanel::OnSkillSelected(bool value, int skillKey, const engine::Vector3& iconPosition) {
  if (!value) return;
  const std::shared_ptr<GameSkillSlot> slot = MirelControlActorSkillSlot::GetSlotByKey(skillKey);
  if (!slot) return;
  // This default stays when no icon can tell its click time, for example when the skill stands on
  // no visible slot.
  float clickTime = 1.0f;
  // A servant skill goes out with a click time of 0, whatever its button holds.
  if (slot->slotType == SkillSlotType::SummonActiveSkill) {
    clickTime = 0.0f;
  } else if (slot->slotType == SkillSlotType::WeaponSkill) {
    if (const UIWeaponSkillSlotIcon* weapon = _uiWeaponSkillSlotIcon.Get()) clickTime = weapon->context()._clickTime;
  } else {
    for (const auto& ref : _uiSkillSlotIconArray) {
      // Icons are matched by skill key, so the tapped skill is found wherever it stands. If two
      // icons carry the same key, the later one's time is used.
      if (const UISkillSlotIcon* icon = ref.Get(); icon && icon->context().SkillKey == skillKey) {
        clickTime = icon->context()._clickTime;
      }
    }
  }
  if (MirelSkillSlotManager* manager = MirelSkillSlotManager::PlaySceneManager()) {
    manager->OnClickSkillBtn(slot, clickTime, -1, iconPosition);
  }
}

void UISkillHUDPanel::SetSkillSelected(int slotIndex) {
  const UISkillSlotIcon* icon = GetCurrentUISkillSlotIcon(slotIndex);
  // An empty slot carries no positive key, so it selects nothing. The call has no touched icon and
  // passes a zero position.
  if (icon && icon->context().SkillKey > 0) OnSkillSelected(true, icon->context().SkillKey, engine::Vector3());
}

int UISkillHUDPanel::GetSkillKeyAtSlotIndex(int slotIndex) const {
  const UISkillSlotIcon* icon = GetCurrentUISkillSlotIcon(slotIndex);
  // -1 means there is no icon at that number; otherwise the icon's own key is returned as it is.
  return icon ? icon->context().SkillKey : -1;
}

// Tells whether a touch lies on a skill slot or the weapon icon. The surrounding area is tested
// first, so a touch outside it is turned down without a walk over the slots.
bool UISkillHUDPanel::CheckSkillSlotTouchArea(const engine::Vector2& p) const {
  const engine::RectTransform* area = _slotArea.Get();
  const engine::Canvas* hud = UIManager::_HUDCanvas.Get();
  if (!area || !hud || !InRect(ScreenRect(area), p)) return false;
  const float scale = hud->scaleFactor();
  for (std::size_t i = 0; i < _uiSkillSlotIconArray.size(); ++i) {
    const UISkillSlotIcon* icon = _uiSkillSlotIconArray[i].Get();
    if (!icon) continue;
    const engine::Rect r = ScreenRect(engine::RectTransform::Of(icon->sceneObject()));
    // The insets are filled in Start. A call before that finds no entry and uses the icon's full
    // frame.
    const engine::Vector4 inset = i < _slotHitInsets.size() ? _slotHitInsets[i] : engine::Vector4();
    // Insets are in canvas units and the frame is in pixels, hence the scale: a frame from 100 to
    // 200 with a left inset of 10 at scale 2 takes touches from 120 on.
    const engine::Rect hit = engine::Rect::MinMaxRect(r.xMin() + inset.x * scale, r.yMin() + inset.y * scale,
                                                      r.xMax() - inset.z * scale, r.yMax() - inset.w * scale);
    if (InRect(hit, p)) return true;
  }
  const UIWeaponSkillSlotIcon* weapon = _uiWeaponSkillSlotIcon.Get();
  // The weapon icon has no recorded insets, so its whole frame counts.
  return weapon && InRect(ScreenRect(engine::RectTransform::Of(weapon->sceneObject())), p);
}

// ---- slot opening ----

const GameContentsMapData* UISkillHUDPanel::SlotContentRow(int index) {
  if (index < 0 || index >= _skillSlotCount) return nullptr;
  if (_slotContentRows.empty()) {
    _slotContentRows.resize(_skillSlotCount);
    _slotContentLooked.assign(_skillSlotCount, false);
  }
  const auto i = static_cast<std::size_t>(index);
  // The second array records that a search was made, since an empty row may also mean that nothing
  // was found. Without it a missing row would be searched for again on each call.
  if (!_slotContentLooked[i]) {
    _slotContentLooked[i] = true;
    // The index counts from 0 and the content rows from 1: index 0 asks for the row of slot 1.
    _slotContentRows[i] = GameContentsMapData::FindContentMap(kSlotContent, index + 1);
  }
  return _slotContentRows[i].get();
}

// Opens the slots whose content has become available. The level passed in is not used;
// TutorialsFace decides.
void UISkillHUDPanel::SkillSlotOpenCheck(int /*level*/, bool showMessage) {
  for (int i = 0; i < _skillSlotCount; ++i) {
    const GameContentsMapData* row = SlotContentRow(i);
    UISkillSlotIcon* icon = GetCurrentUISkillSlotIcon(i + 1);
    if (!row || !icon) continue;
    icon->SetOpenLevel(row->conditionValue01_i);
    // A slot that is already open is passed over, so its opening and message do not play again.
    if (!TutorialsFace::Get().IsOpenContents(row->key) || icon->context().IsSlotOpend) continue;
    icon->OpenSlot(showMessage);
    // An open skill screen draws the newly opened slot at once.
    UISkillSettingPanel* screen = UISkillSettingPanel::GetDefault();
    if (showMessage && screen) screen->RefreshEquipedSlots();
  }
}

void UISkillHUDPanel::SetSkillSlotLockState() {
  for (int i = 0; i < _skillSlotCount; ++i) {
    UISkillSlotIcon* icon = GetCurrentUISkillSlotIcon(i + 1);
    // The row is looked up only for a slot that has an icon, so the check below stands for both.
    const GameContentsMapData* row = icon ? SlotContentRow(i) : nullptr;
    if (row) icon->SetLockLabel(!TutorialsFace::Get().IsOpenContents(row->key));
  }
}

// The checker's callback is one-shot: each change listens for the next.
void UISkillHUDPanel::ListenContentChange() {
  // One pending callback is enough; without the flag, a further call would add another and the
  // lock state would be refreshed twice per change.
  if (_contentListening) return;
  _contentListening = true;
  engine::Ref<UISkillHUDPanel> self(this);
  TutorialsFace::Get().AddContentMapChangeOnce([self] {
    UISkillHUDPanel* panel = self.Get();
    if (!panel) return;
    // The flag is cleared before listening again. In the other order the check at the top would
    // refuse, and later changes would go unheard.
    panel->_contentListening = false;
    panel->SetSkillSlotLockState();
    panel->ListenContentChange();
  });
}

// ---- the skill slot manager's side ----

void UISkillHUDPanel::HideWeaponSkillSlotIcon() { SetActiveUIWeaponSkillSlotIcon(false); }

// Gives the weapon icon the attribute and type of what the player holds. Without a control actor
// it keeps its last look.
void UISkillHUDPanel::ShowPlayersWeapon(UIWeaponSkillSlotIcon& weapon) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::optional<MirelActorVitals> vitals = actors.ActorVitals(actors.ControlActorId());
  if (vitals) weapon.SetAttackAttribute(vitals->attackerOpposition);
  const std::shared_ptr<const GameItemData> row = vitals && vitals->weaponItemKey > 0
                                                      ? GameItemData::Find(vitals->weaponItemKey)
                                                      : nullptr;
  // The type is set even when no vitals or item row were found; the icon name is then empty.
  weapon.SetWeaponType(actors.GetWeaponItemType(), row ? std::string(row->itemTypeIcon.str()) : std::string());
}

// Fills the icon of a newly placed slot, chosen by slot type. A missing icon, or a type without
// one here, is passed over in silence.
void UISkillHUDPanel::OnPushSkillSlot(int key, int slotIndex, int weaponType, const GameSkillSlot& slot) {
  switch (slot.slotType) {
    case SkillSlotType::WeaponSkill:
      if (UIWeaponSkillSlotIcon* weapon = _uiWeaponSkillSlotIcon.Get()) {
        weapon->context().SkillSlotIndex = slotIndex;
        weapon->SetSkillState(slot);
      }
      break;
    case SkillSlotType::SummonActiveSkill:
      if (UISkillIcon* icon = GetSummonMonsterSlotIcon(slotIndex)) {
        // The servant button takes its key through ServantsFace, while the shared skill state goes
        // straight to the icon.
        ServantsFace::Get().SetServantSkillSlotIconData(*icon->sceneObject(), key, slotIndex);
        icon->SetSkillState(slot);
      }
      break;
    case SkillSlotType::Active:
      // The weapon type matters for this case: a slot placed for a weapon that is not in hand
      // finds no icon and paints nothing.
      if (UISkillSlotIcon* icon = GetUISkillSlotIcon(slotIndex, weaponType)) {
        icon->SetData(key);
        icon->SetSkillState(slot);
        icon->context().SkillSlotIndex = slotIndex;
      }
      break;
    default:
      break;
  }
}

// Repaints the icon of a changed slot. The result depends on the slot type alone: an active slot
// gives true even if its icon was not found, and revive, summon-spawn and rush slots give false.
bool UISkillHUDPanel::OnUpdateSkillSlot(int key, int weaponType, const GameSkillSlot& slot) {
  switch (slot.slotType) {
    case SkillSlotType::Active:
      if (UISkillSlotIcon* icon = GetUISkillSlotIcon(slot.slotIndex, weaponType)) icon->SetSkillState(slot);
      return true;
    case SkillSlotType::SummonActiveSkill:
      if (UISkillIcon* icon = GetSummonMonsterSlotIcon(slot.slotIndex)) icon->SetSkillState(slot);
      return true;
    case SkillSlotType::WeaponSkill:
      if (UIWeaponSkillSlotIcon* weapon = _uiWeaponSkillSlotIcon.Get()) {
        // ResetSkillSlotIcon hides this icon, so an update has to show it again before filling it.
        SetActiveUIWeaponSkillSlotIcon(true);
        weapon->SetData(key);
        weapon->SetSkillState(slot);
        ShowPlayersWeapon(*weapon);
      }
      return true;
    case SkillSlotType::Reivive:
      // The revive slot takes shared ownership, which the plain reference cannot give, so the
      // shared pointer is fetched again by key.
      SetReviveSlot(MirelControlActorSkillSlot::GetSlotByKey(slot.skillKey));
      return false;
    case SkillSlotType::SummonSpawnSkill:
    case SkillSlotType::RushSkill:
      return false;
    default:
      return true;
  }
}

void UISkillHUDPanel::ResetSkillSlotIcon(const GameSkillSlot& slot) {
  if (slot.slotType == SkillSlotType::WeaponSkill) {
    // An empty weapon icon is hidden as well as reset. The skill icons handled below are reset and
    // keep their place.
    SetActiveUIWeaponSkillSlotIcon(false);
    if (UIWeaponSkillSlotIcon* weapon = _uiWeaponSkillSlotIcon.Get()) weapon->Reset();
    return;
  }
  // The slot's own weapon type is compared, so clearing a slot of another weapon leaves the icons
  // on screen alone.
  if (UISkillSlotIcon* icon = GetUISkillSlotIcon(slot.slotIndex, slot.weaponType)) icon->Reset();
}

void UISkillHUDPanel::ShowUISkillSlotParticle(int slotIndex, SkillSlotType slotType, int weaponType,
                                              SkillSlotParticleType type, float playTime) {
  UISkillIcon* icon = nullptr;
  switch (slotType) {
    case SkillSlotType::WeaponSkill:
      icon = _uiWeaponSkillSlotIcon.Get();
      break;
    case SkillSlotType::SummonActiveSkill:
      icon = GetSummonMonsterSlotIcon(slotIndex);
      break;
    case SkillSlotType::Active:
      // Active slots are bounded by _skillSlotCount here, before the general lookup tests the
      // array's size.
      if (slotIndex >= 1 && slotIndex <= _skillSlotCount) icon = GetUISkillSlotIcon(slotIndex, weaponType);
      break;
    default:
      break;
  }
  // No icon, or an icon without an effect part, ends the call quietly.
  if (UISkillSlotEffect* effect = icon ? icon->SlotEffect() : nullptr) effect->ShowParticle(type, playTime);
}

void UISkillHUDPanel::ShowSkillDPad(const engine::Vector3& iconPosition) {
  Core::UI::Manager::instance();  // the views' layers, made on first use
  if (UISkillDPad* pad = UISkillDPad::OpenAndGet()) pad->Set(iconPosition);
}

void UISkillHUDPanel::ResetActiveSkillSlotUI(int slotIndex) {
  // This goes by slot number alone, without a weapon check, and so clears whatever the current
  // weapon shows there.
  if (UISkillSlotIcon* icon = GetCurrentUISkillSlotIcon(slotIndex)) icon->Reset();
}

void UISkillHUDPanel::PlaceSlotRootAt(const engine::RectTransform* mark) {
  engine::RectTransform* root = _skillSlotRoot.Get();
  if (root && mark) root->SetLocalPosition(mark->localPosition());
}

// Switches the slots to a weapon and decides whether an entry animation is due.
// PlayAnimationUIActiveSkillSlot runs it later, so this call has to come first.
void UISkillHUDPanel::SetActiveSkillUISkillSlot(int weaponType) {
  // An animation left over from an earlier switch is dropped, so a repeated call with the same
  // weapon leaves none waiting.
  _slotAnimationPending = false;
  if (weaponType == _currentWeaponType && _currentWeaponType != kWeaponNone) return;
  // Bare fists have no skill row to show, so the root is hidden for them unless a mode already
  // controls it.
  if (!IsInvisibleSkill()) UISkillHUDPanelSetShown(_skillSlotRoot.Get(), weaponType != kWeaponFist);
  // The first weapon after none starts from the resting place instead of wherever the root was
  // left.
  if (_currentWeaponType == kWeaponNone) PlaceSlotRootAt(_slotTargetMark.Get());
  // Going from fists to another weapon sets the flag; going back to fists does not, as the row is
  // hidden then.
  if (weaponType != kWeaponFist && weaponType != _currentWeaponType) _slotAnimationPending = true;
  _currentWeaponType = weaponType;
}

void UISkillHUDPanel::PlayAnimationUIActiveSkillSlot() {
  if (!_slotAnimationPending) return;
  // The row jumps to the start mark first, so the move below covers the same path each time.
  PlaceSlotRootAt(_slotStartMark.Get());
  engine::RectTransform* root = _skillSlotRoot.Get();
  const engine::RectTransform* target = _slotTargetMark.Get();
  if (!IsInvisibleSkill() && root && target) {
    UISkillHUDPanelSetShown(root, true);
    // An entry still running from the last switch would pull the row along with the new one.
    engine::Tween::Cancel(root);
    // With no room for another tween the row is put at its target at once; otherwise it would stay
    // at the start mark.
    if (engine::Tween::IsAtCapacity()) {
      root->SetLocalPosition(target->localPosition());
    } else {
      engine::Tween::MoveLocal(root, target->localPosition(), kEntrySeconds).SetEase(engine::Ease::OutBack);
    }
  }
  _slotAnimationPending = false;
}

void UISkillHUDPanel::SetAllEnableSlot() {
  for (const auto& ref : _uiServantSkillSlotIcon) {
    if (UISkillIcon* icon = ref.Get()) ServantsFace::Get().SetServantSkillSlotIconEnabled(*icon->sceneObject(), true);
  }
  for (const auto& ref : _uiSkillSlotIconArray) {
    if (UISkillSlotIcon* icon = ref.Get()) icon->OnEnableSlot();
  }
  if (UIWeaponSkillSlotIcon* weapon = _uiWeaponSkillSlotIcon.Get()) weapon->OnEnableSlot();
}

// Disables the skill and weapon icons. The servant buttons, which SetAllEnableSlot does reach, are
// left as they are.
void UISkillHUDPanel::SetAllDisableSlot() {
  for (const auto& ref : _uiSkillSlotIconArray) {
    if (UISkillSlotIcon* icon = ref.Get()) icon->OnDisableSlot();
  }
  if (UIWeaponSkillSlotIcon* weapon = _uiWeaponSkillSlotIcon.Get()) weapon->OnDisableSlot();
}

// Shows or hides one servant button and brings the frames into line with the stage.
void UISkillHUDPanel::ShowSummonMonsterSlotIcon(int slotIndex, bool value, int actorKey) {
  const std::optional<MirelStageInfo> stage = WorldFace::Get().CurrentStage();
  // The stage's summon count bounds the frames: a count of 1 shows element 0 and hides element 1,
  // and no stage hides them all. This runs even when the slot number given has no icon.
  const int frames = stage ? stage->summonNum : 0;
  for (std::size_t i = 0; i < _summonSlillSlots.size(); ++i) {
    UISkillHUDPanelSetShown(_summonSlillSlots[i].Get(), static_cast<int>(i) < frames);
  }
  UISkillIcon* icon = GetSummonMonsterSlotIcon(slotIndex);
  if (!icon) return;
  UISkillHUDPanelSetShown(icon, value);
  // Hiding is called with -1 for the actor, which keeps the last portrait instead of asking for
  // one of no actor.
  if (actorKey > 0) ServantsFace::Get().SetServantSkillSlotIconSummonThumbnail(*icon->sceneObject(), actorKey);
}

// ---- target buttons and revive slot ----

void UISkillHUDPanel::SetViewTargetLockOnButton(bool value) {
  if (UITargetBtnHUD* target = _uiTargetBtnHUD.Get()) target->SetViewLockOnBtn(value);
}
void UISkillHUDPanel::SetEnableLockTargetBtn(bool value) {
  if (UITargetBtnHUD* target = _uiTargetBtnHUD.Get()) target->SetEnableLockTargetBtn(value);
}
void UISkillHUDPanel::OnClickTargetChangeButton() {
  HudFace& hud = HudFace::Get();
  // The search for a near target belongs to the minimap, so without its navigation the button does
  // nothing.
  if (hud.HasMinimapNavigation()) hud.FindNearMinimapTarget();
}

void UISkillHUDPanel::OnClickTargetLockOn() {
  if (UITargetBtnHUD* target = _uiTargetBtnHUD.Get()) target->OnClickTargetLockOn();
}
void UISkillHUDPanel::SetActivePKTargetEffect(bool value) {
  if (UITargetBtnHUD* target = _uiTargetBtnHUD.Get()) target->SetActivePKTargetEffect(value);
}
void UISkillHUDPanel::ShowTargetCancelBtn(bool value, const MirelActor* actor) {
  if (UITargetBtnHUD* target = _uiTargetBtnHUD.Get()) target->ShowTargetCancelBtn(value, actor);
}
void UISkillHUDPanel::SetViewReviveSlot(bool value) { UISkillHUDPanelSetShown(_uiReviveSlot.Get(), value); }

// ---- interaction button ----

void UISkillHUDPanel::SetViewInteractionBtn(bool value) {
  engine::Button* button = _interactionBtn.Get();
  if (!button) return;
  // The appear effect belongs to the step from hidden to shown. The test therefore comes before
  // the button is shown, and repeated calls do not replay it.
  if (value && !UISkillHUDPanelIsShown(button->sceneObject())) {
    UISkillHUDPanelSetShown(_interactionAppearEffect.Get(), true);
    PlayParticles(_interactionAppearEffect.Get());
  }
  UISkillHUDPanelSetShown(button, value);
}

// Shows one icon of the set. Hiding them all first means at most one is left on.
void UISkillHUDPanel::SetViewInteractionBtnIcon(int showType) {
  for (const auto& ref : _interactionIcons) {
    if (engine::Image* icon = ref.Get()) {
      // White also brings the alpha back to 1, so an icon dimmed or tinted earlier does not return
      // that way.
      icon->SetColor(engine::Color::White());
      UISkillHUDPanelSetShown(icon, false);
    }
  }
  // The type is used directly as an index. A number outside the array, such as -1, leaves all the
  // icons hidden.
  if (showType >= 0 && showType < static_cast<int>(_interactionIcons.size())) {
    UISkillHUDPanelSetShown(_interactionIcons[static_cast<std::size_t>(showType)].Get(), true);
  }
}

void UISkillHUDPanel::SetInteractionBtnInteractable(bool value) {
  if (engine::Button* button = _interactionBtn.Get()) button->SetInteractable(value);
  for (const auto& ref : _interactionDimImages) {
    if (engine::Image* image = ref.Get()) {
      engine::Color c = image->color();
      // The dim images are set by hand next to the button's own state, so the whole control looks
      // disabled.
      c.a = value ? 1.0f : kDimmedAlpha;
      image->SetColor(c);
    }
  }
}

void UISkillHUDPanel::SetViewInteractionBtnUseEff() {
  UISkillHUDPanelSetShown(_interactionUseEffect.Get(), true);
  PlayParticles(_interactionUseEffect.Get());
}

// ---- view state, chat and inventory ----

void UISkillHUDPanel::OnChangeViewState() {
  // The maze has hidden these same controls, so a view change during it must not show them again.
  if (_invisibleMode & INSTANT_MAZE) return;
  // On private land the target, revive, weapon and auto controls are hidden, and the interaction
  // button's control is told the same.
  const bool field = !UI::Util::UIViewState::IsPrivateLand();
  UISkillHUDPanelSetShown(_uiTargetBtnHUD.Get(), field);
  UISkillHUDPanelSetShown(_uiReviveSlot.Get(), field);
  UISkillHUDPanelSetShown(_weaponRoot.Get(), field);
  _autoButton.SetViewAutoButton(field);
  // The summon command reads the view state itself, since it also depends on the servant content
  // being open.
  _summonCommand.ApplyViewState();
  HudFace::Get().ShowInteractionBtnControl(field);
}

// Moves the skill roots up or down for the chat. Only the height changes, so each root keeps its
// own x.
void UISkillHUDPanel::SetChatOffset(bool value) {
  const float y = value ? _chatOffsetTargetPosition.y : _chatOffsetOrigin.y;
  for (const auto& ref : _skillRootArray) {
    if (engine::Transform* root = ref.Get()) {
      // Opening and closing the chat quickly would leave two moves pulling at one root, so the
      // older one is cancelled first.
      engine::Tween::Cancel(root);
      engine::Tween::MoveLocalY(root, y, kChatOffsetSeconds);
    }
  }
}

// ---- the potion quick-slot bar ----

void UISkillHUDPanel::SetActiveUseItemSlot(bool value) { UISkillHUDPanelSetShown(_useItemSlot.Get(), value); }

// The bar is optional for this and the following calls: without it changes are dropped, and the
// questions answer false, 0 or null.
void UISkillHUDPanel::SetUpdateUseItemSlot(const UseItemData& entry) {
  if (MirelUseItemSlot* bar = _useItemSlot.Get()) bar->SetUpdateData(entry);
}

void UISkillHUDPanel::SetEmptyUseItemSlot(int slotIndex) {
  if (MirelUseItemSlot* bar = _useItemSlot.Get()) bar->SetEmptyData(slotIndex);
}

void UISkillHUDPanel::SetUseItemClear() {
  if (MirelUseItemSlot* bar = _useItemSlot.Get()) bar->ClearUI();
}

void UISkillHUDPanel::UpdateAutoPotionAlert() {
  if (MirelUseItemSlot* bar = _useItemSlot.Get()) bar->ShowAlertAutoPotionEmpty();
}

bool UISkillHUDPanel::IsContainUseItemID(std::int64_t id) const {
  const MirelUseItemSlot* bar = _useItemSlot.Get();
  return bar && bar->IsContaintUseItemID(id);
}

bool UISkillHUDPanel::IsContainUseItemKey(int key) const {
  const MirelUseItemSlot* bar = _useItemSlot.Get();
  return bar && bar->IsContaintUseItemKey(key);
}

void UISkillHUDPanel::SetItemSlotPage(int page) {
  if (MirelUseItemSlot* bar = _useItemSlot.Get()) bar->GoToPage(page);
}

void UISkillHUDPanel::SetItemSlotGestures(bool on) {
  if (MirelUseItemSlot* bar = _useItemSlot.Get()) bar->SetGestures(on);
}

int UISkillHUDPanel::GetCurrentItemSlotIndex() const {
  const MirelUseItemSlot* bar = _useItemSlot.Get();
  // 0 also stands for a missing bar, so the result alone does not prove that a bar exists.
  return bar ? bar->GetSlotIndex() : 0;
}

engine::Transform* UISkillHUDPanel::UseItemSlotTransform() const {
  const MirelUseItemSlot* bar = _useItemSlot.Get();
  // Callers have to be ready for null, as with the scene object below.
  return bar ? bar->transform() : nullptr;
}

engine::SceneObject* UISkillHUDPanel::UseItemSlotSceneObject() const {
  MirelUseItemSlot* bar = _useItemSlot.Get();
  return bar ? bar->sceneObject() : nullptr;
}

void UISkillHUDPanel::ShowInventory(bool value) {
  if (!_skillRootArray.empty()) {
    // Only the first skill root gives way to the inventory; the others stay as they are.
    if (engine::Transform* first = _skillRootArray.front().Get()) UISkillHUDPanelSetShown(first->sceneObject(), !value);
  }
}
