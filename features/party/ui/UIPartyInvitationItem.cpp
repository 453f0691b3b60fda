/*
 * Shows one player who can be invited to the party, or an empty row. Build makes the parts, Awake
 * attaches the taps, and SetData fills the row from an actor or falls back to Clear. The row keeps
 * the guid, the nickname and the instance id, and later taps work from these, since the actor may
 * be gone by then. In that case an invitation tap becomes a search by name.
 */
#include "features/party/ui/UIPartyInvitationItem.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillKlass.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/model/MirelPartyManager.h"
#include "features/party/model/PartyInviteTimerData.h"
#include "features/party/ui/PartyInvitationSearch.h"
#include "features/party/ui/UIPartyRequestBtn.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "services/ChatFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {

// The name as it is shown: each two-character sequence backslash-n becomes
// a line break.
std::string ShownNickname(const std::string& name) {
  std::string shown;
  shown.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The length test comes before the look at the next character, so a backslash that ends the
    // name is copied as it is.
    if (name[i] == '\\' && i + 1 < name.size() && name[i + 1] == 'n') {
      shown += '\n';
      // Steps over the n as well. In ab\ncd the backslash is at 2, this moves to 3 and the loop to
      // 4, so c is copied next and six characters become five.
      ++i;
    } else {
      shown += name[i];
    }
  }
  return shown;
}

}  // namespace

// The empty and the active view lie at the same place, and SetData and Clear switch between them.
// The buttons hang under the active object, so hiding it takes the taps away too.
engine::SceneObject* UIPartyInvitationItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIPartyInvitationItem", {600, 90}, {0, 0});
  auto* item = root->AddComponent<UIPartyInvitationItem>();
  engine::Transform* t = root->transform();
  item->_emptyObject = UiParts::Rect(t, "_emptyObject", {600, 90}, {0, 0});
  engine::SceneObject* active = UiParts::Rect(t, "_activeObject", {600, 90}, {0, 0});
  item->_activeObject = active;
  engine::Transform* a = active->transform();
  item->_weaponIcon = UiParts::Panel(a, "_weaponIcon", {50, 50}, {-260, 0}, UITheme::kControl);
  item->_languageIcon = UICountryLangueageIcon::On(*UiParts::Rect(a, "_languageIcon", {40, 30}, {-210, 0}));
  item->_levelText = UiParts::RichLabel(a, "_levelText", {90, 30}, {-140, 15}, UITheme::kFontLarge);
  item->_dimensionText = UiParts::RichLabel(a, "_dimensionText", {90, 30}, {-140, -15}, UITheme::kFontLarge);
  item->_nicknameText = UiParts::RichLabel(a, "_nicknameText", {200, 60}, {10, 0}, UITheme::kFontLarge);
  item->_detailButton = UiParts::Button(a, "_detailButton", {60, 60}, {150, 0}, UITheme::kControl);
  engine::RichTextLabel* label = nullptr;
  engine::Button* request = UiParts::CaptionButton(a, "_requestButton", {110, 60}, {240, 0}, UITheme::kControl,
                                                   "_requestButtonText", UITheme::kFontLarge, &label);
  item->_requestText = label;
  item->_requestButton = UIPartyRequestBtn::Build(*request->sceneObject());
  if (item->_requestButton) {
    // The row's own button is the party request button: the one the widget
    // makes inside it only shows its caption and leaves the taps to the
    // row's button, which alone hears them.
    if (engine::Button* inner = item->_requestButton->PartyReqBtn()) {
      inner->sceneObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
      inner->SetEnabled(false);
    }
    // From here PartyReqBtn returns the row's button, the one Awake listens to. The inner button
    // has to be fetched and switched off before this, or the row's own would be the one disabled.
    item->_requestButton->SetPartyReqBtn(request);
  }
  return root;
}

// Does its work once, whichever of the engine and SetData calls first; a second run would add the
// listeners twice. The parts must be in place by then.
void UIPartyInvitationItem::Awake() {
  if (_isInit) return;
  _isInit = true;
  // The listeners ask this Ref at each tap, so a tap that reaches a destroyed row does nothing.
  engine::Ref<UIPartyInvitationItem> self(this);
  if (_detailButton) _detailButton->onClick.Add([self] {
    if (UIPartyInvitationItem* item = self.Get()) item->OnClickDetailButton();
  });
  if (engine::Button* request = _requestButton ? _requestButton->PartyReqBtn() : nullptr) {
    EngineEventExtensions::AddListener(request, [self] {
      if (UIPartyInvitationItem* item = self.Get()) item->OnClickInvitationButton();
    }, UISoundType::ButtonClick);
  }
  UiParts::Write(_requestText, "guild_config_12");
}

