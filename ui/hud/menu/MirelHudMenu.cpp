/*
 * Wires the HUD menu into the client and offers plain calls to reach the HUD views. The
 * constructor registers templates, request nodes, views and network modules, and listens to the
 * main and play scenes. After that, message calls such as OpenTopMessage fill a shortcut node and
 * execute it, while ShowTopMessage and the HUD calls work on the view itself. When the lookup of a
 * node or view gives null, the call is dropped without an error. The sleep mode is a shared object
 * that the scene callbacks drive and the destructor releases.
 */
#include "ui/hud/menu/MirelHudMenu.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "net/session/model/DataObserverRegistry.h"
#include "net/session/model/Shortcut.h"
#include "services/ClientCoreFace.h"
#include "services/StringsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/hud/menu/AllianceWarInfomation.h"
#include "ui/hud/menu/ContentOpen.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/UITopButtonTemplate.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/session/NetworkMain.h"
#include "ui/hud/menu/ReturnQuestAction.h"
#include "ui/hud/menu/ReturnQuestCompletableList.h"
#include "ui/hud/menu/SpeechBubble.h"
#include "ui/hud/menu/UIHUDGuideWebViewQuest.h"
#include "ui/hud/menu/UIHUDQuestAndParty.h"
#include "ui/hud/menu/UIBossAppearTimeMessage.h"
#include "ui/hud/menu/UIHudSettingAuto.h"
#include "ui/hud/menu/UIHudSettingPk.h"
#include "ui/hud/menu/UIHUDCharacterInformation.h"
#include "ui/hud/menu/UIWealthInfoHUD.h"
#include "ui/hud/menu/UIWealthInfoItem.h"
#include "ui/hud/menu/UIWealthInfoPopup.h"
#include "ui/hud/menu/ReturnManagementItemList.h"
#include "ui/hud/menu/BottomClose.h"
#include "ui/hud/menu/BottomOpen.h"
#include "ui/hud/menu/QuestTitle.h"
#include "ui/hud/menu/FloorInformation.h"
#include "ui/hud/menu/UIMessageBottom.h"
#include "ui/hud/menu/UIMessageQuestTitle.h"
#include "ui/hud/menu/UISpeechBubble.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"
#include "ui/hud/menu/DataMessage.h"
#include "ui/hud/menu/LeftAdd.h"
#include "ui/hud/menu/LeftStop.h"
#include "ui/hud/menu/ListenerTargetNotification.h"
#include "ui/hud/menu/Notice.h"
#include "ui/hud/menu/Progress.h"
#include "ui/hud/menu/TopClose.h"
#include "ui/hud/menu/TopOpen.h"
#include "ui/hud/menu/TopSubOpen.h"
#include "ui/hud/menu/TowerOfOrdeal.h"
#include "ui/hud/menu/TowerOfTrialInformation.h"
#include "ui/hud/menu/UIBossAppearTimeMessage.h"
#include "ui/hud/menu/UIHPLowEffect.h"
#include "ui/hud/menu/UIMessageAllianceWarInfomation.h"
#include "ui/hud/menu/UIMessageFloorInformation.h"
#include "ui/hud/menu/UIMessageTowerOfOrdeal.h"
#include "ui/hud/menu/UIMessageTowerOfTrialInformation.h"
#include "ui/hud/menu/MirelSleepMode.h"
#include "ui/hud/menu/TargetNoticeInfo.h"
#include "ui/hud/menu/PopupSourceNotification.h"
#include "ui/hud/menu/RollingSourceNotification.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UIMessageLeft.h"
#include "ui/hud/menu/UIMessageNotice.h"
#include "ui/hud/menu/UIMessageProgress.h"
#include "ui/hud/menu/UIMessageTop.h"
#include "ui/hud/menu/UIMessageTopSub.h"
#include "ui/hud/menu/UISleepMode.h"

using Core::UI::ViewTemplates;

namespace {

// A module of the menu's requests, once (a second menu finds it there).
template <class M>
void RegisterProtocol() {
  Network::Main::RegisterOnce<M>();
}

}  // namespace

