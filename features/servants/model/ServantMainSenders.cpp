/*
 * Builds the servant requests and sends each through the reply module that handles its answer.
 * Each request is a local passed by address, so Send must be done with it when it returns.
 * Callbacks are moved into Send and must not be used here afterwards.
 */
#include "features/servants/model/ServantMain.h"

#include "features/servants/model/ReturnPurchase.h"
#include "features/servants/model/ReturnRankUp.h"
#include "features/servants/model/ReturnRevive.h"
#include "features/servants/model/ReturnServantCure.h"
#include "features/servants/model/ReturnServantList.h"
#include "features/servants/model/ReturnServantSkillLevelup.h"
#include "features/servants/model/ReturnServantSommon.h"
#include "features/servants/model/ReturnServantState.h"
#include "features/servants/model/TargetInformation.h"

namespace Data::Servant {

void Main::SendServantListOwned(Callback<KVNF::sc_get_monster_book_list_res> callback) {
  KVNF::cs_get_monster_book_list_req request;
  request.set_flag(kListOwned);
  Network::Servant::ReturnServantList::Send(&request, std::move(callback));
}

void Main::SendServantList(Callback<KVNF::sc_get_monster_book_list_res> callback) {
  KVNF::cs_get_monster_book_list_req request;
  // Asks with 15 while the model holds no servant and with 14 once it does. The choice is made at
  // the time of the call, so two calls before the first reply both ask with 15.
  request.set_flag(Informations().empty() ? kListAll : kListKnown);
  Network::Servant::ReturnServantList::Send(&request, std::move(callback));
}

void Main::SendServantDetails(Callback<KVNF::sc_get_summoned_monster_stats_res> callback,
                              std::span<const std::int32_t> actorKeys) {
  KVNF::cs_get_summoned_monster_stats_req request;
  for (const std::int32_t key : actorKeys) {
    // Keys 0, 7, 0, 9 send 7 and 9; a key given twice is sent twice.
    if (key != 0) request.add_actor_keys(key);
  }
  // The callback is dropped here without running, so a caller must not wait for it when its keys
  // may all be 0.
  if (request.actor_keys_size() == 0) return;
  request.add_filters(0);
  Network::Servant::ReturnServantState::Send(&request, std::move(callback));
}

void Main::SendSummon(SommonType type, std::int32_t actorKey, std::int32_t slot) {
  KVNF::cs_equip_summoned_monster_req request;
  request.set_action_type(static_cast<std::int32_t>(type));
  request.set_actor_key(actorKey);
  request.set_slot(slot);
  // No callback is passed: the result goes to the check in ReturnServantSommon, and the caller
  // gets no answer of its own.
  Network::Servant::ReturnServantSommon::Send(&request, nullptr);
}

void Main::SendRevive(std::int32_t reviveLocationType, Callback<KVNF::sc_status_change_summoned_monster_res> callback,
                      std::span<const std::int32_t> actorKeys) {
  KVNF::cs_status_change_summoned_monster_req request;
  // Keys go out as given, zeros included, and an empty span still sends a request, unlike in
  // SendServantDetails.
  for (const std::int32_t key : actorKeys) request.add_actor_key(key);
  request.set_status(0);
  request.set_revive_type(reviveLocationType);
  Network::Servant::ReturnRevive::Send(&request, std::move(callback));
}

void Main::SendCure(std::int32_t actionType, Callback<KVNF::sc_summoned_monster_cure_res> callback) {
  KVNF::cs_summoned_monster_cure_req request;
  request.set_action(actionType);
  Network::Servant::ReturnServantCure::Send(&request, std::move(callback));
}

// Neither level nor costs are looked at here; a caller that wants to know beforehand asks the
// record's IsCanRankUp.
void Main::SendRankUp(std::int32_t actorKey, Callback<KVNF::sc_evolve_summoned_monster_res> callback) {
  KVNF::cs_evolve_summoned_monster_req request;
  request.set_actor_key(actorKey);
  Network::Servant::ReturnRankUp::Send(&request, std::move(callback));
}

void Main::SendSkillSkillLevelUp(std::int32_t actorKey, std::int32_t skillKey,
                                 Callback<KVNF::sc_skill_lvup_summoned_monster_res> callback) {
  KVNF::cs_skill_lvup_summoned_monster_req request;
  request.set_actor_key(actorKey);
  request.set_skill_key(skillKey);
  Network::Servant::ReturnServantSkillLevelup::Send(&request, std::move(callback));
}

void Main::SendPurchase(std::int32_t actorKey, Callback<KVNF::sc_purchase_summoned_monster_res> callback) {
  KVNF::cs_purchase_summoned_monster_req request;
  request.set_actor_key(actorKey);
  Network::Servant::ReturnPurchase::Send(&request, std::move(callback));
}

}  // namespace Data::Servant
