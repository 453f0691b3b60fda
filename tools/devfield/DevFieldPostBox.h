#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevItemCatalog.h"

namespace KVNF {
class CharacterPostItem;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The post box in the field: each character's account posts, character
// posts and notices, kept in its "post" part. A character's box starts
// with the welcome mail: a reward on each of the two post tabs and a
// notice, each lasting a week:
//
//   {"next": 4, "boxes": [[{"key": 1, "sender": "GM", "title": "...", "memo": "...",
//     "item": 1001, "count": 5, "expire": 1700600000, "status": 0}], [...], [...]]}
//
// The list request answers a box's posts with the seconds each has left;
// taking a post (or every post of a box from a key on) puts its item in
// the inventory (DevFieldItems) and removes it from the box; taking a
// notice marks it read. A post that ran out is refused with kExpired, a
// bag without room with kBagFull (nothing is taken then), any other
// refusal with kFailed. What the server gives and the bag cannot hold is
// sent to the character posts (Send).
class DevFieldPostBox {
 public:
  static constexpr const char* kFeature = "post";
  static constexpr int kFailed = 1;
  static constexpr int kBagFull = 2;
  static constexpr int kExpired = 3;
  static constexpr int kBoxes = 3;
  static constexpr int kCharacterBox = 1;
  static constexpr int kNoticeBox = 2;
  static constexpr std::int64_t kLifeSeconds = 7 * 24 * 3600;

  static void Register(DevFieldRegistry& registry);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // Posts each item to the character's own box, one post per item, each
  // lasting a week, with `title` as its title.
  static void Send(DevFieldCall& call, const std::vector<DevItemCatalog::Count>& items, const std::string& title);

 private:
  static void OnList(DevFieldCall& call);
  static void OnReceive(DevFieldCall& call);
  // The character's part, with the welcome mail on first use.
  static nlohmann::json& Boxes(DevFieldCall& call);
  static KVNF::CharacterPostItem RecordOf(const nlohmann::json& post, std::int64_t now);
};

}  // namespace devfield
