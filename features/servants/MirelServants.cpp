#include "features/servants/MirelServants.h"

#include <utility>

#include "data/rows/GameFoodExpData.h"
#include "data/rows/GameSmRankData.h"
#include "data/rows/GameStatGroupData.h"
#include "engine/core/Log.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantClasses.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/SourceServantList.h"
#include "features/servants/model/TargetInformation.h"

using namespace Data::Servant;

MirelServants::MirelServants() {
  ServantClasses::RegisterModules();
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] { ReadTables(); }});
}

MirelServants::~MirelServants() = default;

void MirelServants::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  ServantClasses::AddDataObserverClasses(registry);
}

void MirelServants::ReadTables() {
  GameSmRankData::ReadAll();
  GameFoodExpData::ReadAll();
  if (GameStatGroupData::Get().empty()) GameStatGroupData::ReadAll();
}

Core::DataObserver::ISource* MirelServants::SetServantList(
    const google::protobuf::RepeatedPtrField<KVNF::ThumbnailMonster>& list) {
  return &SourceServantList::Get().Set(&list);
}

void MirelServants::SendSummonUnequip(int slotIndex) { Main::SendSummon(SommonType::Unequipment, 0, slotIndex); }

void MirelServants::OpenServantManagement() {
  engine::Log::Info("Servant", "the servant management window is not built yet");
}

bool MirelServants::IsServantManagementOpen() { return false; }

void MirelServants::CloseServantManagement() {}

void MirelServants::SendServantListOwned(std::function<void()> onAnswer) {
  Main::SendServantListOwned([onAnswer = std::move(onAnswer)](const KVNF::sc_get_monster_book_list_res&) {
    if (onAnswer) onAnswer();
  });
}

std::vector<ServantsFace::OwnedServant> MirelServants::OwnedServants() {
  std::vector<OwnedServant> owned;
  for (const auto& info : Main::Informations()) {
    if (!info->IsOwned) continue;
    owned.push_back(
        {info->ActorKey, info->Rank, info->Level, info->Rarity(), info->SoulStoneItemKey(), info->IsDead()});
  }
  return owned;
}

bool MirelServants::RemoveServant(int actorKey) {
  TargetInformation* target = Main::Information();
  return target && target->RemoveByActorKey(actorKey);
}
