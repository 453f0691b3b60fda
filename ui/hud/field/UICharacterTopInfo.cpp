/*
 * Builds, places and drives the screen plate of one actor. BuildTemplate fills the widget
 * references, InitControl binds the buttons once, and SetOwnerActor ties the plate to an actor
 * whose position every placement reads again. The rescue countdown and the pause between rescue
 * clicks run on timers found by string keys, while the gathering gauge advances from stored times.
 * Callbacks that may run later hold a Ref to the plate and check it first, because the plate can
 * be destroyed before they fire.
 */
#include "ui/hud/field/UICharacterTopInfo.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/RescueBtnType.h"
#include "assets/MirelAddressables.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/ExchangeFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PvpFace.h"
#include "services/QuestsFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIOnOffButton.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

namespace {

// SetNpcMarkIcon adds the icon name and the extension, so "smith" loads
// "UI/Mirel/Npc_Icon/smith.png".
constexpr const char* kNpcIconFolder = "UI/Mirel/Npc_Icon/";

// Skips a missing widget and calls SetActive just on a real change, so per-frame code can call
// this without switching the object again.
void SetShown(engine::SceneObject* obj, bool shown) {
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}

}  // namespace

// Creates the widget tree and stores a reference to each part in the component. Parts passed
// through UiParts::Hidden start hidden and appear when the plate's state calls for them.
void UICharacterTopInfo::BuildTemplate(engine::SceneObject& plate) {
  // Built asleep, so that the plate wakes with its buttons there to bind.
  const bool wasActive = plate.activeSelf();
  plate.SetActive(false);
  plate.ReplaceTransform<engine::RectTransform>();
  UICharacterTopInfo* info = plate.AddComponent<UICharacterTopInfo>();
  engine::SceneObject* top = UiParts::Rect(plate.transform(), "root");
  info->root = top;
  engine::Transform* t = top->transform();
  info->nickName = UiParts::Label(t, "nickName");
  info->acPKImg = UiParts::Hidden(UiParts::Rect(t, "acPKImg"));
  info->acPKImg->AddComponent<engine::Image>();
  info->infoText = UiParts::Label(t, "infoText");
  engine::SceneObject* death = UiParts::Hidden(UiParts::Rect(t, "deathStatus"));
  info->deathStatus = death;
  engine::SceneObject* gageObj = UiParts::Rect(death->transform(), "deathTimeGageObj");
  info->deathTimeGageObj = gageObj;
  info->deathTimeGage = gageObj->AddComponent<engine::Image>();
  info->Fill = UiParts::Image(gageObj->transform(), "Fill");
  engine::SceneObject* rescue = UiParts::Rect(death->transform(), "rescueOnOffBtn");
  UIOnOffButton* onOff = rescue->AddComponent<UIOnOffButton>();
  // The on half and the off half have the same parts, a button with a name label, so one pass
  // builds each and the flag picks the fields that receive them.
  for (const bool on : {true, false}) {
    engine::SceneObject* button = UiParts::Rect(rescue->transform(), on ? "onBtn" : "offBtn");
    engine::Text* label = UiParts::Label(button->transform(), "name");
    (on ? onOff->_onBtn : onOff->_offBtn) = button->AddComponent<engine::Button>();
    (on ? onOff->_onNameText : onOff->_offNameText) = label;
  }
  onOff->_startType = UIOnOffButton::Type::On;
  info->rescueOnOffBtn = onOff;
  engine::SceneObject* timeout = UiParts::Hidden(UiParts::Rect(death->transform(), "timeoutMsg"));
  info->timeoutMsg = timeout;
  info->timeoutMsgText = UiParts::Label(timeout->transform(), "timeoutMsgText");
  engine::SceneObject* mark = UiParts::Hidden(UiParts::Rect(t, "acNpcMarkBtn"));
  info->acNpcMarkBtn = mark->AddComponent<engine::Button>();
  info->acNpcMarkImg = UiParts::Image(mark->transform(), "acNpcMarkImg");
  engine::SceneObject* shop = UiParts::Hidden(UiParts::Rect(t, "privateShop"));
  info->privateShop = shop;
  info->privateShopTitleText = UiParts::Label(shop->transform(), "privateShopTitleText");
  info->privateShopSaleText = UiParts::Label(shop->transform(), "privateShopSaleText");
  info->_privateShopBtn = shop->AddComponent<engine::Button>();
  engine::SceneObject* gather = UiParts::Hidden(UiParts::Rect(t, "gatherStatus"));
  info->gatherStatus = gather;
  engine::SceneObject* gatherObj = UiParts::Rect(gather->transform(), "gatherGageObj");
  info->gatherGageObj = gatherObj;
  info->gatherGage = gatherObj->AddComponent<engine::Image>();
  // The plate gets back the state it came with. The references are complete by now, which
  // InitControl relies on when it binds the buttons.
  plate.SetActive(wasActive);
}