MirelHudMenu::MirelHudMenu() {
  RegisterTemplates();
  using Runner = Core::Shortcut::Shortcut;
  // The request methods below fetch their node by type with Get(), so a node type newly used there
  // needs its line here as well.
  Runner::RegisterNodeType<::Shortcut::Message::TopOpen>();
  Runner::RegisterNodeType<::Shortcut::Message::TopClose>();
  Runner::RegisterNodeType<::Shortcut::Message::TopSubOpen>();
  Runner::RegisterNodeType<::Shortcut::Message::LeftAdd>();
  Runner::RegisterNodeType<::Shortcut::Message::LeftStop>();
  Runner::RegisterNodeType<::Shortcut::Message::Notice>();
  Runner::RegisterNodeType<::Shortcut::Message::Progress>();
  Runner::RegisterNodeType<::Shortcut::Message::TowerOfOrdeal>();
  Runner::RegisterNodeType<::Shortcut::Message::TowerOfTrialInformation>();
  Runner::RegisterNodeType<::Shortcut::Message::AllianceWarInfomation>();
  Runner::RegisterNodeType<::Shortcut::ContentsUI::ContentOpen>();
  Runner::RegisterNodeType<::Shortcut::Message::QuestTitle>();
  Runner::RegisterNodeType<::Shortcut::Message::FloorInformation>();
  Runner::RegisterNodeType<::Shortcut::Message::BottomOpen>();
  Runner::RegisterNodeType<::Shortcut::Message::BottomClose>();
  // These ten views also have a template in RegisterTemplates, registered there without a name;
  // the message views have a template only. Keep the two lists in step when a HUD view is added or
  // removed.
  Core::UI::Manager::Register<UI::HUD::Menu::UIHUDMenu>();
  Core::UI::Manager::Register<UI::HUD::Menu::UIHUDQuickMenu>();
  Core::UI::Manager::Register<UI::HUD::QuestAndParty::UIHUDQuestAndParty>();
  Core::UI::Manager::Register<UI::HUD::Setting::UIHudSettingAuto>();
  Core::UI::Manager::Register<UI::HUD::Setting::UIHudSettingPk>();
  Core::UI::Manager::Register<UI::HUD::CharacterInformation::UIHUDCharacterInformation>();
  Core::UI::Manager::Register<UI::HUD::WealthInfo::UIWealthInfoHUD>();
  Core::UI::Manager::Register<UI::HUD::WealthInfo::UIWealthInfoPopup>();
  Core::UI::Manager::Register<UI::HUD::UISpeechBubble>();
  Core::UI::Manager::Register<UI::HUD::Menu::UIHUDGuideWebViewQuest>();
  RegisterProtocol<Network::Field::ReturnQuestCompletableList>();
  RegisterProtocol<Network::Field::ReturnQuestAction>();
  RegisterProtocol<Network::Field::ReturnManagementItemList>();
  Runner::RegisterNodeType<::Shortcut::HUD::SpeechBubble>();
  // The callback captures this, so the subscription must not outlast the menu.
  _mainScene = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] { OnMainSceneStart(); }});
  // These callbacks capture nothing and reach the sleep mode through getDefault() each time, so
  // they hold no pointer that could go stale when it is released.
  _playScene = SceneLifecycle::Listen(
      LifecycleScene::Play, {.update = [](float deltaTime) { MirelSleepMode::getDefault()->ManualUpdate(deltaTime); },
                             .end =
                                 [] {
                                   // The end of the play scene resets two things that are not
                                   // owned by the scene: the shared sleep mode and the icon cache
                                   // kept by the wealth item class.
                                   MirelSleepMode::getDefault()->OnDestroyPlayScene();
                                   UI::HUD::WealthInfo::UIWealthInfoItem::ClearSpriteCache();
                                 }});
}

// The sleep mode lives as long as the menu, not as long as a scene: the end of the play scene
// merely notifies it, and it is released here.
MirelHudMenu::~MirelHudMenu() { MirelSleepMode::ReleaseDefault(); }

