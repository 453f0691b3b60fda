#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/MirelImage.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// One button of the action menu over a selected character: an icon and a
// label, typed for a player action or labelled for an NPC service.
class UIActionMenuButton : public engine::Behaviour {
 public:
  enum class ActionType : int {
    None = 0, PartyInvite = 1, PartyKickOut = 2, PartyFollow = 3, PartyLeave = 4, PartyFollowCancel = 5,
    FriendRequest = 6, TimeAltar_AncientMonster = 13, InstanceDungeon = 14, UserInfo = 15, Whisper = 16, Trade = 17,
    VisitFriendDomain = 18
  };
  static constexpr const char* kIconFolder = "UI/Mirel2/RuntimeLoad/";

  static UIActionMenuButton* Build(engine::SceneObject& root);

  engine::Ref<engine::Button> _button;
  MirelImage _IconImage;
  engine::Ref<engine::RichTextLabel> _label;

  void SetType(ActionType type);
  void SetImage(const std::string& iconName);
  void SetLabel(const std::string& text);
  void Reset();

  ActionType CurrentType() const { return _currentType; }
  const std::string& Label() const;
  const std::string& IconPath() const { return _iconPath; }

 protected:
  void OnDestroy() override;

 private:
  ActionType _currentType = ActionType::None;
  std::string _iconPath;
};
