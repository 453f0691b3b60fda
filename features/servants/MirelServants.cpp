/*
 * Carries out servant requests from other subsystems by forwarding them to Main, to the servant
 * sources and to the servant windows and widgets. Construction registers the reply modules and
 * view templates and listens for the main scene, whose start reads the tables; destruction closes
 * windows and clears Main's caches. The widget methods follow one pattern: a Build call puts the
 * component on a scene object, and later calls look it up there and leave the object alone if it
 * is absent. Requests that wait for a reply report through a callback.
 */
#include "features/servants/MirelServants.h"

#include <utility>

#include "data/rows/GameActorData.h"
#include "data/rows/GameFoodExpData.h"
#include "features/servants/model/DataSkillBasic.h"
#include "data/rows/GameSmRankData.h"
#include "data/rows/GameStatGroupData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/DataSkin.h"
#include "features/servants/model/ServantClasses.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/SourceServantList.h"
#include "features/servants/model/SourceServantOwned.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/ui/UIServantManagementOpen.h"
#include "features/servants/ui/UIPopupRankUpEffect.h"
#include "features/servants/ui/UIServantDetailPopup.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "features/servants/ui/UIViewSkillIcon.h"
#include "features/servants/ui/UIViewSkillList.h"
#include "features/servants/ui/rankup/UIViewRankup.h"
#include "features/servants/ui/slots/UIServantFilter.h"
#include "features/servants/ui/skin/UIViewSkinList.h"
#include "features/servants/ui/summon/UISummonRewardPanel.h"
#include "features/servants/ui/summon/UISummonStoneNpcPanel.h"
#include "features/servants/ui/slots/UIServantFilter.h"
#include "features/servants/ui/slots/UIServantItem.h"
#include "features/servants/ui/hud/UIServantSkillSlotIcon.h"
#include "features/servants/ui/stone/UIItemTootipSubServant.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "net/session/model/Shortcut.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"

using namespace Data::Servant;

MirelServants::MirelServants() {
  ServantClasses::RegisterModules();
  Core::UI::ViewTemplates::RegisterView<UIServantManagementPanel>();
  Core::UI::ViewTemplates::RegisterView<UISummonRewardPanel>();
  Core::UI::ViewTemplates::RegisterView<UIPopupRankUpEffect>();
  Core::UI::ViewTemplates::RegisterPanel<UISummonStoneNpcPanel>();
  Core::UI::ViewTemplates::RegisterView<UIItemTootipSubServant>();
  Core::UI::ViewTemplates::RegisterView<UIServantFilter>();
  Core::UI::ViewTemplates::Register<UIServantItem>("UIServantItem");
  Core::UI::ViewTemplates::Register<UI::Common::PopupWindow::UIViewRankup>();
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::Servant::UIServantManagementOpen>();
  // ReadTables is static, so the callback captures no object. The tables are read at the main
  // scene's start, not here, so construction needs no table data.
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] { ReadTables(); }});
}

MirelServants::~MirelServants() {
  // The windows are closed before Main's caches are cleared below, so they go while the data
  // behind them still exists.
  UIServantManagementPanel::CloseAll(true);
  UISummonRewardPanel::CloseAll(true);
  // The cached skins hold static rows and inventory items: they go with
  // the client, not at the program's exit.
  Main::ClearCaches();
}

void MirelServants::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  ServantClasses::AddDataObserverClasses(registry);
}

void MirelServants::ReadTables() {
  GameSmRankData::ReadAll();
  GameFoodExpData::ReadAll();
  // The first two tables are read at each start of the main scene, but this one only while it
  // holds no rows.
  if (GameStatGroupData::Get().empty()) GameStatGroupData::ReadAll();
}

Core::DataObserver::ISource* MirelServants::SetServantList(
    const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) {
  return &SourceServantList::Get().Set(&list);
}

