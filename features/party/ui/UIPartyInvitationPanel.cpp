/*
 * Fills the party invitation window with rows of players and opens a found player by name. Showing
 * it empties the list and sends a request; the reply is filtered, sorted and kept as instance ids,
 * and the list view then asks for its rows one index at a time. Each binding looks the actor up
 * again by its id. The requests, clicks and party pushes reach the panel through a weak reference,
 * so a late one finds nothing once the window is gone. Control setup must come before any list
 * work, so the entry points call it themselves and it runs once.
 */
#include "features/party/ui/UIPartyInvitationPanel.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/party/model/MirelPartyManager.h"
#include "features/party/ui/PartyInvitationSearch.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "services/ChatFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "util/StringHelpers.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr int kOnline = 1;

}  // namespace

void UIPartyInvitationPanel::BuildTemplate(engine::SceneObject& root) {
  // The root is inactive while the parts are added. If Awake ran as soon as the component was
  // added, InitControl would find the parts null, mark itself done and never bind the buttons or
  // make the list.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({680, 620});
  root.AddComponent<engine::Image>()->SetColor(UITheme::kBackdrop);
  auto* panel = root.AddComponent<UIPartyInvitationPanel>();
  engine::Transform* t = root.transform();
  panel->_titleText = UiParts::RichLabel(t, "_titleText", {500, 50}, {0, 270}, UITheme::kFontLarge);
  panel->_closeButton = UiParts::Button(t, "_closeButton", {50, 50}, {300, 270}, UITheme::kControl);
  engine::SceneObject* input =
      UiParts::Panel(t, "_nicknameInput", {440, 60}, {-80, 200}, UITheme::kControl)->sceneObject();
  panel->_nicknameInput = input->AddComponent<engine::InputField>();
  panel->_placeholderText = UiParts::RichLabel(input->transform(), "_placeholderText", {420, 60}, {0, 0}, 20);
  panel->_nicknameInput->SetPlaceholder(panel->_placeholderText.Get());
  panel->_searchButton = UiParts::Button(t, "_searchButton", {160, 60}, {230, 200}, UITheme::kControl);
  engine::SceneObject* empty = UiParts::Rect(t, "_emptyObject", {600, 440}, {0, -60});
  panel->_emptyObject = empty;
  panel->_emptyText = UiParts::RichLabel(empty->transform(), "_emptyText", {600, 60}, {0, 0}, UITheme::kFontLarge);
  engine::SceneObject* users = UiParts::Rect(t, "_userListObject", {600, 440}, {0, -60});
  panel->_userListObject = users;
  engine::Transform* content = nullptr;
  panel->_scrollRect = UiParts::ClampedScrollArea(users->transform(), "_scrollRect", {600, 440}, {0, 0}, &content);
  // The template row goes under the content that ClampedScrollArea hands back through its last
  // argument, so it can be built only after that call.
  panel->_itemTemplate = UIPartyInvitationItem::Build(content)->GetComponent<UIPartyInvitationItem>();
  root.SetActive(wasActive);
}

UIPartyInvitationPanel::UIPartyInvitationPanel() = default;
UIPartyInvitationPanel::~UIPartyInvitationPanel() = default;

void UIPartyInvitationPanel::Awake() { InitControl(); }

void UIPartyInvitationPanel::InitControl() {
  // Awake, Show and UpdateUserList all come through here. Without this guard the click handlers
  // would be added again and one click would run them twice.
  if (_isInit) return;
  _isInit = true;
  if (_scrollRect && _itemTemplate) {
    // The template itself is never shown as a player's row; the clone function builds each further
    // row from scratch under the given parent.
    _itemTemplate->sceneObject()->SetActive(false);
    _listView = RecyclingRows::Vertical<UIPartyInvitationItem>(
        _scrollRect.Get(), _itemTemplate->sceneObject(),
        [this](int index, UIPartyInvitationItem* item) { OnUpdateUserList(index, item); },
        {.clone = [](engine::Transform* parent) { return UIPartyInvitationItem::Build(parent); }});
    // The default of 4 gives way to the number of rows the view reports as visible; a count of 0
    // keeps the default.
    if (const int visible = _listView->GetVisibleItemCount(); visible > 0) LIST_MIN_COUNT = visible;
  }
  engine::Ref<UIPartyInvitationPanel> self(this);
  if (_closeButton) _closeButton->onClick.Add([self] {
    if (UIPartyInvitationPanel* panel = self.Get()) panel->OnClickCloseButton();
  });
  if (_searchButton) _searchButton->onClick.Add([self] {
    if (UIPartyInvitationPanel* panel = self.Get()) panel->OnClickSearchButton();
  });
  UiParts::Write(_titleText, "party_board_config_23");
  UiParts::Write(_placeholderText, "party_system_config_07");
  UiParts::Write(_emptyText, "systemMsg_chasearch_no");
}

