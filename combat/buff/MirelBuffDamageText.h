#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/Color.h"

class MirelActor;

// The floating texts of a hit that a buff brings (GameActorBuffEffect's
// ShowDamageText): the hit option's notice first (penetration, block), then
// the damage or heal as a number, each of the kind and colour its type
// gives on the receiving side (the local player and what it owns) or the
// target side. Nothing shows while the player has damage texts off.
class MirelBuffDamageText {
 public:
  // What a hit carries: the server command's effect types, its value and
  // the actor that caused it.
  struct Damage {
    int damageType = 0;
    int optionType = 0;
    std::int64_t value = 0;
    std::int64_t ownerId = 0;
  };
  // One text: a ShowDamageType kind, its colour, and the string key it
  // shows (empty: the hit's value as a number).
  struct Text {
    int showType = 0;
    engine::Color color = engine::Color::White();
    std::string key;
  };

  // The damage type's text; none for the types that show a word of their
  // own (notices, abnormal states), whose words the client does not hold.
  static std::optional<Text> OfDamage(int damageType, bool receiving);
  // The option type's notice (1 penetration, 2 block); none otherwise.
  static std::optional<Text> OfOption(int optionType, bool receiving);
  // The local player's actor, or one it owns that is not a death shadow.
  static bool IsReceivingSide(const MirelActor& actor);
  // Whether the damage type is a hit the actor reacts to, and a critical one.
  static bool IsHit(int damageType);
  static bool IsCritical(int damageType);

  // Shows the texts of the hit over the actor (zero delay, no icons).
  static void Show(const Damage& damage, const MirelActor& actor);

 private:
  static void ShowText(const Text& text, const Damage& damage, std::int64_t actorId);
};
