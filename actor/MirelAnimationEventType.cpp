/*
 * Looks up the integer code for a clip event by lower-casing its function name and scanning a
 * fixed table for an exact, whole-name match. Because prefixes do not count, onsound_attribute is
 * never taken for onsound.
 */
#include "actor/MirelAnimationEventType.h"

#include <cctype>
#include <string>
#include <utility>

#include "util/StringHelpers.h"

int MirelAnimationEventType::FromClipEventName(std::string_view functionName) {
  // Keys have to be written in lower case: the input is lowered before the compare, so a key with
  // a capital could never match. Several names may share one code, as onhit and onhit_add both
  // give HIT (13).
  static constexpr std::pair<std::string_view, int> kNames[] = {
      {"onendanim", END}, {"onbegineffect", BEGIN_EFFECT}, {"onendeffect", END_EFFECT},
      {"onbegineffect_attribute", BEGIN_EFFECT_ATTRIBUTE}, {"onendeffect_attribute", END_EFFECT_ATTRIBUTE},
      {"onbegineffect_attribute_summon", BEGIN_EFFECT_ATTRIBUTE_SUMMON},
      {"onendeffect_attribute_summon", END_EFFECT_ATTRIBUTE_SUMMON},
      {"onbegineffect_attacktrail", BEGIN_EFFECT_ATTACK_TRAIL}, {"oncamerashake", CAMERA_SHAKE},
      {"onbegintrail", BEGIN_TRAIL}, {"onsound", SOUND}, {"onsound_attribute", SOUND_ATTRIBUTE}, {"onhit", HIT},
      {"onhit_add", HIT}, {"onbegincameraevent", BEGIN_CAMERA_EVENT}, {"onfinishcameraevent", FINISH_CAMERA_EVENT},
      {"onfacial", FACIAL}, {"onvisible", VISIBLE}, {"oninvisible", INVISIBLE}, {"ondissolve", DISSOLVE},
      {"onlightning", LIGHTNING}, {"onskip", SKIP}, {"onvisibleweapon", VISIBLE_WEAPON},
      {"oninvisibleweapon", INVISIBLE_WEAPON}, {"onbeginvignette", BEGIN_VIGNETTE}, {"onendvignette", END_VIGNETTE},
      {"ontwincleplaystart", TWINCLE_PLAY_START}, {"onendtrail", END_TRAIL},
      {"onbeginpullingline", BEGIN_PULLING_LINE}, {"onbeginpullinglinehit", BEGIN_PULLING_LINE_HIT},
      {"onbeginpullinglinereturn", BEGIN_PULLING_LINE_RETURN}, {"onendpullingline", END_PULLING_LINE},
      {"onstopsound", SOUND_STOP}, {"ontwincleplaystop", TWINCLE_PLAY_STOP},
      {"onbegineffect_skill", BEGIN_EFFECT_SKILL}, {"onbeginemotion_effect_lazer", BEGIN_EMOTION_EFFECT_LAZER}};
  // Lowered once, ahead of the loop: OnSound becomes onsound and returns SOUND (11).
  std::string lower = StringHelpers::Lower(functionName);
  for (const auto& [name, code] : kNames) {
    if (lower == name) return code;
  }
  return NONE;
}