void UICharacterTopInfo::RegisterTemplate() {
  engine::TemplateRegistry::Register(kBuilder, [](engine::SceneObject& plate, const engine::TemplateParams&) {
    BuildTemplate(plate);
  });
}

// Timers are started and stopped by these strings, so each plate makes its own; with shared keys,
// resetting one plate would stop another plate's countdown.
UICharacterTopInfo::UICharacterTopInfo()
    : _skillCastTimerHash(MirelUtil::GetGuidHashString()),
      _deathBtnTimerHash(MirelUtil::GetGuidHashString()),
      _deathRescueClickTermTimerHash(MirelUtil::GetGuidHashString()),
      gatherGageHash(MirelUtil::GetGuidHashString()) {}

UICharacterTopInfo::~UICharacterTopInfo() = default;

void UICharacterTopInfo::Awake() { InitControl(); }

// Runs once per plate, from Awake or from an earlier Reset or ShowDeathRescueBtn. The flag keeps
// later calls from clearing texts again or adding a second shop listener.
void UICharacterTopInfo::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (engine::Text* text = infoText.Get()) text->SetText("");
  if (rescueOnOffBtn) {
    // 0 means not read yet: the first plate with a rescue button reads the system value and later
    // plates reuse it. A value that is itself 0 is read again by the next plate.
    if (Static_rescueSkillKey == 0) Static_rescueSkillKey = GameSystemValueData::GetValueById(kRescueSkillSystemValue);
    _rescueSkillKey = Static_rescueSkillKey;
    const engine::Ref<UICharacterTopInfo> self(this);
    rescueOnOffBtn->SetButtonEvent(
        [self] {
          if (UICharacterTopInfo* info = self.Get()) info->OnClickRescueOnBtn();
        },
        UIOnOffButton::Type::On, UISoundType::ButtonClick, false);
    rescueOnOffBtn->SetButtonEvent(
        [self] {
          if (UICharacterTopInfo* info = self.Get()) info->OnClickRescueOffBtn();
        },
        UIOnOffButton::Type::Off, UISoundType::ButtonClick, false);
  }
  if (engine::Text* text = timeoutMsgText.Get()) text->SetText(StringsFace::Text("ingameUI_groggyTimeover"));
  if (engine::Text* text = nickName.Get()) SetShown(text->sceneObject(), false);
  const engine::Ref<UICharacterTopInfo> plate(this);
  EngineEventExtensions::AddListener(
      _privateShopBtn.Get(),
      [plate] {
        if (UICharacterTopInfo* info = plate.Get()) info->OnClickPrivateShopBtn();
      },
      UISoundType::ButtonClick);
}

// Switches the root below the plate and not the plate's own object, so this flag is independent of
// Show and Hide; the contents are seen when both are on.
void UICharacterTopInfo::SetIsShowHUD(bool value) {
  _isShowHUD = value;
  SetShown(root.Get(), value);
}

// ---- the owner ----

