/*
 * Merges the servant sources into one list of records. Each update finds or creates the record by
 * actor key and writes just the part its source knows, so lists, details and single replies can
 * arrive in any order. Records are held by shared pointer, which keeps them in place while the
 * list grows and lets SelectServant share one of them.
 */
#include "features/servants/model/TargetInformation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "services/HudFace.h"
#include "util/CompositeFormat.h"

namespace Data::Servant {

std::shared_ptr<DataInformation> TargetInformation::Find(std::int32_t actorKey) const {
  for (const auto& info : _informations) {
    if (info->ActorKey == actorKey) return info;
  }
  return nullptr;
}

DataInformation* TargetInformation::GetByActorKey(std::int32_t actorKey) const { return Find(actorKey).get(); }

bool TargetInformation::IsOwnedByActorKey(std::int32_t actorKey) const {
  const DataInformation* info = GetByActorKey(actorKey);
  return info && info->IsOwned;
}

// The reference stays good when later calls add records, because the list moves pointers and not
// the records themselves. A new record goes to the end, which keeps the first-seen order.
DataInformation& TargetInformation::GetOrCreateByActorKey(std::int32_t actorKey) {
  if (DataInformation* info = GetByActorKey(actorKey)) return *info;
  _informations.push_back(std::make_shared<DataInformation>(actorKey));
  return *_informations.back();
}

bool TargetInformation::RemoveByActorKey(std::int32_t actorKey) {
  const auto gone = std::remove_if(_informations.begin(), _informations.end(),
                                   [actorKey](const std::shared_ptr<DataInformation>& info) { return info->ActorKey == actorKey; });
  if (gone == _informations.end()) return false;
  _informations.erase(gone, _informations.end());
  return true;
}

// Only ever grows the capacity; it neither adds nor drops records.
void TargetInformation::SetStorageSize(std::size_t count) {
  if (count > _informations.capacity()) _informations.reserve(count);
}

void TargetInformation::OnUpdate(SourceServantList& source) {
  SetStorageSize(source.List().size());
  for (const KVNF::ThumbnailMonster& thumb : source.List()) GetOrCreateByActorKey(thumb.actor_key()).Set(&thumb);
}

void TargetInformation::OnUpdate(SourceServantBook& source) {
  // The source holds the whole book, so all marks are cleared before the listed ones are set. With
  // 5 marked and a new book of 7 and 9, 5 ends unmarked. In the opposite order the new marks would
  // be lost.
  for (const auto& info : _informations) info->SetBookRegistration(false);
  SetStorageSize(source.ActorKeys().size());
  for (const std::int32_t key : source.ActorKeys()) GetOrCreateByActorKey(key).SetBookRegistration(true);
}

void TargetInformation::OnUpdate(SourceServantOwned& source) {
  SetStorageSize(source.List().size());
  HudFace& hud = HudFace::Get();
  for (const KVNF::ThumbnailMonster& thumb : source.List()) {
    GetOrCreateByActorKey(thumb.actor_key()).Set(&thumb).SetOwned(true);
    // An owned servant needs no purchase notice any more. For actor 7 the key is
    // "inven_notice_purchaseable#7", and it is switched off only if it is on.
    const std::string notice = CompositeFormat::Format("inven_notice_purchaseable#{0}", {thumb.actor_key()});
    if (hud.GetNoticeState(notice)) hud.SetNotice(notice, false);
  }
}

void TargetInformation::OnUpdate(SourceServantSoulstone& source) {
  SetStorageSize(source.List().size());
  for (const KVNF::PreSummonedMonster& stone : source.List()) GetOrCreateByActorKey(stone.actor_key()).Set(stone);
}

void TargetInformation::OnUpdate(SourceServantSelect& source) {
  // These pointers refer into the source's list and are used only within this call. Entries
  // without data or with key 0 are left out, so no record for actor 0 arises.
  std::vector<const KVNF::MonsterInfo*> named;
  for (const KVNF::MonsterInfo& details : source.List()) {
    if (details.has_data() && details.data().actor_key() != 0) {
      named.push_back(&details);
    } else {
      engine::Log::Warning("Servant", "servant details without an actor key refused");
    }
  }
  // Both counts matter: one named entry out of two is merged below but not selected. SelectServant
  // then keeps its earlier value.
  if (source.List().size() == 1 && named.size() == 1) {
    DataInformation& info = GetOrCreateByActorKey(named.front()->data().actor_key());
    info.Set(named.front());
    // Looked up again to share ownership of the record, since the reference above carries none.
    SelectServant = Find(info.ActorKey);
    return;
  }
  SetStorageSize(named.size());
  for (const KVNF::MonsterInfo* details : named) GetOrCreateByActorKey(details->data().actor_key()).Set(details);
}

void TargetInformation::OnUpdate(SourceRevive& source) {
  const auto& reply = source.Payload();
  if (!reply) return;
  SetStorageSize(static_cast<std::size_t>(reply->actor_key_size()));
  // One status applies to every servant in the reply.
  for (const std::int32_t key : reply->actor_key()) GetOrCreateByActorKey(key).SetStatus(reply->status());
}

void TargetInformation::OnUpdate(SourceNicknameChange& source) {
  GetOrCreateByActorKey(source.ActorKey).SetNickname(source.NickName);
}

void TargetInformation::OnUpdate(SourceRankUp& source) {
  const auto& reply = source.Payload();
  if (!reply) return;
  GetOrCreateByActorKey(reply->actor_key()).Set(&reply->update_monsterinfo());
}

void TargetInformation::OnUpdate(SourceLevelUp& source) {
  const auto& reply = source.Payload();
  if (!reply) return;
  DataInformation& info = GetOrCreateByActorKey(reply->actor_key());
  info.SetLevel(reply->level());
  // Experience is cut towards zero, so 12.9 becomes 12.
  info.CurrentExperience = static_cast<std::int64_t>(std::trunc(reply->exp()));
}

}  // namespace Data::Servant
