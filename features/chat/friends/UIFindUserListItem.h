#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KVNF {
class LoginSlotData;
}
namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One row of the find-user popup: a found user's name, guild and level
// with an info button that opens the user info popup, or an empty filler.
class UIFindUserListItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const std::string& nickname, int level, const std::string& guildName, const std::string& guid,
               const KVNF::LoginSlotData& culture);
  void SetEmpty(bool isEmpty);
  void OnClickInfo();
  const std::string& NickName() const { return _nickName; }
  const std::string& Guid() const { return _guid; }
  bool IsEmpty() const;

  engine::Ref<engine::SceneObject> _filled, _empty, _countryIcon;
  engine::Ref<engine::Text> _nameText, _guildText, _levelText;
  engine::Ref<engine::Button> _infoButton;

 protected:
  void Awake() override;

 private:
  std::string _nickName;
  std::string _guid;
};
