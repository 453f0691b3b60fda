#include "features/dungeons/boss/UIBossChallengeHUD.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/MirelAddressables.h"
#include "core/MirelClock.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameTowerStageData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "net/connector/records/control_content.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/ChatFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupButtonType.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "ui/framework/tween/TweenerTextColorUI.h"
#include "ui/framework/tween/TweenerType.h"
#include "util/ChatSpeakType.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

const engine::Color kDimmed{1.0f, 1.0f, 1.0f, 0.6f};
// The colour the clock's tweens run towards in its last minute, and back.
const engine::Color kClockWarning{1.0f, 0.35f, 0.35f, 1.0f};
constexpr float kClockTweenSeconds = 0.5f;

engine::Text* ClockLabel(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                         float fontSize) {
  engine::Text* label = UiParts::MarkupLabel(parent, name, size, position);
  label->SetFontSize(fontSize);
  return label;
}

TweenerTextColorUI* ClockTween(engine::Text& label) {
  auto* tween = label.sceneObject()->AddComponent<TweenerTextColorUI>();
  tween->isAutoPlay_ = false;
  tween->from_ = engine::Color::White();
  tween->to_ = kClockWarning;
  tween->duration_ = kClockTweenSeconds;
  tween->loopType_ = TweenerType::pingPong;
  return tween;
}

bool Contains(const google::protobuf::RepeatedField<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void MinimapBattle(bool active, bool fighter) { HudFace::Get().SetMinimapBattleModeHUD(active, fighter); }

struct BattleLook {
  engine::Color colour;
  const char* sprite;
  const char* descKey;
};

BattleLook LookOf(UIBossChallengeHUD::BossBattleType type) {
  using T = UIBossChallengeHUD::BossBattleType;
  constexpr const char* kTimer = "UI/Mirel/Common/qb_common_2022_img_timer02.png";
  constexpr const char* kBerserk = "UI/Mirel/Ingame/2022_qb_world_map_n_bg_15_3.png";
  switch (type) {
    case T::TIMEATTACK: return {UIBossChallengeHUD::TIMEATTACK_BG_COLOR, kTimer, "systemMsg_combat_time"};
    case T::BERSERK: return {UIBossChallengeHUD::BERSERK_BG_COLOR, kBerserk, "systemMsg_berserk_time"};
    case T::GIMMICK: return {UIBossChallengeHUD::GIMMICK_BG_COLOR, kBerserk, "systemMsg_TrapAppears_time"};
    default: return {UIBossChallengeHUD::TIMEATTACK_BG_COLOR, kTimer, ""};
  }
}

}  // namespace

