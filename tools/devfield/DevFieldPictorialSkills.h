#pragma once

#include <nlohmann/json.hpp>

#include "tools/devfield/DevFieldPictorialBook.h"

namespace KVNF {
class cs_skill_change_req;
class sc_skill_change_res;
class sc_skill_list_res;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;

// The pictorial book's skills in the field: the scenario book's "skills",
//
//   "skills": [{"key": 801, "maxLevel": 2, "points": [2, 4], "items": [null, {"key": 5001, "count": 1}]}],
//   "resetPrice": {"key": 8003, "count": 1}
//
// (the book points each level costs, the item some levels cost besides,
// and what a reset costs, none when absent), and the levels the character
// bought (its book part's "skills"). The skill list of the book's content
// type answers them; a level-up of a book skill to the next level up to
// its highest takes that level's book points (item kPointItem) and its
// item from what the character holds and is answered with the skill
// updated; a book-skill reset reports the points it gives back and,
// committed, takes the reset's price, gives the points back and takes
// every level away. Refused (result 1, changing nothing): a level that is
// not the next one, above the highest or without a cost, points or the
// level's item short, a reset price not held.
class DevFieldPictorialSkills {
 public:
  static constexpr int kContentType = 5;
  static constexpr int kPointItem = DevFieldPictorialBook::kPointItem;

  // The book skills' list of the reply.
  static void FillList(const DevFieldCall& call, KVNF::sc_skill_list_res& res);
  // The change is the book skills' (a book-skill reset, or a level-up of a
  // book skill).
  static bool Owns(const DevFieldCall& call, const KVNF::cs_skill_change_req& req);
  static void Change(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);

 private:
  static void Reset(DevFieldCall& call, const KVNF::cs_skill_change_req& req, KVNF::sc_skill_change_res& res);
};

}  // namespace devfield
