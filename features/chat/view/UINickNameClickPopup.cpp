/*
 * Opens a menu for one clicked player, keeps who that player is while it is open, and passes the
 * chosen action to the chat, party or network layer. Show stores the name, id and guid, the button
 * handlers read them, and Hide wipes them, so a handler must use them before it closes the menu.
 * Info and whisper close at once. The party button only sends a lookup and leaves the menu open
 * until ShowPartyInvitationPopup brings the guid.
 */
#include "features/chat/view/UINickNameClickPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/chat/view/UIChattingItem.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kTag = "UINickNameClickPopup";
constexpr std::int64_t kInvitationContext = 2;

}  // namespace

// The component sits on the root and only the window below it is switched off. A closed menu can
// therefore still pass the activeInHierarchy test in Show.
void UINickNameClickPopup::BuildTemplate(engine::SceneObject& root) {
  auto* popup = root.AddComponent<UINickNameClickPopup>();
  engine::SceneObject* win = UiParts::Rect(root.transform(), "window", {220, 190});
  popup->window = win;
  popup->nickNameText = UiParts::Label(win->transform(), "nickNameText", {200, 30}, {0, 70});
  popup->InfoBtn = UiParts::TextButton(win->transform(), "InfoBtn", {200, 40}, {0, 25});
  popup->chatBtn = UiParts::TextButton(win->transform(), "chatBtn", {200, 40}, {0, -20});
  popup->invitePartyBtn = UiParts::TextButton(win->transform(), "invitePartyBtn", {200, 40}, {0, -65});
  win->SetActive(false);
}

void UINickNameClickPopup::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UINickNameClickPopup>();
}

// Runs at every Show but works only once; without the guard each opening would add the click
// listeners again.
void UINickNameClickPopup::Wire() {
  if (wired_) return;
  wired_ = true;
  EngineEventExtensions::AddListener(InfoBtn.Get(), this, &UINickNameClickPopup::OnClickInfo, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(chatBtn.Get(), this, &UINickNameClickPopup::OnClickWhisper, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(invitePartyBtn.Get(), this, &UINickNameClickPopup::OnClickInviteParty, UISoundType::ButtonClick);
  UiParts::Write(UiParts::CaptionOf(chatBtn.Get()), "btn_action05");
  UiParts::Write(UiParts::CaptionOf(invitePartyBtn.Get()), "menu_icon_invite");
  UiParts::Write(UiParts::CaptionOf(InfoBtn.Get()), "unionRanking_ui_14");
  // Cached for the outside-press test. Update consults it only while isShow is set, and Show sets
  // that after Wire has run.
  if (engine::SceneObject* win = window.Get()) windowRectTransform = engine::RectTransform::Of(win);
}

void UINickNameClickPopup::Show(float coord_x, float coord_y, float /*coord_z*/, const std::string& nick,
                                std::int64_t actor_id, const std::string& guid, UIChattingItem* clickChatItem) {
  Wire();
  // The guid carries the account id, which stays out of the log.
  engine::Log::Debug(kTag, "UINickNameClickPopup.Show - nick : {}, actor_id : {}", nick, actor_id);
  // Stored before the own-name check because ClearMark reaches the line through this reference.
  curClickChatItem = clickChatItem;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  if (actor_id == actors.ControlActorId() || !sceneObject()->activeInHierarchy()) {
    ClearMark();
    return;
  }
  cur_nick = nick;
  // Removes every bracket, not just an enclosing pair: "[Peer]" becomes "Peer" and "[A]B" becomes
  // "AB". The result serves as title, whisper target and lookup name.
  std::erase_if(cur_nick, [](char c) { return c == '[' || c == ']'; });
  cur_actor_guid = guid;
  cur_actor_id = actor_id;
  // Opening the menu anew drops a pending lookup, so a late answer about the previous player is
  // not paired with the new name and id.
  waitingInvitation_ = false;
  if (engine::SceneObject* win = window.Get()) {
    // The window is placed 40 units above the given point, so y = 300 gives 340; the z argument is
    // ignored.
    win->transform()->SetPosition({coord_x, coord_y + 40.0f, 0.0f});
    win->SetActive(true);
  }
  sceneObject()->transform()->SetAsLastSibling();
  if (engine::Button* invite = invitePartyBtn.Get()) {
    GuildsPartiesFace& parties = GuildsPartiesFace::Get();
    // Availability is asked only when a party manager exists; without one the button is disabled.
    invite->SetInteractable(parties.HasPartyManager() && parties.IsAvailableInviteParty(actor_id));
  }
  if (engine::Text* name = nickNameText.Get()) name->SetText(cur_nick);
  isShow = true;
}

void UINickNameClickPopup::Hide() {
  isShow = false;
  waitingInvitation_ = false;
  if (engine::SceneObject* win = window.Get()) win->SetActive(false);
  // Must come before curClickChatItem is reset below, or the line would keep its highlight.
  ClearMark();
  cur_actor_guid.clear();
  cur_nick.clear();
  cur_actor_id = 0;
  curClickChatItem = nullptr;
}

// The reference may be empty, since Show accepts a null line; then there is nothing to clear.
void UINickNameClickPopup::ClearMark() {
  if (UIChattingItem* line = curClickChatItem.Get()) line->SetAlpha(0.0f);
}

void UINickNameClickPopup::ShowPartyInvitationPopup(const std::string& guid) {
  if (!isShow || !waitingInvitation_) return;
  // An empty guid leaves the menu open and still waiting, so a later valid answer is accepted.
  if (guid.empty()) {
    engine::Log::Warning(kTag, "UINickNameClickPopup.ShowPartyInvitationPopup - abnormal guid");
    return;
  }
  cur_actor_guid = guid;
  UIFrameworkFace::Get().StopIndicator();
  // Name and id come from the stored fields, so this call has to precede Hide, which clears them.
  GuildsPartiesFace::Get().UIShowPartyInvitationPopup(cur_nick, cur_actor_guid, cur_actor_id, nullptr);
  Hide();
}

void UINickNameClickPopup::OnClickInfo() {
  // The user info popup belongs to the friends screens; it looks the user
  // up by name when the guid is empty.
  ChatFace::Get().ShowUserInfoPopup(cur_actor_guid, cur_nick);
  Hide();
}

void UINickNameClickPopup::OnClickWhisper() {
  ChatFace& chat = ChatFace::Get();
  // Without a chat panel the whisper is dropped and the menu just closes. A hidden panel is shown
  // before the whisper is prepared.
  if (chat.HasChattingPanel()) {
    if (!chat.IsChattingPanelShown()) chat.ShowChattingPanel();
    chat.PrepareWhisper(cur_nick);
  }
  Hide();
}

void UINickNameClickPopup::OnClickInviteParty() {
  // Set before the request goes out, so an answer can never arrive while the flag is still false.
  waitingInvitation_ = true;
  MirelNetworkFieldServer::SendDetailPCInfoReq(kInvitationContext, std::string(), cur_nick);
  UIFrameworkFace::Get().StartIndicator();
}

bool UINickNameClickPopup::IsPointerOutsideWindow(engine::Vector2 at) const {
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(windowRectTransform.Get(), at);
}

// The press is the mouse button's or the first touch's: on the phone a tap
// beside the menu closes it as a click does.
void UINickNameClickPopup::Update() {
  engine::Vector2 at;
  // The order of the conditions matters: PressBegan fills in the position that the window test
  // then reads, and a closed menu looks at neither.
  if (isShow && Core::UI::View::Element::ElementOutsideClick::PressBegan(at) && IsPointerOutsideWindow(at)) Hide();
}
