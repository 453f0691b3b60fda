#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace KVNF {
class sc_clt_list_res;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Collections in the field: the scenario's collections (its "collections"
// part) and what each character registered into them and marked (the
// character's "collections" part). A collection in the scenario is
//
//   {"key": 101, "category": "equip", "sort": "equip_weapon", "order": 1,
//    "places": [{"order": 1, "item": 2102}, {"order": 2, "servant": 30001, "rank": 1, "level": 1}],
//    "stat": {"key": 1, "value": 5}}
//
// The list answers a sort's collections a page of kPage at a time (its
// places with the item or servant each asks for and whether it is
// registered), or only their registration state, the sort's and the
// whole progress, the stats the category's complete collections grant,
// and a notice per sort in which a held item or owned servant fits a free
// place. Without a sort it answers each category's progress and the
// notices. The favourites sort of a category ("favorites_" and the
// category) lists the category's marked collections.
//
// Registering an item takes it from the bag whole; registering a servant
// place needs an owned servant of its key with the rank and level, which
// stays the character's. The last place registered completes the
// collection. Refused, changing nothing: an unknown collection or place
// (kUnknown), a place already registered (kRegistered), an item not held
// unused and unlocked in the inventory named or of another key, a servant
// the character lacks (kNotFit).
class DevFieldCollection {
 public:
  static constexpr const char* kFeature = "collections";
  static constexpr int kPage = 40;
  static constexpr int kUnknown = 1;
  static constexpr int kRegistered = 2;
  static constexpr int kNotFit = 3;

  struct Place {
    int order = 0;
    int item = 0;
    int servant = 0;
    int rank = 0;
    int level = 0;
  };
  struct Collection {
    int key = 0;
    std::string category;
    std::string sort;
    int order = 0;
    std::vector<Place> places;
    int statKey = 0;
    double statValue = 0;
  };

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The scenario's collections; throws on one that is not a collection.
  static std::vector<Collection> Parse(const nlohmann::json& collections);

 private:
  static void OnList(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);
};

}  // namespace devfield
