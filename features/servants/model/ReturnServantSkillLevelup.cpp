/*
 * Hands the skill level-up reply by address to its source and then pushes that source to the
 * observer at once.
 */
#include "features/servants/model/ReturnServantSkillLevelup.h"

#include "features/servants/model/SourceServantSkillLevelUp.h"

namespace Network::Servant {

void ReturnServantSkillLevelup::OnReceive(std::int64_t /*context*/,
                                          const KVNF::sc_skill_lvup_summoned_monster_res& packet) {
  Data::Servant::SourceServantSkillLevelUp::Get().Set(&packet).Update();
}

}  // namespace Network::Servant
