/*
 * Keeps the skills of all servants in one flat list, keyed by the pair of actor key and skill key.
 * Skill lists and level-up replies are merged into it, and a selection points ViewSkill at one of
 * its records, so later updates of that skill show there too.
 */
#include "features/servants/model/TargetSkill.h"

#include <algorithm>

#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/skill.pb.h"

namespace Data::Skill {

// The placeholder lets readers use ViewSkill before anything is chosen.
TargetSkill::TargetSkill() : ViewSkill(std::make_shared<DataSkill>(0, 0)) {}

std::shared_ptr<DataSkill> TargetSkill::Find(std::int32_t actorKey, std::int32_t skillKey) const {
  for (const auto& skill : _skills) {
    if (skill->ActorKey == actorKey && skill->SkillKey() == skillKey) return skill;
  }
  return nullptr;
}

std::vector<std::shared_ptr<DataSkill>> TargetSkill::GetSkillsByActorKey(std::int32_t actorKey) const {
  std::vector<std::shared_ptr<DataSkill>> list;
  for (const auto& skill : _skills) {
    if (skill->ActorKey == actorKey) list.push_back(skill);
  }
  // The sort is stable, so skills of equal order keep the sequence in which they were first seen.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->SortOrder() > b->SortOrder(); });
  return list;
}

DataSkill* TargetSkill::GetSkillBySkillKey(std::int32_t actorKey, std::int32_t skillKey) const {
  return Find(actorKey, skillKey).get();
}

DataSkill* TargetSkill::GetSkillByIndex(std::int32_t actorKey, int index) const {
  if (index < 0) return nullptr;
  for (const auto& skill : _skills) {
    // The index counts down only on this servant's skills: index 1 passes over the first match and
    // returns the second. This is first-seen order, not the sorted order of GetSkillsByActorKey.
    if (skill->ActorKey == actorKey && index-- == 0) return skill.get();
  }
  return nullptr;
}

int TargetSkill::GetSkillCountByActorKey(std::int32_t actorKey) const {
  return static_cast<int>(std::count_if(_skills.begin(), _skills.end(),
                                        [&](const auto& skill) { return skill->ActorKey == actorKey; }));
}

DataSkill& TargetSkill::GetOrCreateSkill(std::int32_t actorKey, std::int32_t skillKey) {
  if (auto found = Find(actorKey, skillKey)) return *found;
  _skills.push_back(std::make_shared<DataSkill>(actorKey, skillKey));
  return *_skills.back();
}

void TargetSkill::OnUpdate(Servant::SourceSkill& source) {
  for (const KVNF::Skill& skill : source.Skill()) GetOrCreateSkill(source.ActorKey, skill.key()).Set(skill);
}

void TargetSkill::OnUpdate(Servant::SourceServantSkillSelect& source) {
  // A zero in either key names no skill, so the current view stays.
  if (source.ActorKey == 0 || source.SkillKey == 0) return;
  GetOrCreateSkill(source.ActorKey, source.SkillKey);
  ViewSkill = Find(source.ActorKey, source.SkillKey);
}

void TargetSkill::OnUpdate(Servant::SourceServantSkillLevelUp& source) {
  const auto& reply = source.Skill();
  if (!reply) return;
  DataSkill& skill = GetOrCreateSkill(reply->actor_key(), reply->skill_key());
  if (reply->result() == 0) skill.Set(&*reply);
}

}  // namespace Data::Skill
