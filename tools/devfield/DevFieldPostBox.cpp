/*
 * Answers the requests that list and take a character's posts, and lets other field code drop
 * items into the character post box. The posts live as JSON in the character's "post" part, which
 * Boxes creates with the welcome mail on first use, so the handlers and Send reach the posts
 * through it. Taking a reward goes through DevFieldItems::Exchange, whose callback erases the
 * posts and answers, so items and box change together. Expiry is stored as an absolute time and
 * turned into remaining seconds when a post is sent out.
 */
#include "tools/devfield/DevFieldPostBox.h"

#include <chrono>
#include <vector>

#include "engine/io/Json.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

// Wall-clock epoch seconds, because "expire" is stored as an absolute time; a steady clock's
// values would mean nothing after a restart.
std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// An item of 0 means the post carries nothing to take. Status starts at 0 and becomes 1 when a
// notice is taken.
nlohmann::json Post(std::int64_t key, const std::string& title, const char* memo, int item, std::int64_t count,
                    std::int64_t expire) {
  return {{"key", key},   {"sender", "GM"}, {"title", title},   {"memo", memo},
          {"item", item}, {"count", count}, {"expire", expire}, {"status", 0}};
}

}  // namespace

void DevFieldPostBox::Register(DevFieldRegistry& registry) {
  registry.Add("cs_postboxlist_req", OnList);
  registry.Add("cs_postboxreceive_req", OnReceive);
  registry.AddState(kFeature, CheckState);
}

// A part without "boxes" passes, since Boxes fills it in later. When present it must hold exactly
// kBoxes arrays, because the handlers index it without a further size check.
bool DevFieldPostBox::CheckState(const nlohmann::json& part, std::string* why) {
  bool ok = part.is_object() && (!part.contains("boxes") || (part["boxes"].is_array() && part["boxes"].size() == kBoxes));
  if (ok && part.contains("boxes"))
    for (const nlohmann::json& box : part["boxes"]) ok = ok && box.is_array();
  if (!ok && why) *why = "the post part is not one: " + engine::Json::Excerpt(part);
  return ok;
}

// The returned reference points into the character's part, so changes made through it change the
// stored state.
nlohmann::json& DevFieldPostBox::Boxes(DevFieldCall& call) {
  nlohmann::json& part = call.Part(kFeature);
  if (!part.is_object()) part = nlohmann::json::object();
  if (!part.contains("boxes")) {
    const std::int64_t expire = NowSeconds() + kLifeSeconds;
    part["boxes"] = nlohmann::json::array({
        nlohmann::json::array({Post(1, "Welcome", "Materials for your first craft", 1001, 5, expire)}),
        nlohmann::json::array({Post(2, "Welcome", "Potions for the road", 5001, 3, expire)}),
        nlohmann::json::array({Post(3, "Notice", "The field opens today", 0, 0, expire)}),
    });
    // Keys 1 to 3 went to the welcome mail, so the next post gets 4.
    part["next"] = 4;
    call.World().MarkChanged();
  }
  return part["boxes"];
}

void DevFieldPostBox::Send(DevFieldCall& call, const std::vector<DevItemCatalog::Count>& items,
                           const std::string& title) {
  // Leaves before Boxes, so an empty send does not create the welcome mail.
  if (items.empty()) return;
  // Must run before "next" is read: on a fresh character it sets the counter to 4. Two items sent
  // then get keys 4 and 5 and leave "next" at 6.
  nlohmann::json& box = Boxes(call)[static_cast<std::size_t>(kCharacterBox)];
  nlohmann::json& part = call.Part(kFeature);
  const std::int64_t expire = NowSeconds() + kLifeSeconds;
  for (const DevItemCatalog::Count& item : items) {
    const std::int64_t key = part.value("next", std::int64_t{1});
    part["next"] = key + 1;
    box.push_back(Post(key, title, "Your bag had no room for this", item.key, item.count, expire));
  }
  call.World().MarkChanged();
}

