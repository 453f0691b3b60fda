/*
 * Fills a pooled row of buttons for the selected character and runs what each press asks for. Show
 * stores the target, returns the old buttons to the pool and branches on the actor type to
 * ShowPlayer or ShowNpc. Player buttons call member functions directly, while NPC buttons carry an
 * ability name that Invoke looks up in the Handlers table. Press handlers hold a Ref to the panel
 * and check it first, since a button press may come after the panel is gone. The stored target
 * lets Refresh rebuild the same row without new arguments.
 */
#include "features/quests/npc/UIActionMenuPanel.h"

#include <utility>

#include "core/MirelPlayer.h"
#include "data/rows/GameActionMenuData.h"
#include "data/rows/GameActorData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/npc/UIActionMenuButton.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/PvpFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr float kButtonWidth = 130.0f;
// These two values go into the action field of the friend message. They are not ActionType values,
// where the same buttons are 6 and 18.
constexpr int kFriendRequest = 1;
constexpr int kVisitFriendDomain = 8;

// The receiving view gets its arguments as std::any, so the exact type wrapped by the caller
// matters: any_cast does not convert between types.
void PushMain(const std::string& type, const std::vector<std::any>& args) {
  UIContentsTopbar::CreateOrGetDefault();
  UIContentsTopbar::PushContentsOfType(type, args);
}

}  // namespace

void UIActionMenuPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({900, 160});
  auto* panel = root.AddComponent<UIActionMenuPanel>();
  panel->_actionMenuLayer = UiParts::Rect(root.transform(), "_actionMenuLayer", {800, 120}, {0, 0});
  panel->_closeBtn = UiParts::Button(root.transform(), "_closeBtn", {48, 48}, {430, 60});
}

// OnFriendAdded is one static slot that each new panel overwrites. Its handler therefore captures
// no panel and looks up the last opened one when it runs.
void UIActionMenuPanel::Awake() {
  // A new friend changes the request button into the visit: the panel last
  // opened is rebuilt, a closed one waits for its next Show.
  MirelPlayer::OnFriendAdded = [] {
    UIActionMenuPanel* last = nullptr;
    if (TryGetLastOpened(last)) last->Refresh();
  };
  engine::Ref<UIActionMenuPanel> self(this);
  EngineEventExtensions::AddListener(
      _closeBtn.Get(),
      [self] {
        if (UIActionMenuPanel* panel = self.Get()) panel->ClosePanel();
      },
      UISoundType::ButtonClick);
}

// Maps ability names from the action-menu table to members. The four create abilities share one
// handler and differ only in the value passed on, and several names simply close the panel. A new
// service needs an entry here, or its button does nothing but hide the select cursor.
const std::map<std::string, UIActionMenuPanel::Handler>& UIActionMenuPanel::Handlers() {
  using M = UIActionMenuPanel;
  static const std::map<std::string, Handler> table = {
      {"call_shop", &M::call_shop},           {"call_colosseum_list", &M::call_colosseum_list},
      {"call_smStone", &M::call_smStone},     {"call_storage", &M::call_storage},
      {"call_recall", &M::call_close},        {"call_equipEnchant", &M::call_equipEnchant},
      {"call_create_equip", &M::call_create}, {"call_create_material", &M::call_create},
      {"call_create_cook", &M::call_create},  {"call_create_house", &M::call_create},
      {"call_UI_cashshop", &M::call_UI_cashshop}, {"call_goldBox", &M::call_close},
      {"call_timeAltar", &M::call_close},     {"call_makePortalTicket", &M::call_close},
      {"call_pocketMenu", &M::call_close},    {"call_towerIn", &M::call_close},
  };
  return table;
}

// Returns false, with nothing run, when the ability has no entry.
bool UIActionMenuPanel::Invoke(const std::string& ability, const std::string& value) {
  const auto it = Handlers().find(ability);
  if (it == Handlers().end()) return false;
  (this->*(it->second))(value);
  return true;
}

UIActionMenuButton* UIActionMenuPanel::MakeButton() {
  engine::SceneObject* layer = _actionMenuLayer.Get();
  if (!layer) return nullptr;
  engine::SceneObject* object = UiParts::Rect(layer->transform(), "UIActionMenuButton", {120, 120}, {0, 0});
  return UIActionMenuButton::Build(*object);
}

void UIActionMenuPanel::MakePool() {
  // Without a layer the pool is not marked as made, so a later Show tries again.
  if (_poolMade || !_actionMenuLayer.Get()) return;
  _poolMade = true;
  for (int i = 0; i < kPoolSize; ++i) {
    if (UIActionMenuButton* button = MakeButton()) {
      button->sceneObject()->SetActive(false);
      _pool.emplace_back(button);
    }
  }
}