// The message views and the low-HP effect are registered under an explicit name, the HUD views
// without one. The sleep screen is missing on purpose from neither list's rules: it is built
// directly in OnMainSceneStart.
void MirelHudMenu::RegisterTemplates() {
  ViewTemplates::Register<UI::Message::UIMessageItem>("UIMessageItem");
  ViewTemplates::Register<UI::Message::UIMessageTop>("UIMessageTop");
  ViewTemplates::Register<UI::Message::UIMessageTopSub>("UIMessageTopSub");
  ViewTemplates::Register<UI::Message::UIMessageLeft>("UIMessageLeft");
  ViewTemplates::Register<UI::Message::UIMessageProgress>("UIMessageProgress");
  ViewTemplates::Register<UI::Message::UIMessageNotice>("UIMessageNotice");
  ViewTemplates::Register<UI::Message::UIMessageTowerOfOrdeal>("UIMessageTowerOfOrdeal");
  ViewTemplates::Register<UI::Message::UIMessageTowerOfTrialInformation>("UIMessageTowerOfTrialInformation");
  ViewTemplates::Register<UI::Message::UIMessageAllianceWarInfomation>("UIMessageAllianceWarInfomation");
  ViewTemplates::Register<UI::Message::UIMessageFloorInformation>("UIMessageFloorInformation");
  ViewTemplates::Register<UI::Message::UIMessageQuestTitle>("UIMessageQuestTitle");
  ViewTemplates::Register<UI::Message::UIMessageBottom>("UIMessageBottom");
  ViewTemplates::Register<UI::Message::UIBossAppearTimeMessage>("UIBossAppearTimeMessage");
  ViewTemplates::Register<UI::InGame::UIHPLowEffect>("UIHPLowEffect");
  ViewTemplates::Register<UI::HUD::Menu::UIHUDMenu>();
  ViewTemplates::Register<UI::HUD::Menu::UIHUDQuickMenu>();
  ViewTemplates::Register<UI::HUD::QuestAndParty::UIHUDQuestAndParty>();
  ViewTemplates::Register<UI::HUD::Setting::UIHudSettingAuto>();
  ViewTemplates::Register<UI::HUD::Setting::UIHudSettingPk>();
  ViewTemplates::Register<UI::HUD::CharacterInformation::UIHUDCharacterInformation>();
  ViewTemplates::Register<UI::HUD::WealthInfo::UIWealthInfoHUD>();
  ViewTemplates::Register<UI::HUD::WealthInfo::UIWealthInfoPopup>();
  ViewTemplates::Register<UI::HUD::UISpeechBubble>();
  ViewTemplates::Register<UI::HUD::Menu::UIHUDGuideWebViewQuest>();
}

void MirelHudMenu::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  using namespace Data::Message;
  // Sources, targets and one listener are registered by type. The listener observes the rolling
  // notifications and opens the banner when they change; the popup notifications have no listener
  // in this chain, so their list is read through PopupNoticeMessages.
  registry.AddSource<PopupSourceNotification>()
      .AddSource<RollingSourceNotification>()
      .AddSource<SourceNotificationClose>()
      .AddTarget<PopupTargetNotification>()
      .AddTarget<RollingTargetNotification>()
      .AddListener<ListenerTargetNotification>()
      .AddSource<Data::Notice::SourceNoticeInfo>()
      .AddTarget<Data::Notice::TargetNoticeInfo>();
}

// Runs at each start of the main scene. The sleep mode is switched back to inactive and DEFAULT
// before the host is looked up, so this reset happens even when there is no host to build the
// screen on.
void MirelHudMenu::OnMainSceneStart() {
  MirelSleepMode* sleep = MirelSleepMode::getDefault();
  sleep->SetActiveSetType(false, HudFace::ActiveSetType::DEFAULT);
  engine::Behaviour* host = ClientCoreFace::Get().MainSceneRoutineHost();
  if (!host) return;
  // Built under the host's transform when the reference is empty, and otherwise reused. The screen
  // is handed to the sleep mode on each start, whether it is new or not.
  if (!_sleepScreen) _sleepScreen = UISleepMode::Build(host->transform());
  sleep->SetScreen(_sleepScreen.Get());
}