KVNF::CharacterPostItem DevFieldPostBox::RecordOf(const nlohmann::json& post, std::int64_t now) {
  KVNF::CharacterPostItem record;
  record.set_postkey(post.value("key", std::int64_t{0}));
  record.set_sender(post.value("sender", ""));
  record.mutable_title()->set_context(post.value("title", ""));
  record.mutable_memo()->set_context(post.value("memo", ""));
  // The client gets the seconds left, not the stored time: with "expire" 1000 ahead of now it gets
  // 1000, and a post already past its time gets 0.
  record.set_expiretime(std::max<std::int64_t>(0, post.value("expire", std::int64_t{0}) - now));
  record.set_status(post.value("status", 0));
  const int item = post.value("item", 0);
  const std::int64_t count = post.value("count", std::int64_t{0});
  record.set_itemcount(count);
  if (item != 0) {
    record.set_item_key(item);
    record.mutable_item()->mutable_item()->set_key(item);
    record.mutable_item()->mutable_item()->set_count(count);
  }
  return record;
}

void DevFieldPostBox::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_postboxlist_req>();
  KVNF::sc_postboxlist_res res;
  res.set_target(req.target());
  res.set_postkey(req.postkey());
  if (!call.Character() || req.target() < 0 || req.target() >= kBoxes) {
    res.set_result(kFailed);
    call.Answer(res);
    return;
  }
  const std::int64_t now = NowSeconds();
  // Posts that ran out stay in the list with 0 seconds left; listing removes nothing. The
  // request's post key is echoed but does not narrow the list.
  const nlohmann::json& box = Boxes(call)[static_cast<std::size_t>(req.target())];
  for (const nlohmann::json& post : box) *res.add_postitem_list() = RecordOf(post, now);
  res.set_totalcount(res.postitem_list_size());
  res.set_result(0);
  call.Answer(res);
}

void DevFieldPostBox::OnReceive(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_postboxreceive_req>();
  KVNF::sc_postboxreceive_res res;
  res.set_target(req.target());
  if (!call.Character() || req.target() < 0 || req.target() >= kBoxes) {
    res.set_result(kFailed);
    call.Answer(res);
    return;
  }
  const std::int64_t now = NowSeconds();
  nlohmann::json& box = Boxes(call)[static_cast<std::size_t>(req.target())];
  std::vector<std::size_t> picked;
  for (std::size_t i = 0; i < box.size(); ++i) {
    const std::int64_t key = box[i].value("key", std::int64_t{0});
    // Flag 0 takes the one post with that key, any other flag that key and all higher ones. With
    // keys 4, 5 and 6 and a request for 5, flag 0 picks 5 and flag 1 picks 5 and 6.
    if (req.reqflag() == 0 ? key == req.postkey() : key >= req.postkey()) picked.push_back(i);
  }
  if (picked.empty()) {
    res.set_result(kFailed);
    call.Answer(res);
    return;
  }
  // Notices carry their read mark instead of leaving the box, and their expiry is not checked.
  if (req.target() == kNoticeBox) {
    for (std::size_t i : picked) {
      box[i]["status"] = 1;
      *res.add_postitem_list() = RecordOf(box[i], now);
    }
    res.set_result(0);
    call.World().MarkChanged();
    call.Answer(res);
    return;
  }
  std::vector<DevItemCatalog::Count> made;
  std::vector<std::size_t> taken;
  bool expired = false;
  for (std::size_t i : picked) {
    // Expired posts are passed over and stay in the box; the rest of the selection can still be
    // taken.
    if (box[i].value("expire", std::int64_t{0}) <= now) {
      expired = true;
      continue;
    }
    taken.push_back(i);
    if (const int item = box[i].value("item", 0); item != 0) made.push_back({item, box[i].value("count", std::int64_t{0})});
  }
  if (taken.empty()) {
    res.set_result(expired ? kExpired : kFailed);
    call.Answer(res);
    return;
  }
  // The records are built now because the callback below erases the posts they are read from.
  for (std::size_t i : taken) *res.add_postitem_list() = RecordOf(box[i], now);
  res.set_result(expired ? kExpired : 0);
  const int given = DevFieldItems::Exchange(call, {}, made, [&](const std::vector<KVNF::InvenItem>&) {
    // Erases from the highest index down, so the lower ones still fit: for 0 and 2, erasing 0
    // first would shift post 2 to index 1.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) box.erase(box.begin() + static_cast<std::ptrdiff_t>(*it));
    call.World().MarkChanged();
    call.Answer(res);
  });
  // The callback has already sent the answer here; a second one must not follow.
  if (given == 0) return;
  // Nothing was taken, so the posts listed in advance must not reach the client.
  res.clear_postitem_list();
  res.set_result(given == DevFieldItems::kFull ? kBagFull : kFailed);
  call.Answer(res);
}

}  // namespace devfield
