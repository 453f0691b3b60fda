/*
 * Gives callers one entry point to chat, friends, the post box and emoticons. The constructor
 * registers the view templates and listens to the Play scene; the chat manager and the head
 * emoticon pool are created when that scene starts and dropped when it ends. Outside that span
 * manager_ is null, and calls that need it do nothing or return a default. Calls to a panel look
 * up its current instance first, and many are skipped when there is none.
 */
#include "features/chat/MirelChat.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/chat/core/ChatTypeExtensions.h"
#include "features/chat/core/MirelChatFilter.h"
#include "features/chat/emoticon/UIEmoticonPanel.h"
#include "features/chat/emoticon/UIHeadEmoticonPool.h"
#include "features/chat/friends/UIFindUserPopup.h"
#include "features/chat/friends/UIFriendListPanel.h"
#include "features/chat/friends/UIFriendSimplelInfoPopup.h"
#include "features/chat/hud/UIChattingHUDPanel.h"
#include "features/chat/panel/UIChattingPanel.h"
#include "features/chat/panel/UIChattingPortraitPanel.h"
#include "features/chat/post/UIPostBoxPanel.h"
#include "features/chat/translate/TranslateText.h"
#include "features/chat/view/UIChattingFilterPopup.h"
#include "features/chat/view/UIChattingItem.h"
#include "features/chat/view/UIMainChattingItem.h"
#include "features/chat/view/UINickNameClickPopup.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/ChatType.h"

// Each view given to the UI manager here has its template registered beforehand. The scene
// listener is set up last, so its callbacks find the templates in place. Those callbacks capture
// this, so the subscription in playScene_ must not outlive the object.
MirelChat::MirelChat() {
  RegisterSocialTemplates();
  friendList_.Start();
  UIChattingItem::RegisterPieceTemplates();
  UIMainChattingItem::RegisterPieceTemplates();
  UINickNameClickPopup::RegisterTemplate();
  UIChattingFilterPopup::RegisterTemplate();
  UIChattingHUDPanel::RegisterTemplate();
  Core::UI::Manager::Register<UIChattingHUDPanel>();
  UIEmoticonPanel::RegisterTemplate();
  UIChattingPortraitPanel::RegisterTemplate();
  UIChattingPanel::RegisterTemplate();
  Core::UI::Manager::Register<UIChattingPanel>();
  Core::UI::Manager::Register<UIEmoticonPanel>();
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {
                                                                .start = [this] { StartPlayScene(); },
                                                                .update =
                                                                    [this](float) {
                                                                      // An update that comes before the start callback or
                                                                      // after the end callback finds no manager and is
                                                                      // ignored.
                                                                      if (!manager_) return;
                                                                      manager_->UpdatePendingBalloons();
                                                                      manager_->WatchDimension();
                                                                    },
                                                                .unload = [this] {
                                                                  // Unloading only clears the manager's context; the
                                                                  // manager itself stays until the end callback resets
                                                                  // it.
                                                                  if (manager_) manager_->ContextClear();
                                                                },
                                                                .end = [this] { EndPlayScene(); },
                                                            });
}

void MirelChat::StartPlayScene() {
  MirelChatFilter::Load();
  manager_ = std::make_unique<UIChattingManager>();
  headEmoticons_ = std::make_unique<UIHeadEmoticonPool>();
  // The manager gets a raw pointer, while headEmoticons_ keeps ownership. The pool therefore has
  // to live at least as long as the manager uses it.
  manager_->SetEmoticonLink(headEmoticons_.get());
  // The manager is new for each scene start, so a HUD or chat panel that exists by now has to be
  // handed to it here.
  if (UIChattingHUDPanel* hud = UIChattingHUDPanel::Get()) manager_->SetUIChattingHUDPanel(hud);
  if (UIChattingPanel* panel = UIChattingPanel::Get()) manager_->SetUIChattingPanel(panel);
  // The portrait chat waits, hidden, for the portrait presentation.
  UIChattingPortraitPanel::CreateOrGetDefault();
}

void MirelChat::EndPlayScene() {
  // The manager goes first because it was given a raw pointer to the pool; the other order would
  // leave it holding a dangling pointer for a moment.
  manager_.reset();
  headEmoticons_.reset();
}

MirelChat::~MirelChat() = default;

// ---- the chat manager ----

bool MirelChat::CheckInstantiation() { return UIChattingManager::CheckInstantiation(); }

void MirelChat::AttachSpeechBaloon(const KVNF::ChattingMessage& message, bool requestTranslate,
                                   const std::string& transText, float delay) {
  if (!manager_) return;
  ChattingMsgStruct line;
  // The network message is first converted to the chat line form that the manager works with; the
  // translation arguments and the delay are passed on unchanged.
  UIChattingManager::ChatMsgStructInit(message, line);
  manager_->AttachSpeechBaloon(line, requestTranslate, transText, delay);
}

