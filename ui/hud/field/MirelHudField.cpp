/*
 * Carries HUD calls to the field views and to the play scene's floating-text layers, looking the
 * target up on each call instead of keeping a pointer to it. Many calls do nothing when their
 * target is absent; a few, such as those for the wave title and the party column, open it. Compass
 * calls go through the minimap view that holds it, and damage and PK texts go through the layer
 * lookups at the end. The constructor must run before the views and layers that use its templates
 * are made. The state kept between calls is the dimension answer handler and the party-tab
 * callback.
 */
#include "ui/hud/field/MirelHudField.h"

#include <utility>

#include "actor/MirelActorManager.h"
#include "core/play/MirelPlayScene.h"
#include "core/playfx/PlayScenePresentation.h"
#include "engine/core/SceneObject.h"
#include "net/session/model/Shortcut.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/hud/field/QuestProgressMessageAdd.h"
#include "ui/hud/field/UIChangeChannelDimension.h"
#include "ui/hud/field/UIChangeChannelDimensionAnswer.h"
#include "ui/hud/field/UICharacterInfoHUDPanel.h"
#include "ui/hud/field/UIExpSystemHUDPanel.h"
#include "ui/hud/field/UIHUDLayoutGroup.h"
#include "ui/hud/field/UILocationNavigation.h"
#include "ui/hud/field/UIMessageQuestProgress.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleManager.h"
#include "ui/hud/field/UIWaveTitleHUD.h"
#include "ui/hud/field/UICharacterShowDamage.h"
#include "ui/hud/field/UICharacterShowPKMessage.h"
#include "ui/hud/field/UICharacterTopInfo.h"

using Core::UI::ViewTemplates;

// The registrations are static calls, so what they register is not held by this object; it owns
// only the answer handler, which exists before the body runs. The views from
// UICharacterInfoHUDPanel to UIMessageQuestProgress stand in both lists, once for the template and
// once for the Manager.
MirelHudField::MirelHudField() : dimensionAnswer_(std::make_unique<UIChangeChannelDimensionAnswer>()) {
  UICharacterShowDamage::RegisterTemplates();
  UICharacterShowPKMessage::RegisterTemplates();
  UICharacterTopInfo::RegisterTemplate();
  ViewTemplates::Register<UIChangeChannelDimension>();
  ViewTemplates::Register<UICharacterInfoHUDPanel>();
  ViewTemplates::Register<UIExpSystemHUDPanel>();
  ViewTemplates::Register<UIHUDLayoutGroup>();
  ViewTemplates::Register<UIWaveTitleHUD>();
  ViewTemplates::Register<UIPartyMemberListPanel>();
  ViewTemplates::Register<UIMinimapNpcTarget>();
  ViewTemplates::Register<UIMessageQuestProgress>();
  Core::UI::Manager::Register<UICharacterInfoHUDPanel>();
  Core::UI::Manager::Register<UIExpSystemHUDPanel>();
  Core::UI::Manager::Register<UIHUDLayoutGroup>();
  Core::UI::Manager::Register<UIWaveTitleHUD>();
  Core::UI::Manager::Register<UIPartyMemberListPanel>();
  Core::UI::Manager::Register<UIMinimapNpcTarget>();
  Core::UI::Manager::Register<UIMessageQuestProgress>();
  // Both quest message methods below fetch this node type through Get and drop the message when
  // that gives null.
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::Message::QuestProgressMessageAdd>();
}

// Defaulted here because the header only declares UIChangeChannelDimensionAnswer, and unique_ptr
// needs the complete type to delete it.
MirelHudField::~MirelHudField() = default;

bool MirelHudField::HasCharacterInfoHud() { return UICharacterInfoHUDPanel::IsOpened(); }

// A null parent is allowed and picks the overload that takes no parent.
void MirelHudField::OpenCharacterInfoHud(engine::Component* parent) {
  if (parent) UICharacterInfoHUDPanel::OpenAndGet(parent, {});
  else UICharacterInfoHUDPanel::OpenAndGet();
}

void MirelHudField::InitCharacterInfoHud() {
  if (UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::Get()) panel->Init();
}

void MirelHudField::SetCharacterInfoChatOffset(bool value) {
  if (UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::Get()) panel->SetChatOffset(value);
}

void MirelHudField::SetHUDLayoutGroupShown(bool shown) { UIHUDLayoutGroup::SetActiveLastOpened(shown); }

void MirelHudField::ShowGiveUpButton(bool value) {
  if (UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::Get()) panel->ShowGiveUpBtn(value);
}

void MirelHudField::SetShowTouchDPad(bool value) {
  if (UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::Get()) panel->SetShowTouchDPad(value);
}