void UIBossChallengeHUD::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* hud = root.AddComponent<UIBossChallengeHUD>();
  engine::Transform* top = root.transform();
  hud->backGroundImg = UiParts::Panel(top, "backGroundImg", {1280, 720}, {0, 0}, UITheme::kNavyPanel);
  hud->backGroundImg->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
  hud->exitBtn = UiParts::Button(hud->backGroundImg->transform(), "exitBtn", {200, 60}, {0, -200}, UITheme::kNavyPanel);
  UiParts::Write(UiParts::RichLabel(hud->exitBtn->transform(), "exitText", {200, 60}, {0, 0}, 24), "comn_exit");
  engine::SceneObject* ready =
      UiParts::Panel(top, "centerReadyMessage", {700, 70}, {0, 150}, UITheme::kNavyPanel)->sceneObject();
  hud->centerReadyMessage = ready;
  hud->centerReayMessageText = UiParts::RichLabel(ready->transform(), "centerReayMessageText", {700, 70}, {0, 0}, 28);
  engine::SceneObject* clear =
      UiParts::Panel(top, "clearMessage", {720, 300}, {0, -40}, UITheme::kNavyPanel)->sceneObject();
  hud->clearMessage = clear;
  hud->clearResultMessageText =
      UiParts::RichLabel(clear->transform(), "clearResultMessageText", {700, 60}, {0, 110}, 28);
  hud->remainUserCountText = UiParts::RichLabel(clear->transform(), "remainUserCountText", {700, 40}, {0, 60}, 24);
  hud->remainResultTimeText = UiParts::RichLabel(clear->transform(), "remainResultTimeText", {700, 40}, {0, 20}, 24);
  // Leaving once the boss is down needs no confirmation: the run is over.
  hud->leaveBtn = UiParts::Button(clear->transform(), "leaveBtn", {160, 50}, {280, 120}, UITheme::kNavyPanel);
  UiParts::Write(UiParts::RichLabel(hud->leaveBtn->transform(), "leaveText", {160, 50}, {0, 0}, 22), "comn_exit");
  hud->selectNotAllowBtn = UiParts::Button(top, "selectNotAllowBtn", {260, 90}, {-160, -110}, UITheme::kNavyPanel);
  hud->selectAllowBtn = UiParts::Button(top, "selectAllowBtn", {260, 90}, {160, -110}, UITheme::kNavyPanel);
  hud->selectNotAllowBtnImg = hud->selectNotAllowBtn->sceneObject()->GetComponent<engine::Image>();
  hud->selectAllowBtnImg = hud->selectAllowBtn->sceneObject()->GetComponent<engine::Image>();
  hud->selectNotAllowText =
      UiParts::RichLabel(hud->selectNotAllowBtn->transform(), "selectNotAllowText", {260, 50}, {0, 0}, 24);
  hud->selectAllowText = UiParts::RichLabel(hud->selectAllowBtn->transform(), "selectAllowText", {260, 50}, {0, 0}, 24);
  hud->notAllowBtnEffect = UiParts::Rect(hud->selectNotAllowBtn->transform(), "notAllowBtnEffect", {270, 100}, {0, 0});
  hud->allowBtnEffect = UiParts::Rect(hud->selectAllowBtn->transform(), "allowBtnEffect", {270, 100}, {0, 0});
  engine::SceneObject* clock = UiParts::Rect(top, "clearTimeLimit", {420, 60}, {400, 300});
  hud->clearTimeLimit = clock;
  hud->clearTimeBG = UiParts::Panel(clock->transform(), "clearTimeBG", {420, 60}, {0, 0}, UITheme::kNavyPanel);
  hud->bossTypeIcon = UiParts::Panel(clock->transform(), "bossTypeIcon", {48, 48}, {-180, 0}, UITheme::kNavyPanel);
  hud->clearTimeLimitText = ClockLabel(clock->transform(), "clearTimeLimitText", {220, 50}, {-50, 0}, 24);
  hud->clearTimeLimitTimeText = ClockLabel(clock->transform(), "clearTimeLimitTimeText", {120, 50}, {120, 0}, 28);
  hud->clearTimeLimitTextTweenColor = ClockTween(*hud->clearTimeLimitText);
  hud->clearTimeLimitTimeTextTweenColor = ClockTween(*hud->clearTimeLimitTimeText);
  hud->clearTimeBtn = UiParts::Button(clock->transform(), "clearTimeBtn", {40, 50}, {190, 0}, UITheme::kNavyPanel);
  hud->openArrow = UiParts::Rect(hud->clearTimeBtn->transform(), "openArrow", {30, 30}, {0, 0});
  hud->closeArrow = UiParts::Rect(hud->clearTimeBtn->transform(), "closeArrow", {30, 30}, {0, 0});
  root.SetActive(wasActive);
}

UIBossChallengeHUD::UIBossChallengeHUD()
    : _remainTimerHash(MirelUtil::GetGuidHashString()),
      _clearTimeLimitHash(MirelUtil::GetGuidHashString()),
      msgAniHash(MirelUtil::GetGuidHashString()),
      _resurrection_popup_guid(MirelUtil::GetGuidHashString()) {}

void UIBossChallengeHUD::Awake() { InitControl(); }