// An unequip is sent as a summon request of type Unequipment; the slot is the one value that
// varies, and the middle argument stays 0.
void MirelServants::SendSummonUnequip(int slotIndex) { Main::SendSummon(SommonType::Unequipment, 0, slotIndex); }
void MirelServants::SendServantCure(int action,
                                    std::function<void(const KVNF::sc_summoned_monster_cure_res&)> answer) {
  Main::SendCure(action, std::move(answer));
}
void MirelServants::SetCashShopSummonRewardData(const std::vector<KVNF::InvenItem>& items) {
  // If the window cannot be had, the reward data is dropped without notice.
  if (UISummonRewardPanel* window = UISummonRewardPanel::OpenAndGet()) window->SetCashShopSummonRewardData(items);
}

void MirelServants::SetCashShopSummonRewardExchangeData(const std::vector<ItemChangeStruct>& changes) {
  if (UISummonRewardPanel* window = UISummonRewardPanel::OpenAndGet()) window->SetCashShopSummonRewardExchangeData(changes);
}

bool MirelServants::RemoveServant(int actorKey) {
  TargetInformation* information = Main::Information();
  // Answers false when there is no servant information at all; otherwise the answer is
  // RemoveByActorKey's.
  return information && information->RemoveByActorKey(actorKey);
}

void MirelServants::ShowSummonFusionReward(const std::vector<KVNF::InvenItem>& items, bool isDirectShowResult) {
  if (UISummonRewardPanel* window = UISummonRewardPanel::OpenAndGet()) window->SetSummonFusionRewardData(items, isDirectShowResult);
}

void MirelServants::CloseSummonReward() {
  if (UISummonRewardPanel::IsOpened()) UISummonRewardPanel::CloseAll(false);
}

void MirelServants::OpenServantManagement(engine::SceneObject* parent, std::function<void()> onOpened,
                                          std::function<void()> onClose) {
  Shortcut::Servant::UIServantManagementOpen::Param param;
  param.parent = parent;
  param.openedEvent = std::move(onOpened);
  param.closeEvent = std::move(onClose);
  Shortcut::Servant::UIServantManagementOpen::Run(param);
}

bool MirelServants::IsServantManagementOpen() { return UIServantManagementPanel::IsOpened(); }

void MirelServants::CloseServantManagement() { UIServantManagementPanel::CloseAll(false); }

void MirelServants::SendServantListOwned(std::function<void()> onAnswer) {
  Main::SendServantListOwned([onAnswer = std::move(onAnswer)](const KVNF::sc_get_monster_book_list_res&) {
    // The reply's content is not passed on; the callback only marks its arrival.
    if (onAnswer) onAnswer();
  });
}

bool MirelServants::SendServantDetails(int actorKey, std::function<void()> onAnswer) {
  // Key 0 stands for no servant: nothing is sent and onAnswer is never called. True means that the
  // request was handed on, not that it was answered.
  if (actorKey == 0) return false;
  const std::int32_t keys[] = {actorKey};
  Main::SendServantDetails([onAnswer = std::move(onAnswer)](const KVNF::sc_get_summoned_monster_stats_res&) {
    if (onAnswer) onAnswer();
  }, keys);
  return true;
}

bool MirelServants::ShowFusionServantDetail(engine::Transform& parent, int actorKey, int movingType,
                                            std::function<void()> onHide) {
  if (actorKey == 0) return false;
  const auto selected = Main::SelectServant();
  // The servant already selected in Main needs no request, so its popup opens at once. For another
  // key the popup waits for the details reply, though true is returned in both cases.
  if (selected && selected->ActorKey == actorKey) {
    UIServantDetailPopup::OpenForFusion(*parent.sceneObject(), movingType, std::move(onHide));
    return true;
  }
  // The parent is held by a reference rather than a pointer, since it may be destroyed before the
  // reply; in that case onHide is not called either.
  engine::Ref<engine::SceneObject> owner(parent.sceneObject());
  return SendServantDetails(actorKey, [owner, movingType, onHide = std::move(onHide)] {
    if (engine::SceneObject* root = owner.Get()) UIServantDetailPopup::OpenForFusion(*root, movingType, onHide);
  });
}