void UIPartyInvitationPanel::OnEnable() {
  InputCameraFace::Get().AddHideObject(sceneObject());
  // The flag keeps one subscription per enabling: without a manager none is made and the flag
  // stays false, so OnDisable removes nothing.
  if (MirelPartyManager* party = MirelPartyManager::Get(); party && !_listening) {
    engine::Ref<UIPartyInvitationPanel> self(this);
    _partyPushToken = party->EventPartyPush.Add([self] {
      if (UIPartyInvitationPanel* panel = self.Get()) panel->OnPartyUpdate();
    });
    _listening = true;
  }
}

void UIPartyInvitationPanel::OnDisable() {
  InputCameraFace::Get().RemoveHideObject(sceneObject());
  if (MirelPartyManager* party = MirelPartyManager::Get(); party && _listening) party->EventPartyPush.Remove(_partyPushToken);
  _listening = false;
}

// Setup comes first so that the list view exists, and the list is asked for after the window is
// active.
void UIPartyInvitationPanel::Show() {
  InitControl();
  sceneObject()->SetActive(true);
  UpdateUserList();
}

void UIPartyInvitationPanel::Hide() {
  // The default instance goes through ReleaseDefault, while any other instance destroys its own
  // scene object. Either way this closes the window for good and does not keep it for reuse.
  if (GetDefault() == this) return ReleaseDefault();
  engine::Object::Destroy(sceneObject());
}

bool UIPartyInvitationPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIPartyInvitationPanel::FillList(int count) {
  // The count is stored before the view is checked, so CellCount and OnPartyUpdate agree with the
  // last request even without a view.
  _cellCount = count;
  if (!_listView) return;
  if (count == 0) return _listView->Clear();
  _listView->MakeList(count);
}

void UIPartyInvitationPanel::UpdateUserList() {
  InitControl();
  // The old rows are dropped before the request goes out, so no earlier player can be tapped while
  // the answer is awaited. The empty text keeps its state until the reply sets it.
  _realItemCount = 0;
  FillList(0);
  _userList.clear();
  engine::Ref<UIPartyInvitationPanel> self(this);
  ChatFace::Get().RequestUsersInCapsule([self](const KVNF::sc_friend_list_res& reply) {
    if (UIPartyInvitationPanel* panel = self.Get()) panel->OnRespondUserInCapsule(reply);
  });
}

void UIPartyInvitationPanel::OnRespondUserInCapsule(const KVNF::sc_friend_list_res& reply) {
  _userList.clear();
  for (const KVNF::LoginPCSlot& slot : reply.result()) {
    if (!IsInviteableUser(slot)) continue;
    // A user on the service's list may have no actor here; such a slot is left out, since a row
    // needs the actor's level, world and weapon.
    if (MirelActor* actor = MirelActorManager::GetActorByGuid(slot.guid())) _userList.push_back(actor->InstanceID());
  }
  _realItemCount = static_cast<int>(_userList.size());
  if (_emptyObject) _emptyObject->SetActive(_realItemCount == 0);
  if (_userListObject) _userListObject->SetActive(_realItemCount > 0);
  // Players of worlds other than the player's own keep apart by world, so
  // that the order stays a proper one.
  std::stable_sort(_userList.begin(), _userList.end(), [](std::int64_t lhs, std::int64_t rhs) {
    // Both lookups are dereferenced unchecked: the ids were taken from actors in the loop above,
    // within this same call.
    const MirelActor& a = *MirelActorManager::GetActor(lhs);
    const MirelActor& b = *MirelActorManager::GetActor(rhs);
    // Without the world as a second key, equality would not carry over: with the player in world
    // 1, a level 10 and a level 20 of world 2 both tie with someone of world 3, yet differ from
    // each other. std::stable_sort needs a strict weak order. Full ties keep the reply's order.
    if (const int order = SortUserList(a, b); order != 0) return order < 0;
    return a.PlayerData().Dimension() < b.PlayerData().Dimension();
  });
  // With 2 players and a minimum of 4 this makes 4 cells, the last two empty; with 6 players it
  // makes 6.
  FillList(std::max(_realItemCount, LIST_MIN_COUNT));
}