void UICharacterTopInfo::SetOwnerActor(MirelActor* actor) {
  // The old listener goes first, so a pooled plate stops reacting to its former actor. A disabled
  // plate just stores the owner, and OnEnable subscribes later. A null actor leaves the plate
  // unbound.
  StopListening();
  _ownerActor = actor;
  if (isActiveAndEnabled()) Listen(actor);
  RefreshOwnership(actor ? &actor->PlayerData() : nullptr);
}

// Keeps the actor together with the token, because the listener must be removed from the actor it
// was added to, which need not be the current owner.
void UICharacterTopInfo::Listen(MirelActor* actor) {
  if (!actor) return;
  _listenedActor = actor;
  _ownerListener = actor->PlayerData().EventChangedPlayerData.Add(this, &UICharacterTopInfo::OnChangedPlayerData);
}

// If the actor is already gone there is nothing to remove the listener from. Token and reference
// are cleared either way, so calling this twice does no harm.
void UICharacterTopInfo::StopListening() {
  if (MirelActor* actor = _listenedActor.Get(); actor && _ownerListener)
    actor->PlayerData().EventChangedPlayerData.Remove(_ownerListener);
  _ownerListener = {};
  _listenedActor = nullptr;
}

void UICharacterTopInfo::OnChangedPlayerData(MirelPlayerData& data) { RefreshOwnership(&data); }

// Hands the change to the actor's head info, for owners whose NPC type has levelNickNameColor set.
// Null data, as when the owner is cleared, ends at the first check.
void UICharacterTopInfo::RefreshOwnership(MirelPlayerData* data) {
  MirelActor* owner = _ownerActor.Get();
  if (!data || !owner || !owner->NpcType() || !owner->NpcType()->levelNickNameColor) return;
  if (MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*owner)) plate->OnChangedItemOwnershipMembers(data);
}

void UICharacterTopInfo::OnEnable() {
  // SetOwnerActor may have subscribed already; the check keeps the listener from being added
  // twice.
  if (!_listenedActor) Listen(_ownerActor.Get());
}

void UICharacterTopInfo::OnDisable() { StopListening(); }

// ---- showing ----

void UICharacterTopInfo::Reset() {
  // Must come first: run later, its first-time setup would act on a plate already reset. The owner
  // and the default show type survive a reset.
  InitControl();
  SetShown(deathStatus.Get(), false);
  if (UIOnOffButton* button = rescueOnOffBtn.Get()) {
    button->SetButtonInteractable(UIOnOffButton::Type::On, true);
    SetShown(button->sceneObject(), false);
  }
  if (engine::Text* text = infoText.Get()) text->SetText("");
  RefreshShow(TopInfoShowType::None);
  if (engine::Button* mark = acNpcMarkBtn.Get()) SetShown(mark->sceneObject(), false);
  _isPrivateStoreOpen = false;
  StopTimers();
  isGatherUpdate = false;
  SetShown(gatherStatus.Get(), false);
}

// Leaves out the timer of the pause between rescue clicks; Hide and OnDestroy stop that one
// themselves.
void UICharacterTopInfo::StopTimers() {
  MirelTimerEvent::Stop(_deathBtnTimerHash, false);
  MirelTimerEvent::Stop(_skillCastTimerHash, false);
  MirelTimerEvent::Stop(gatherGageHash, false);
}

void UICharacterTopInfo::Show() {
  SetShown(sceneObject(), true);
  _enable = true;
}

// Does nothing on a plate already hidden. Besides being switched off, the plate is moved to
// kHiddenX with y and z kept, and it stays there until a placement sets its position again.
void UICharacterTopInfo::Hide() {
  if (!_enable) return;
  MirelTimerEvent::Stop(gatherGageHash, false);
  MirelTimerEvent::Stop(_deathRescueClickTermTimerHash, true);
  _enable = false;
  SetShown(sceneObject(), false);
  engine::Vector3 at = transform()->position();
  at.x = kHiddenX;
  transform()->SetPosition(at);
}

void UICharacterTopInfo::SetDefaultShowType(int type) {
  _topinfoShowTypeDefault = type;
  RefreshShow(type);
}