void MirelHudMenu::SetActiveSetType(bool active, HudFace::ActiveSetType type) {
  MirelSleepMode::getDefault()->SetActiveSetType(active, type);
}

void MirelHudMenu::HideSleepMode(bool isOnPlaySceneDestroy) { MirelSleepMode::getDefault()->Hide(isOnPlaySceneDestroy); }

// Writes to the top view directly, without the node that OpenTopMessage executes. The view is
// reused if it is open and created otherwise.
void MirelHudMenu::ShowTopMessage(const std::string& text, float seconds, int layer, int buttonType,
                                  const std::string& caption, const std::function<void()>& action) {
  auto* view = OpenedOrNew<UI::Message::UIMessageTop>();
  if (!view) return;
  // Type 0 means no button, and the caption and action are then ignored.
  if (buttonType == 0) {
    view->Set(text, seconds, layer);
  } else {
    view->SetMessageWithButton(text, seconds, layer, buttonType, caption, action);
  }
}

void MirelHudMenu::OpenQuestTitle(const std::string& quest_id) {
  if (auto node = Shortcut::Message::QuestTitle::Get()) node->Set(quest_id).Open().Execute();
}

void MirelHudMenu::OpenTopMessageByKey(const std::string& key) {
  if (auto node = Shortcut::Message::TopOpen::Get()) node->SetByKey(key).Execute();
}

// The line has no end time and stays until CloseTopMessages is called, so a caller must pair the
// two.
void MirelHudMenu::OpenTopMessageInfinityByKey(const std::string& key) {
  if (auto node = Shortcut::Message::TopOpen::Get()) node->SetInfinityByKey(key).Execute();
}

void MirelHudMenu::CloseTopMessages() {
  if (auto node = Shortcut::Message::TopClose::Get()) node->Execute();
}

void MirelHudMenu::OpenTopMessage(const std::string& text, float seconds, int layer) {
  if (auto node = Shortcut::Message::TopOpen::Get()) node->Set(text, seconds, layer).Execute();
}

void MirelHudMenu::OpenTopMessageWithButton(const std::string& text, float seconds, int layer, int buttonType,
                                            const std::string& caption, std::function<void()> action) {
  // The text goes in before the button, because a text set by key afterwards drops the button
  // again. Unlike ShowTopMessage, this path passes button type 0 on to SetButton too.
  if (auto node = Shortcut::Message::TopOpen::Get())
    node->Set(text, seconds, layer).SetButton(buttonType, caption, std::move(action)).Execute();
}

void MirelHudMenu::OpenTopSubMessage(const std::string& text, float seconds, int layer) {
  if (auto node = Shortcut::Message::TopSubOpen::Get()) node->Set(text, seconds, layer).Execute();
}

void MirelHudMenu::OpenProgressMessage(const std::string& text, float seconds) {
  if (auto node = Shortcut::Message::Progress::Get()) node->Set(text, seconds).Open().Execute();
}

// Opens the left list if it is not open yet. An item key of 0 shows no icon, and a tier below 1
// shows no tier.
void MirelHudMenu::ShowLeftMessage(const std::string& text, int itemKey, int tier) {
  if (auto node = Shortcut::Message::LeftAdd::Get()) node->Set(text, itemKey, tier).Execute();
}

// Reaches a list that is already open and nothing else: a pause sent before the first line has
// opened the list is lost and must be sent again.
void MirelHudMenu::SetLeftMessageStop(bool isStop) {
  if (auto node = Shortcut::Message::LeftStop::Get()) node->Set(isStop).Execute();
}