void UIBossChallengeHUD::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  MirelTimerEvent::Stop(msgAniHash, false);
  MirelTimerEvent::Stop(_clearTimeLimitHash, false);
  MirelTimerEvent::Stop(_remainTimerHash, false);
}

void UIBossChallengeHUD::InitControl() {
  if (_bInit) return;
  _bInit = true;
  engine::Ref<UIBossChallengeHUD> self(this);
  auto bind = [self](engine::Button* button, void (UIBossChallengeHUD::*click)()) {
    if (!button) return;
    EngineEventExtensions::AddListener(
        button, [self, click] { if (UIBossChallengeHUD* hud = self.Get()) (hud->*click)(); }, UISoundType::ButtonClick);
  };
  bind(selectNotAllowBtn.Get(), &UIBossChallengeHUD::OnClickSelectNotAllowBtn);
  bind(selectAllowBtn.Get(), &UIBossChallengeHUD::OnClickSelectAllowBtn);
  bind(clearTimeBtn.Get(), &UIBossChallengeHUD::OnClickClearTimeBtn);
  bind(exitBtn.Get(), &UIBossChallengeHUD::ShowBossChallengeResurrection);
  bind(leaveBtn.Get(), &UIBossChallengeHUD::OnClickExitBtn);
  UiParts::Write(selectNotAllowText.Get(), "bossFight_onlyparty");
  UiParts::Write(selectAllowText.Get(), "bossFight_usertake");
  sceneObject()->SetActive(false);
  UiParts::Show(clearTimeLimit, false);
  UiParts::Show(clearTimeLimitText, false);
  UiParts::Show(openArrow, false);
  UiParts::Show(closeArrow, true);
  UiParts::Write(centerReayMessageText.Get(), "boss_waiting_message00");
}

void UIBossChallengeHUD::Show() {
  InitControl();
  sceneObject()->SetActive(true);
}

void UIBossChallengeHUD::Clear() {
  MirelTimerEvent::Stop(_remainTimerHash, false);
  sceneObject()->SetActive(false);
  MinimapBattle(false, false);
  HudFace::Get().ResetMinimapDungeonPlayerStatus();
  HideResurrectionPopup();
  StopAllRoutines();
}

void UIBossChallengeHUD::UpdateStatus(const KVNF::PCControlTTowerDungeon* state) {
  if (!state) return;
  Show();
  if (state->status() != _status) UIContentsTopbar::Hide(true, true);
  _prev_status = _status;
  _status = state->status();
  UiParts::Show(clearTimeLimit, false);
  ApplyStatus(*state);
}

void UIBossChallengeHUD::ApplyStatus(const KVNF::PCControlTTowerDungeon& state) {
  bool keepPlayers = false;
  switch (state.status()) {
    case COOLTIME:
    case WAITTING:
    case READY:
      ShowSelectButton(false);
      ShowBackground(false);
      break;
    case START:
      HideUIAll();
      ShowCenterMessage(true);
      break;
    case PLAY: ApplyPlay(state, keepPlayers); break;
    case FINISH: ApplyFinish(state); break;
    case CHANNELEND:
      HideUIAll();
      ShowSelectButton(false);
      ShowBackground(false);
      break;
    case NONE: HideUIAll(); break;
    default: break;
  }
  if (keepPlayers || state.selected_players_size() == 0) return;
  _bossClearedPlayersID.assign(state.selected_players().begin(), state.selected_players().end());
}

void UIBossChallengeHUD::ApplyPlay(const KVNF::PCControlTTowerDungeon& state, bool& keepPlayers) {
  ActorsFace& actors = ActorsFace::Get();
  const bool fighter = actors.HasControlActor() && Contains(state.selected_players(), actors.ControlActorId());
  if (!fighter) {
    ShowCenterMessage(true);
    MinimapBattle(true, false);
    HudFace::Get().UpdateMinimapDungeonPlayerStatus(state);
    ShowSelectButton(false);
    ShowBackground(false);
    return;
  }
  MinimapBattle(true, true);
  ShowCenterMessage(false);
  if (Contains(state.death_players(), MirelPlayer::instanceId)) {
    ShowSelectButton(false);
    ShowBackground(true);
    keepPlayers = true;
    return;
  }
  HideUIAll();
  const BossBattleType type = GetBossBattleType();
  SetBattleTypeTimer(type);
  const std::int64_t remainMs =
      type == BossBattleType::BERSERK ? state.remained_time() : state.status_timeout() - state.status_duration();
  PlayClearTimeLimit(static_cast<float>(remainMs) / 1000.0f);
  CombatFace::Get().HideBossAppearTimeGage();
}

