/*
 * Drives the HUD block of the controlled actor: portrait button, name, level, HP gauge, two buff
 * rows and icons. BuildTemplate makes the parts, Awake wires the listeners and fills the first
 * values, and Update then polls the player data against the last values shown. Buffs, element and
 * tendency arrive by callback instead, while weapon and party state come through setters. A tap on
 * the portrait opens the status popup, whose callback sends a stat request and passes the reply on
 * to the popup. OnDestroy drops the subscriptions.
 */
#include "ui/hud/menu/UIHUDCharacterInformation.h"

#include <string>
#include <utility>

#include "actor/MirelControlActor.h"
#include "assets/MirelAddressables.h"
#include "core/playfx/MirelIconCache.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/CombatFace.h"
#include "services/ConnectorFace.h"
#include "services/SettingsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIHudSettingPk.h"
#include "ui/hud/target/UIActorStatusInfoPopup.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UIHPGauge.h"
#include "util/EngineEventExtensions.h"

namespace UI::HUD::CharacterInformation {

namespace {


// Hands the part back after switching it off, so BuildTemplate can hide it and store or extend it
// in one expression.
engine::SceneObject* Hidden(engine::SceneObject* part) {
  part->SetActive(false);
  return part;
}

void ShowPart(const engine::Ref<engine::SceneObject>& part, bool value) {
  if (engine::SceneObject* object = part.Get()) object->SetActive(value);
}

}  // namespace

void UIHUDCharacterInformation::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({420, 160});
  auto* view = root.AddComponent<UIHUDCharacterInformation>();
  engine::SceneObject* block = UiParts::Rect(root.transform(), "Root", {420, 160});
  view->_root = block;
  view->_edgeSlide = block->AddComponent<Core::UI::View::Element::ElementProductionEdgeClose>();
  view->_edgeSlide->SetCloseDirection(Core::UI::View::Element::CloseDirection::Left);
  // The portrait slides in from the left edge as the view opens.
  view->_edgeSlide->playTypeOnWake = Core::UI::View::Element::PlayType::CloseToOpen;
  // The portrait (the status button) on the left with the party marks over
  // it; to its right the name and level line, the HP gauge and the two buff
  // rows, each line ending in its icon (element, weapon, tendency).
  view->_statusButton = UiParts::Button(block->transform(), "StatusBtn", {110, 110}, {-150, -10});
  view->_nameText = UiParts::Label(block->transform(), "Name", {200, 30}, {20, 60});
  view->_levelText = UiParts::Label(block->transform(), "Level", {80, 30}, {165, 60});
  view->_hpGauge = UIHPGauge::BuildTemplate(*UiParts::Rect(block->transform(), "HPGauge", {250, 24}, {45, 25}));
  view->_buffState = UIBuffState::BuildTemplate(*UiParts::Rect(block->transform(), "BuffState", {250, 30}, {45, -10}));
  // A tap on one of the player's own buffs opens the buff detail window.
  view->_buffState->bClickViewBuffIconToolTip = true;
  view->_buffState->bShowBuffDetailWnd = true;
  view->_buffStateHighLight =
      UIBuffState::BuildTemplate(*UiParts::Rect(block->transform(), "BuffStateHighLight", {250, 30}, {45, -45}));
  // Without an element (the view's first state) the element icon stays hidden.
  view->_attributeImage =
      Hidden(UiParts::Rect(block->transform(), "Attribute", {30, 30}, {190, 25}))->AddComponent<engine::Image>();
  view->_weaponTypeImage = UiParts::Image(block->transform(), "WeaponType", {30, 30}, {190, -10});
  view->_partyLeaderImage = UiParts::Rect(block->transform(), "PartyLeader", {30, 30}, {-190, 65});
  view->_partyLeaderImage->AddComponent<engine::Image>();
  view->_partyIcon = UiParts::Rect(block->transform(), "PartyIcon", {40, 30}, {-130, 65});
  view->_partyIconText = UiParts::Label(view->_partyIcon->transform(), "PartyNum", {40, 30});
  // One tendency mark shows at a time, all in the same place.
  view->_lawful = Hidden(UiParts::Rect(block->transform(), "Lawful", {30, 30}, {190, -45}));
  view->_chaotic = Hidden(UiParts::Rect(block->transform(), "Chaotic", {30, 30}, {190, -45}));
  view->_neutral = Hidden(UiParts::Rect(block->transform(), "Neutral", {30, 30}, {190, -45}));
  view->_statusSummaryTemplate = UiParts::Rect(root.transform(), "StatusSummary", {300, 200});
  view->_statusPopupTemplate = UiParts::Rect(root.transform(), "StatusPopup", {300, 400});
}

