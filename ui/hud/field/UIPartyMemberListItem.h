/*
 * Declares the view behind one entry of the party list. The panel takes a slot whose member type
 * is None, calls Show, fills it with the setter for its kind (SetPartyMember, SetPartyInvitedUI,
 * SetBoardWaitingUI or SetSummon), changes it in place through the Update methods and gives it
 * back with Hide. The instance id is what the panel searches by, and the last hp readings decide
 * whether the gauge is redrawn. The widget references are public, and the tests read and press
 * them directly.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/hud/field/PartySlotType.h"
#include "ui/hud/target/UIPartyIcon.h"

class GameActorData;
class UIBuffState;
class UIPartyMemberEmptySlot;
namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// One slot of the HUD party list: another member of the player's party, an
// invited player who has not answered, a search placeholder of the party
// board, or one of the player's own summoned guardians; a free slot shows
// its empty view. The slot also carries the clicks on a member, the kick or
// dismiss button, the rescue button and the invitation-cancel button.
class UIPartyMemberListItem : public engine::Behaviour {
 public:
  // None marks a free slot: the panel's PopListItem hands out a slot only while MemberType()
  // returns it, so a filled slot has to report another value or the next entry would be given the
  // same one.
  enum class UIPartyMemberType : int { None = 0, PartyMember = 1, InvitedMember = 2, SummonMonster = 3, BoardWaiting = 4 };
  static constexpr int kWeaponNone = 4;       // WeaponItemType.None
  static constexpr int kWeaponGuardian = 128;  // WeaponItemType.Guadian
  static constexpr int kWeaponFist = 256;      // WeaponItemType.Fist
  static constexpr float kRescueLockSeconds = 0.4f;

  // A slot under `parent`, with the widgets it looks up.
  static UIPartyMemberListItem* Build(engine::Transform* parent);

  UIPartyMemberListItem();
  ~UIPartyMemberListItem() override;

  void InitControl();
  void Show();
  // Has to leave the member type at None, since that is how the panel recognises a slot it can use
  // again.
  void Hide();
  bool IsShow() const { return _isShow; }
  bool IsEmptySlot() const;

  void SetPartyMember(const KVNF::PartyMember& partyMember, bool isInit, bool simpleViewMode);
  void SetPartyInvitedUI(const KVNF::PartyInvited& invited, bool isInit);
  void SetBoardWaitingUI();
  void SetSummon(std::int64_t instanceID);
  // Writes the changed fields into the party manager's stored record and shows that record; a
  // member the manager does not hold is ignored, so the slot keeps its old level.
  void UpdatePartyMember(const KVNF::PartyMemberUpdate& update);
  // Carries hp and buffs. The buff list replaces the row: buff 900 goes when the next action lists
  // just 901.
  void UpdatePartyAction(const KVNF::PartyActionUpdate& actionUpdate);
  void UpdateSummon(std::int64_t instanceID, const std::string& nickname);
  // Seconds; a total above 0 replaces the kept total.
  void ShowRescueTimer(float cur_remain_time, float total_time);
  void SetSummonThumbnail(const KVNF::ThumbnailMonster& thumbnail);

  void SetWeaponType(int weaponType, const std::string& itemTypeIcon);
  void SetSimpleViewMode(bool value);
  void SetLeaderImage(bool value);
  void SetFollowButton(bool value);
  void CheckShowBanBtn();
  void SetShowBanBtn(bool value);
  void ShowDeathIcon(bool value);
  void ShowDisconnectIcon(bool value);
  void SetOnlyName(const std::string& name);
  void SetSlotType(PartySlotType type);
  void SetEmptySlotEffect(bool value);
  void SetEmptySlotButton(bool value);
  void SetOnClickEmptySlotEvent(std::function<void(PartySlotType)> onClick);
  // The action takes the member click in place of the action menu. The panel passes nullptr to its
  // slots when it sets the normal slot types, so an action set here lasts until that refresh.
  void SetCommunityButtonEvent(std::function<void(UIPartyMemberListItem*)> onClick) {
    _buttonCommunityEvent = std::move(onClick);
  }

  // Buff pass-throughs to the buff row (seconds).
  void AddBuff(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out, int buffEffectCount);
  void UpdateBuff(std::int64_t buffId, float time_out, int buffCount);
  void RemoveBuff(std::int64_t buffId);
  void RemoveAllBuff();

  void OnPartyMemberBtnClick();
  void OnClickWaitCancelBtn();
  void OnclickedBanButton();
  void OnClickRescueBtn();
  void OnClickedAppointButton();

  UIPartyMemberType MemberType() const { return _memberType; }
  PartySlotType SlotType() const;
  std::int64_t InstanceID() const { return _instanceID; }
  const KVNF::PartyMember* CurPartyMember() const { return _curPartyMember; }
  const std::shared_ptr<const GameActorData>& CurItemActData() const { return _curItemActData; }
  int Dimension() const { return _dimension; }

  // ---- widgets ----
  engine::Ref<engine::Button> _buttonBan;
  engine::Ref<UIBuffState> _uiBuffState;
  engine::Ref<engine::SceneObject> _followMark;
  engine::Ref<engine::SceneObject> _userTypeGroup;
  engine::Ref<UIPartyIcon> _partyIcon;
  engine::Ref<engine::SceneObject> _friendIcon;
  engine::Ref<engine::SceneObject> _boardSearchLayer;
  engine::Ref<engine::Text> _searchingLabel;
  engine::Ref<UIPartyMemberEmptySlot> _emptySlot;
  engine::Ref<engine::SceneObject> _emptySlotContainer;
  engine::Ref<engine::SceneObject> _partySlotContainer;
  engine::Ref<engine::SceneObject> _additionalInfoGroup;
  engine::Ref<engine::SceneObject> _areaGroup;
  engine::Ref<engine::Image> _areaIcon;
  engine::Ref<engine::Text> _areaLabel;
  engine::Ref<engine::Button> _memberButton;
  engine::Ref<engine::Image> _elementIcon;
  engine::Ref<engine::Image> _weaponIcon;
  engine::Ref<engine::SceneObject> _leaderIcon;
  engine::Ref<engine::Image> _hpGauge;
  engine::Ref<engine::SceneObject> _summonInfoLayer;
  engine::Ref<engine::Image> _summonIcon;
  engine::Ref<engine::SceneObject> _disconnectIcon;
  engine::Ref<engine::SceneObject> _deathIcon;
  engine::Ref<engine::Text> _levelLabel;
  engine::Ref<engine::Text> _nameLabel;
  engine::Ref<engine::SceneObject> _rescueLayer;
  engine::Ref<engine::Image> _rescueGauge;
  engine::Ref<engine::Button> _rescueButton;
  engine::Ref<engine::SceneObject> _waitLayer;
  engine::Ref<engine::Text> _waitLabel;
  engine::Ref<engine::Button> _waitCancelButton;

 protected:
  void Awake() override { InitControl(); }
  void OnDestroy() override;

 private:
  // Level 0 hides the level label, while 12 reads Lv12. Markup in a name shows as plain
  // characters.
  void SetLevelAndName(int level, const std::string& name, int dimension);
  void SetHpFill(std::int64_t hp, std::int64_t hpMax);
  void RefreshHpMax(std::int64_t hp, std::int64_t hpMax);
  void SetPartyMemberPositionStatus(int type, const std::string& stageKey, const std::string& cuid);
  void LoadAreaIcon(const char* path);
  // Picks the entry with status 0, wherever it stands in the list; with none, the summon icon is
  // hidden.
  void SetSummonIcon(const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list);
  void ShowSummonPortrait(int actorKey);
  void UpdateAttribute(int opposition);
  // Record timeouts are milliseconds and the buff row takes seconds, so 12000 is passed on as 12.
  void UpdateAddBuffIcon(std::int64_t owner_aid, const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs);
  void ApplyMemberWeapon(int weaponItemKey);
  void ShowUserTypeGroup(int partyNumber);
  void SetWaitEvent(int timeoutMs);
  void ShowRescueFromGroggy(const google::protobuf::RepeatedField<std::int32_t>& groggyTime);
  void LockRescueButton();
  void RescueSummon();
  void RescueMember();
  void ConfirmSummonEnd();
  void ReleaseSummonSprite();
  void SetActive(const engine::Ref<engine::SceneObject>& object, bool value);

  UIPartyMemberType _memberType = UIPartyMemberType::None;
  std::int64_t _instanceID = -1;
  // Not owned. It can point at the party manager's record after an update, and that record then
  // has to outlive its use here.
  const KVNF::PartyMember* _curPartyMember = nullptr;
  // The record shown when the list gave it (the party manager's copy
  // otherwise lives in the party manager).
  KVNF::PartyMember _ownPartyMember;
  bool _isShow = false;
  // -1 differs from a real hp value, so the first reading counts as a change; a repeated reading
  // leaves the gauge alone.
  std::int64_t _prvMaxHp = -1;
  std::int64_t _prvHp = -1;
  int _opposition = 0;
  int _weaponType = kWeaponNone;
  int _dimension = -1;
  // The gauge shows the remaining share of this total: 5 s left of 20 gives 0.25. Without a known
  // total it starts full.
  float _rescue_total_time = 0.0f;
  std::shared_ptr<const GameActorData> _curItemActData;
  std::string _timeHash;
  std::string _rescueTimerHash;
  std::string _rescueBtnTimerHash;
  std::function<void(UIPartyMemberListItem*)> _buttonCommunityEvent;
  engine::Ref<engine::Sprite> _summonSprite;
  bool _initControl = false;
};
