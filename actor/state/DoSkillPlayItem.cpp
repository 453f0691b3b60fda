#include "actor/state/DoSkillPlayItem.h"

#include <algorithm>

#include "data/rows/GameSkillActData.h"

namespace {

// An act data text naming no animation.
std::string AnimationOf(const NullableString& text) {
  if (text.IsNullOrEmpty() || text.str() == "null") return std::string();
  return std::string(text.str());
}

}  // namespace

void DoSkillPlayItem::SetData(MirelActorSkillUse::Type type, const MirelActorSkillUse& skill, const void* owner,
                              ClipLength length) {
  lstAnimName.clear();
  lstAnimLength.clear();
  skillType = type;
  curRemainTick = 0.0f;
  bPlay = false;
  if (!skill.act) return;
  const auto add = [&](const std::string& name, float seconds) {
    lstAnimName.push_back(name);
    lstAnimLength.push_back(std::max(0.0f, seconds));
  };
  const auto clip = [&](const std::string& name) { return name.empty() ? 0.0f : length(owner, name); };
  if (type == MirelActorSkillUse::Type::Cast || type == MirelActorSkillUse::Type::Cast_Custum) {
    const std::string ready = AnimationOf(skill.act->skillReadyRes);
    const std::string cast = AnimationOf(skill.act->skillCastRes);
    const std::string castEnd = AnimationOf(skill.act->skillCastEndRes);
    const float readyLength = clip(ready);
    add(ready, readyLength);
    add(cast, skill.castingDuration - readyLength);
    add(castEnd, clip(castEnd));
  } else {
    const std::string fire = AnimationOf(skill.act->skillFireRes);
    const float speed = skill.animationSpeed > 0.0f ? skill.animationSpeed : 1.0f;
    add(fire, clip(fire) / speed);
  }
  bPlay = true;
}

void DoSkillPlayItem::Reset() {
  bPlay = false;
  curRemainTick = 0.0f;
  lstAnimName.clear();
  lstAnimLength.clear();
  skillType = MirelActorSkillUse::Type::Default;
}