// Applies the given bits without changing the default, so RestorationDefaultShow can return to it
// after a temporary type.
void UICharacterTopInfo::RefreshShow(int type) {
  _shownType = type;
  // The actor's head info draws the name: whatever the name bit and the
  // setting say, this plate's own label ends hidden.
  if (engine::Text* text = nickName.Get()) SetShown(text->sceneObject(), false);
  if (engine::Text* text = infoText.Get())
    SetShown(text->sceneObject(), (type & TopInfoShowType::InfoText) != 0);
}

// Places the plate for this frame, then applies the name and shop-sign settings. Without an owner
// it changes nothing.
void UICharacterTopInfo::UpdateCharacterTopInfo() {
  MirelActor* owner = _ownerActor.Get();
  if (!owner) return;
  // x and z come from the actor and the height from its head socket, if it has one. The drop of
  // 0.3 applies in both cases: a head at 1.8 gives an anchor at 1.5.
  engine::Vector3 anchor = owner->Position();
  if (const engine::Transform* head = owner->GetSocketTransform(BodySocketType::SOCKET_NAMES()[BodySocketType::HEAD]))
    anchor.y = head->position().y;
  anchor.y -= 0.3f;
  if (ClientCoreFace::Get().HasPlayScene()) {
    // Through the play camera, so that the plate stands over its actor.
    const engine::Vector3 viewport = InputCameraFace::Get().WorldToViewport(anchor);
    // Viewport fractions become pixels: (0.5, 0.6) on a screen of 1000 by 500 gives (500, 300).
    // Without a play scene the plate keeps its last position.
    transform()->SetPosition(engine::Vector3(viewport.x * static_cast<float>(engine::Screen::width()),
                                             viewport.y * static_cast<float>(engine::Screen::height()), 0.0f));
  }
  SettingsFace& settings = SettingsFace::Get();
  if (!settings.HasSetting()) return;
  const bool settingOn = settings.IsShowNickName();
  engine::Text* text = nickName.Get();
  if (text && settingOn != text->sceneObject()->activeSelf()) {
    // The label always ends hidden, so with the setting on every placement
    // sets the name bit of the default and refreshes; with it off nothing
    // changes.
    _topinfoShowTypeDefault = settingOn ? (_topinfoShowTypeDefault | TopInfoShowType::NickName)
                                        : (_topinfoShowTypeDefault ^ TopInfoShowType::NickName);
    RefreshShow(_topinfoShowTypeDefault);
  }
  MirelControlActor* self = MirelControlActor::Get();
  // Another actor's sign follows the setting while its shop is open. The local player's own sign
  // and the sign of a closed shop are left as they are.
  if (owner != self && _isPrivateStoreOpen) SetShown(privateShop.Get(), settings.IsShowPrivateShopBoard());
}

// ---- texts and marks ----

std::string UICharacterTopInfo::GetNickName() const {
  const engine::Text* text = nickName.Get();
  return text ? text->text() : std::string();
}

void UICharacterTopInfo::SetInfoText(const std::string& info) {
  if (engine::Text* text = infoText.Get()) text->SetText(info);
}

void UICharacterTopInfo::SetActivePKImg(bool value) { SetShown(acPKImg.Get(), value); }

void UICharacterTopInfo::SetNickNameColor(const engine::Color& color) {
  engine::Text* text = nickName.Get();
  if (text && text->color() != color) text->SetColor(color);
}

