/*
 * Declares the class through which other subsystems reach servants without including the servant
 * model or screens. Its methods implement ServantsFace, mostly working on data passed in or on a
 * scene object that a Build method has prepared. The object itself holds little: the main-scene
 * subscription and the tokens of callers that follow servant information, stored under integer
 * handles. Callers keep such a handle from FollowServantInformation and give it to
 * UnfollowServantInformation to stop.
 */
#pragma once

#include <map>

#include "services/SceneLifecycle.h"
#include "engine/core/Event.h"
#include "services/ServantsFace.h"

namespace Core::DataObserver {
class DataObserverRegistry;
}

// Servants as the other subsystems reach them: the servant requests and
// reply modules, the servant model (information, skins, skills, revival)
// on the data observer, and the servant screens. The reply modules
// register when it is made; the servant tables it reads whole are read
// when the main scene starts. Main thread only.
class MirelServants final : public ServantsFace {
 public:
  // Must run before servant replies or windows are needed, since it registers both.
  MirelServants();
  ~MirelServants() override;
  // Not copyable: a copy would hold the same tokens, and two objects could then unsubscribe one of
  // them.
  MirelServants(const MirelServants&) = delete;
  MirelServants& operator=(const MirelServants&) = delete;

  // The servant sources, targets and listener, for the data observer.
  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);
  // The servant tables kept whole for the run.
  static void ReadTables();

  Core::DataObserver::ISource* SetServantList(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) override;
  void SendSummonUnequip(int slotIndex) override;
  void SendServantCure(int action, std::function<void(const KVNF::sc_summoned_monster_cure_res&)> answer) override;
  void SetCashShopSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes) override;
  void SetCashShopSummonRewardData(const std::vector<KVNF::InvenItem>& items) override;
  void OpenServantManagement(engine::SceneObject* parent = nullptr, std::function<void()> onOpened = nullptr,
                             std::function<void()> onClose = nullptr) override;
  bool IsServantManagementOpen() override;
  void CloseServantManagement() override;
  void SendServantListOwned(std::function<void()> onAnswer) override;
  // Leaves out servants that are known but not owned; the entries are values taken at the time of
  // the call.
  std::vector<OwnedServant> OwnedServants() override;
  Core::DataObserver::ISource* SetServantOwned(
      const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) override;
  // Returns a handle above 0, or 0 when nothing is followed. Keep it, as
  // UnfollowServantInformation needs it to stop the calls.
  int FollowServantInformation(std::function<void()> onUpdate) override;
  void UnfollowServantInformation(int handle) override;
  engine::SceneObject* OpenSoulStoneTooltipSection(const KVNFCopyClass::InvenItem& item,
                                                   engine::Transform* parent) override;
  void CloseSoulStoneTooltipSections() override;
  // Returns false for key 0, and onAnswer is then not called.
  bool SendServantDetails(int actorKey, std::function<void()> onAnswer) override;
  std::vector<std::int64_t> ServantEquippedItemIds(int actorKey) override;
  void BuildServantFilter(engine::SceneObject& root, std::function<void()> onChange) override;
  // Also true when it cannot judge, that is without a filter on `root` or information on the
  // servant.
  bool ServantFilterContains(engine::SceneObject& root, int actorKey) override;
  std::vector<int> PictorialSkinItemKeys(int actorKey) override;
  // Returns null for a null `parent`; calling again for the same parent refills the list already
  // there.
  engine::SceneObject* ShowSkinList(engine::Transform* parent, int actorKey,
                                    std::function<void(int index)> onSelect) override;
  std::vector<std::string> SkinModels(int actorKey) override;
  engine::SceneObject* ShowSkillList(engine::Transform* parent, int actorKey,
                                     std::function<void(const SkillInfo& skill)> onSelect) override;
  std::string EthnicKey(const std::string& ethnicCode) override;
  void BuildServantSlot(engine::SceneObject& root) override;
  void ShowServantSlot(engine::SceneObject& slot, const ServantRecord& servant) override;
  void ShowServantSlotOfActor(engine::SceneObject& slot, int actorKey) override;
  void SetServantSlotSelected(engine::SceneObject& slot, bool selected) override;
  void ShowServantSlotLook(engine::SceneObject& slot, const ServantSlotLook& look) override;
  void BuildServantIcon(engine::SceneObject& root) override;
  void ShowServantIconOfActor(engine::SceneObject& icon, int actorKey, int rank) override;
  void SetServantIconMarks(engine::SceneObject& icon, bool redDot, bool check) override;
  // An empty `onClick` removes the former handler.
  void SetServantIconClick(engine::SceneObject& icon, std::function<void()> onClick) override;
  // Opens once the details arrive, unless `parent` is gone by then.
  bool RemoveServant(int actorKey) override;
  void ShowSummonFusionReward(const std::vector<KVNF::InvenItem>& items, bool isDirectShowResult) override;
  void CloseSummonReward() override;
  // Returns false for key 0; true can mean that the popup is still waiting for its details.
  bool ShowFusionServantDetail(engine::Transform& parent, int actorKey, int movingType,
                               std::function<void()> onHide) override;
  void SetServantItem(engine::SceneObject& item, const KVNF::ThumbnailMonster* servant) override;
  void BuildServantSkillSlotIcon(engine::SceneObject& root) override;
  void SetServantSkillSlotIconData(engine::SceneObject& icon, int skillKey, int slotIndex) override;
  void SetServantSkillSlotIconSummonThumbnail(engine::SceneObject& icon, int actorKey) override;
  void SetServantSkillSlotIconEnabled(engine::SceneObject& icon, bool enabled) override;
  void OnClickServantSkillSlotIcon(engine::SceneObject& icon) override;

 private:
  SceneLifecycle::Subscription mainScene_;
  // Tokens by handle; an entry lives from a successful follow to its unfollow.
  std::map<int, engine::EventToken> informationFollows_;
  // The handle given out last; it is not lowered by an unfollow, so a stale handle cannot end a
  // newer follow.
  int lastInformationFollow_ = 0;
};
