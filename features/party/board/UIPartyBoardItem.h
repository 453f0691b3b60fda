#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/session/model/KVNFCopyClassPartyBoardInfo.h"

class ButtonCustom;
namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace KVNF {
class PartyMember;
}

// One entry of the party board: its level limit (red when the player is
// below it, the no-level mark without one), a slot per party place with
// the member's weapon icon and the leader's mark, the introduction, and a
// join button that may be pressed only by a player without party members
// on an entry the player is allowed to join. A successful join closes the
// board.
class UIPartyBoardItem : public engine::Behaviour {
 public:
  static constexpr int kMemberSlotCount = 3;

  static engine::SceneObject* Build(engine::Transform* parent);

  struct MemberSlot {
    engine::Ref<engine::SceneObject> slot;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::SceneObject> leaderIcon;
  };

  engine::Ref<engine::RichTextLabel> _levelText, _redLevelText;
  engine::Ref<engine::SceneObject> _noLevelObject;
  std::array<MemberSlot, kMemberSlotCount> _memberSlots;
  engine::Ref<engine::RichTextLabel> _introText;
  engine::Ref<engine::SceneObject> _joinButtonObject;
  engine::Ref<engine::RichTextLabel> _activeJoinText, _inactiveJoinText;

  void SetData(const KVNFCopyClass::PartyBoardInfo& info);
  void SetMember(const google::protobuf::RepeatedPtrField<KVNF::PartyMember>& members);
  // Whether the player meets the limit.
  bool SetLevel(int limitLevel);
  void OnClickJoinButton();

  bool IsJoinable() const { return _joinable; }
  const KVNF::PartyBoardInfo* Entry() const { return _partyBoardInfo ? &_partyBoardInfo->record() : nullptr; }

 protected:
  void Awake() override;

 private:
  engine::Ref<ButtonCustom> _joinButton;
  std::unique_ptr<KVNFCopyClass::PartyBoardInfo> _partyBoardInfo;
  bool _joinable = false;
  bool _isInit = false;
  // Counts the member fillings: a weapon icon asked for an earlier filling
  // (the recycled cell's entry before) arrives too late to be shown.
  int _memberSetting = 0;
};
