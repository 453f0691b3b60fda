/*
 * Answers group questions by walking every entry of the notice tree, and remembers opened
 * time-limited packages in the engine's preferences. The tree may be absent, in which case the
 * queries report nothing on. The package mark is kept per controlled character, so it can be read
 * or written only while there is one.
 */
#include "ui/hud/menu/NoticeMain.h"

#include <algorithm>

#include "engine/io/Prefs.h"
#include "net/session/model/DataObserver.h"
#include "services/ActorsFace.h"

namespace Data::Notice {

void Main::ForceUpdate() {
  if (auto* subscription = Core::DataObserver::DataObserver::GetTargetSubscribeForContent<TargetNoticeInfo>())
    subscription->ForceUpdate();
}

void Main::RemoveNoticeByGroupType(NoticeGroupType groupType, bool forceUpdate) {
  // The records go before the update is forced, so that views told again read the reduced tree.
  if (TargetNoticeInfo* tree = NoticeInfo()) tree->RemoveByGroupType(groupType);
  if (forceUpdate) ForceUpdate();
}

bool Main::GetNoticeStateByGroup(NoticeGroupType type) {
  TargetNoticeInfo* tree = NoticeInfo();
  if (!tree) return false;
  return std::any_of(tree->TotalNoticeInfoDic.begin(), tree->TotalNoticeInfoDic.end(), [type](const auto& entry) {
    return entry.second && entry.second->GroupType == type && entry.second->Value >= 1;
  });
}

// Off records are skipped: with times 100 and 250 on and 900 off, lastTime becomes 250. It is
// reset first, so it is 0 when the result is false.
bool Main::GetNoticeStateByGroup(NoticeGroupType type, std::int64_t& lastTime) {
  lastTime = 0;
  if (TargetNoticeInfo* tree = NoticeInfo())
    for (const auto& [key, record] : tree->TotalNoticeInfoDic)
      if (record && record->GroupType == type && record->Value > 0) lastTime = std::max(lastTime, record->LastTime);
  return lastTime > 0;
}

// Joins the character's guid and the package uid with "#", which keeps the marks of different
// characters apart.
std::optional<std::string> Main::PackageKey(int uid) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return std::nullopt;
  return actors.Guid(actors.ControlActorId()) + "#" + std::to_string(uid);
}

bool Main::GetTimeLimitedPackageFirstOpened(int uid, const std::string& sub_id) {
  const std::optional<std::string> key = PackageKey(uid);
  if (!key) return false;
  const std::string stored = engine::Prefs::Instance().GetString(*key);
  // Only the last sub_id stored for a uid counts, so a package returning with another sub_id is
  // unopened again.
  return !stored.empty() && stored == sub_id;
}

void Main::SetTimeLimitedPackageFirstOpened(int uid, const std::string& sub_id) {
  const std::optional<std::string> key = PackageKey(uid);
  if (!key) return;
  engine::Prefs::Instance().SetString(*key, sub_id);
  engine::Prefs::Instance().Save();
}

}  // namespace Data::Notice