// During auto-move the bar opens under the shown world map panel.
void MirelHudMenu::OpenBottomMessage(bool underWorldmap) {
  auto node = Shortcut::Message::BottomOpen::Get();
  if (!node) return;
  // The parent has to be set before Execute, which starts the node. Without the flag the node's
  // own parent setting is left alone.
  if (underWorldmap) node->SetParent(WorldMapFace::Get().ShownWorldmapPanel());
  node->Execute();
}

void MirelHudMenu::CloseBottomMessage() {
  if (auto node = Shortcut::Message::BottomClose::Get()) node->Execute();
}

// The banner shows the first guild name of each side; further names in the record are not
// displayed.
void MirelHudMenu::OpenTowerOfOrdealMessage(const KVNF::PCControlAllianceInfo& info) {
  if (auto node = Shortcut::Message::TowerOfOrdeal::Get()) node->SetData(info).Open().Execute();
}

Core::DataObserver::ISource* MirelHudMenu::SetRollingNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_RollingNotice>* list) {
  // Set returns a reference to the source, and its address is passed on for the observer system.
  // The caller does not own the object and must not delete it.
  return &Data::Message::RollingSourceNotification::Get().Set(list);
}

Core::DataObserver::ISource* MirelHudMenu::SetPopupNotices(
    const google::protobuf::RepeatedPtrField<KVNF::LoginResult_PCControl_PopupNotice>* list) {
  return &Data::Message::PopupSourceNotification::Get().Set(list);
}

// Gives access to the target's own list, not a copy, so changes made through the pointer change
// the stored notifications. The result is null while there is no target, and callers must check
// for that.
std::vector<PopupNoticeData>* MirelHudMenu::PopupNoticeMessages() {
  Data::Message::PopupTargetNotification* target = Data::Message::DataMessage::PupupNotification();
  return target ? &target->Messages() : nullptr;
}

// Works on the source, not on the vector that PopupNoticeMessages hands out.
void MirelHudMenu::ClearPopupNotifications() { Data::Message::PopupSourceNotification::Get().Clear(); }

bool MirelHudMenu::HasHudMenu() { return UI::HUD::Menu::UIHUDMenu::IsOpened(); }

// Switches the last opened menu on or off and does not close it, in contrast to
// CloseHudQuickMenus, which closes the quick menus.
void MirelHudMenu::SetHudMenuActive(bool active) { UI::HUD::Menu::UIHUDMenu::SetActiveLastOpened(active); }

bool MirelHudMenu::HasHudQuickMenu() { return UI::HUD::Menu::UIHUDQuickMenu::IsOpened(); }

void MirelHudMenu::SetHudQuickMenuActive(bool active) { UI::HUD::Menu::UIHUDQuickMenu::SetActiveLastOpened(active); }

// Without an open menu there is nothing to update, and the request is not remembered for a menu
// opened later. The same holds for the other calls here that go through Get().
void MirelHudMenu::UpdateHudMenuSubLayer() {
  if (UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get()) menu->UpdateSubLayer();
}

// Passes null because no notice record triggered this refresh, so the menu's NoticeUpdate has to
// accept a null data source.
void MirelHudMenu::RefreshHudMenuNotice() {
  if (UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get()) menu->NoticeUpdate(nullptr);
}

void MirelHudMenu::RefreshHudMenuButton() {
  if (UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get()) menu->RefreshButton();
}

// The button type arrives as a plain int and is cast without a range check, so callers must pass a
// value of ContentsButtonType.
void MirelHudMenu::SetContentsMessage(int contentsButtonType, bool show, const std::string& message) {
  UI::HUD::Menu::UIHUDMenu* menu = nullptr;
  if (UI::HUD::Menu::UIHUDMenu::TryGetLastOpened(menu) && menu)
    menu->SetContentsMessage(static_cast<ContentsButtonType>(contentsButtonType), show, message);
}

void MirelHudMenu::ChangeHudMenuPrologue(bool value) {
  if (UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get()) menu->ChangeProllogueUI(value);
}

void MirelHudMenu::CloseHudQuickMenus() { UI::HUD::Menu::UIHUDQuickMenu::CloseAll(false); }

