/*
 * Stands in for the servant service in tests: calls are mostly written down with Note, queries are
 * answered from public fields that the test fills, and the callbacks handed in are kept in
 * members. A few callbacks run inside the call itself, such as a new follower's or the owned
 * list's; the others wait until the test runs them. State per slot, icon or filter is keyed by the
 * scene object's address, so objects sharing a name stay apart, and nothing here owns those
 * objects.
 */
#include "services/testing/RecordingServants.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

RecordingServants::RecordingServants() = default;
RecordingServants::~RecordingServants() = default;

Core::DataObserver::ISource* RecordingServants::SetServantList(
    const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) {
  Note("SetServantList", list.size());
  return nullptr;
}

Core::DataObserver::ISource* RecordingServants::SetServantOwned(
    const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) {
  Note("SetServantOwned", list.size());
  return nullptr;
}

int RecordingServants::FollowServantInformation(std::function<void()> onUpdate) {
  // An empty callback is refused with 0. The counter is raised before use, so the first real
  // handle is 1 and 0 never names a follower.
  if (!onUpdate) return 0;
  informationFollowers[++lastInformationFollower] = onUpdate;
  onUpdate();
  return lastInformationFollower;
}

void RecordingServants::RaiseServantInformation() {
  // Iterates over a copy, since a follower may follow or unfollow while it runs and change the
  // map. One removed during the round is still called in it; one added is not reached until the
  // next raise. The order is by ascending handle.
  const auto followers = informationFollowers;
  for (const auto& [handle, follower] : followers) follower();
}

void RecordingServants::SendSummonUnequip(int slotIndex) { Note("SendSummonUnequip", slotIndex); }
void RecordingServants::SendServantCure(int action,
                                        std::function<void(const KVNF::sc_summoned_monster_cure_res&)> answer) {
  Note("SendServantCure", action);
  // Each request replaces the callback of the one before, so a test that needs both answers must
  // run the first before the second is sent.
  cureAnswer = std::move(answer);
}
void RecordingServants::SetCashShopSummonRewardData(const std::vector<KVNF::InvenItem>& items) {
  Note("SetCashShopSummonRewardData", static_cast<int>(items.size()));
}

void RecordingServants::SetCashShopSummonRewardExchangeData(const std::vector<ItemChangeStruct>&) {
  Note("SetCashShopSummonRewardExchangeData");
}

void RecordingServants::OpenServantManagement(engine::SceneObject* parent, std::function<void()> onOpened,
                                              std::function<void()> onClose) {
  if (parent) {
    Note("OpenServantManagement", parent->name());
  } else {
    Note("OpenServantManagement");
  }
  // The hooks are only stored, and opening leaves servantManagementOpen as it was: a test that
  // wants the window reported as open sets that flag itself.
  servantManagementOpened = std::move(onOpened);
  servantManagementClosed = std::move(onClose);
}

bool RecordingServants::IsServantManagementOpen() { return servantManagementOpen; }

void RecordingServants::CloseServantManagement() {
  Note("CloseServantManagement");
  // Clears the flag without running servantManagementClosed; the test calls that hook when it
  // wants the close reported.
  servantManagementOpen = false;
}

void RecordingServants::SendServantListOwned(std::function<void()> onAnswer) {
  Note("SendServantListOwned");
  // Clearing holdOwnedList later does not run the held callback, and a second request while
  // holding overwrites the first.
  if (holdOwnedList) {
    heldOwnedListAnswer = std::move(onAnswer);
    return;
  }
  // Runs before this call returns, so ownedServants must already hold what the callback is
  // expected to read.
  if (onAnswer) onAnswer();
}

engine::SceneObject* RecordingServants::OpenSoulStoneTooltipSection(const KVNFCopyClass::InvenItem& item,
                                                                    engine::Transform*) {
  Note("OpenSoulStoneTooltipSection", item.GetKey());
  return soulStoneSection;
}

bool RecordingServants::SendServantDetails(int actorKey, std::function<void()> onAnswer) {
  Note("SendServantDetails", actorKey);
  // Key 0 is noted but its callback is dropped, so detailAnswers lists accepted requests only.
  // Asking for 5, 0 and 7 leaves two entries, with 7's at index 1.
  if (actorKey == 0) return false;
  detailAnswers.push_back(std::move(onAnswer));
  return true;
}

std::vector<int> RecordingServants::PictorialSkinItemKeys(int actorKey) {
  // Uses find rather than operator[], so asking about an unknown actor gives an empty list without
  // adding an entry.
  const auto it = pictorialSkins.find(actorKey);
  return it == pictorialSkins.end() ? std::vector<int>{} : it->second;
}

engine::SceneObject* RecordingServants::ShowSkinList(engine::Transform* parent, int actorKey,
                                                     std::function<void(int index)> onSelect) {
  Note("ShowSkinList", parent != nullptr, actorKey);
  // Nothing is selected here, unlike in ShowSkillList; the test passes an index to onSkinSelect.
  onSkinSelect = std::move(onSelect);
  return nullptr;
}

std::vector<std::string> RecordingServants::SkinModels(int actorKey) {
  const auto it = skinModels.find(actorKey);
  return it == skinModels.end() ? std::vector<std::string>{} : it->second;
}

engine::SceneObject* RecordingServants::ShowSkillList(engine::Transform* parent, int actorKey,
                                                      std::function<void(const SkillInfo& skill)> onSelect) {
  Note("ShowSkillList", parent != nullptr, actorKey);
  onSkillSelect = std::move(onSelect);
  const auto it = skills.find(actorKey);
  // The first skill is chosen before the call returns, so the caller must be ready for onSelect by
  // then. An actor with no entry or an empty list selects nothing, though the callback is still
  // kept.
  if (it != skills.end() && !it->second.empty() && onSkillSelect) onSkillSelect(it->second.front());
  return nullptr;
}