void UIBossChallengeHUD::ApplyFinish(const KVNF::PCControlTTowerDungeon& state) {
  const bool fighter = Contains(state.selected_players(), MirelPlayer::instanceId);
  ShowCenterMessage(false);
  HideResurrectionPopup();
  MinimapBattle(false, false);
  const bool cleared = state.play_result() == 1;
  if (fighter) {
    if (!cleared) {
      ShowSelectButton(false);
    } else if (state.play_select() == 0) {
      HideUIAll();
    } else {
      SetStatusText(static_cast<float>(state.status_duration()) / 1000.0f,
                    static_cast<float>(state.status_timeout()) / 1000.0f, true);
      PlayBossClear(state);
    }
    return;
  }
  HudFace::Get().ResetMinimapDungeonPlayerStatus();
  if (cleared && state.play_select() == 0) {
    HideUIAll();
  } else {
    ShowSelectButton(false);
    ShowBackground(false);
  }
}

void UIBossChallengeHUD::HideUIAll() {
  ShowSelectButton(false);
  UiParts::Show(clearMessage, false);
  ShowBackground(false);
  if (engine::Image* image = selectNotAllowBtnImg.Get()) image->SetColor(kDimmed);
  if (engine::Image* image = selectAllowBtnImg.Get()) image->SetColor(engine::Color::White());
  UiParts::Show(allowBtnEffect, false);
  UiParts::Show(notAllowBtnEffect, false);
}

void UIBossChallengeHUD::ShowSelectButton(bool active) {
  UiParts::Show(selectNotAllowBtn, active);
  UiParts::Show(selectAllowBtn, active);
  UiParts::Show(clearMessage, active);
}

void UIBossChallengeHUD::ShowBackground(bool active) { UiParts::Show(backGroundImg, active); }

void UIBossChallengeHUD::ShowCenterMessage(bool active) { UiParts::Show(centerReadyMessage, active); }

UIBossChallengeHUD::BossBattleType UIBossChallengeHUD::GetBossBattleType() {
  const GameTowerStageData::Ptr row = GameTowerStageData::Find_Single(MirelPlayer::currentTowerKey, MirelPlayer::currentFloor);
  if (!row) return BossBattleType::TIMEATTACK;
  const int type = row->battleTimeType;
  return type >= 0 && type <= 3 ? static_cast<BossBattleType>(type) : BossBattleType::NONE;
}

void UIBossChallengeHUD::SetBattleTypeTimer(BossBattleType type) {
  const BattleLook look = LookOf(type);
  if (engine::Image* bg = clearTimeBG.Get()) bg->SetColor(look.colour);
  engine::Ref<engine::Image> icon = bossTypeIcon;
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), look.sprite, [icon](engine::Sprite* sprite) {
    if (engine::Image* image = icon.Get(); image && sprite) image->SetSprite(sprite);
  });
  SetBattleTimerDesc(type);
}

void UIBossChallengeHUD::SetBattleTimerDesc(BossBattleType type) {
  if (engine::Text* desc = clearTimeLimitText.Get()) {
    desc->SetText(fmt::format("{}   ", StringsFace::Text(LookOf(type).descKey)));
  }
}