// Calls the menu's click handler directly, so the result is that of the handler and does not
// depend on an actual press.
void MirelHudMenu::PressHudMenuSettingButton() {
  if (UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get()) menu->OnSettingButtonClicked();
}

void MirelHudMenu::OpenContent(const std::string& openType) {
  if (auto open = Shortcut::ContentsUI::ContentOpen::Get()) open->SetOpenType(openType).Execute();
}

// Changes the active state at once. PlayQuestAndPartyHudAnimation is the animated way, and
// SetQuestAndPartyHudHide uses a third path of its own.
void MirelHudMenu::ShowQuestAndPartyHud(bool show) {
  UI::HUD::QuestAndParty::UIHUDQuestAndParty::SetActiveLastOpened(show);
}

// The duration goes to the block as it is, and tweenType must be a valid TweenerType value because
// the cast does not check it.
void MirelHudMenu::PlayQuestAndPartyHudAnimation(bool show, float duration, int tweenType) {
  using UI::HUD::QuestAndParty::UIHUDQuestAndParty;
  UIHUDQuestAndParty* block = UIHUDQuestAndParty::Get();
  if (!block) return;
  if (show) {
    block->ShowAnimationPlay(duration, static_cast<TweenerType>(tweenType));
  } else {
    block->HideAnimationPlay(duration, static_cast<TweenerType>(tweenType));
  }
}

void MirelHudMenu::SetHudMenuInstantMazeMode(bool on) {
  if (UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get()) menu->SetInstantMazeMode(on);
}

// False calls the revert that belongs to SetHUDHide, so a hide made here should be undone here and
// not through ShowQuestAndPartyHud.
void MirelHudMenu::SetQuestAndPartyHudHide(bool hide) {
  using UI::HUD::QuestAndParty::UIHUDQuestAndParty;
  UIHUDQuestAndParty* block = UIHUDQuestAndParty::Get();
  if (!block) return;
  if (hide) {
    block->SetHUDHide();
  } else {
    block->SetHUDHideRevert();
  }
}

// With a parent the block opens under that component; with null it opens on the Hud layer. The
// layout can be applied only afterwards, since it is set on the opened block, which may be null.
void MirelHudMenu::OpenQuestAndPartyHud(engine::Component* parent, int layout) {
  using UI::HUD::QuestAndParty::UIHUDQuestAndParty;
  UIHUDQuestAndParty* block =
      parent ? UIHUDQuestAndParty::OpenAndGet(parent, {}) : UIHUDQuestAndParty::OpenAndGet(Core::UI::Layer::Hud, {});
  if (block) block->SetLayout(layout);
}

void MirelHudMenu::CloseBossAppearTimeMessages() { UI::Message::UIBossAppearTimeMessage::CloseAll(false); }

// The view type's static method is called, so no open view has to be found first. A view value
// other than these three changes nothing.
void MirelHudMenu::SetViewForUIType(HudFace::HudView view, bool shown) {
  if (view == HudFace::HudView::Menu) UI::HUD::Menu::UIHUDMenu::SetViewForUIType(shown);
  if (view == HudFace::HudView::QuestAndParty) UI::HUD::QuestAndParty::UIHUDQuestAndParty::SetViewForUIType(shown);
  if (view == HudFace::HudView::CharacterInformation) {
    UI::HUD::CharacterInformation::UIHUDCharacterInformation::SetViewForUIType(shown);
  }
}

// Asks for the block itself, the same lookup that the calls below use, so true means that they
// find a block to work on.
bool MirelHudMenu::HasQuestAndPartyHud() { return UI::HUD::QuestAndParty::UIHUDQuestAndParty::Get() != nullptr; }

void MirelHudMenu::RefreshQuestAndPartyQuest() {
  if (auto* block = UI::HUD::QuestAndParty::UIHUDQuestAndParty::Get()) block->RefreshQuest();
}

