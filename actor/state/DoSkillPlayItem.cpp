#include "actor/state/DoSkillPlayItem.h"

#include <algorithm>

#include "actor/MirelSkill.h"

#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"

namespace {

// An act data text naming no animation.
std::string AnimationOf(const NullableString& text) {
  if (text.IsNullOrEmpty() || text.str() == "null") return std::string();
  return std::string(text.str());
}

}  // namespace

void DoSkillPlayItem::SetData(SkillType type, const MirelSkill& skill, const void* owner,
                              ClipLength length, float totalSkillTime) {
  using Type = SkillType;
  const GameSkillActData* act = skill.ActiveSkillActData.get();
  const float speed = skill.AnimationSpeed > 0.0f ? skill.AnimationSpeed : 1.0f;
  // The clip of one resource, when the act names it and the actor can play it.
  const auto available = [&](const NullableString& res) -> std::optional<std::pair<std::string, float>> {
    std::string name = AnimationOf(res);
    if (name.empty()) return std::nullopt;
    const std::optional<float> seconds = length(owner, name, speed);
    if (!seconds) return std::nullopt;
    return std::make_pair(std::move(name), *seconds);
  };
  const auto append = [&](const std::optional<std::pair<std::string, float>>& clip) {
    if (!clip) return 0.0f;
    lstAnimName.push_back(clip->first);
    lstAnimLength.push_back(clip->second);
    return clip->second;
  };
  const bool noCasting = skill.SkillData && skill.SkillData->skillCastType.str() == "none" && skill.SkillData->skillCastingTime <= 0;
  // Without an act row every clip is unavailable and the plan stays empty.
  if (act != nullptr) {
    switch (type) {
      case Type::Default:
        if (noCasting) {
          append(available(act->skillReadyRes));
          append(available(act->skillCastRes));
          append(available(act->skillCastEndRes));
        }
        append(available(act->skillFireRes));
        break;
      case Type::Laser:
      case Type::LinePull:
        if (noCasting) {
          append(available(act->skillReadyRes));
          append(available(act->skillCastRes));
        }
        append(available(act->skillFireRes));
        break;
      case Type::Cast: {
        const float ready = append(available(act->skillReadyRes));
        const auto castEnd = available(act->skillCastEndRes);
        if (auto cast = available(act->skillCastRes)) {
          // The cast fills the server's casting time left after the ready
          // and cast-end clips (negative when they are longer: the state
          // then moves on at its next frame).
          cast->second = skill.CastingDuration - ready - (castEnd ? castEnd->second : 0.0f);
          append(cast);
        }
        append(castEnd);
        break;
      }
      case Type::Cast_Custum:
        append(available(act->skillReadyRes));
        if (act->skilllCastWait >= 1) append(available(act->skillCastRes));
        append(available(act->skillFireRes));
        break;
    }
  }
  float sum = 0.0f;
  for (const float seconds : lstAnimLength) sum += seconds;
  if (!lstAnimLength.empty() && totalSkillTime > sum) lstAnimLength.back() = totalSkillTime;
  skillType = type;
  curRemainTick = 0.0f;
  bPlay = true;
}

void DoSkillPlayItem::Reset() {
  bPlay = false;
  curRemainTick = 0.0f;
  lstAnimName.clear();
  lstAnimLength.clear();
  skillType = SkillType::Default;
}
