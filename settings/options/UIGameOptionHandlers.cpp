/*
 * Connects option controls to where their values are kept, through static functions that hold no
 * state. Most pairs go through the settings store object, the monster view distance uses
 * MirelSetting's static functions, and the auto-battle choice is an engine preference. Two setters
 * also tell the actors or the HUD menu to update after the value is written.
 */
#include "settings/options/UIGameOptionHandlers.h"

#include "engine/io/Prefs.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "settings/store/MirelSetting.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"

namespace {

// Asks whether the store exists before calling Instance(), so callers get null when it does not
// and must test for it.
MirelSetting* UIGameOptionHandlersSetting() { return MirelSetting::IsCheckInstance() ? MirelSetting::Instance() : nullptr; }

}  // namespace

void UIGameOptionHandlers::OnChangeGrassRendering(int value) {
  if (MirelSetting* s = UIGameOptionHandlersSetting()) s->SetGrassRendering(value);
}
int UIGameOptionHandlers::GetGrassRendering() {
  const MirelSetting* s = UIGameOptionHandlersSetting();
  return s ? s->GrassRendering() : 0;
}

// Goes through static functions of MirelSetting, so no instance check is made here.
void UIGameOptionHandlers::OnChangeMonsterViewDistance(int value) {
  MirelSetting::SetModelMonsterViewDistanceLevel(value);
}
int UIGameOptionHandlers::GetMonsterViewDistance() { return MirelSetting::ModelMonsterViewDistanceLevel(); }

// Just 1 means shown; any other value, 2 for instance, is stored as false and reads back as 0.
void UIGameOptionHandlers::OnChangeResurrectButton(int value) {
  if (MirelSetting* s = UIGameOptionHandlersSetting()) s->SetIsShowResurrectButton(value == 1);
}
int UIGameOptionHandlers::GetResurrectButton() {
  const MirelSetting* s = UIGameOptionHandlersSetting();
  return s && s->IsShowResurrectButton() ? 1 : 0;
}

void UIGameOptionHandlers::OnChangeResurrectDistance(int value) {
  if (MirelSetting* s = UIGameOptionHandlersSetting()) s->SetResurrectDistanceType(value);
}
int UIGameOptionHandlers::GetResurrectDistance() {
  const MirelSetting* s = UIGameOptionHandlersSetting();
  return s ? s->ResurrectDistanceType() : 0;
}

// The new value is stored before the actors update. Without a store the early return skips that
// update too, as nothing has changed.
void UIGameOptionHandlers::OnChangePrivateShopBoard(int value) {
  MirelSetting* s = UIGameOptionHandlersSetting();
  if (!s) return;
  s->SetIsShowPrivateShopBoard(value == 1);
  ActorsFace::Get().UpdatePrivateShopOnOff();
}
int UIGameOptionHandlers::GetPrivateShopBoard() {
  const MirelSetting* s = UIGameOptionHandlersSetting();
  return s && s->IsShowPrivateShopBoard() ? 1 : 0;
}

void UIGameOptionHandlers::OnChangeChatFilter(int value) {
  if (MirelSetting* s = UIGameOptionHandlersSetting()) s->SetChatFilter(value);
}
int UIGameOptionHandlers::GetChatFilter() {
  const MirelSetting* s = UIGameOptionHandlersSetting();
  return s ? s->ChatFilter() : 0;
}

// Written to the preferences, so it works without the settings store. The HUD is refreshed after
// the write, and only if its menu exists.
void UIGameOptionHandlers::OnChangeAutoBattleAttackFirst(int value) {
  engine::Prefs::Instance().SetInt(kAutoBattleAttackFirst, value);
  if (HudFace::Get().HasHudMenu()) HudFace::Get().RefreshHudMenuButton();
}
int UIGameOptionHandlers::GetAutoBattleAttackFirst() {
  return engine::Prefs::Instance().GetInt(kAutoBattleAttackFirst, 0);
}

// Moving from toggle 0 to toggle 1 can report both an off and an on. Ignoring the off leaves one
// write: index 1 switched on stores false.
void UIGameOptionHandlers::OnChangeNightPushByIndex(int index, bool value) {
  if (!value) return;
  if (MirelSetting* s = UIGameOptionHandlersSetting()) s->SetIsNightPushAlram(index == 0);
}

void UIGameOptionHandlers::ShowInfoPopup(const std::string& text) {
  UIPopupManager::Show(PopupDataContext::Pop()
                           ->SetContents(text)
                           ->SetPositiveAction([] {}, std::nullopt, std::nullopt, true,
                                               PopupDataContext::BUTTON_COLOR::BLUE)
                           ->SetModal(true));
}
