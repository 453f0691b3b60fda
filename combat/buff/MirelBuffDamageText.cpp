/*
 * Turns the damage a buff carries into floating texts on the HUD. Show settles whether the
 * player's side is being hit, then asks OfOption and OfDamage for one text each, so a hit can
 * bring up two texts, one or none. A text with a key is shown as a word, one without a key as the
 * damage value. Nothing is remembered between calls.
 */
#include "combat/buff/MirelBuffDamageText.h"

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "data/rows/GameNpcType.h"
#include "services/HudFace.h"
#include "services/SettingsFace.h"
#include "services/ShowDamageType.h"

namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kOrange{1.0f, 0.709f, 0.211f, 1.0f};
constexpr engine::Color kLightBlue{0.445f, 0.792f, 0.988f, 1.0f};
constexpr engine::Color kPurple{0.415f, 0.184f, 0.384f, 1.0f};

// Damage types that show a word instead of a number.
bool ShowsWord(int damageType) {
  switch (damageType) {
    case 7:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<MirelBuffDamageText::Text> MirelBuffDamageText::OfDamage(int damageType, bool receiving) {
  // No number appears for these types, though an option text still can.
  if (ShowsWord(damageType)) return std::nullopt;
  Text text;
  switch (damageType) {
    case 1:
    case 3:
    case 14:
      text.showType = receiving ? ShowDamageType::Damage_Receive : ShowDamageType::Damage_Target;
      break;
    case 2:
    case 4:
      text.showType = receiving ? ShowDamageType::Damage_Receive_Critical : ShowDamageType::Damage_Target_Critical;
      break;
    case 5:
      text.showType = ShowDamageType::Heal_Receive;
      break;
    case 6:
      text.showType = ShowDamageType::Heal_Receive_Critical;
      break;
    default:
      // Types without a case, such as 0 or 9, look like damage to a target even on the receiving
      // side.
      text.showType = ShowDamageType::Damage_Target;
      break;
  }
  return text;
}

std::optional<MirelBuffDamageText::Text> MirelBuffDamageText::OfOption(int optionType, bool receiving) {
  if (optionType == 1) return Text{ShowDamageType::Notice_Target, receiving ? kRed : kOrange, "textAct_penetration"};
  if (optionType == 2) return Text{ShowDamageType::Notice_Target, receiving ? kLightBlue : kPurple, "textAct_block"};
  return std::nullopt;
}

bool MirelBuffDamageText::IsReceivingSide(const MirelActor& actor) {
  if (actor.IsControlActor()) return true;
  const std::int64_t self = MirelControlActor::ControlActorId();
  // Without a positive player id, an actor whose owner id is 0 would otherwise pass as the
  // player's own.
  if (self <= 0 || actor.Owner_instanceId() != self) return false;
  const std::shared_ptr<GameNpcType>& npcType = actor.NpcType();
  // An owned actor without an NPC type counts as the player's side.
  return !npcType || npcType->npcTypeGroup != GameNpcType::TYPE_GROUP_DEATH_SHADOW;
}

bool MirelBuffDamageText::IsHit(int damageType) {
  // Heals, types 5 and 6, are left out, so they cause no hit reaction.
  return (damageType >= 1 && damageType <= 4) || damageType == 14;
}

bool MirelBuffDamageText::IsCritical(int damageType) { return damageType == 2 || damageType == 4; }

void MirelBuffDamageText::Show(const Damage& damage, const MirelActor& actor) {
  if (!SettingsFace::Get().IsShowDamageText()) return;
  const bool receiving = IsReceivingSide(actor);
  // Damage type 2 with option 1 on the player shows a red "textAct_penetration" first, then the
  // value as Damage_Receive_Critical.
  if (const std::optional<Text> option = OfOption(damage.optionType, receiving)) {
    ShowText(*option, damage, actor.InstanceID());
  }
  if (const std::optional<Text> text = OfDamage(damage.damageType, receiving)) {
    ShowText(*text, damage, actor.InstanceID());
  }
}

void MirelBuffDamageText::ShowText(const Text& text, const Damage& damage, std::int64_t actorId) {
  HudFace& hud = HudFace::Get();
  if (!text.key.empty()) {
    hud.ShowDamageStrKey(actorId, damage.ownerId, text.key, 0, text.showType, text.color, std::string());
    return;
  }
  hud.ShowDamageLong(actorId, damage.ownerId, damage.value, 0, text.showType, text.color);
}