void MirelChat::PushCommunityMessage(const KVNC::ChattingMessage& message) {
  // The community message is cast to a chat line and pushed through a static function, so manager_
  // is not tested here, unlike in SendChattingMessage.
  UIChattingManager::PushChatingItemContext(UIChattingManager::CastChattingMessage(message), true);
}

void MirelChat::SendChattingMessage(const KVNF::ChattingMessage& message, const std::string& targetName) {
  if (manager_) manager_->SendChattingMessage(&message, targetName);
}

std::int64_t MirelChat::LastChatSeq(int category) {
  if (!manager_) return 0;
  // Starts at 0, which is also the result for an empty category. The loop takes the largest seq
  // and does not rely on list order: lines with seq 4, 9 and 7 give 9.
  std::int64_t last = 0;
  for (const ChattingMsgStruct& line : manager_->GetUIChattingItemContextList(static_cast<ChatCategoryType>(category))) {
    last = std::max(last, line.seq);
  }
  return last;
}

void MirelChat::PushLocalSystemMessage(int category, const std::string& text) {
  if (manager_) manager_->PushLocalSystemMessage(static_cast<ChatCategoryType>(category), text, true);
}

void MirelChat::PushChatingItemContext(int category, const std::string& message) {
  ChattingMsgStruct line;
  line.chatType = static_cast<int>(ChatType::COMMON);
  // The number is cast straight to a chat category, with no range check, so the caller must pass a
  // valid ChatCategoryType value.
  line.chatCategoryType = static_cast<ChatCategoryType>(category);
  line.message = message;
  UIChattingManager::PushChatingItemContext(line, true);
}

void MirelChat::PushLocalMessage(int category, const std::string& text, bool isSystem) {
  ChattingMsgStruct line;
  line.chatType = static_cast<int>(isSystem ? ChatType::SYSTEM : ChatType::COMMON);
  // Here the number goes through ToChatSpeakType and is then mapped to a chat category, while
  // PushChatingItemContext casts it directly. The two parameters share a name but are not
  // interchangeable.
  line.chatCategoryType = ChatTypeExtensions::ToChatCategoryType(ChatTypeExtensions::ToChatSpeakType(category));
  line.message = text;
  UIChattingManager::PushChatingItemContext(line, true);
}

void MirelChat::OnCheckConnectDimensionChat() {
  if (manager_) manager_->OnCheckConnectDimensionChat();
}

void MirelChat::OnCheckConnectGuildChat() {
  if (manager_) manager_->OnCheckConnectGuildChat();
}

void MirelChat::LoadChatFilter() { MirelChatFilter::Load(); }

std::string MirelChat::FilterChat(const std::string& text) { return MirelChatFilter::Filter(text, ChatFilterType::Chat); }

// Having no manager reads as -1 here, not as 0 like in LastChatSeq; the sub type below comes back
// as an empty string in that case.
std::int64_t MirelChat::AllianceServerKey() { return manager_ ? manager_->ChattingAlliance().ServerKey() : -1; }

std::string MirelChat::AllianceSubType() { return manager_ ? manager_->ChattingAlliance().SubType() : std::string(); }

void MirelChat::SetChatAlliance(const KVNF::PCControlChatAlliance* state) {
  // The state pointer is passed on without a null test.
  if (manager_) manager_->ChattingAlliance().Set(state);
}

void MirelChat::SetChattingItemFontSize(int size) {
  // The result of Get is used without a null test, so the IsOpened check has to stay in front of
  // it. The other HUD calls written this way depend on the same order.
  if (UIChattingHUDPanel::IsOpened()) UIChattingHUDPanel::Get()->SetChattingItemFontSize(size);
}

void MirelChat::SetScrollHeight(float height) {
  // The cast drops the fraction, so a height of 120.9 arrives as 120.
  if (UIChattingHUDPanel::IsOpened()) UIChattingHUDPanel::Get()->SetScrollHeight(static_cast<int>(height));
}

void MirelChat::SetChattingHudViewForUIType(bool shown) { UIChattingHUDPanel::SetViewForUIType(shown); }

void MirelChat::SetChattingHudInstantMazeMode(bool inMaze) {
  if (UIChattingHUDPanel::IsOpened()) UIChattingHUDPanel::Get()->SetInstantMazeMode(inMaze);
}