// Hides the popup templates and party marks, then subscribes. SetCharacter does nothing while
// there is no controlled actor; in that case Update later brings in HP and level, but the name and
// the element and tendency listeners need another SetCharacter call.
void UIHUDCharacterInformation::Awake() {
  ShowPart(_statusSummaryTemplate, false);
  ShowPart(_statusPopupTemplate, false);
  ShowPartyLeaderIconMe(false);
  ShowPartyIconMe(false, 0);
  // The listener holds a Ref rather than this and tests it first, so a call after the view is
  // destroyed does nothing.
  engine::Ref<UIHUDCharacterInformation> self(this);
  EngineEventExtensions::AddListener(_statusButton.Get(), [self] {
    if (self) self->OnClickActorInfoHudButton();
  }, UISoundType::ButtonClick);
  if (UIBuffState* highlight = _buffStateHighLight.Get()) highlight->_showType = UIBuffState::ShowType::HIGHLIGHT;
  ListenBuffs();
  SetCharacter();
}

void UIHUDCharacterInformation::OnDestroy() {
  // The listeners come off before the base class cleans up, while the stored callbacks, source and
  // tokens are still there.
  MirelBuffManager::Unsubscribe(_onAddBuff, _onRemoveBuff, _onUpdateBuff);
  StopListeningOpposition();
  MirelAddressables::OnDestroySceneObject(sceneObject());
  BaseUIView::OnDestroy();
}

void UIHUDCharacterInformation::PlayAnimation(Core::UI::View::Element::PlayType playType) {
  if (auto* slide = _edgeSlide.Get()) slide->Play(playType);
}

void UIHUDCharacterInformation::ShowPartyLeaderIconMe(bool value) { ShowPart(_partyLeaderImage, value); }

// A party number of 0 leaves the label empty; 3 gives "P3". The text is set even when the icon is
// hidden.
void UIHUDCharacterInformation::ShowPartyIconMe(bool isShow, int partyNum) {
  ShowPart(_partyIcon, isShow);
  engine::Text* label = _partyIconText.Get();
  if (!label) return;
  std::string text;
  if (partyNum != 0) {
    text = "P";
    text += std::to_string(partyNum);
  }
  label->SetText(text);
}

void UIHUDCharacterInformation::SetShowCharacterInfo(bool value) { ShowPart(_root, value); }

void UIHUDCharacterInformation::SetCharacter() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  const MirelPlayerData& data = self->PlayerData();
  if (engine::Text* name = _nameText.Get()) name->SetText(data.nickName);
  SetLevelText(data.Level());
  if (UIHPGauge* gauge = _hpGauge.Get()) {
    gauge->SetMargin(Margin(1, 1, 1, 1));
    if (data.MaxHP() > 0) gauge->SetMaxHP(GAUGE_TYPE::NORMAL, data.MaxHP());
  }
  ListenOpposition(*self);
}

void UIHUDCharacterInformation::Update() { UpdateCharacterData(); }

// Compares the player data with the _prv fields and touches the widgets only on a difference. The
// maximum goes first, so the gauge has its new range before the current HP: if HP goes from 500 of
// 1000 to 600 of 1200, the first block sets 1200 and applies 600, and the second records 600 and
// applies it again.
void UIHUDCharacterInformation::UpdateCharacterData() {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return;
  const MirelPlayerData& data = self->PlayerData();
  if (data.MaxHP() != _prvMaxHp) {
    _prvMaxHp = data.MaxHP();
    if (UIHPGauge* gauge = _hpGauge.Get()) gauge->SetMaxHP(GAUGE_TYPE::NORMAL, _prvMaxHp);
    ApplyHp(data.CurHP(), _prvMaxHp);
  }
  if (data.CurHP() != _prvHp) {
    _prvHp = data.CurHP();
    ApplyHp(_prvHp, data.MaxHP());
  }
  // A change in experience also refreshes the level text and _prvLevel, so the next block acts
  // only when the level changed while both experience values stayed the same.
  if (data.CurEXP() != _prvExp || data.MaxEXP() != _prvMaxExp) {
    _prvExp = data.CurEXP();
    _prvMaxExp = data.MaxEXP();
    _prvLevel = data.Level();
    SetLevelText(_prvLevel);
  }
  if (data.Level() != _prvLevel) {
    _prvLevel = data.Level();
    SetLevelText(_prvLevel);
  }
}

