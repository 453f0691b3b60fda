#include "features/servants/model/ReturnServantState.h"

#include "features/servants/model/SourceServantSelect.h"
#include "features/servants/model/SourceSkill.h"

namespace Network::Servant {

void ReturnServantState::OnReceive(std::int64_t /*context*/, const KVNF::sc_get_summoned_monster_stats_res& packet) {
  using namespace Data::Servant;
  for (const KVNF::MonsterInfo& info : packet.monsterinfos()) {
    // Skills of details that name no servant belong to nobody.
    if (!info.has_data() || info.data().actor_key() == 0) continue;
    SourceSkill::Get().Set(info.data().actor_key(), &info.monster_skill()).Update();
  }
  SourceServantSelect::Get().Set(&packet.monsterinfos()).Update();
}

}  // namespace Network::Servant
