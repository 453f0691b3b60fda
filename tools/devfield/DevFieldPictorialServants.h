#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace KVNF {
class CollectionChangeList;
class CollectionList;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;

// The servant pages of the pictorial book in the field: the scenario
// book's "servantGroups",
//
//   "servantGroups": [{"group": 501, "filter": 3, "points": 1,
//                      "servants": [{"slot": 1, "actor": 40001}]}]
//
// A servant the character owns (its "servants" part, or the scenario's
// owned servants before the character asked for them) stands registered at
// its rank; each rank up to it is claimed once, giving the group's points
// per rank. A servant not owned stands at rank 0. Claims are kept in the
// character's book part under "servants" ("group#slot": rank claimed).
//
// A servant's book skins are the scenario's skins of its actor (the servants'
// "skins"). A skin the character holds waits to be claimed, once, for the
// group's points; skin claims are kept under "servantSkins"
// ("group#slot#item": true).
class DevFieldPictorialServants {
 public:
  // A skin's state as the book sends it.
  static constexpr int kSkinNone = 0;
  static constexpr int kSkinClaimed = 1;
  static constexpr int kSkinReady = 2;

  struct Entry {
    int group = 0;
    int filter = 0;
    int slot = 0;
    int actor = 0;
    int points = 1;
  };
  struct Points {
    int current = 0;
    int total = 0;
  };

  // Throws on a group that is not one.
  static std::vector<Entry> Parse(const nlohmann::json& book);
  // The servant's rank; 0 when the character does not own it.
  static int Rank(const DevFieldCall& call, int actor);
  static int Rewarded(const nlohmann::json& part, const Entry& e);
  // A rank or a skin waits to be claimed.
  static bool Claimable(const DevFieldCall& call, const nlohmann::json& part, const Entry& e);
  // The item keys of the servant's book skins.
  static std::vector<int> Skins(const DevFieldCall& call, int actor);
  static int SkinState(const DevFieldCall& call, const nlohmann::json& part, const Entry& e, int item);
  static Points PointsOf(const DevFieldCall& call, const nlohmann::json& part, const Entry& e);
  // The group's servants into the list; false when no servant is in it.
  static bool AnswerGroup(const DevFieldCall& call, const nlohmann::json& part, const std::vector<Entry>& entries,
                          int group, KVNF::CollectionList& list, Points& sub);
  // Claims the ranks above the last claimed up to `rank` and notes the
  // servant's new state; the points gained.
  static int Claim(const DevFieldCall& call, nlohmann::json& part, const Entry& e, int rank,
                   KVNF::CollectionChangeList& changes);
  // Claims a ready skin and notes its new state; the points gained.
  static int ClaimSkin(nlohmann::json& part, const Entry& e, int item, KVNF::CollectionChangeList& changes);
  // Claims every rank and skin of the servant that waits; the points gained.
  static int ClaimAll(const DevFieldCall& call, nlohmann::json& part, const Entry& e,
                      KVNF::CollectionChangeList& changes);
};

}  // namespace devfield