void MirelChat::ShowChattingHud(bool show) {
  // This switches the HUD's whole scene object on or off, and tests the pointer from Get instead
  // of asking IsOpened.
  if (UIChattingHUDPanel* hud = UIChattingHUDPanel::Get()) hud->sceneObject()->SetActive(show);
}
void MirelChat::UpdateChangeCameraModeImage() {
  if (UIChattingHUDPanel::IsOpened()) UIChattingHUDPanel::Get()->UpdateChangeCameraModeImage();
}

void MirelChat::UpdateControlActorInfo() {
  if (UIChattingHUDPanel::IsOpened()) UIChattingHUDPanel::Get()->UpdateControlActorInfo();
}

bool MirelChat::HasNicknameClickPopup() { return UINickNameClickPopup::GetDefault() != nullptr; }

void MirelChat::OpenPartyInvitation(const std::string& guid) {
  // Without a popup instance the invitation is dropped silently; HasNicknameClickPopup lets a
  // caller find that out beforehand.
  if (UINickNameClickPopup* popup = UINickNameClickPopup::GetDefault()) popup->ShowPartyInvitationPopup(guid);
}

bool MirelChat::AsyncTranslate(int reqId, const std::string& source, const std::string& destination,
                               const std::string& text, std::function<void(const std::string&)> onTranslated) {
  // The translator hands back a whole request item, and this wrapper passes on only the translated
  // text. The callback is moved into the wrapper, and an empty one is allowed.
  auto done = [onTranslated = std::move(onTranslated)](const TransRequestItem& item) {
    if (onTranslated) onTranslated(item.transText);
  };
  // Only a result above 0 counts as success; 0 and negative results are returned as false.
  return TranslateText::Instance()->AsyncTranslate(reqId, source, destination, text, std::move(done)) > 0;
}

// ---- friends and the post box ----

void MirelChat::RegisterSocialTemplates() {
  // Ties each builder name to the function that assembles the view. The constructor calls this
  // before it starts friendList_.
  Core::UI::ViewTemplates::Register(UIFriendListPanel::kBuilder, UIFriendListPanel::BuildTemplate);
  Core::UI::ViewTemplates::Register(UIFindUserPopup::kBuilder, UIFindUserPopup::BuildTemplate);
  Core::UI::ViewTemplates::Register(UIFriendSimplelInfoPopup::kBuilder, UIFriendSimplelInfoPopup::BuildTemplate);
  Core::UI::ViewTemplates::Register(UIPostBoxPanel::kBuilder, UIPostBoxPanel::BuildTemplate);
}

void MirelChat::ClearFriendList() { friendList_.Clear(); }

bool MirelChat::RequestUsersInCapsule(FriendListAnswer onAnswer) {
  MirelFriendListManager* manager = MirelFriendListManager::Get();
  // False means there is no friend manager, and onAnswer is then dropped without being called.
  // True says only that the request was passed on, not that an answer has arrived. RequestFindUser
  // follows the same rule.
  if (!manager) return false;
  manager->OnRequestInCapsuleUser(MirelFriendListManager::kListInCapsule, std::move(onAnswer));
  return true;
}

bool MirelChat::RequestFindUser(const std::string& nickName, FriendListAnswer onAnswer) {
  MirelFriendListManager* manager = MirelFriendListManager::Get();
  if (!manager) return false;
  manager->OnRequestFindUser(MirelFriendListManager::kListFindUser, nickName, std::move(onAnswer));
  return true;
}

void MirelChat::ShowFriendSummary(const KVNF::sc_detail_pc_info_res& res) {
  // This lookup may create the popup, so an answer can be shown even when none exists yet. The
  // post box answers below use GetDefault and are dropped when it returns null.
  if (UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::CreateOrGetDefault())
    popup->Process_detail_pc_info_res(res);
}

void MirelChat::OpenFriendListPanel() { UIContentsTopbar::PushContents<UIFriendListPanel>(); }

bool MirelChat::IsFindUserPopupShown() {
  UIFindUserPopup* popup = UIFindUserPopup::GetDefault();
  return popup && popup->IsShow();
}

void MirelChat::ShowUserInfoPopup(const std::string& guid, const std::string& nickname) {
  UIFriendSimplelInfoPopup::Show(guid, nickname, nullptr);
}

void MirelChat::ShowSavedUserInfoPopup(const KVNF::LoginPCSlot& slot, const std::string& nickname, std::int64_t aid) {
  UIFriendSimplelInfoPopup::Show(slot, nickname, aid);
}

// isShow is a static flag and is not tied to an instance, so the panel's existence is tested along
// with it.
bool MirelChat::IsPostBoxShown() { return UIPostBoxPanel::GetDefault() && UIPostBoxPanel::isShow; }

void MirelChat::OpenPostBoxPanel() { UIContentsTopbar::PushContents<UIPostBoxPanel>(); }