void UIBossChallengeHUD::StopTweenColor() {
  for (TweenerTextColorUI* tween : {clearTimeLimitTextTweenColor.Get(), clearTimeLimitTimeTextTweenColor.Get()}) {
    if (tween) tween->TweenStop();
  }
  for (engine::Text* label : {clearTimeLimitText.Get(), clearTimeLimitTimeText.Get()}) {
    if (label) label->SetColor(engine::Color::White());
  }
  isPlayingTweenColor = false;
}

void UIBossChallengeHUD::PlayClearTimeLimit(float remain) {
  if (remain <= 0.0f) {
    UiParts::Show(clearTimeLimit, false);
    return;
  }
  UiParts::Show(clearTimeLimit, true);
  StopTweenColor();
  engine::Ref<UIBossChallengeHUD> self(this);
  MirelTimerEvent::Play(this, _clearTimeLimitHash, 0.0f, remain,
                        MirelTimerEvent::UpdateEvent([self](float cur, float total) {
                          if (UIBossChallengeHUD* hud = self.Get()) hud->PlayClearTimeUpdate(cur, total);
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (UIBossChallengeHUD* hud = self.Get()) UiParts::Show(hud->clearTimeLimit, false);
                        }));
  UiParts::Show(clearTimeLimitText, true);
  UiParts::Show(openArrow, true);
  UiParts::Show(closeArrow, false);
  FoldDescriptionAfter(20.0f);
}

std::string UIBossChallengeHUD::ClockText(int seconds) {
  return CountdownText::Format(seconds, CountdownText::kDaysOrClock);
}

void UIBossChallengeHUD::PlayClearTimeUpdate(float cur, float total) {
  const int t = static_cast<int>(std::trunc(total - cur));
  if (t <= 60 && !isPlayingTweenColor) {
    isPlayingTweenColor = true;
    for (TweenerTextColorUI* tween : {clearTimeLimitTextTweenColor.Get(), clearTimeLimitTimeTextTweenColor.Get()}) {
      if (tween) tween->OnStart(nullptr, nullptr);
    }
  }
  if (engine::Text* clock = clearTimeLimitTimeText.Get()) clock->SetText(ClockText(std::max(t, 0)));
}

void UIBossChallengeHUD::FoldDescriptionAfter(float seconds) {
  MirelTimerEvent::Stop(msgAniHash, false);
  engine::Ref<UIBossChallengeHUD> self(this);
  MirelTimerEvent::Play(this, msgAniHash, 0.0f, seconds, nullptr, MirelTimerEvent::FinishEvent([self] {
                          if (UIBossChallengeHUD* hud = self.Get()) hud->OnClearFinish();
                        }));
}

void UIBossChallengeHUD::OnClearFinish() {
  UiParts::Show(clearTimeLimitText, false);
  UiParts::Show(openArrow, false);
  UiParts::Show(closeArrow, true);
}

void UIBossChallengeHUD::OnClickClearTimeBtn() {
  engine::Text* desc = clearTimeLimitText.Get();
  if (!desc) return;
  const bool wasShown = desc->sceneObject()->activeSelf();
  UiParts::Show(desc->sceneObject(), !wasShown);
  UiParts::Show(openArrow, !wasShown);
  UiParts::Show(closeArrow, wasShown);
  if (!wasShown) FoldDescriptionAfter(10.0f);
}

void UIBossChallengeHUD::SetStatusText(float start, float total, bool active) {
  if (total == start || total <= 0.0f || !active) return;
  engine::Ref<engine::RichTextLabel> label = remainResultTimeText;
  MirelTimerEvent::Play(this, _remainTimerHash, start, total,
                        MirelTimerEvent::UpdateEvent([label](float cur, float target) {
                          engine::RichTextLabel* text = label.Get();
                          if (!text) return;
                          text->SetText(fmt::format("{}s", static_cast<int>(std::trunc(std::max(0.0f, target - cur)))));
                        }),
                        nullptr);
}