void MirelHudField::RevertShowTouchDPad() {
  if (UICharacterInfoHUDPanel* panel = UICharacterInfoHUDPanel::Get()) panel->RevertShowTouchDPad();
}

bool MirelHudField::HasExpSystemHud() { return UIExpSystemHUDPanel::IsOpened(); }

void MirelHudField::ShowExpSystemHud(bool show) { UIExpSystemHUDPanel::SetActiveLastOpened(show); }

// Gets the view through OpenAndGet, so no earlier open call is needed; the text is dropped only if
// that gives null.
void MirelHudField::PlayWaveTitle(const std::string& text, float seconds) {
  if (UIWaveTitleHUD* title = UIWaveTitleHUD::OpenAndGet()) title->Play(text, seconds);
}

bool MirelHudField::HasMinimapNavigation() { return UIMinimapNpcTarget::IsOpened(); }

void MirelHudField::ShowMinimapNpcTarget(bool show) { UIMinimapNpcTarget::SetActiveLastOpened(show); }

// The result tells the caller whether the view was dealt with here in full, not whether it is now
// shown. QuestAndParty changes the party column and still returns false, just as a kind without a
// case does, so false does not mean that nothing happened.
bool MirelHudField::SetViewForUIType(HudFace::HudView view, bool shown) {
  switch (view) {
    case HudFace::HudView::LayoutGroup: UIHUDLayoutGroup::SetViewForUIType(shown); return true;
    case HudFace::HudView::MinimapNpcTarget: UIMinimapNpcTarget::SetViewForUIType(shown); return true;
    case HudFace::HudView::CharacterInfoPanel: UICharacterInfoHUDPanel::SetViewForUIType(shown); return true;
    case HudFace::HudView::ExpSystem: UIExpSystemHUDPanel::SetViewForUIType(shown); return true;
    // The block's party section is a view of the field's.
    case HudFace::HudView::QuestAndParty: UIPartyMemberListPanel::SetViewForUIType(shown); return false;
    default: return false;
  }
}

// Works on a view that is already open and does not open one. It shows the panel and also puts it
// in MiniMap mode, while SetMinimapHudPanelShown changes the visibility alone.
void MirelHudField::ShowMinimapHudPanel() {
  if (!UIMinimapNpcTarget::IsOpened()) return;
  UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get();
  if (!view) return;
  view->SetShowHUDPanel(true);
  view->SetHUDMode(UIMinimapNpcTarget::HUDMode::MiniMap, true, true);
}

void MirelHudField::SetMinimapHudPanelShown(bool shown) {
  if (!UIMinimapNpcTarget::IsOpened()) return;
  if (UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get()) view->SetShowHUDPanel(shown);
}

void MirelHudField::FindNearMinimapTarget() {
  if (!UIMinimapNpcTarget::IsOpened()) return;
  if (UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get()) view->FindNearTarget();
}

// The compass is reached through the minimap view, so without that view the marker calls below do
// nothing and their data is not kept for later. This asks only Get; callers that also need the
// view to count as opened test IsOpened first.
UILocationNavigation* MirelHudField::Compass() {
  UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get();
  return view ? view->LocationNavigation() : nullptr;
}

void MirelHudField::RemoveAllSOSItem() {
  if (UILocationNavigation* compass = Compass()) compass->RemoveAllSOSItem();
}

void MirelHudField::AddSOSItem(std::int64_t actorId) {
  if (UILocationNavigation* compass = Compass()) compass->AddSOSItem(actorId);
}

void MirelHudField::AddQuestAcceptNaviItem(int actorKey, const engine::Vector3& pos) {
  if (UILocationNavigation* compass = Compass()) compass->AddQuestItem(LocationNaviItemType::Quest_Accept, actorKey, pos);
}

void MirelHudField::RemoveSOSItem(std::int64_t actorId) {
  if (UILocationNavigation* compass = Compass()) compass->RemoveSOSItem(actorId);
}

void MirelHudField::ShowChangeChannelBtn(bool show) {
  if (UILocationNavigation* compass = Compass()) compass->ShowChangeChannelBtn(show);
}

void MirelHudField::StartChangeChannelExpireTime(double expireSeconds) {
  if (UILocationNavigation* compass = Compass()) compass->StartChangeChannelExpireTime(expireSeconds);
}

void MirelHudField::SetEnableWorldmap(bool value) {
  if (UILocationNavigation* compass = Compass()) compass->SetEnableWorldmap(value);
}

void MirelHudField::UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& list) {
  if (UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get()) view->UpdateDungeonBossStatus(list);
}

void MirelHudField::SetMinimapBattleModeHUD(bool isActive, bool isBattleUser) {
  if (UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get()) view->SetBattleModeHUD(isActive, isBattleUser);
}