// Below the player's automatic-potion rate, with the empty-potion alert on,
// the skill HUD looks at its potion alert again.
void UIHUDCharacterInformation::ApplyHp(std::int64_t hp, std::int64_t maxHp) {
  if (UIHPGauge* gauge = _hpGauge.Get()) gauge->SetCurHP(hp);
  SettingsFace& settings = SettingsFace::Get();
  if (!settings.IsShowPotionEmptyAlert()) return;
  // The rate is a fraction of the maximum: at 0.5 and a maximum of 1000, 499 HP triggers the
  // update and exactly 500 does not. Working in double keeps the fractional part of the threshold.
  if (static_cast<double>(hp) < static_cast<double>(settings.AutoPotionHpRateUser()) * static_cast<double>(maxHp))
    CombatFace::Get().UpdateAutoPotionAlert();
}

void UIHUDCharacterInformation::SetLevelText(int level) {
  if (engine::Text* label = _levelText.Get()) label->SetText("Lv" + std::to_string(level));
}

// ---- buffs of the controlled actor, into both rows ----

bool UIHUDCharacterInformation::IsOwnBuff(const MirelActor& actor) const {
  // The buff callbacks name an actor, and only the controlled one passes, compared by address;
  // without a controlled actor nothing passes.
  const MirelControlActor* self = MirelControlActor::Get();
  return self && self == &actor;
}

// The callbacks are kept in fields because OnDestroy passes the same shared pointers to
// Unsubscribe. Each one filters by actor before it forwards the buff to the rows.
void UIHUDCharacterInformation::ListenBuffs() {
  engine::Ref<UIHUDCharacterInformation> self(this);
  _onAddBuff = std::make_shared<const MirelBuffManager::OnAddBuff>(
      [self](MirelActor& actor, int key, std::int64_t id, float timeOut, int count, MirelPlayerOpposition opposition) {
        if (self && self->IsOwnBuff(actor)) self->AddBuff(actor.InstanceID(), key, id, timeOut, count, opposition);
      });
  _onRemoveBuff = std::make_shared<const MirelBuffManager::OnRemoveBuff>([self](MirelActor& actor, std::int64_t id) {
    if (self && self->IsOwnBuff(actor)) self->RemoveBuff(id);
  });
  _onUpdateBuff = std::make_shared<const MirelBuffManager::OnUpdateBuff>(
      [self](MirelActor& actor, float timeOut, std::int64_t id, int count) {
        if (self && self->IsOwnBuff(actor)) self->UpdateBuff(id, timeOut, count);
      });
  MirelBuffManager::Subscribe(_onAddBuff, _onRemoveBuff, _onUpdateBuff);
}

// Both rows receive the same calls; Awake gives the highlight row its own _showType. Add, update
// and remove all have to address both rows, or a buff would linger in one of them.
void UIHUDCharacterInformation::AddBuff(std::int64_t ownerAid, int buffKey, std::int64_t buffId, float timeOut,
                                        int buffEffectCount, MirelPlayerOpposition opposition) {
  for (UIBuffState* row : {_buffState.Get(), _buffStateHighLight.Get()})
    if (row) row->AddBuffIcon(ownerAid, buffKey, buffId, timeOut, buffEffectCount, opposition);
}

void UIHUDCharacterInformation::UpdateBuff(std::int64_t buffId, float timeOut, int buffCount) {
  for (UIBuffState* row : {_buffState.Get(), _buffStateHighLight.Get()})
    if (row) row->UpdateBuffIcon(buffId, timeOut, buffCount);
}

void UIHUDCharacterInformation::RemoveBuff(std::int64_t buffId) {
  for (UIBuffState* row : {_buffState.Get(), _buffStateHighLight.Get()})
    if (row) row->RemoveBuffIcon(buffId);
}

// ---- weapon, element and tendency ----

void UIHUDCharacterInformation::SetWeaponType(int type, const std::string& itemTypeIcon) {
  // Only the type decides whether to load again, so a different icon name under the same type
  // changes nothing.
  if (type == _weaponType) return;
  _weaponType = type;
  engine::Ref<UIHUDCharacterInformation> self(this);
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), itemTypeIcon, [self](engine::Sprite* sprite) {
    // The sprite comes through a callback, so both the view and its image are checked again at
    // that point.
    if (engine::Image* image = self ? self->_weaponTypeImage.Get() : nullptr) image->SetSprite(sprite);
  });
}