UIActionMenuButton* UIActionMenuPanel::TakeButton() {
  if (!_actionMenuLayer.Get()) return nullptr;
  UIActionMenuButton* button = nullptr;
  // A pooled reference may point to a button that no longer exists; such entries are dropped until
  // a live one turns up or the pool is empty.
  while (!button && !_pool.empty()) {
    button = _pool.back().Get();
    _pool.pop_back();
  }
  if (!button) button = MakeButton();
  if (!button) return nullptr;
  button->sceneObject()->SetActive(true);
  // The position comes from the number of buttons already in the row, so it must be set before
  // this one is added: the first sits at -330, the second at -200, the third at -70.
  engine::RectTransform::Of(button->sceneObject())
      ->SetAnchoredPosition({kButtonWidth * static_cast<float>(_buttons.size()) - 330.0f, 0});
  _buttons.emplace_back(button);
  return button;
}

// Hidden buttons stay children of the layer and go back to the pool for the next row. References
// whose button is gone are left out.
void UIActionMenuPanel::ClearButtons() {
  for (auto& ref : _buttons) {
    if (UIActionMenuButton* button = ref.Get()) {
      button->Reset();
      button->sceneObject()->SetActive(false);
      _pool.push_back(ref);
    }
  }
  _buttons.clear();
}

void UIActionMenuPanel::Show(const std::string& guid, const std::string& nickName,
                             std::shared_ptr<GameActorData> actorData, std::int64_t instanceID) {
  _guid = guid;
  _nickName = nickName;
  _actorData = std::move(actorData);
  _instanceID = instanceID;
  MakePool();
  // Without a party manager the row is not rebuilt. The target is already stored above, so a later
  // Refresh can still show it.
  if (!GuildsPartiesFace::Get().HasPartyManager()) return;
  ClearButtons();
  // The previous selection is kept for ShowNpc, which greets only when the two ids differ. A
  // Refresh passes the same id again, so both become equal and no greeting plays.
  _lastSelectedTargetID = _curSelectedTargetID;
  _curSelectedTargetID = instanceID;
  if (!ActorsFace::Get().HasControlActor() || !_actionMenuLayer.Get()) return;
  // No actor data means another player. ShowNpc is therefore reached only with _actorData set and
  // can use it without a check. Any other type leaves the row empty.
  const std::string type = _actorData ? _actorData->type.str() : std::string("player");
  if (type == "player") {
    ShowPlayer();
  } else if (type == "npc") {
    ShowNpc();
  }
}

void UIActionMenuPanel::Refresh() { Show(_guid, _nickName, _actorData, _instanceID); }

// A player button: typed, pressed with the click sound.
void UIActionMenuPanel::AddPlayerButton(UIActionMenuButton::ActionType type, void (UIActionMenuPanel::*press)()) {
  UIActionMenuButton* button = TakeButton();
  if (!button) return;
  button->SetType(type);
  engine::Ref<UIActionMenuPanel> self(this);
  EngineEventExtensions::AddListener(
      button->_button.Get(),
      [self, press] {
        if (UIActionMenuPanel* panel = self.Get()) (panel->*press)();
      },
      UISoundType::ButtonClick);
}

// The follow button's type while both the player and the target are in the
// party (none otherwise): cancel while the player follows the target.
std::optional<UIActionMenuButton::ActionType> UIActionMenuPanel::FollowType() const {
  GuildsPartiesFace& party = GuildsPartiesFace::Get();
  const std::int64_t me = ActorsFace::Get().ControlActorId();
  // Both sides are checked separately: the target by guid, the player by actor id.
  if (!party.IsPartyMemberByGuid(_guid) || !party.IsPartyMember(me)) return std::nullopt;
  const KVNF::PartyMember* mine = party.GetPartyMember(me);
  for (const KVNF::PartyMember* member : party.GetPartyMembersWithoutMe()) {
    // The follow target is stored as a member id while the panel knows the guid, so the member is
    // found by guid first. If the player's follow target is 800 and the member with this guid has
    // id 800, the button cancels. A missing own record counts as not following.
    if (member && member->guid() == _guid && mine && mine->follow_target_id() == member->id()) {
      return UIActionMenuButton::ActionType::PartyFollowCancel;
    }
  }
  return UIActionMenuButton::ActionType::PartyFollow;
}

// The order of the calls is the order on screen, and the friend button comes last. Missing buttons
// leave no gap, because positions follow the row's length.
void UIActionMenuPanel::ShowPlayer() {
  using Type = UIActionMenuButton::ActionType;
  if (GuildsPartiesFace::Get().IsAvailableInviteParty(_curSelectedTargetID)) {
    AddPlayerButton(Type::PartyInvite, &UIActionMenuPanel::OnPartyInvite);
  }
  AddPlayerButton(Type::UserInfo, &UIActionMenuPanel::OnUserInfo);
  AddPlayerButton(Type::Whisper, &UIActionMenuPanel::OnWhisper);
  if (const std::optional<Type> follow = FollowType()) AddPlayerButton(*follow, &UIActionMenuPanel::OnFollow);
  if (MirelPlayer::IsFriend(_guid)) {
    AddPlayerButton(Type::VisitFriendDomain, &UIActionMenuPanel::OnVisitFriendDomain);
  } else {
    AddPlayerButton(Type::FriendRequest, &UIActionMenuPanel::OnFriendRequest);
  }
}

