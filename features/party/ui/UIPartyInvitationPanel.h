#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/party/ui/UIPartyInvitationItem.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

class MirelActor;
namespace engine {
class Button;
class InputField;
class RichTextLabel;
class ScrollRect;
class SceneObject;
}  // namespace engine
namespace KVNF {
class LoginPCSlot;
class sc_friend_list_res;
}  // namespace KVNF

// The party invitation window: the players of the player's capsule who can
// be invited now (asked of the friend list service once, when the list is
// updated), best first, with a nickname search for anyone else. The list
// always shows at least as many cells as fit; cells past the players are
// empty. While shown, the d-pad hides it and party pushes re-bind its cells
// so the request buttons follow invitations and joins. One default
// instance, destroyed when closed.
class UIPartyInvitationPanel : public UIPanel<UIPartyInvitationPanel>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Party/UIPartyInvitationPanel";
  static constexpr const char* kBuilder = "UIPartyInvitationPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIPartyInvitationPanel();
  ~UIPartyInvitationPanel() override;

  int LIST_MIN_COUNT = 4;

  engine::Ref<engine::SceneObject> _emptyObject, _userListObject;
  engine::Ref<engine::RichTextLabel> _emptyText, _titleText, _placeholderText;
  engine::Ref<engine::Button> _closeButton, _searchButton;
  engine::Ref<engine::InputField> _nicknameInput;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<UIPartyInvitationItem> _itemTemplate;

  void Show();
  void Hide() override;
  bool IsShow() const override;
  void OnClickCloseButton() { Hide(); }

  void UpdateUserList();
  void OnRespondUserInCapsule(const KVNF::sc_friend_list_res& reply);
  bool IsInviteableUser(const KVNF::LoginPCSlot& slot) const;
  static bool IsPKzone();
  static int SortUserList(const MirelActor& lhs, const MirelActor& rhs);
  void OnUpdateUserList(int index, UIPartyInvitationItem* item);
  void OnClickSearchButton();
  std::string GetUserNickname() const;
  void FindUserReq(const std::string& nickname);
  void OnResponseFindUser(const KVNF::sc_friend_list_res& reply);
  void OnPartyUpdate();

  int RealItemCount() const { return _realItemCount; }
  int CellCount() const { return _cellCount; }
  UIPartyInvitationItem* Cell(int index) { return _listView ? _listView->Get(index) : nullptr; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitControl();
  void FillList(int count);

  std::unique_ptr<UICommonScrollView<UIPartyInvitationItem>> _listView;
  std::vector<std::int64_t> _userList;  // the listed actors' instance ids, in display order
  int _realItemCount = 0;
  int _cellCount = 0;
  engine::EventToken _partyPushToken{};
  bool _listening = false;
  bool _isInit = false;
};
