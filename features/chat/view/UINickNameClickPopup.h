#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
class UIChattingItem;

// The small menu next to a clicked sender name: user info, whisper and
// party invitation. It opens for other players only, marks the compact
// line that opened it until it closes, and closes at a press outside its
// window. A name in square brackets is used without them. The party
// invitation first asks the server for the player's guid; only the answer
// to the menu's own pending question is taken.
class UINickNameClickPopup : public KVUI::UITemplateBehaviour<UINickNameClickPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Chatting/UINickNameClickPopup";
  static constexpr const char* kBuilder = "UINickNameClickPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static void RegisterTemplate();

  void Show(float coord_x, float coord_y, float coord_z, const std::string& nick, std::int64_t actor_id,
            const std::string& guid, UIChattingItem* clickChatItem);
  void Hide();
  void ShowPartyInvitationPopup(const std::string& guid);
  bool IsShow() const { return isShow; }
  bool IsWaitingInvitation() const { return waitingInvitation_; }

  void OnClickInfo();
  void OnClickWhisper();
  void OnClickInviteParty();

  engine::Ref<engine::SceneObject> window;
  engine::Ref<engine::Button> invitePartyBtn;
  engine::Ref<engine::Button> chatBtn;
  engine::Ref<engine::Button> InfoBtn;
  engine::Ref<engine::Text> nickNameText;
  engine::Ref<UIChattingItem> curClickChatItem;
  std::string cur_nick;
  std::int64_t cur_actor_id = 0;
  std::string cur_actor_guid;
  bool isShow = false;

 protected:
  void Update() override;

 private:
  void Wire();
  void ClearMark();
  bool IsPointerOutsideWindow(engine::Vector2 at) const;

  engine::Ref<engine::RectTransform> windowRectTransform;
  bool wired_ = false;
  // An invitation lookup of this menu is awaited: a detail reply that no
  // press of its invitation button asked for opens no invitation.
  bool waitingInvitation_ = false;
};