void MirelHudField::UpdateMinimapDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon& dungeonInfo) {
  if (UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get()) view->UpdateDungeonPlayerStatus(dungeonInfo);
}

void MirelHudField::ResetMinimapDungeonPlayerStatus() {
  if (UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get()) view->ResetDungeonPlayerStatus();
}

void MirelHudField::ChangeMinimapPrologue(bool value) {
  if (UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get()) view->ChangeProllogueUI(value);
}

void MirelHudField::SetMinimapLayout(int index) {
  if (UIMinimapNpcTarget::IsOpened()) UIMinimapNpcTarget::Get()->SetLayout(index);
}

// The capsule search is skipped without a compass. A capsule that is not null therefore proves
// that the compass is there too, which is why the last line tests only the capsule. The index must
// be a PortalIndex value, as the cast takes it unchanged.
void MirelHudField::UpdatePortalNaviItem(const std::string& cuid, int index) {
  UILocationNavigation* compass = Compass();
  MirelCapsule* capsule = compass ? MirelCapsuleManager::Instance()->FindLoadedCapsule(cuid) : nullptr;
  if (capsule) compass->UpdatePortalNaviItem(capsule->GetPortalIdent(static_cast<PortalIndex>(index)));
}

void MirelHudField::UpdateMinimapNaviItem(float cameraYaw) {
  if (!UIMinimapNpcTarget::IsOpened()) return;
  if (UILocationNavigation* compass = Compass()) compass->UpdateNaviItem(cameraYaw);
}

void MirelHudField::InitMinimapNavigation() {
  // Unlike the marker calls, this also asks IsOpened, so a view that exists but does not count as
  // opened is left as it was.
  if (!UIMinimapNpcTarget::IsOpened()) return;
  if (UILocationNavigation* compass = Compass()) {
    compass->InitNavi();
    compass->SetStageName();
  }
}

// A kind the message line does not know shows as a quest message.
static EMsgType MessageKind(int type) {
  // Both ends count as known: 0 and eMsgTimeCrystal pass through, while -1 and eMsgTimeCrystal + 1
  // give 0. The test is made on the int before the cast. An enum value placed after
  // eMsgTimeCrystal would also turn into 0 until this bound is moved.
  return static_cast<EMsgType>(type >= 0 && type <= static_cast<int>(EMsgType::eMsgTimeCrystal) ? type : 0);
}

// Takes the text itself, where QuestProgressMessageAdd hands over a key. Both fill the node before
// Execute runs it.
void MirelHudField::QuestProgressMessageAddText(const std::string& text, int type) {
  if (auto node = Shortcut::Message::QuestProgressMessageAdd::Get()) node->Set(text, MessageKind(type)).Execute();
}

void MirelHudField::QuestProgressMessageAdd(const std::string& messageKey, int type) {
  if (auto node = Shortcut::Message::QuestProgressMessageAdd::Get()) node->SetByKey(messageKey, MessageKind(type)).Execute();
}

bool MirelHudField::HasPartyMemberList() { return UIPartyMemberListPanel::IsOpened(); }

// Uses Get and not PartyList(true), so a dungeon change does not open the column. The slot types
// are changed first, so the dungeon check runs on a column that already has them.
void MirelHudField::CheckInstantDungeonPartyList() {
  UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get();
  if (!list) return;
  list->OnChangeSlotType();
  list->CheckInstantDungeon();
}

void MirelHudField::ApplyPartyControl(const KVNF::ThumbnailMonster& thumbnail) {
  if (UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get()) list->ApplyControl(thumbnail);
}

// With open false this is a plain lookup that may give null. With open true an existing column is
// returned as it is, and only one opened here is given the party-tab callback;
// SetOnAddedPartyMember serves a column that is already there. Even with open true the result can
// be null, so callers test it.
UIPartyMemberListPanel* MirelHudField::PartyList(bool open) {
  UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get();
  if (list || !open) return list;
  list = UIPartyMemberListPanel::OpenAndGet();
  // Assigned without a move, so the member keeps the callback for the next time the column opens.
  // It is still empty if none has been set.
  if (list) list->_onAddedPartyMember = onSelectPartyTab_;
  return list;
}

// Asking does not open the column; without one the answer is 0, the same as for MaxShow.
int MirelHudField::PartyListShowMode() {
  const UIPartyMemberListPanel* list = PartyList(false);
  return list && list->IsShowMode(UIPartyMemberListPanel::ShowMode::MinShow) ? 1 : 0;
}

// 1 means MinShow and every other number means MaxShow, so 0 and 2 act alike. A mode set while
// there is no column is dropped, not remembered for when it opens.
void MirelHudField::SetPartyListShowMode(int mode) {
  using ShowMode = UIPartyMemberListPanel::ShowMode;
  if (UIPartyMemberListPanel* list = PartyList(false)) list->SetShowMode(mode == 1 ? ShowMode::MinShow : ShowMode::MaxShow);
}

