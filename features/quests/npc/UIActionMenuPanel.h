#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/quests/npc/UIActionMenuButton.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

class GameActorData;

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The small row of buttons over the HUD for a selected character: for
// another player the party invite (while inviting is allowed), the user
// info, the whisper, following a party member (or stopping), and the
// friend request or, for a friend, the visit to the friend's private land;
// for an NPC its services from the action-menu table, run by name with the
// panel's own handlers (a name with no handler does nothing). The last
// panel made is shown again when the player's friend list grows. Main
// thread only.
class UIActionMenuPanel : public Core::UI::BaseUIView<UIActionMenuPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/ActionMenu/UIActionMenuPanel";
  static constexpr const char* kBuilder = "UIActionMenuPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIActionMenuPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);
  using Handler = void (UIActionMenuPanel::*)(const std::string& value);

  engine::Ref<engine::Button> _closeBtn;
  engine::Ref<engine::SceneObject> _actionMenuLayer;

  void Show(const std::string& guid, const std::string& nickName, std::shared_ptr<GameActorData> actorData,
            std::int64_t instanceID);
  void Refresh();
  void ClosePanel();
  bool Invoke(const std::string& ability, const std::string& value);

  const std::vector<engine::Ref<UIActionMenuButton>>& Buttons() const { return _buttons; }

  // The NPC service handlers.
  void call_shop(const std::string& value);
  void call_colosseum_list(const std::string& value);
  void call_smStone(const std::string& value);
  void call_storage(const std::string& value);
  void call_equipEnchant(const std::string& value);
  void call_create(const std::string& value);
  void call_UI_cashshop(const std::string& value);
  void call_close(const std::string& value);

 protected:
  void Awake() override;

 private:
  static const std::map<std::string, Handler>& Handlers();
  // The buttons made ahead when the pool is first needed; more follow when
  // it runs empty.
  static constexpr int kPoolSize = 10;
  void MakePool();
  UIActionMenuButton* MakeButton();
  UIActionMenuButton* TakeButton();
  void ClearButtons();
  void ShowPlayer();
  void AddPlayerButton(UIActionMenuButton::ActionType type, void (UIActionMenuPanel::*press)());
  std::optional<UIActionMenuButton::ActionType> FollowType() const;
  void OnPartyInvite();
  void OnUserInfo();
  void OnWhisper();
  void OnFollow();
  void OnFriendRequest();
  void OnVisitFriendDomain();
  void ShowNpc();
  void SendFriendAction(int action);

  std::vector<engine::Ref<UIActionMenuButton>> _buttons;
  std::vector<engine::Ref<UIActionMenuButton>> _pool;
  bool _poolMade = false;
  std::int64_t _curSelectedTargetID = -1;
  std::int64_t _lastSelectedTargetID = -1;
  std::string _guid;
  std::string _nickName;
  std::shared_ptr<GameActorData> _actorData;
  std::int64_t _instanceID = 0;
};