// Loads the icon in the background and shows the mark button once the sprite arrives; until then
// the previous icon stays. An empty name or a missing mark image changes nothing.
void UICharacterTopInfo::SetNpcMarkIcon(const std::string& iconName) {
  if (!acNpcMarkImg || iconName.empty()) return;
  const engine::Ref<UICharacterTopInfo> self(this);
  AssetsFace::Get().LoadSpriteAsync(
      GetInstanceID(), kNpcIconFolder + iconName + ".png", [self](engine::Sprite* sprite) {
        UICharacterTopInfo* info = self.Get();
        engine::Image* image = info ? info->acNpcMarkImg.Get() : nullptr;
        if (!sprite) return;
        // The plate or its image went away during the load. Nothing here would hold the sprite any
        // more, so it is released at once.
        if (!image) {
          AssetsFace::Get().ReleaseAsset(sprite);
          return;
        }
        // The image holds one loaded sprite at a time: the old one is released as the new one
        // takes its place, and OnDestroy releases the last.
        if (engine::Sprite* previous = image->sprite()) AssetsFace::Get().ReleaseAsset(previous);
        image->SetSprite(sprite);
        image->SetNativeSize();
        engine::Button* button = info->acNpcMarkBtn.Get();
        if (!button) return;
        SetShown(button->sceneObject(), true);
        // Replacing the listener keeps a single click action however many icons are loaded. The
        // handler looks up the owner at the click, so a plate bound to another actor since then
        // leads the player to the new one.
        EngineEventExtensions::ReplaceListener(
            button,
            [self] {
              UICharacterTopInfo* plate = self.Get();
              MirelActor* owner = plate ? plate->_ownerActor.Get() : nullptr;
              // The panels close even when the local player or the owner is missing; the walk and
              // the clearing of the PK target need both.
              QuestsFace::Get().CloseActionMenuPanels();
              MirelControlActor* local = MirelControlActor::Get();
              if (!local || !owner) return;
              local->DoMoveTargetActor(*owner, MirelControlActor::MoveAfterActionType::NpcTalk, false);
              PvpFace::Get().ClearPKTarget();
            },
            UISoundType::ButtonClick);
      });
}

// ---- gathering ----

void UICharacterTopInfo::ShowGatherStatus(bool show) { SetShown(gatherStatus.Get(), show); }

// The colour follows the fill: any value below 1 is yellow, and 1 is green.
void UICharacterTopInfo::SetGatherFill(float fill) {
  engine::Image* gage = gatherGage.Get();
  if (!gage) return;
  gage->SetFillAmount(fill);
  gage->SetColor(fill < 1.0f ? kGatherFilling : kGatherFull);
}

// Gathering 3 of 4 gives 0.75, and 5 of 4 is held at 1. A target of 0 or less counts as full,
// which also avoids the division.
void UICharacterTopInfo::UpdateGatherGage(float cur, float target) {
  SetGatherFill(target > 0.0f ? std::min(cur / target, 1.0f) : 1.0f);
}

// The argument is ignored; finishing means a full green gauge.
void UICharacterTopInfo::FinishGatherGage(float /*r*/) { SetGatherFill(1.0f); }

void UICharacterTopInfo::SetGatherGageTime(float current, float total) {
  _CurrentGageTime = current;
  _TotalGageTime = total;
}

// Starts from the given time and not from zero: 2 of 8 seconds begins at a fill of 0.25.
void UICharacterTopInfo::StartGatherUpdate(float current, float total) {
  SetGatherGageTime(current, total);
  isGatherUpdate = true;
}

// Draws first and advances the time after, so the full gauge comes one step after the time is up.
// With 0.75 of 1 s elapsed and a step of 0.25, this step draws 0.75 and stores 1; the next draws 1
// in green and clears the flag. A total of 0 is full at the first step.
void UICharacterTopInfo::FixedUpdate() {
  if (!isGatherUpdate) return;
  const float fill = _TotalGageTime > 0.0f ? std::min(_CurrentGageTime / _TotalGageTime, 1.0f) : 1.0f;
  SetGatherFill(fill);
  _CurrentGageTime = std::min(_CurrentGageTime + static_cast<float>(engine::Time::fixedDeltaTime()), _TotalGageTime);
  if (fill >= 1.0f) isGatherUpdate = false;
}

float UICharacterTopInfo::GatherRate() const {
  return _TotalGageTime > 0.0f ? _CurrentGageTime / _TotalGageTime : 1.0f;
}