bool UIPartyInvitationPanel::IsInviteableUser(const KVNF::LoginPCSlot& slot) const {
  const MirelActor* target = MirelActorManager::GetActorByGuid(slot.guid());
  MirelActor* me = nullptr;
  // The player himself is refused, and so is everyone while the player's own actor is not there,
  // since the world check below needs it.
  if (!target || target->MyPlayer() || !MirelControlActor::TryGet(me) || !me) return false;
  const MirelPartyManager* party = MirelPartyManager::Get();
  // Without a party manager the limit falls back to 3. A count equal to the limit is already full,
  // so 3 of 3 is refused.
  const int memberMax = party ? party->PartyMemberMax : 3;
  if (slot.extra().party_member_count() >= memberMax) return false;
  if (slot.extra().online_status() != kOnline) return false;
  // Worlds matter only inside the two capsule kinds that IsPKzone names; elsewhere players of
  // other worlds stay in the list.
  if (IsPKzone() && target->PlayerData().Dimension() != me->PlayerData().Dimension()) return false;
  const MirelControlActor* control = MirelControlActor::Get();
  return !(control && control->IsPKStatusTarget(*target));
}

bool UIPartyInvitationPanel::IsPKzone() {
  const MirelControlActor* control = MirelControlActor::Get();
  if (!control) return false;
  const int type = control->CapsulePKType();
  return type == MirelControlActor::PKType::DementionFreePK || type == MirelControlActor::PKType::DementionTogglePK;
}

// A negative result puts lhs first. Within one world the higher level wins; between worlds the
// player's own comes first whatever the levels. Two foreign worlds give 0, which the caller
// settles by world number.
int UIPartyInvitationPanel::SortUserList(const MirelActor& lhs, const MirelActor& rhs) {
  MirelActor* me = nullptr;
  if (!MirelControlActor::TryGet(me) || !me) return 0;
  const int mine = me->PlayerData().Dimension();
  const int left = lhs.PlayerData().Dimension();
  const int right = rhs.PlayerData().Dimension();
  if (left == right) {
    const int a = lhs.PlayerData().Level(), b = rhs.PlayerData().Level();
    return a > b ? -1 : (a < b ? 1 : 0);
  }
  if (left == mine) return -1;
  if (right == mine) return 1;
  return 0;
}

void UIPartyInvitationPanel::OnUpdateUserList(int index, UIPartyInvitationItem* item) {
  if (!item) return;
  MirelActor* actor = nullptr;
  // An index past the players is normal, because the list is padded to its minimum. It ends in
  // Clear, as does an id whose actor is no longer found, so a reused cell never keeps its former
  // player.
  if (index >= 0 && index < _realItemCount && index < static_cast<int>(_userList.size())) {
    actor = MirelActorManager::GetActor(_userList[static_cast<std::size_t>(index)]);
  }
  if (actor) return item->SetData(actor);
  item->Clear();
}

std::string UIPartyInvitationPanel::GetUserNickname() const {
  return _nicknameInput ? std::string(StringHelpers::Trim(_nicknameInput->text())) : std::string();
}

void UIPartyInvitationPanel::OnClickSearchButton() {
  const std::string nickname = GetUserNickname();
  // The name is already trimmed, so one made of blanks ends here too, with a sound and a message
  // instead of a request.
  if (nickname.empty()) {
    EngineEventExtensions::Play(UISoundType::CantClick);
    UIFrameworkFace::MessageBox box;
    box.text = StringsFace::Text("charCreate_UI_nickMake");
    UIFrameworkFace::Get().Show(std::move(box));
    return;
  }
  FindUserReq(nickname);
}

void UIPartyInvitationPanel::FindUserReq(const std::string& nickname) {
  engine::Ref<UIPartyInvitationPanel> self(this);
  ChatFace::Get().RequestFindUser(nickname, [self](const KVNF::sc_friend_list_res& reply) {
    if (UIPartyInvitationPanel* panel = self.Get()) panel->OnResponseFindUser(reply);
  });
}

void UIPartyInvitationPanel::OnResponseFindUser(const KVNF::sc_friend_list_res& reply) {
  PartyInvitationSearch::OpenFoundUser(reply, GetUserNickname());
}

void UIPartyInvitationPanel::OnPartyUpdate() {
  // Binds the present cells again without a new request, so order and membership stay as they
  // were. Between UpdateUserList and its reply the count is 0 and there is nothing to refresh.
  if (_listView && _cellCount > 0) _listView->Refresh();
}
