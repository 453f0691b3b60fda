#pragma once

// The kind of a damage text; it also indexes the text templates (a summon's
// hit takes the kind's index plus Count).
class ShowDamageType {
 public:
  static constexpr int StateAbnormalDamage = 0;
  static constexpr int Damage_Receive = 1;
  static constexpr int Damage_Receive_Critical = 2;
  static constexpr int Damage_Target = 3;
  static constexpr int Damage_Target_Critical = 4;
  static constexpr int Heal_Receive = 5;
  static constexpr int Heal_Receive_Critical = 6;
  static constexpr int Notice_Receive = 7;
  static constexpr int Notice_Target = 8;
  static constexpr int Count = 9;
};