std::vector<int> MirelServants::PictorialSkinItemKeys(int actorKey) {
  std::vector<int> keys;
  for (const auto& skin : Main::GetPictorialSkinsByActorKey(actorKey, false)) {
    // Empty skins are left out, so a position here need not match the position in Main's list.
    if (skin) keys.push_back(skin->ItemKey);
  }
  return keys;
}

engine::SceneObject* MirelServants::ShowSkinList(engine::Transform* parent, int actorKey,
                                                std::function<void(int index)> onSelect) {
  if (!parent) return nullptr;
  UI::Servant::UIViewSkinList* list = parent->sceneObject()->GetComponentInChildren<UI::Servant::UIViewSkinList>(true);
  // A list already under the parent is used again, so repeated calls change one list instead of
  // piling up more.
  if (!list) {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIViewSkinList", parent);
    list = UI::Servant::UIViewSkinList::BuildTemplate(*root);
  }
  if (!list) return nullptr;
  list->SetIsViewUserInformation(false)->SetOnSelect(std::move(onSelect))->Set(actorKey);
  return list->sceneObject();
}

std::vector<std::string> MirelServants::SkinModels(int actorKey) {
  std::vector<std::string> models;
  // An empty skin keeps its place as an empty string, unlike in PictorialSkinItemKeys: a skin, an
  // empty one and another skin give three entries, with the second empty.
  for (const auto& skin : Main::GetSkinsByActorKey(actorKey, true)) models.push_back(skin ? skin->Model() : "");
  return models;
}

engine::SceneObject* MirelServants::ShowSkillList(engine::Transform* parent, int actorKey,
                                                 std::function<void(const SkillInfo& skill)> onSelect) {
  if (!parent) return nullptr;
  UIViewSkillList* list = parent->sceneObject()->GetComponentInChildren<UIViewSkillList>(true);
  if (!list) {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIViewSkillList", parent);
    list = UIViewSkillList::BuildTemplate(*root);
  }
  if (!list) return nullptr;
  // Turns the model's skill into a plain SkillInfo, so that callers need no skill class. The actor
  // key is captured because the using type depends on the actor as well as the skill.
  list->SetEnableRedDot(false)->SetOnSelect([actorKey, onSelect = std::move(onSelect)](const UIViewSkillList::Skill& skill) {
    if (!skill || !onSelect) return;
    SkillInfo info;
    info.skillKey = skill->SkillKey;
    info.name = skill->Name;
    info.attribute = skill->Attribute;
    info.iconPath = skill->IconPath;
    info.maxLevel = skill->MaxLevel;
    info.coolTime = skill->CoolTime;
    info.toolTipKey = skill->ToolTipKey;
    info.usingType = skill->GetUsingType(actorKey);
    onSelect(info);
  });
  // The callback marks the icons it is given as learned, without checking what the player has.
  list->Set(actorKey, [](UIViewSkillIcon& icon) { icon.SetIsLearned(true); });
  return list->sceneObject();
}

std::string MirelServants::EthnicKey(const std::string& ethnicCode) { return Main::GetEthnicKey(ethnicCode); }

void MirelServants::BuildServantSlot(engine::SceneObject& root) { UIServantItem::BuildTemplate(root); }

void MirelServants::ShowServantSlot(engine::SceneObject& slot, const ServantRecord& servant) {
  if (UIServantItem* view = slot.GetComponent<UIServantItem>()) view->SetData(servant.info);
}

void MirelServants::ShowServantSlotOfActor(engine::SceneObject& slot, int actorKey) {
  UIServantItem* view = slot.GetComponent<UIServantItem>();
  if (!view) return;
  const GameActorData::Ptr row = GameActorData::Find(actorKey);
  // The flags are attribute, outline and rarity background, in the order used by
  // ShowServantSlotLook: the first two on, the last off. For an unknown key, row.get() is null and
  // the view is given that null.
  view->SetByActorData(row.get(), true, true, false);
}