// Each pass waits a frame, draws the current rate and then adds the frame time. A rate of 1 or
// more is acted on in the following pass, which turns the gauge green and ends the routine. It
// advances the same elapsed time as FixedUpdate, so running both at once would fill the gauge too
// fast.
engine::Routine UICharacterTopInfo::UpdateGatherGageProcess() {
  float fill = std::min(GatherRate(), 1.0f);
  if (engine::Image* gage = gatherGage.Get(); gage && fill < 1.0f) gage->SetColor(kGatherFilling);
  while (true) {
    co_await engine::NextFrame();
    // Fetched again after every wait, since the image may have been destroyed in between.
    engine::Image* gage = gatherGage.Get();
    if (fill >= 1.0f) {
      if (gage) gage->SetColor(kGatherFull);
      co_return;
    }
    fill = GatherRate();
    if (gage) gage->SetFillAmount(fill);
    _CurrentGageTime += static_cast<float>(engine::Time::deltaTime());
  }
}

// ---- rescue ----

void UICharacterTopInfo::ShowDeathRescueBtn(float remainTime, float maxTime, int btnType) {
  InitControl();
  MirelActor* owner = _ownerActor.Get();
  if (!owner) return;
  _deathRescueMaxTime = maxTime;
  // A remaining time of 0 or less closes the rescue display; anything above it opens the display
  // and starts the countdown.
  const bool shown = remainTime > 0.0f;
  engine::SceneObject* death = deathStatus.Get();
  UIOnOffButton* button = rescueOnOffBtn.Get();
  // Runs just on a change between shown and hidden, so a newly downed actor starts with the button
  // and without the timeout text of an earlier countdown.
  if (death && death->activeSelf() != shown) {
    death->SetActive(shown);
    SetShown(timeoutMsg.Get(), false);
    if (button) SetShown(button->sceneObject(), true);
  }
  HudFace& hud = HudFace::Get();
  // Follows the shown state in both directions, so it has to stand before the early return below.
  if (btnType == RescueBtnType::ME) hud.ShowGiveUpButton(shown);
  if (!shown) {
    if (hud.HasMinimapNavigation()) hud.RemoveSOSItem(owner->InstanceID());
    if (button) SetShown(button->sceneObject(), false);
    return;
  }
  if (button) {
    button->SetBtnStatus(btnType == RescueBtnType::NO_RESCUE ? UIOnOffButton::Type::Off : UIOnOffButton::Type::On);
    SetShown(button->sceneObject(), true);
    button->SetNameText(StringsFace::Text(btnType == RescueBtnType::ME ? "UI_Roguelike_rescue_request" : "ingameUI_groggy"));
  }
  _isControlActor = btnType == RescueBtnType::ME;
  // Plates of any type but ME mark their actor on the minimap, under the same instance id that the
  // closing branch uses to remove the mark.
  if (!_isControlActor && hud.HasMinimapNavigation()) hud.AddSOSItem(owner->InstanceID());
  PlayActorStatusBtnTimer(remainTime);
}

// The timer counts up from the time already spent to the maximum, and the gauge shows what is
// left. With a maximum of 60 s and 45 s remaining it runs from 15 to 60, so the fill starts at 45
// / 60 = 0.75 and falls to 0. Without a gauge object no timer starts, and no timeout follows.
void UICharacterTopInfo::PlayActorStatusBtnTimer(float remainTime) {
  if (!deathTimeGageObj) return;
  _bTimeGageFastAnim = false;
  const engine::Ref<UICharacterTopInfo> self(this);
  MirelTimerEvent::Play(
      this, _deathBtnTimerHash, _deathRescueMaxTime - remainTime, _deathRescueMaxTime,
      MirelTimerEvent::UpdateEvent([self](float cur, float /*target*/) {
        UICharacterTopInfo* info = self.Get();
        engine::SceneObject* gage = info ? info->deathTimeGageObj.Get() : nullptr;
        // A gauge that is not visible is not redrawn, but the timer runs on.
        if (!gage || !gage->activeInHierarchy()) return;
        const float left = info->_deathRescueMaxTime - cur;
        // Raised once less than 3 s are left; it stays up until the countdown finishes or a new
        // one starts.
        if (left < kFastGageSeconds) info->_bTimeGageFastAnim = true;
        if (engine::Image* fill = info->deathTimeGage.Get())
          fill->SetFillAmount(info->_deathRescueMaxTime > 0.0f ? left / info->_deathRescueMaxTime : 0.0f);
      }),
      MirelTimerEvent::FinishEvent([self] {
        // Time has run out: the timeout text takes the place of the rescue button.
        UICharacterTopInfo* info = self.Get();
        if (!info) return;
        info->_bTimeGageFastAnim = false;
        SetShown(info->timeoutMsg.Get(), true);
        if (UIOnOffButton* button = info->rescueOnOffBtn.Get()) SetShown(button->sceneObject(), false);
      }));
}

