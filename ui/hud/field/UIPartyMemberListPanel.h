#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "combat/buff/MirelBuffManager.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/connector/records/party.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/hud/field/PartySlotType.h"
#include "ui/hud/field/UIPartyMemberListItem.h"

class MirelActor;
namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The HUD party column: in a fixed set of slots, the other members of the
// player's party, invited players, search placeholders of the party board
// and the player's own summoned guardians. The party manager drives it; it
// decides which slot an entry takes, keeps the maps from ids to slots,
// routes updates to the right slot and owns the leave-party button and the
// "+" clicks of empty slots. Slots never move: a removed entry leaves a
// free slot where it was.
class UIPartyMemberListPanel : public Core::UI::BaseUIView<UIPartyMemberListPanel> {
 public:
  enum class ShowType : int { InGameHUD = 0, Worldmap = 1 };
  enum class ShowMode : int { MaxShow = 0, MinShow = 1 };
  using SlotType = PartySlotType;
  using MemberType = UIPartyMemberListItem::UIPartyMemberType;
  static constexpr int MaxMember = 3;
  static constexpr int kSlotCount = 3;
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIPartyMemberListPanel";
  static constexpr const char* kBuilder = "UIPartyMemberListPanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIPartyMemberListPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIPartyMemberListPanel();
  ~UIPartyMemberListPanel() override;

  void InitControl();
  void AddMemberItem(const KVNF::PartyMember& partyMember, bool isInit);
  void AddInviteItem(const KVNF::PartyInvited& invited, bool isInit);
  void AddSummonItem(std::int64_t summonActorInstanceID);
  void AddDummyItem(int dummyID);
  void Remove(std::int64_t instanceID, MemberType partyMemberType, int reason);
  void UpdateItem(const KVNF::PartyMemberUpdate& update);
  void UpdateItem(std::int64_t summonActorInstanceID, const std::string& nickname);
  void ApplyAction(const KVNF::PartyActionUpdate& actionUpdate);
  void ApplyControl(const KVNF::ThumbnailMonster& thumbnailMonster);
  void UpdateReaderIcon(std::int64_t partyId);
  void UpdateFollowIcon(std::int64_t partyId, std::int64_t followTargetId);
  void SetPartyExit();
  void ExitPartySlot();
  void AllClearSlot();
  void RefreshPartySlotType();
  void RefreshShowMePartyExit();
  // The instant-dungeon entry or the content unlock conditions changed.
  void OnChangeSlotType();
  void SetShowMode(ShowMode mode);
  bool IsShowMode(ShowMode mode) const { return _mode == mode; }
  void SetLayout(int index);
  void SetShowTypeStatus(ShowType showType, bool value);
  bool TryGetPartyMemberItem(std::int64_t instanceID, UIPartyMemberListItem*& item);
  UIPartyMemberListItem* GetItem(std::int64_t instanceID);
  UIPartyMemberListItem* GetSummonItem(std::int64_t instanceID);
  bool SummonContains(std::int64_t instanceID) const { return _summonMemberListItemDic.count(instanceID) > 0; }
  UIPartyMemberListItem* GetSummonItemByActorKey(int actor_key);
  std::vector<std::int64_t> GetSummonItemList() const;
  UIPartyMemberListItem* PopListItem(SlotType slotType);
  void PushListItem(UIPartyMemberListItem* item);
  void CheckInstantDungeon();
  void OnClickmemberPlusBtn(SlotType slotType);
  void OnClickSelectSummonForInstantMaze(SlotType /*slotType*/) {}
  void OnClickPartyExit();

  // Set by the quest-and-party view to its select-party-tab action: run
  // when a member joins after the start, and when a solo instant dungeon
  // needs the party tab shown.
  std::function<void()> _onAddedPartyMember;

  std::vector<engine::Ref<UIPartyMemberListItem>> _uiviewPartyMemberItems;
  engine::Ref<engine::Button> _buttonPartyexit;
  engine::Ref<engine::Text> _richTextLabelPartyExit;
  engine::Ref<engine::SceneObject> _partySlotLayoutGroup;

  const std::map<std::int64_t, UIPartyMemberListItem*>& MemberMap() const { return _memberListItemDic; }
  const std::map<std::int64_t, UIPartyMemberListItem*>& SummonMap() const { return _summonMemberListItemDic; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  UIPartyMemberListItem* Slot(std::size_t index) const;
  UIPartyMemberListItem* FindShown(std::int64_t instanceID, bool last) const;
  UIPartyMemberListItem* MappedSlot(const std::map<std::int64_t, UIPartyMemberListItem*>& map,
                                    std::int64_t instanceID) const;
  void RefreshMemberEntry(UIPartyMemberListItem* entry, const KVNF::PartyMember& partyMember, bool isInit);
  void OnRemoveActorEvent(MirelActor& actor, int reason);
  void SubscribeActorRemoval();
  void UnsubscribeActorRemoval();
  void ForEachSlot(const std::function<void(UIPartyMemberListItem&)>& call) const;
  void SubscribeBuffIcons();
  UIPartyMemberListItem* SummonEntry(const MirelActor& actor) const;

  bool _isInit = false;
  bool _isDestroyed = false;
  int _layoutIndex = -1;
  ShowType _showType = ShowType::InGameHUD;
  ShowMode _mode = ShowMode::MaxShow;
  std::map<std::int64_t, UIPartyMemberListItem*> _memberListItemDic;
  std::map<std::int64_t, UIPartyMemberListItem*> _summonMemberListItemDic;
  std::function<void(MirelActor&, int)> _previousRemoveHandler;
  bool _removalSubscribed = false;
  MirelBuffManager::AddHandle _onAddBuff;
  MirelBuffManager::RemoveHandle _onRemoveBuff;
  MirelBuffManager::UpdateHandle _onUpdateBuff;
  std::shared_ptr<void> _dungeonEntryChange;
  int _contentsConditionListener = 0;
  // The local player's waiting entries (the party board's among them) come
  // and go: the exit button follows.
  engine::EventToken _waitingEntryAdd;
  engine::EventToken _waitingEntryUpdate;
  engine::EventToken _waitingEntryDelete;
};
