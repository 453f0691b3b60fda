#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/ShownSprite.h"

class MirelActor;
class UICountryLangueageIcon;
class UIPartyRequestBtn;
namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_friend_list_res;
}

// One entry of the party invitation window: a player's level, world,
// language flag, weapon and name, a request button that invites him or
// shows the pending invitation's countdown, and a detail button that opens
// the user summary popup. An entry without a player shows its empty look.
class UIPartyInvitationItem : public engine::Behaviour {
 public:
  static constexpr const char* kFistIconPath = "UI/Mirel2/RuntimeLoad/ingame_weapon_fist_icon.png";

  // An entry's parts under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  std::string guid;
  std::string nickname;
  std::int64_t instanceID = 0;

  engine::Ref<engine::SceneObject> _emptyObject, _activeObject;
  engine::Ref<engine::Image> _weaponIcon;
  engine::Ref<UICountryLangueageIcon> _languageIcon;
  engine::Ref<engine::RichTextLabel> _levelText, _dimensionText, _nicknameText, _requestText;
  engine::Ref<engine::Button> _detailButton;
  engine::Ref<UIPartyRequestBtn> _requestButton;

  void SetData(MirelActor* actor);
  void Clear();
  void SetWeaponIcon(const std::string& weaponType);
  void SetNickname(int level, const std::string& dimension, const std::string& nickName);
  void SetPartyJoinState(const std::string& targetGuid);
  void OnClickInvitationButton();
  void OnClickDetailButton();
  void FindUserReq(const std::string& name);
  void OnResponseFindUser(const KVNF::sc_friend_list_res& reply);

  // The item type of the first equipped weapon of the actor; "" without one.
  static std::string WeaponTypeOf(const MirelActor& actor);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isInit = false;
  // The weapon sprite shown, given back when another replaces it or the
  // cell goes.
  ShownSprite _weaponSprite;
};