void UIHUDCharacterInformation::SetAttribute(int opposition) {
  const auto value = static_cast<MirelPlayerOpposition>(opposition);
  if (value == _opposition) return;
  _opposition = value;
  // Values outside Fire to Darkness get no sprite, and no sprite means the icon is hidden further
  // down, not left showing the previous element.
  const bool known = value >= MirelPlayerOpposition::Fire && value <= MirelPlayerOpposition::Darkness;
  engine::Sprite* sprite = known ? MirelIconCache::GetAttributePartySlotSprite(opposition) : nullptr;
  engine::Image* image = _attributeImage.Get();
  if (!image) return;
  if (sprite) image->SetSprite(sprite);
  const bool show = sprite != nullptr;
  if (image->sceneObject()->activeSelf() != show) image->sceneObject()->SetActive(show);
}

// The element callback replaces an earlier one; the tendency marks follow
// the player's tendency from now on as well.
void UIHUDCharacterInformation::ListenOpposition(MirelControlActor& self) {
  // SetCharacter may run again, so the earlier listeners go first; otherwise each change would be
  // handled twice.
  StopListeningOpposition();
  engine::Ref<UIHUDCharacterInformation> view(this);
  _oppositionSource = &self;
  _oppositionToken = self.PlayerData().OnChangeOpposition.Add([view](int opposition) {
    if (view) view->SetAttribute(opposition);
  });
  _tendencyToken = self.PlayerData().OnChangeTendencyState.Add([view](int level) {
    if (view) view->SetTendencyState(level);
  });
  // The events cover changes from now on, so the current tendency has to be applied once here.
  SetTendencyState(self.PlayerData().TendencyLevel());
}

void UIHUDCharacterInformation::StopListeningOpposition() {
  // If the actor is already gone there is nothing to remove from, and only the stored source and
  // tokens are cleared.
  if (MirelControlActor* source = _oppositionSource.Get()) {
    source->PlayerData().OnChangeOpposition.Remove(_oppositionToken);
    source->PlayerData().OnChangeTendencyState.Remove(_tendencyToken);
  }
  _oppositionSource = nullptr;
  _oppositionToken = _tendencyToken = {};
}

// The three conditions exclude one another, so one mark is on at a time: 5 is lawful, -5 chaotic,
// 0 neutral. A PK settings view, if one is found, is refreshed as well.
void UIHUDCharacterInformation::SetTendencyState(int tendencyLevel) {
  ShowPart(_lawful, tendencyLevel > 0);
  ShowPart(_chaotic, tendencyLevel < 0);
  ShowPart(_neutral, tendencyLevel == 0);
  Setting::UIHudSettingPk* pk = nullptr;
  if (Setting::UIHudSettingPk::TryGetLastOpened(pk) && pk) pk->SetStatus();
}

// ---- the status popup ----

void UIHUDCharacterInformation::OnClickActorInfoHudButton() {
  // The popup gets a callback and not data; when it runs, it requests the stats, and the reply
  // fills the popup by way of OnResponsePCStat.
  UIActorStatusInfoPopup* popup = UIActorStatusInfoPopup::CreateOrGetDefault();
  if (!popup) return;
  engine::Ref<UIHUDCharacterInformation> self(this);
  popup->ShowPopup([self] {
    if (self) self->PCStatUpdate();
  }, false);
}

// The reply handler captures no view, so an answer can still reach the popup after this HUD block
// is destroyed.
void UIHUDCharacterInformation::PCStatUpdate() {
  RequestPCStat([](const KVNF::sc_management_item_list_res& res) { OnResponsePCStat(&res); });
}

void UIHUDCharacterInformation::RequestPCStat(PCStatCallback reqResponseEvent) {
  KVNF::cs_management_item_list_req req;
  req.set_pcstat(true);
  // The callback is wrapped in a receiver that travels as the request's context; with a null
  // callback the request is sent without one.
  if (reqResponseEvent)
    req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_list_res>(std::move(reqResponseEvent), 0));
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, req);
}

void UIHUDCharacterInformation::OnResponsePCStat(const KVNF::sc_management_item_list_res* msg) {
  // The popup is looked up again on arrival, since it may have gone while the request was under
  // way; the reply is then dropped.
  UIActorStatusInfoPopup* popup = UIActorStatusInfoPopup::GetDefault();
  if (!msg || !popup) return;
  popup->SetData(msg->pcstat().detail_stat());
}

}  // namespace UI::HUD::CharacterInformation