void MirelHudField::SetPartyListLayout(int index) {
  if (UIPartyMemberListPanel* list = PartyList(false)) list->SetLayout(index);
}

// Opens the column even when active is false, so that there is one to switch off. The switch goes
// through the class's last opened view, not through the pointer returned here.
void MirelHudField::SetPartyListActive(bool active) {
  if (PartyList(true)) UIPartyMemberListPanel::SetActiveLastOpened(active);
}

// The parent is not stored, so the column is opened here if needed; waiting for a later opening
// would lose the placement.
void MirelHudField::PlacePartyList(engine::Transform& parent) {
  if (UIPartyMemberListPanel* list = PartyList(true)) list->transform()->SetParent(&parent, false);
}

// A missing column counts as inactive and is not opened by the question.
bool MirelHudField::IsPartyListActive() {
  const UIPartyMemberListPanel* list = PartyList(false);
  return list && list->sceneObject()->activeSelf();
}

// Stored first, so that a column opened later through PartyList gets it. A column that is already
// there gets it at once in place of its earlier one, and an empty function clears both.
void MirelHudField::SetOnAddedPartyMember(std::function<void()> callback) {
  onSelectPartyTab_ = std::move(callback);
  if (UIPartyMemberListPanel* list = PartyList(false)) list->_onAddedPartyMember = onSelectPartyTab_;
}

// The entry is found by actor key, but the id returned is the entry's InstanceID. No value means
// that no timer was started, which keeps that case apart from any id, 0 included.
std::optional<std::int64_t> MirelHudField::ShowRescueTimer(int actorKey, float remainSeconds, float totalSeconds) {
  UIPartyMemberListPanel* list = UIPartyMemberListPanel::Get();
  UIPartyMemberListItem* entry = list ? list->GetSummonItemByActorKey(actorKey) : nullptr;
  if (!entry) return std::nullopt;
  entry->ShowRescueTimer(remainSeconds, totalSeconds);
  return entry->InstanceID();
}

void MirelHudField::UpdateShowDamage(engine::SceneObject& layer) {
  if (UICharacterShowDamage* texts = layer.GetComponent<UICharacterShowDamage>()) texts->UpdateShowDamage();
}

void MirelHudField::UpdateShowMessage(engine::SceneObject& layer) {
  if (UICharacterShowPKMessage* messages = layer.GetComponent<UICharacterShowPKMessage>())
    messages->UpdateShowMessage();
}

// Returned as the base type, so callers need not know UICharacterTopInfo; null when the plate has
// no such component.
CharacterTopInfoPlate* MirelHudField::CharacterTopInfo(engine::SceneObject& plate) {
  return plate.GetComponent<UICharacterTopInfo>();
}

void MirelHudField::ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key,
                                     int showDurationMs, int showType, const engine::Color& color,
                                     const std::string& iconName) {
  // The actor is looked up only when there is a layer. The result is passed on untested, so an id
  // without an actor is left to the layer, while ShowPKMessage turns it away itself.
  if (UICharacterShowDamage* texts = DamageLayer())
    texts->ShowDamageStrKey(MirelActorManager::GetActor(actorId), ownerId, key, showDurationMs, showType, color,
                            iconName);
}

void MirelHudField::ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs,
                                   int showType, const engine::Color& color) {
  if (UICharacterShowDamage* texts = DamageLayer())
    texts->ShowDamageLong(MirelActorManager::GetActor(actorId), ownerId, value, showDurationMs, showType, color);
}

// Type 1 gives PK_Died and every other value PK_Kill, so 0 and 2 both show as a kill.
void MirelHudField::ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath) {
  UICharacterShowPKMessage* messages = PKMessageLayer();
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (!messages || !actor) return;
  messages->ShowPKMessage(actor, itemCount, type == 1 ? ShowPKMessageType::PK_Died : ShowPKMessageType::PK_Kill,
                          iconPath);
}

// Goes from the current scene through its presentation to the layer object and then to the
// component. A missing scene, layer object or component ends in null, but a current scene must
// have a presentation.
UICharacterShowDamage* MirelHudField::DamageLayer() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* layer = scene ? scene->Presentation()->uiCharacterShowDamage.Get() : nullptr;
  return layer ? layer->GetComponent<UICharacterShowDamage>() : nullptr;
}

// Takes the same path as DamageLayer from another presentation field, so one layer can be missing
// while the other is there.
UICharacterShowPKMessage* MirelHudField::PKMessageLayer() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* layer = scene ? scene->Presentation()->uiCharacterPKMessage.Get() : nullptr;
  return layer ? layer->GetComponent<UICharacterShowPKMessage>() : nullptr;
}