void MirelServants::SetServantSlotSelected(engine::SceneObject& slot, bool selected) {
  if (UIServantItem* view = slot.GetComponent<UIServantItem>()) view->SetSelected(selected);
}

void MirelServants::ShowServantSlotLook(engine::SceneObject& slot, const ServantSlotLook& look) {
  UIServantItem* view = slot.GetComponent<UIServantItem>();
  if (!view) return;
  const GameActorData::Ptr row = GameActorData::Find(look.actorKey);
  // The row comes first and the overrides follow, so that the row's own values do not overwrite
  // them. An empty tier or level text leaves what SetByActorData put there.
  view->SetByActorData(row.get(), look.useAttribute, look.useOutLine, look.useRarityBackImage);
  if (!look.tierText.empty()) view->SetTierText(look.tierText);
  if (!look.levelText.empty()) view->SetLevelText(look.levelText);
  view->SetActiveLabel(look.labelShown);
  view->SetPortraitMaterial(look.portraitMaterial);
}

void MirelServants::BuildServantIcon(engine::SceneObject& root) { UIViewServantIcon::BuildTemplate(root); }

void MirelServants::ShowServantIconOfActor(engine::SceneObject& icon, int actorKey, int rank) {
  UIViewServantIcon* view = icon.GetComponent<UIViewServantIcon>();
  if (!view) return;
  view->SetData(actorKey);
  view->SetRank(rank);
}

void MirelServants::SetServantIconMarks(engine::SceneObject& icon, bool redDot, bool check) {
  UIViewServantIcon* view = icon.GetComponent<UIViewServantIcon>();
  if (!view) return;
  view->SetRedDot(redDot);
  view->SetViewCheck(check);
}

void MirelServants::SetServantIconClick(engine::SceneObject& icon, std::function<void()> onClick) {
  UIViewServantIcon* view = icon.GetComponent<UIViewServantIcon>();
  if (!view) return;
  // Clears the handler instead of wrapping an empty function, since calling an empty std::function
  // throws std::bad_function_call on the tap.
  if (!onClick) {
    view->OnClickIcon = nullptr;
    return;
  }
  view->OnClickIcon = [onClick = std::move(onClick)](std::int32_t) { onClick(); };
}

void MirelServants::SetServantItem(engine::SceneObject& item, const KVNF::ThumbnailMonster* servant) {
  UIServantItem* view = item.GetComponent<UIServantItem>();
  if (!view) return;
  view->SetData(servant, false, true);
  // A null servant is a valid input: it turns the item into an empty slot, and a later non-null
  // one switches the empty image off again.
  view->SetEmptyImage(servant == nullptr);
}

void MirelServants::BuildServantSkillSlotIcon(engine::SceneObject& root) { UIServantSkillSlotIcon::BuildTemplate(root); }

void MirelServants::SetServantSkillSlotIconData(engine::SceneObject& icon, int skillKey, int slotIndex) {
  UIServantSkillSlotIcon* view = icon.GetComponent<UIServantSkillSlotIcon>();
  if (!view) return;
  // The slot index goes into the context before SetData, so that it is already current while the
  // skill is applied.
  view->Context().SkillSlotIndex = slotIndex;
  view->SetData(skillKey);
}

void MirelServants::SetServantSkillSlotIconSummonThumbnail(engine::SceneObject& icon, int actorKey) {
  if (UIServantSkillSlotIcon* view = icon.GetComponent<UIServantSkillSlotIcon>()) view->SetSummonThumbnail(actorKey);
}

void MirelServants::SetServantSkillSlotIconEnabled(engine::SceneObject& icon, bool enabled) {
  UIServantSkillSlotIcon* view = icon.GetComponent<UIServantSkillSlotIcon>();
  if (!view) return;
  if (enabled) {
    view->OnEnableSlot();
  } else {
    view->OnDisableSlot();
  }
}