void MirelHudMenu::SetQuestAndPartyLayout(int index) {
  if (auto* block = UI::HUD::QuestAndParty::UIHUDQuestAndParty::Get()) block->SetLayout(index);
}

void MirelHudMenu::SetEnterBossRoom(bool isEnter) {
  if (auto* block = UI::HUD::QuestAndParty::UIHUDQuestAndParty::Get()) block->SetEnterBossRoom(isEnter);
}

// ---- the portrait and the resource bar ----

namespace {

// Null while no portrait is open, so each caller tests the result before using it.
UI::HUD::CharacterInformation::UIHUDCharacterInformation* Portrait() {
  return UI::HUD::CharacterInformation::UIHUDCharacterInformation::Get();
}

UI::HUD::WealthInfo::UIWealthInfoHUD* WealthBar() { return UI::HUD::WealthInfo::UIWealthInfoHUD::Get(); }

}  // namespace

// The weapon type is not stored here: sent while no portrait is open it is lost, and the caller
// has to send it again later. This applies to the other portrait setters too.
void MirelHudMenu::SetCharacterWeaponType(int weaponType, const std::string& itemTypeIcon) {
  if (auto* view = Portrait()) view->SetWeaponType(weaponType, itemTypeIcon);
}

void MirelHudMenu::SetCharacterTendencyState(int tendencyLevel) {
  if (auto* view = Portrait()) view->SetTendencyState(tendencyLevel);
}

void MirelHudMenu::ShowPartyLeaderIconMe(bool value) {
  if (auto* view = Portrait()) view->ShowPartyLeaderIconMe(value);
}

void MirelHudMenu::ShowPartyIconMe(bool isShow, int partyNum) {
  if (auto* view = Portrait()) view->ShowPartyIconMe(isShow, partyNum);
}

// Plays the Open or Close animation on the menu and neither opens nor closes the view itself.
void MirelHudMenu::PlayHudMenuAnimation(bool open) {
  using Core::UI::View::Element::PlayType;
  if (UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get()) menu->PlayAnimation(open ? PlayType::Open : PlayType::Close);
}

void MirelHudMenu::PlayCharacterInformationEdge(bool open) {
  using Core::UI::View::Element::PlayType;
  if (auto* view = Portrait()) view->PlayAnimation(open ? PlayType::Open : PlayType::Close);
}

// The handler is taken by value and moved into the button. If the menu or the button is not found,
// it is discarded together with the disabled state.
void MirelHudMenu::SetTopButtonDisabled(int contentsButtonType, bool disabled, std::function<void()> onClick) {
  UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get();
  if (!menu) return;
  // A type for which the menu has no button gives null and is skipped.
  if (auto* button = menu->GetTopButton(static_cast<ContentsButtonType>(contentsButtonType)))
    button->SetDisable(disabled, std::move(onClick));
}

void MirelHudMenu::SetShowCharacterInfo(bool value) {
  if (auto* view = Portrait()) view->SetShowCharacterInfo(value);
}

void MirelHudMenu::InitWealthInfoHud() {
  if (auto* view = WealthBar()) view->Init();
}

// Changes the bar's show state and does not refresh its contents; RefreshWealthInfo is the
// separate call for that.
void MirelHudMenu::SetWealthInfoShowActive(bool isActive) {
  if (auto* view = WealthBar()) view->SetShowActive(isActive);
}

void MirelHudMenu::RefreshWealthInfo() {
  if (auto* view = WealthBar()) view->Refresh();
}

// Field fills in the texts and Open sets the flag. Leaving out Open would make a fresh node close
// the floor titles. The title appears after the node's start delay of one second, not at once.
void MirelHudMenu::OpenFloorInformationField(int floor) {
  if (auto node = ::Shortcut::Message::FloorInformation::Get()) node->Field(floor).Open().Execute();
}

// Dungeon reads the current stage during this call, before the delay, so the stage data must
// already be in place.
void MirelHudMenu::OpenFloorInformationDungeon() {
  if (auto node = ::Shortcut::Message::FloorInformation::Get()) node->Dungeon().Open().Execute();
}