void UIActionMenuPanel::OnPartyInvite() {
  GuildsPartiesFace::Get().UIShowPartyInvitationPopup(_nickName, _guid, _curSelectedTargetID, nullptr);
  PvpFace::Get().ClearPKTarget();
  ClosePanel();
}

void UIActionMenuPanel::OnUserInfo() {
  ChatFace::Get().ShowUserInfoPopup(_guid, _nickName);
  PvpFace::Get().ClearPKTarget();
  ClosePanel();
}

void UIActionMenuPanel::OnWhisper() {
  ChatFace::Get().PrepareWhisper(_nickName);
  ClosePanel();
  PvpFace::Get().ClearPKTarget();
}

void UIActionMenuPanel::OnFollow() {
  GuildsPartiesFace::Get().UIShowFollowSelectPopup(_guid);
  ClosePanel();
}

void UIActionMenuPanel::OnFriendRequest() { SendFriendAction(kFriendRequest); }  // the panel stays open

void UIActionMenuPanel::OnVisitFriendDomain() {
  SendFriendAction(kVisitFriendDomain);
  ClosePanel();
}

void UIActionMenuPanel::ShowNpc() {
  // An NPC without a row or without abilities has nothing to offer, so the panel closes.
  const auto row = GameActionMenuData::GetActionMenuData(_actorData->type, _actorData->klass);
  if (!row || !row->ability) {
    ClosePanel();
    return;
  }
  engine::Ref<UIActionMenuPanel> self(this);
  for (std::size_t i = 0; i < row->ability->size(); ++i) {
    UIActionMenuButton* button = TakeButton();
    if (!button) {
      ClosePanel();
      return;
    }
    // The icon, value and label arrays run parallel to the abilities and may be shorter or absent.
    // With two abilities and one value, the second button gets an empty value.
    if (row->abilityIcon && i < row->abilityIcon->size()) button->SetImage((*row->abilityIcon)[i].str());
    const std::string ability = (*row->ability)[i].str();
    const std::string value = row->abilityValue && i < row->abilityValue->size() ? (*row->abilityValue)[i].str() : "";
    // The ability and value are copied into the handler because the loop's locals are gone by the
    // time of a press. The cursor is hidden even when Invoke finds no handler.
    button->_button->onClick.Add([self, ability, value] {
      if (UIActionMenuPanel* panel = self.Get()) panel->Invoke(ability, value);
      InputCameraFace::Get().HideSelectCursor();
    });
    if (row->abilityString && i < row->abilityString->size()) button->SetLabel(GameStringData::Find2((*row->abilityString)[i]));
  }
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasActor(_curSelectedTargetID) || _curSelectedTargetID == _lastSelectedTargetID) return;
  const std::string sound = _actorData->DialogueSound.str();
  // The table can carry the word null as text, which counts as no sound just like an empty cell.
  if (sound == "null" || sound.empty()) return;
  // The sound name fills both places of {0}: smith gives event:/se3d/npc/smith/smith_hi.
  PlatformFace::Get().Play3dShot(CompositeFormat::Format("event:/se3d/npc/{0}/{0}_{1}", {sound, "hi"}),
                                 actors.Position(_curSelectedTargetID), 1.0f, 20.0f);
}

void UIActionMenuPanel::SendFriendAction(int action) {
  KVNF::cs_friend_action_req req;
  req.set_action(action);
  req.set_guid(_guid);
  req.set_nickname(_nickName);
  req.set_bookmark(false);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void UIActionMenuPanel::ClosePanel() { Close(); }

void UIActionMenuPanel::call_shop(const std::string& value) {
  PushMain("UIInGameShopPanel", {std::any(value), std::any(_curSelectedTargetID)});
  ClosePanel();
}

void UIActionMenuPanel::call_colosseum_list(const std::string&) {
  MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_freefight_entry_list_req());
  ClosePanel();
}

void UIActionMenuPanel::call_smStone(const std::string&) {
  // The literal is wrapped as a std::string; a bare one would be stored as const char* and an
  // any_cast to std::string would fail.
  PushMain("UISummonStoneNpcPanel", {std::any(std::string("MAKE_SMSTONE"))});
  ClosePanel();
}

void UIActionMenuPanel::call_storage(const std::string&) { PushMain("UIItemStoragePanel", {}); }

void UIActionMenuPanel::call_equipEnchant(const std::string&) {
  PushMain("UIEnchantSystemPanel", {});
  ClosePanel();
}

void UIActionMenuPanel::call_create(const std::string& value) {
  PushMain("UIMakingPanel", {std::any(value)});
  ClosePanel();
}

void UIActionMenuPanel::call_UI_cashshop(const std::string& value) {
  PushMain("UICashShopPanel", {std::any(value)});
  ClosePanel();
}

void UIActionMenuPanel::call_close(const std::string&) { ClosePanel(); }
