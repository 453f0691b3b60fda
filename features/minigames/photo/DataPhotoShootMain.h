#pragma once

namespace Data::PhotoShoot {

// What the photo mode's filter chose, kept for the app's run: which player
// characters and servants appear (0 all, 1 only mine, 2 none) and whether
// NPCs and monsters appear. Apply* hands a choice to the actors'
// screenshot visibility; ShowAll makes every actor visible again.
class DataPhotoShootMain {
 public:
  static int PcView();
  static void SetPcView(int value);
  static int ServantView();
  static void SetServantView(int value);
  static bool NpcView();
  static void SetNpcView(bool value);
  static bool MonsterView();
  static void SetMonsterView(bool value);

  // The actor categories and subsets of the screenshot visibility.
  static constexpr int PC = 1, STONE_MONSTER = 2, MONSTER = 4, NPC = 8, ALL = 15;
  static constexpr int SUB_NONE = 16, SUB_MINE = 64, SUB_ALL = 224;

  // A list choice (0, 1, 2 -> all, mine, none) for the category; another
  // index applies nothing.
  static void ApplyView(int category, int view);
  // A toggle (true -> all, false -> none) for the category.
  static void ApplyToggle(int category, bool on);
  // The stored choices, every category.
  static void ApplyAll();
  static void ShowAll();
};

}  // namespace Data::PhotoShoot
