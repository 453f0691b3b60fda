#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/chat/friends/FriendStatusType.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class GameActorData;
class UIActorInfoSummary;
class UIModelView;
namespace KVNFCopyClass {
class InvenItem;
}
namespace KVNF {
class LoginPCSlot;
class sc_detail_pc_info_res;
}  // namespace KVNF

// The user info popup: another player's name, level, dimension and guild,
// online state or the time since the last access, the 3D model in its
// equipment, the normal and look equipment sets, up to three servants, and
// the relation to the player with its friend buttons (send, cancel or answer a request, delete
// the friend) and the private land visit. Opened by guid or nickname (the
// detail request, context 1) or from a login slot the opener holds. Only
// the answer for the user asked about is shown: a late answer for a user
// asked about before is dropped. Every hide releases the instance.
class UIFriendSimplelInfoPopup : public UIPanel<UIFriendSimplelInfoPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Friend/UIFriendSimplelInfoPopup";
  static constexpr const char* kBuilder = "UIFriendSimplelInfoPopup";
  static constexpr std::int64_t kDetailContext = 1;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIFriendSimplelInfoPopup();
  ~UIFriendSimplelInfoPopup() override;

  static void Show(const std::string& guid, const std::string& nick_name, std::function<void(bool)> onClickWhisper);
  static void Show(const KVNF::LoginPCSlot& slot, const std::string& nickname, std::int64_t aid);
  void Process_detail_pc_info_res(const KVNF::sc_detail_pc_info_res& res);
  void RequestUpdate();
  void Hide(bool isWhisper);
  bool IsShow() const;
  void OnClickFriendButton();
  void OnClickMoveHousing();
  void OnClickSendChatBtn();
  void OnClickPartyBtn();
  // UIPartyRequestButton states.
  enum class PartyButtonState : int { OffLine = 0, PosibleParty = 1, RequestingParty = 2, MyParty = 3 };
  PartyButtonState PartyState() const { return _partyState; }
  void CheckUpdatePartyBtn();

  FriendStatusType Relation() const { return friendStatus; }
  const std::string& Guid() const { return _guid; }
  const std::string& NickName() const { return _nickName; }
  bool IsOffLine() const { return _bOffLine; }
  bool IsContentShown() const;
  // Whether an answer is for the user last asked about.
  bool IsAskedFor(const KVNF::sc_detail_pc_info_res& res) const;

  engine::Ref<engine::SceneObject> _countryIcon, _contentRoot, _connectState0, _connectState1, _lockImage;
  // The land's icons: 0 and 1 while it cannot be visited, 2 while it can.
  std::array<engine::Ref<engine::SceneObject>, 3> _housingIcons;
  // The backdrop behind the popup; a press on it closes the popup.
  engine::Ref<engine::Button> _backgroundButton;
  engine::Ref<engine::Text> _nameText, _levelText, _affiliationText, _connectText;
  engine::Ref<UIActorInfoSummary> _actorInfoSummary;
  // The party invitation button (UIPartyRequestButton) on its root.
  engine::Ref<engine::SceneObject> _partyRequest;
  engine::Ref<engine::Button> _closeButton, _whisperButton, _partyButton, _friendRequestButton, _friendCancelButton,
      _housingButton;
  engine::Ref<UIModelView> _modelView;
  engine::Ref<engine::SceneObject> _equipPresetPanel;
  engine::Ref<engine::Transform> _tooltipMarker;
  std::array<engine::Ref<engine::SceneObject>, 3> _servantItems;
  // The detailed stats popup (the HUD's status info popup), opened by the
  // summary's detail button; the content hides while it is shown.
  engine::Ref<engine::SceneObject> _statusInfoPopup;

  static constexpr int kEquipSlotCount = 9;
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  const std::vector<Item>& NormalEquipItems() const { return _lstNormalEquipItem; }
  const std::vector<Item>& LookEquipItems() const { return _lstLookEquipItem; }
  const std::optional<KVNF::ThumbnailMonster>& Servant(std::size_t i) const { return _servants.at(i); }
  engine::Color onlineColor{21 / 255.0f, 144 / 255.0f, 70 / 255.0f, 1.0f};
  engine::Color offlineColor{241 / 255.0f, 84 / 255.0f, 63 / 255.0f, 1.0f};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitControl();
  void InitStatusInfoPopup();
  void Open(const std::string& nick_name);
  void SendDetailRequest();
  void ShowFailure(int result);
  void SetConnect(const KVNF::LoginPCSlot& slot);
  void SetFriendBtnStatus();
  void SetHousingState(bool isActive);
  // The slot's worn items, its model and its servants; false without the
  // actor row of a slot that has a model to show.
  bool SetEquipmentAndModel(const KVNF::LoginPCSlot& slot);
  void ShowModel(const KVNF::LoginPCSlot& slot, std::shared_ptr<const GameActorData> row);
  void RefreshServants();
  static std::vector<Item> BlankEquipList();
  bool IsLocalPlayer() const;

  std::string _nickName;
  std::string _guid;
  std::int64_t _aid = 0;
  // Whom the last request asked for.
  std::string _askedGuid;
  std::string _askedNickName;
  FriendStatusType friendStatus = FriendStatusType::None;
  bool _bOffLine = true;
  bool _isHousingOpen = false;
  bool _isRestrictedHousing = false;
  bool _isVisitable = false;
  PartyButtonState _partyState = PartyButtonState::OffLine;
  std::function<void(bool)> EventOnClickWhisper;
  std::string _msgPopupHash;
  bool _isInit = false;
  int _partyPushHandle = 0;
  std::vector<Item> _lstNormalEquipItem;
  std::vector<Item> _lstLookEquipItem;
  std::array<std::optional<KVNF::ThumbnailMonster>, 3> _servants;
};