// std::any keeps the exact type, so the tab has to be read back as an int; passing another integer
// type here would make such a cast fail.
void MirelChat::OpenPostBoxPanelAsContents(int tab) { UIContentsTopbar::PushContents<UIPostBoxPanel>({std::any(tab)}); }

void MirelChat::OpenPostBoxPanelOnTab(int tab) {
  // Carries the same tab argument as OpenPostBoxPanelAsContents, but pushes the panel as a child.
  UIContentsTopbar::PushChildConents<UIPostBoxPanel>(nullptr, {std::any(tab)});
}

void MirelChat::OnPostBoxListRes(const KVNF::sc_postboxlist_res& res) {
  if (UIPostBoxPanel* panel = UIPostBoxPanel::GetDefault()) panel->OnPostBoxListRes(res);
}

void MirelChat::OnPostBoxReceiveRes(const KVNF::sc_postboxreceive_res& res) {
  if (UIPostBoxPanel* panel = UIPostBoxPanel::GetDefault()) panel->OnPostBoxReceiveRes(res);
}

// ---- the full chat panel ----

void MirelChat::ShowChattingChannelBoxAndSpeakList() {
  if (UIChattingPanel* panel = UIChattingPanel::Get()) {
    panel->ShowChattingChannelBox(true);
    panel->ShowSelectSpeakList(true);
  }
}
void MirelChat::SwitchChatTabAll() {
  if (UIChattingPanel* panel = UIChattingPanel::Get()) panel->SetChangeCategoryTabWithoutNotify(ChatHUDTabType::ALL);
}
void MirelChat::HideChattingPanel() {
  // Differs from ForceHideChattingPanel only in the flag given to Hide.
  if (UIChattingPanel* panel = UIChattingPanel::Get()) panel->Hide(false);
}
void MirelChat::ForceHideChattingPanel() {
  if (UIChattingPanel* panel = UIChattingPanel::Get()) panel->Hide(true);
}
void MirelChat::ShowPortraitChatting(bool show) {
  // GetDefault is used here, not CreateOrGetDefault: StartPlayScene has already asked for the
  // panel to be created, and a call that finds none does nothing.
  UIChattingPortraitPanel* panel = UIChattingPortraitPanel::GetDefault();
  if (!panel) return;
  if (show) {
    panel->Show();
  } else {
    panel->Hide();
  }
}
bool MirelChat::IsChattingPanelShown() {
  UIChattingPanel* panel = UIChattingPanel::Get();
  return panel && panel->IsShow();
}
bool MirelChat::IsChattingInputFocused() {
  UIChattingPanel* panel = UIChattingPanel::Get();
  return panel && panel->IsActivateInputField();
}
// Opened is not the same as shown; IsChattingPanelShown also needs IsShow to be true.
bool MirelChat::HasChattingPanel() { return UIChattingPanel::IsOpened(); }
void MirelChat::ShowChattingPanel() {
  if (UIChattingPanel* panel = UIChattingPanel::Get()) panel->Show();
}
bool MirelChat::IsEmoticonPanelOpen() {
  UIEmoticonPanel* panel = nullptr;
  // The pointer stays null unless the lookup succeeds, so IsShow must come second in this test.
  // HideEmoticonPanel guards its call in the same way.
  return UIEmoticonPanel::TryGetLastOpened(panel) && panel->IsShow();
}

void MirelChat::ShowEmoticonPanel(engine::Component* parent) {
  // The panel opens under the given parent, or without one when parent is null. Opening can fail,
  // so the result is tested before Show.
  UIEmoticonPanel* panel = parent ? UIEmoticonPanel::OpenAndGet(parent, {}) : UIEmoticonPanel::OpenAndGet();
  if (panel) panel->Show();
}

void MirelChat::HideEmoticonPanel() {
  UIEmoticonPanel* panel = nullptr;
  if (UIEmoticonPanel::TryGetLastOpened(panel)) panel->Hide();
}

void MirelChat::PrepareWhisper(const std::string& nickname) {
  if (UIChattingPanel* panel = UIChattingPanel::Get()) panel->PrepareWhisper(nickname, true, true);
}

std::vector<ChatFace::FriendLocation> MirelChat::GetFriendLocations() {
  std::vector<FriendLocation> out;
  // The initializer is positional, so its order must match the fields of FriendLocation; swapping
  // two neighbours of the same type would still compile. The stage type is turned into a plain
  // int, and an empty friend list gives an empty vector.
  for (const MirelCommunityLocationInfo& info : friendList_.GetFriendListPosition())
    out.push_back({info.guid, info.cuid, info.nickName, info.floor, static_cast<int>(info.stageType), info.capsulePos,
                   info.localPos});
  return out;
}
