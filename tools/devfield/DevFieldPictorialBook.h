#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevFieldPictorialServants.h"

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The pictorial book in the field: the scenario's book (its "pictorialBook"
// part) and what each character registered and killed (the character's
// "pictorialBook" part). The scenario's book is
//
//   {"expPerLevel": 20,
//    "groups": [{"group": 301, "filter": 2, "slots": [{"slot": 1, "item": 2101, "points": 5}]}],
//    "monsters": [{"tower": 1, "floor": 1, "slot": 1, "actor": 20001, "targets": [3001],
//                  "tower_monster": false, "stageType": 1, "minLv": 1, "maxLv": 5,
//                  "ranks": [1, 3, 5], "points": 2}]}
//
// An item slot takes one item of its key (registered at rarity 1, the
// rarity bit 2); a monster entry counts the kills of its targets and
// reaches rank r at the r-th kill count of its ranks, each rank claimed
// once, in order. Every registration and claim gives the entry's points to
// the book's experience and its category (filter 1 for monsters, the
// group's filter for items), and as many book points (item kPointItem, a
// currency the scenario's catalogue holds) to spend on the book skills;
// the book's level is 1 + experience / expPerLevel.
//
// The list answers a group's item slots with their state and the held
// items of their key, or a tower floor's monsters, or (context 7) only the
// category points and the notices: one per tower with a rank to claim
// (category 1), one per group with a held item that fits a free slot
// (category 2). A slot's items come from the bag, or from the housing bag
// for a housing object (not one standing on the character's land).
// Registering one item takes it from its bag whole; the
// register-all action claims every reached rank of the floor. Refused,
// changing nothing: an unknown group, slot, tower floor or monster
// (kUnknown), a slot or rank already registered (kRegistered), an item not
// held unused and unlocked or of another key, a rank not reached
// (kNotFit); a claim takes every rank up to the one it names. The servant pages are DevFieldPictorialServants';
// a servant group's register-all claims every rank its servants reached and
// every skin of theirs the character holds. A skin claim names the skin's
// item: refused for a skin not the servant's (kUnknown), one claimed
// already (kRegistered) or one not held (kNotFit).
class DevFieldPictorialBook {
 public:
  static constexpr const char* kFeature = "pictorialBook";
  // The highest kill count or mark a character's book keeps.
  static constexpr int kMaxCount = 1'000'000'000;
  static constexpr int kUnknown = 1;
  static constexpr int kRegistered = 2;
  static constexpr int kNotFit = 3;
  static constexpr int kRarityBit = 2;
  static constexpr int kMonsterFilter = 1;
  // The book points every registration and claim gives, spent on the book skills.
  static constexpr int kPointItem = 115;

  struct Slot {
    int group = 0;
    int filter = 0;
    int slot = 0;
    int item = 0;
    int points = 0;
  };
  struct Monster {
    int tower = 0;
    int floor = 0;
    int slot = 0;
    int actor = 0;
    std::vector<long long> targets;
    bool towerMonster = false;
    int stageType = 0;
    int minLv = 0;
    int maxLv = 0;
    std::vector<int> ranks;
    int points = 0;
  };
  struct Book {
    int expPerLevel = 20;
    std::vector<Slot> slots;
    std::vector<Monster> monsters;
    std::vector<DevFieldPictorialServants::Entry> servants;
  };

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The scenario's book; throws on a part that is not one.
  static Book Parse(const nlohmann::json& book);

 private:
  static void OnList(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);
  static void OnKill(DevFieldCall& call, std::int64_t target);
};

}  // namespace devfield