void UIBossChallengeHUD::PlayBossClear(const KVNF::PCControlTTowerDungeon& state) {
  ShowSelectButton(true);
  if (engine::RichTextLabel* count = remainUserCountText.Get()) {
    count->SetText(UiParts::Format(StringsFace::Text("party_invite_num"), {state.selected_players_size()}));
  }
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const std::optional<MirelTowerFloor> floor = actors.ControlActorTowerFloor();
  if (engine::RichTextLabel* message = clearResultMessageText.Get()) {
    message->SetText(UiParts::Format(StringsFace::Text("bossFight_clear_info"), {floor ? floor->floor : 0}));
  }
  const bool allow = state.play_select() == kSelectAllow;
  if (const std::optional<std::string> name = actors.DisplayName(state.play_select_player())) {
    const std::string choice = StringsFace::Text(allow ? "bossFight_usertake" : "bossFight_onlyparty");
    ChatFace::Get().PushLocalSystemMessage(
        static_cast<int>(ChatSpeakType::WORLD),
        UiParts::Format(StringsFace::Text("bossFight_choice_chat"), {*name, choice}));
  }
  const bool locked = state.play_select_timeout() > 0;
  if (locked) {
    _select_time_out = static_cast<float>(state.play_select_timeout()) / 1000.0f;
    _select_time_realTime = MirelClock::RealtimeSinceStartup();
  }
  engine::Button* chosen = allow ? selectAllowBtn.Get() : selectNotAllowBtn.Get();
  engine::Button* other = allow ? selectNotAllowBtn.Get() : selectAllowBtn.Get();
  engine::Image* chosenImage = allow ? selectAllowBtnImg.Get() : selectNotAllowBtnImg.Get();
  engine::Image* otherImage = allow ? selectNotAllowBtnImg.Get() : selectAllowBtnImg.Get();
  if (chosen) chosen->SetInteractable(false);
  if (chosenImage) chosenImage->SetColor(engine::Color::White());
  UiParts::Show(allow ? allowBtnEffect : notAllowBtnEffect, true);
  if (other) other->SetInteractable(true);
  UiParts::Show(allow ? notAllowBtnEffect : allowBtnEffect, false);
  if (otherImage && locked) otherImage->SetColor(kDimmed);
}

bool UIBossChallengeHUD::CheckSelectBtnTimeOut() {
  if (_select_time_out <= 0.0f) return true;
  if (MirelClock::RealtimeSinceStartup() - _select_time_realTime > _select_time_out) {
    _select_time_out = 0.0f;
    return true;
  }
  return false;
}

void UIBossChallengeHUD::Select(int value) {
  if (!CheckSelectBtnTimeOut()) return;
  engine::Button* clicked = value == kSelectAllow ? selectAllowBtn.Get() : selectNotAllowBtn.Get();
  if (clicked) clicked->SetInteractable(false);
  MirelNetworkFieldServer::SendTTowerControlReq(kActionSelect, value);
}

void UIBossChallengeHUD::OnClickSelectAllowBtn() { Select(kSelectAllow); }
void UIBossChallengeHUD::OnClickSelectNotAllowBtn() { Select(kSelectNotAllow); }
void UIBossChallengeHUD::OnClickExitBtn() { MirelNetworkFieldServer::SendTTowerControlReq(kActionLeave, 0); }

void UIBossChallengeHUD::ShowBossChallengeResurrection() {
  UI::Common::PopupWindow::UIPopupWindow* shown = nullptr;
  if (UI::Common::PopupWindow::UIPopupWindow::TryGetOpenedUIById(_resurrection_popup_guid, shown)) return;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetId(_resurrection_popup_guid);
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("bossFight_death_popup");
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Cancel);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm)->SetOnClick([] {
    MirelNetworkFieldServer::SendTTowerControlReq(kActionLeave, 0);
  });
  node->Execute();
}

void UIBossChallengeHUD::HideResurrectionPopup() {
  UI::Common::PopupWindow::UIPopupWindow* shown = nullptr;
  if (UI::Common::PopupWindow::UIPopupWindow::TryGetOpenedUIById(_resurrection_popup_guid, shown) && shown) shown->Close();
}
