#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "features/chat/friends/FriendListTabType.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class LoginPCSlot;
}

// One row of the friend panel's list: a user of one of the manager's
// lists, with the buttons of its tab (info and favourite on the friends,
// sending a request on the recommendations, cancelling a sent request,
// accepting or rejecting a received one, the private land visit). A
// request row counts down the time the request has left and asks the panel
// to drop its record when it runs out.
class UIFriendListItem : public engine::Behaviour {
 public:
  using Slot = std::shared_ptr<KVNFCopyClass::LoginPCSlot>;

  // FriendStateFlag.
  enum FriendStateFlag : std::int32_t {
    None = 0,
    Login = 1,
    ExistParty = 2,
    FullParty = 4,
    IsFavoriteHousing = 8,
    IsLockHousing = 16,
    IsRestrictedHousing = 32,
    IsFavoriteFriend = 64,
    IsFriendRequestLock = 128,
    All = 2147483647,
  };

  // UIPartyRequestBtn's states.
  enum class PartyState : int { PosibleParty = 0, RequestingParty = 1, MyParty = 2, OffLine = 3 };

  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(int index, FriendListTabType tab, const Slot& record);
  void SetButtonGorup(FriendListTabType tab);
  void FlagAdd(std::int32_t flag) { flags_ |= flag; }
  void FlagRemove(std::int32_t flag) { flags_ &= ~flag; }
  bool HasFlag(std::int32_t flag) const { return (flags_ & flag) == flag; }

  // ---- the buttons ----
  void OnClickInfo();
  void OnClickWhisper();
  void OnClickParty();
  void OnClickFavorite();
  void OnClickHousing();
  void OnClickSendRequest();
  void OnClickCancelRequest();
  void OnClickAccept();
  void OnClickReject();

  const Slot& Record() const { return record_; }
  int Index() const { return index_; }
  const std::string& Guid() const { return guid_; }
  const std::string& NickName() const { return nickName_; }
  const std::string& TimerKey() const { return timerKey_; }
  PartyState GetPartyState() const { return partyState_; }
  // A running invitation's elapsed and total seconds; 0 otherwise.
  float PartyInviteElapsed() const { return partyInviteElapsed_; }
  float PartyInviteTotal() const { return partyInviteTotal_; }
  // The party icon and back image shown (0 to 2).
  int PartyIconIndex() const { return partyIconIndex_; }
  std::function<void(UIFriendListItem*)> onSelect;

  engine::Ref<engine::Text> _levelText, _housingLevelText, _nameText, _guildText, _connectText, _floorText,
      _requestTimeText;
  engine::Ref<engine::SceneObject> _countryIcon, _languageBack, _connectState0, _connectState1, _starIcon, _lockImage, _housingIcon0,
      _housingIcon1, _housingIcon2;
  engine::Ref<engine::Button> _infoButton, _whisperButton, _housingButton, _partyButton, _favoriteButton,
      _sendRequestButton, _cancelRequestButton, _acceptButton, _rejectButton;
  // The party invitation button (UIPartyRequestBtn) and its icons.
  engine::Ref<engine::SceneObject> _partyRequest;
  std::array<engine::Ref<engine::SceneObject>, 3> _partyIcons, _partyBackImages;
  engine::Color onlineColor{21 / 255.0f, 144 / 255.0f, 70 / 255.0f, 1.0f};
  engine::Color offlineColor{241 / 255.0f, 84 / 255.0f, 63 / 255.0f, 1.0f};

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetFlags();
  void SetHousingIcons();
  void SetFriendInviteRemainTime();
  // The party button's state and the party icon and back image, from the
  // invitation running, the party and the row's flags.
  void SetPartyJoinState();
  void SetPartyIconIndex(int index);
  void Confirm(const char* textKey, int action);
  void SendAction(int action, bool bookmark = false) const;

  Slot record_;
  int index_ = -1;
  FriendListTabType tab_ = FriendListTabType::Max;
  std::int32_t charId_ = 0;
  std::string guid_;
  std::string nickName_;
  std::int32_t flags_ = None;
  std::string timerKey_;
  PartyState partyState_ = PartyState::OffLine;
  float partyInviteElapsed_ = 0.0f;
  float partyInviteTotal_ = 0.0f;
  int partyIconIndex_ = 2;
};
