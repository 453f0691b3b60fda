#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevItemCatalog.h"

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Crafting in the field: the scenario's recipes and each character's
// production records (crafting level, experience and favourite mark per
// recipe, its "crafting" part). A recipe in the scenario is
//
//   {"key": 1, "tab": "equip", "materials": [{"key": 1001, "count": 3}],
//    "money": {"key": 101, "count": 100}, "makes": {"key": 2003, "count": 1},
//    "exp": 10, "levelExp": 100, "free": false}
//
// The list request answers the records of a tab's recipes; a start takes
// the materials and the gold of every unit and adds what they make (each
// unit succeeds), and raises the recipe's experience, a level at every
// "levelExp"; a favourite request sets the mark; a skip only answers.
//
// What the server refuses changes nothing and answers with the result: an
// unknown recipe or count (kError), too few materials (kNoMaterial), too
// little gold (kNoMoney), no room for what is made (kFull).
class DevFieldCrafting {
 public:
  static constexpr const char* kFeature = "crafting";
  static constexpr int kError = 1;
  static constexpr int kNoMaterial = 2;
  static constexpr int kNoMoney = 3;
  static constexpr int kFull = 5;
  static constexpr int kStart = 1;
  static constexpr int kSkip = 2;
  static constexpr int kFavorite = 3;
  // The most units one start makes.
  static constexpr int kMaxMakeCount = 100;
  // The most a production record keeps: its level and its experience.
  static constexpr int kMostLevel = 1000000;
  static constexpr double kMostExp = 1e15;

  struct Recipe {
    int key = 0;
    std::string tab;
    std::vector<DevItemCatalog::Count> materials;
    DevItemCatalog::Count money;
    DevItemCatalog::Count makes;
    int exp = 0;
    int levelExp = 100;
    bool free = false;
  };

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The scenario's recipes; throws on one that is not a recipe.
  static std::vector<Recipe> Parse(const nlohmann::json& recipes);

 private:
  static void OnList(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);
};

}  // namespace devfield