std::string UIPartyInvitationItem::WeaponTypeOf(const MirelActor& actor) {
  const MirelEquipItem* weapon = actor.PlayerData().PlayerEquipItem().GetSkillWeaponItem();
  return weapon ? weapon->itemData->GetItemTypeName() : std::string();
}

// A row needs an actor, a weapon type and a nickname; when one is missing it is cleared, not half
// filled.
void UIPartyInvitationItem::SetData(MirelActor* actor) {
  Awake();
  if (!actor) return Clear();
  const MirelPlayerData& player = actor->PlayerData();
  const std::string weaponType = WeaponTypeOf(*actor);
  if (weaponType.empty() || player.nickName.empty()) return Clear();
  if (_emptyObject) _emptyObject->SetActive(false);
  if (_activeObject) _activeObject->SetActive(true);
  guid = actor->Guid();
  // The raw name is kept for the search and the detail popup; line breaks go only into the text
  // shown.
  nickname = player.nickName;
  instanceID = actor->InstanceID();
  if (_languageIcon) _languageIcon->SetData(player.HasCulture(), player.CultureContinent(), player.CultureLanguage());
  SetWeaponIcon(weaponType);
  SetNickname(player.Level(), MirelHelper::GetDimensionName(player.Dimension()), ShownNickname(nickname));
  // Comes after instanceID is set, because the membership test reads it.
  SetPartyJoinState(guid);
}

void UIPartyInvitationItem::Clear() {
  guid.clear();
  nickname.clear();
  instanceID = 0;
  for (const engine::Ref<engine::RichTextLabel>* text : {&_levelText, &_dimensionText, &_nicknameText}) {
    if (*text) (*text)->SetText("-");
  }
  if (_emptyObject) _emptyObject->SetActive(true);
  if (_activeObject) _activeObject->SetActive(false);
}

void UIPartyInvitationItem::SetWeaponIcon(const std::string& weaponType) {
  const GameSkillWeaponType::Ptr row = GameSkillWeaponType::Find_Single(NullableString(weaponType));
  if (!row || !_weaponIcon) return;
  // The table marks a type without an icon by the word null, as text, and the fist icon is loaded
  // for it.
  const std::string path = row->iconRes == "null" ? std::string(kFistIconPath) : row->GetIconPath();
  _weaponSprite.Load(sceneObject()->GetInstanceID(), _weaponIcon, path);
}

void UIPartyInvitationItem::OnDestroy() { _weaponSprite.Release(); }

void UIPartyInvitationItem::SetNickname(int level, const std::string& dimension, const std::string& nickName) {
  if (_levelText) _levelText->SetText("Lv." + std::to_string(level));
  if (_dimensionText) _dimensionText->SetText(dimension);
  if (_nicknameText) _nicknameText->SetText(nickName);
}

// A running invitation comes first and shows its elapsed and total time. Without one the player is
// either already a member or can be asked, both with times of 0. With no button or party manager
// the state is left alone.
void UIPartyInvitationItem::SetPartyJoinState(const std::string& targetGuid) {
  UIPartyRequestBtn* button = _requestButton.Get();
  MirelPartyManager* party = MirelPartyManager::Get();
  if (!button || !party) return;
  using State = UIPartyRequestBtn::PartyRequestBtnStateType;
  PartyInviteTimerData timer;
  if (party->GetInviteRemainTime(targetGuid, timer)) {
    button->SetStatus(State::RequestingParty, timer.GetElapseTime(), timer.totalRemainTime);
  } else {
    button->SetStatus(party->isPartyMember(instanceID) ? State::MyParty : State::PosibleParty, 0, 0);
  }
}

// The actor is looked up again at the tap. If it is there, the popup opens only when the party
// manager allows the invitation.
void UIPartyInvitationItem::OnClickInvitationButton() {
  if (!MirelActorManager::GetActor(instanceID)) return FindUserReq(nickname);
  MirelPartyManager* party = MirelPartyManager::Get();
  if (party && party->isAvailableInviteParty(instanceID)) party->UIShowPartyInvitationPopup(instanceID);
}

void UIPartyInvitationItem::OnClickDetailButton() { ChatFace::Get().ShowUserInfoPopup(guid, nickname); }

void UIPartyInvitationItem::FindUserReq(const std::string& name) {
  // The reply may come after the row is destroyed; the Ref is then empty and the reply is dropped.
  engine::Ref<UIPartyInvitationItem> self(this);
  ChatFace::Get().RequestFindUser(name, [self](const KVNF::sc_friend_list_res& reply) {
    if (UIPartyInvitationItem* item = self.Get()) item->OnResponseFindUser(reply);
  });
}

void UIPartyInvitationItem::OnResponseFindUser(const KVNF::sc_friend_list_res& reply) {
  PartyInvitationSearch::OpenFoundUser(reply, nickname);
}
