#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/ServantsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the servant calls (provide it with ScopedFace); there is no source.
class RecordingServants : public ServantsFace, public RecordingDouble {
 public:
  RecordingServants();
  ~RecordingServants() override;

  Core::DataObserver::ISource* SetServantList(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) override;
  void SendSummonUnequip(int slotIndex) override;
  void SendServantCure(int action, std::function<void(const KVNF::sc_summoned_monster_cure_res&)> answer) override;
  // The last cure request's answer callback.
  std::function<void(const KVNF::sc_summoned_monster_cure_res&)> cureAnswer;
  void SetCashShopSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes) override;
  void SetCashShopSummonRewardData(const std::vector<KVNF::InvenItem>& items) override;
  // Notes the parent's name (none: empty) and keeps the hooks.
  void OpenServantManagement(engine::SceneObject* parent = nullptr, std::function<void()> onOpened = nullptr,
                             std::function<void()> onClose = nullptr) override;
  std::function<void()> servantManagementOpened, servantManagementClosed;
  bool IsServantManagementOpen() override;
  void CloseServantManagement() override;
  void SendServantListOwned(std::function<void()> onAnswer) override;
  std::vector<OwnedServant> OwnedServants() override { return ownedServants; }
  // Noted as SetServantOwned(count); there is no source.
  Core::DataObserver::ISource* SetServantOwned(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) override;
  // The followers by handle, called at once; RaiseServantInformation calls
  // them all again.
  int FollowServantInformation(std::function<void()> onUpdate) override;
  void UnfollowServantInformation(int handle) override { informationFollowers.erase(handle); }
  void RaiseServantInformation();
  std::map<int, std::function<void()>> informationFollowers;
  int lastInformationFollower = 0;
  std::vector<std::int64_t> ServantEquippedItemIds(int actorKey) override { return equippedItemIds[actorKey]; }
  // What ServantEquippedItemIds answers, by actor key.
  std::map<int, std::vector<std::int64_t>> equippedItemIds;
  // The filter built on a root keeps its change; the actor keys in
  // `filteredOut` do not pass it.
  void BuildServantFilter(engine::SceneObject& root, std::function<void()> onChange) override;
  bool ServantFilterContains(engine::SceneObject& root, int actorKey) override;
  std::map<const engine::SceneObject*, std::function<void()>> servantFilters;
  std::set<int> filteredOut;
  engine::SceneObject* OpenSoulStoneTooltipSection(const KVNFCopyClass::InvenItem& item,
                                                   engine::Transform* parent) override;
  void CloseSoulStoneTooltipSections() override;
  // The details asked for wait in `detailAnswers` for the test to run them.
  bool SendServantDetails(int actorKey, std::function<void()> onAnswer) override;
  std::vector<std::function<void()>> detailAnswers;
  // The book skins' item keys by actor key.
  std::vector<int> PictorialSkinItemKeys(int actorKey) override;
  std::map<int, std::vector<int>> pictorialSkins;
  engine::SceneObject* ShowSkinList(engine::Transform* parent, int actorKey,
                                    std::function<void(int index)> onSelect) override;
  std::vector<std::string> SkinModels(int actorKey) override;
  engine::SceneObject* ShowSkillList(engine::Transform* parent, int actorKey,
                                     std::function<void(const SkillInfo& skill)> onSelect) override;
  std::string EthnicKey(const std::string& ethnicCode) override;
  // Noted as BuildServantSlot(name), ShowServantSlot(name,actorKey) and
  // ShowServantSlotOfActor(name,actorKey), with the slot object's name.
  void BuildServantSlot(engine::SceneObject& root) override;
  void ShowServantSlot(engine::SceneObject& slot, const ServantRecord& servant) override;
  void ShowServantSlotOfActor(engine::SceneObject& slot, int actorKey) override;
  // Noted as SetServantSlotSelected(name,selected); the last state of each
  // slot is in slotSelected.
  void SetServantSlotSelected(engine::SceneObject& slot, bool selected) override;
  std::map<const engine::SceneObject*, bool> slotSelected;
  // The last look each slot was drawn with, noted as
  // ShowServantSlotLook(name,actorKey).
  void ShowServantSlotLook(engine::SceneObject& slot, const ServantSlotLook& look) override;
  std::map<const engine::SceneObject*, ServantSlotLook> slotLooks;
  // The servant cards: BuildServantIcon(name) and
  // ShowServantIconOfActor(name,actorKey,rank) are noted; each card's last
  // drawing, marks and tap are in servantIcons.
  struct ServantIconState {
    int actorKey = 0;
    int rank = 0;
    bool redDot = false;
    bool check = false;
    std::function<void()> onClick;
  };
  void BuildServantIcon(engine::SceneObject& root) override;
  void ShowServantIconOfActor(engine::SceneObject& icon, int actorKey, int rank) override;
  void SetServantIconMarks(engine::SceneObject& icon, bool redDot, bool check) override;
  void SetServantIconClick(engine::SceneObject& icon, std::function<void()> onClick) override;
  std::map<const engine::SceneObject*, ServantIconState> servantIcons;
  // ShowFusionServantDetail(actorKey,movingType); the hide callback is kept
  // in fusionDetailOnHide.
  // RemoveServant(actorKey); the servant also leaves ownedServants.
  bool RemoveServant(int actorKey) override;
  // ShowSummonFusionReward(count,isDirectShowResult).
  void ShowSummonFusionReward(const std::vector<KVNF::InvenItem>& items, bool isDirectShowResult) override;
  void CloseSummonReward() override;
  bool ShowFusionServantDetail(engine::Transform& parent, int actorKey, int movingType,
                               std::function<void()> onHide) override;
  std::function<void()> fusionDetailOnHide;
  // The actor key each slot last showed (0 for none).
  void SetServantItem(engine::SceneObject& item, const KVNF::ThumbnailMonster* servant) override;
  std::map<const engine::SceneObject*, int> servantItems;
  // The servant skill button calls, noted with the object's name:
  // BuildServantSkillSlotIcon(name), SetServantSkillSlotIconData(name,key,slot),
  // SetServantSkillSlotIconSummonThumbnail(name,actorKey),
  // SetServantSkillSlotIconEnabled(name,enabled), OnClickServantSkillSlotIcon(name).
  void BuildServantSkillSlotIcon(engine::SceneObject& root) override;
  void SetServantSkillSlotIconData(engine::SceneObject& icon, int skillKey, int slotIndex) override;
  void SetServantSkillSlotIconSummonThumbnail(engine::SceneObject& icon, int actorKey) override;
  void SetServantSkillSlotIconEnabled(engine::SceneObject& icon, bool enabled) override;
  void OnClickServantSkillSlotIcon(engine::SceneObject& icon) override;
  // The skin models and skills of servants by actor key, and the last
  // selection callbacks given, for the test to choose with (the skill list
  // chooses the first skill at once, as the real one does).
  std::map<int, std::vector<std::string>> skinModels;
  std::map<int, std::vector<SkillInfo>> skills;
  std::function<void(int index)> onSkinSelect;
  std::function<void(const SkillInfo& skill)> onSkillSelect;
  bool servantManagementOpen = false;
  // What OwnedServants answers; SendServantListOwned runs its callback at
  // once, or keeps it in `heldOwnedListAnswer` while `holdOwnedList` is set.
  std::vector<OwnedServant> ownedServants;
  bool holdOwnedList = false;
  std::function<void()> heldOwnedListAnswer;
  // What OpenSoulStoneTooltipSection answers (none unless set).
  engine::SceneObject* soulStoneSection = nullptr;
};
