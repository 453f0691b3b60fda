/*
 * Splits one rank-up reply over two sources, the skills and the rank-up result, and updates them
 * together.
 */
#include "features/servants/model/ReturnRankUp.h"

#include "features/servants/model/SourceRankUp.h"
#include "features/servants/model/SourceSkill.h"
#include "net/session/model/DataObserver.h"

namespace Network::Servant {

void ReturnRankUp::OnReceive(std::int64_t /*context*/, const KVNF::sc_evolve_summoned_monster_res& packet) {
  using namespace Data::Servant;
  // Skills of a reply that names no servant belong to nobody.
  const bool named = packet.has_update_monsterinfo() && packet.update_monsterinfo().has_data();
  // Without a named servant the source gets key 0 and a null list, so no skills are taken from the
  // reply.
  SourceSkill& skills = SourceSkill::Get().Set(named ? packet.update_monsterinfo().data().actor_key() : 0,
                                               named ? &packet.update_monsterinfo().monster_skill() : nullptr);
  // Both sources are filled before the shared update starts.
  Core::DataObserver::DataObserver::UpdateSources({&skills, &SourceRankUp::Get().Set(&packet)});
}

}  // namespace Network::Servant