std::string RecordingServants::EthnicKey(const std::string& ethnicCode) { return "ethnic_" + ethnicCode; }

void RecordingServants::BuildServantSlot(engine::SceneObject& root) { Note("BuildServantSlot", root.name()); }

void RecordingServants::BuildServantFilter(engine::SceneObject& root, std::function<void()> onChange) {
  Note("BuildServantFilter", root.name());
  // The entry itself marks the root as having a filter, even when onChange is empty. Building
  // again replaces the callback.
  servantFilters[&root] = std::move(onChange);
}

bool RecordingServants::ServantFilterContains(engine::SceneObject& root, int actorKey) {
  // A root without a filter lets every actor through. With filteredOut holding 5, key 5 passes on
  // an unbuilt root but fails on a built one, while 6 passes on both. The set is shared by all
  // roots.
  return !servantFilters.contains(&root) || !filteredOut.contains(actorKey);
}

void RecordingServants::ShowServantSlot(engine::SceneObject& slot, const ServantRecord& servant) {
  Note("ShowServantSlot", slot.name(), servant.actorKey);
}

void RecordingServants::ShowServantSlotOfActor(engine::SceneObject& slot, int actorKey) {
  Note("ShowServantSlotOfActor", slot.name(), actorKey);
}

void RecordingServants::SetServantSlotSelected(engine::SceneObject& slot, bool selected) {
  slotSelected[&slot] = selected;
  Note("SetServantSlotSelected", slot.name(), selected);
}

void RecordingServants::ShowServantSlotLook(engine::SceneObject& slot, const ServantSlotLook& look) {
  slotLooks[&slot] = look;
  Note("ShowServantSlotLook", slot.name(), look.actorKey);
}

void RecordingServants::BuildServantIcon(engine::SceneObject& root) {
  // Resets the whole state, click callback included, so building an icon again discards what was
  // drawn or set on it.
  servantIcons[&root] = {};
  Note("BuildServantIcon", root.name());
}

void RecordingServants::ShowServantIconOfActor(engine::SceneObject& icon, int actorKey, int rank) {
  // Creates a default state if the icon was never built. Only actor and rank change; marks and
  // click survive a redraw.
  ServantIconState& state = servantIcons[&icon];
  state.actorKey = actorKey;
  state.rank = rank;
  Note("ShowServantIconOfActor", icon.name(), actorKey, rank);
}

void RecordingServants::SetServantIconMarks(engine::SceneObject& icon, bool redDot, bool check) {
  // These marks are not noted, so servantIcons is where a test can check them.
  ServantIconState& state = servantIcons[&icon];
  state.redDot = redDot;
  state.check = check;
}

void RecordingServants::SetServantIconClick(engine::SceneObject& icon, std::function<void()> onClick) {
  servantIcons[&icon].onClick = std::move(onClick);
}

void RecordingServants::SetServantItem(engine::SceneObject& item, const KVNF::ThumbnailMonster* servant) {
  // Keeps just the key, so the message need not outlive the call; a null servant is stored as 0.
  servantItems[&item] = servant ? servant->actor_key() : 0;
}

void RecordingServants::BuildServantSkillSlotIcon(engine::SceneObject& root) {
  Note("BuildServantSkillSlotIcon", root.name());
}

void RecordingServants::SetServantSkillSlotIconData(engine::SceneObject& icon, int skillKey, int slotIndex) {
  Note("SetServantSkillSlotIconData", icon.name(), skillKey, slotIndex);
}

void RecordingServants::SetServantSkillSlotIconSummonThumbnail(engine::SceneObject& icon, int actorKey) {
  Note("SetServantSkillSlotIconSummonThumbnail", icon.name(), actorKey);
}

void RecordingServants::SetServantSkillSlotIconEnabled(engine::SceneObject& icon, bool enabled) {
  Note("SetServantSkillSlotIconEnabled", icon.name(), enabled);
}

void RecordingServants::OnClickServantSkillSlotIcon(engine::SceneObject& icon) {
  Note("OnClickServantSkillSlotIcon", icon.name());
}

bool RecordingServants::ShowFusionServantDetail(engine::Transform& /*parent*/, int actorKey, int movingType,
                                                std::function<void()> onHide) {
  Note("ShowFusionServantDetail", actorKey, movingType);
  // Kept even when actorKey is 0 and the answer is false, so a filled fusionDetailOnHide does not
  // prove that the detail was shown.
  fusionDetailOnHide = std::move(onHide);
  return actorKey != 0;
}

void RecordingServants::ShowSummonFusionReward(const std::vector<KVNF::InvenItem>& items, bool isDirectShowResult) {
  Note("ShowSummonFusionReward", items.size(), isDirectShowResult);
}

bool RecordingServants::RemoveServant(int actorKey) {
  Note("RemoveServant", actorKey);
  // Drops every entry with the key and answers whether there was one. From keys 3, 5, 5, removing
  // 5 leaves 3 and gives true; removing 5 again gives false.
  return std::erase_if(ownedServants, [actorKey](const OwnedServant& s) { return s.actorKey == actorKey; }) > 0;
}

void RecordingServants::CloseSummonReward() { Note("CloseSummonReward"); }

void RecordingServants::CloseSoulStoneTooltipSections() { Note("CloseSoulStoneTooltipSections"); }