void UICharacterTopInfo::OnClickRescueOnBtn() {
  UIOnOffButton* button = rescueOnOffBtn.Get();
  engine::Button* off = button ? button->_offBtn.Get() : nullptr;
  // While the off half is showing, no rescue is possible, so the click gets the off button's
  // message instead of a request.
  if (off && off->sceneObject()->activeSelf()) {
    OnClickRescueOffBtn();
    return;
  }
  MirelControlActor* local = MirelControlActor::Get();
  if (!local) return;
  // Locks the button against repeated clicks until the timer below unlocks it, after 3 s on the
  // local player's own plate and 0.5 s on others.
  if (button) button->SetButtonInteractable(UIOnOffButton::Type::On, false);
  MirelActor* owner = _ownerActor.Get();
  // The request is sent just when no earlier pause is running, so a click that gets through during
  // a pause starts the pause over without a second request.
  if (!MirelTimerEvent::IsPlaying(_deathRescueClickTermTimerHash) && owner) local->DoRescue(*owner);
  const engine::Ref<UICharacterTopInfo> self(this);
  MirelTimerEvent::Play(this, _deathRescueClickTermTimerHash, 0.0f,
                        _isControlActor ? kOwnRescueTermSeconds : kOtherRescueTermSeconds, nullptr,
                        MirelTimerEvent::FinishEvent([self] {
                          UICharacterTopInfo* info = self.Get();
                          if (UIOnOffButton* b = info ? info->rescueOnOffBtn.Get() : nullptr)
                            b->SetButtonInteractable(UIOnOffButton::Type::On, true);
                        }));
}

void UICharacterTopInfo::OnClickRescueOffBtn() { HudFace::Get().OpenTopMessageByKey("battle_mode_msg_02"); }

// ---- the private shop ----

void UICharacterTopInfo::OnClickPrivateShopBtn() {
  MirelControlActor* local = MirelControlActor::Get();
  MirelActor* owner = _ownerActor.Get();
  if (!local || !owner) return;
  // An actor whose owner id is the local player's instance id counts as the player's own, as well
  // as the player itself.
  const bool own = owner == local || owner->Owner_instanceId() == local->InstanceID();
  // The own sign opens the own shop's screen; another player's shop opens
  // when the player arrives at it.
  if (own) {
    ExchangeFace::Get().OpenPrivateShop();
    return;
  }
  // This condition applies to walking to another player's shop; the own shop opens without it.
  if (local->IsPossiblePrivateShopEvent())
    local->DoMoveTargetActor(*owner, MirelControlActor::MoveAfterActionType::PrivateShop, false);
}

void UICharacterTopInfo::OnDestroy() {
  // Uses the instance id under which SetNpcMarkIcon requests its sprites.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  StopListening();
  StopTimers();
  MirelTimerEvent::Stop(_deathRescueClickTermTimerHash, false);
  AssetsFace& assets = AssetsFace::Get();
  // The last mark sprite is still held by the image, and no later icon will replace it, so it is
  // released here.
  if (engine::Image* image = acNpcMarkImg.Get(); image && image->sprite()) assets.ReleaseAsset(image->sprite());
}