void MirelServants::OnClickServantSkillSlotIcon(engine::SceneObject& icon) {
  if (UIServantSkillSlotIcon* view = icon.GetComponent<UIServantSkillSlotIcon>()) view->OnClickEvent();
}

std::vector<std::int64_t> MirelServants::ServantEquippedItemIds(int actorKey) {
  for (const auto& info : Main::Informations()) {
    if (info && info->ActorKey == actorKey) {
      // The ids are copied into the returned vector, so the caller's list does not follow later
      // changes of equipment. The first servant with the key decides.
      const auto ids = info->EquippedItemIds();
      return {ids.begin(), ids.end()};
    }
  }
  return {};
}

void MirelServants::BuildServantFilter(engine::SceneObject& root, std::function<void()> onChange) {
  UIServantFilter::BuildTemplate(root);
  if (UIServantFilter* filter = root.GetComponent<UIServantFilter>()) {
    // Adding an empty function would leave one to be called at the next change, so it is skipped.
    if (onChange) filter->Changed.Add(std::move(onChange));
    filter->SetViewCloseButton(false);
  }
}

bool MirelServants::ServantFilterContains(engine::SceneObject& root, int actorKey) {
  UIServantFilter* filter = root.GetComponent<UIServantFilter>();
  // Without a filter every servant passes; the same holds at the end for a key with no servant
  // information, so that neither hides an entry.
  if (!filter) return true;
  for (const auto& info : Main::Informations()) {
    if (!info || info->ActorKey != actorKey) continue;
    // The filter's Rank is compared with the servant's rarity, not its Rank field, and its
    // FightType with the support type.
    return filter->Contains({{UIServantFilter::Attribute, info->Attribute()},
                             {UIServantFilter::Rank, info->Rarity()},
                             {UIServantFilter::FightType, info->SupportType()},
                             {UIServantFilter::DistanceType, info->DistanceType()}});
  }
  return true;
}

std::vector<ServantsFace::OwnedServant> MirelServants::OwnedServants() {
  std::vector<OwnedServant> owned;
  for (const auto& info : Main::Informations()) {
    if (!info->IsOwned) continue;
    // The values are placed by position, so their order must stay that of OwnedServant's fields.
    owned.push_back(
        {info->ActorKey, info->Rank, info->Level, info->Rarity(), info->SoulStoneItemKey(), info->IsDead()});
  }
  return owned;
}


Core::DataObserver::ISource* MirelServants::SetServantOwned(
    const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) {
  return &SourceServantOwned::Get().Set(&list);
}

int MirelServants::FollowServantInformation(std::function<void()> onUpdate) {
  // 0 is the failure handle: it is returned for an empty callback or a refused subscription, and
  // no entry is stored.
  if (!onUpdate) return 0;
  const engine::EventToken token =
      TargetInformation::Subscribe([onUpdate = std::move(onUpdate)](TargetInformation&) { onUpdate(); }, true);
  if (!token) return 0;
  // The counter is raised before use, so handles start at 1 and never collide with 0. A released
  // handle is not given out again: after 1 and 2, dropping 1 still makes the next one 3.
  informationFollows_[++lastInformationFollow_] = token;
  return lastInformationFollow_;
}

void MirelServants::UnfollowServantInformation(int handle) {
  const auto it = informationFollows_.find(handle);
  // Handle 0, an unknown one or one already released ends here, so a repeated call changes
  // nothing.
  if (it == informationFollows_.end()) return;
  TargetInformation::Unsubscribe(it->second);
  informationFollows_.erase(it);
}

engine::SceneObject* MirelServants::OpenSoulStoneTooltipSection(const KVNFCopyClass::InvenItem& item,
                                                                engine::Transform* parent) {
  return UIItemTootipSubServant::OpenFor(item, parent);
}

void MirelServants::CloseSoulStoneTooltipSections() {
  if (UIItemTootipSubServant::IsOpened()) UIItemTootipSubServant::CloseAll(false);
}
