/*
 * Tracks, for each skill and notice kind, when the server last reported it and when the player
 * last looked. Init gathers the skills and gives each an attribute per kind; SetServerTime and
 * SetClientTime then move the two times, and IsActiveNotice answers from them and from the items
 * held. Attribute keys contain the character's nickname, so without one neither Init nor
 * SetServerTime creates anything.
 */
#include "ui/hud/notice/MirelSkillNotice.h"

#include <set>

#include "combat/ui/skillsetting/UISkillSettingPanelContext.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillKlass.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"
#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"

using Data::Notice::NoticeKey;

void MirelSkillNotice::Init() {
  // Every skill the skill screen can show, so that a skill learned later in
  // the run lights its weapon tab too.
  for (const GameSkillData::Ptr& row : UISkillSettingPanelContext::ViewSkillItemList()) {
    if (!row) continue;
    const int key = row->key;
    // Added before the class lookup, so a skill without a class row still gets its attributes and
    // merely belongs to no weapon tab.
    _lstSkillItemKey.push_back(key);
    const GameSkillKlass::Ptr klass = GameSkillKlass::Find(key);
    if (!klass) continue;
    const std::uint32_t weapon = klass->weaponItemType & ~static_cast<std::uint32_t>(WeaponItemType::None);
    _dicSkillItemKey[weapon].push_back(key);
  }
  // Has to come last, since it walks the list filled above.
  SetInitServerTime();
}

void MirelSkillNotice::SetInitServerTime() {
  for (int key : _lstSkillItemKey) {
    for (NoticeKey kind : _noticeKeys) {
      const std::string attributeKey = GetMakeKey(kind, key);
      if (attributeKey.empty()) continue;
      MirelNoticeAttribute& attribute = GetOrCreateNoticeAttribute(kind, attributeKey);
      const std::int64_t serverTime = attribute.GetServerLastTime();
      // Must precede the IsActiveNotice call, which first looks for an attribute holding this
      // skill key.
      attribute.SetValueLong(key);
      if (kind != NoticeKey::skill_notice_cp_levelup && IsActiveNotice(key, {kind})) ActivateAlarm(kind, serverTime);
    }
  }
}

// Joins nickname, kind name and skill key with colons; an empty result tells the callers that
// create attributes to skip.
std::string MirelSkillNotice::GetMakeKey(NoticeKey noticeKey, std::int64_t skillKey) {
  const std::string nick = NickName();
  if (nick.empty()) return {};
  return nick + ":" + std::string(Data::Notice::NoticeKeys::Name(noticeKey)) + ":" + std::to_string(skillKey);
}

// The order of noticeKeys matters: a kind whose required item is missing ends the search with
// false, so an active kind listed before it still counts but one after it is not reached.
bool MirelSkillNotice::IsActiveNotice(int key, const std::vector<NoticeKey>& noticeKeys) {
  for (NoticeKey kind : noticeKeys) {
    if (!IsContainAttributeByLongValue(kind, key)) continue;
    if (kind == NoticeKey::skill_notice_levelup && ItemsFace::Get().GetHaveInvenItemCount(_spItemKey) < 1) return false;
    if (kind == NoticeKey::skill_notice_cp_levelup && ItemsFace::Get().GetHaveInvenItemCount(_cpItemKey) < 1)
      return false;
    MirelNoticeAttribute* attribute = FindAttribute(kind, GetMakeKey(kind, key));
    if (attribute && attribute->IsActive()) return true;
  }
  return false;
}

void MirelSkillNotice::SetServerTime(NoticeKey noticeKey, std::int64_t lastTime, std::int64_t key) {
  const std::string attributeKey = GetMakeKey(noticeKey, key);
  if (attributeKey.empty()) return;
  MirelNoticeAttribute& attribute = SetServerLastTimeLongValue(noticeKey, attributeKey, lastTime, key);
  // A report that leaves the attribute inactive is stored all the same, but causes no skill check
  // and no alarm.
  if (!attribute.IsActive()) return;
  CheckNewSkill(static_cast<int>(key));
  if (noticeKey != NoticeKey::skill_notice_cp_levelup) ActivateAlarm(noticeKey, lastTime);
}

void MirelSkillNotice::CheckNewSkill(int skillKey) {
  // Lives as long as the process and is shared by all instances, so each skill key is handed on
  // once per run.
  static std::set<int> handed;
  if (handed.insert(skillKey).second) ItemsFace::Get().DoCheckSkill(skillKey);
}

void MirelSkillNotice::SetClientTime(NoticeKey noticeKey, std::int64_t key) {
  if (!ActorsFace::Get().HasControlActor()) return;
  // Searches by skill key rather than by nickname key, and ignores a skill that has no attribute.
  if (MirelNoticeAttribute* attribute = FindAttributeByLongValue(noticeKey, key)) attribute->SetClientLastTime();
}

// The weapon type must equal the stored mask as a whole. Kind skill_notice_cp_levelup does not
// light a tab.
bool MirelSkillNotice::IsNotiWeaponTab(WeaponItemType weaponItemType) {
  const auto it = _dicSkillItemKey.find(static_cast<std::uint32_t>(weaponItemType));
  if (it == _dicSkillItemKey.end()) return false;
  for (int skill : it->second)
    if (IsActiveNotice(skill, {NoticeKey::skill_notice_new, NoticeKey::skill_notice_levelup})) return true;
  return false;
}

void MirelSkillNotice::ActivateAlarm(NoticeKey noticeKey, std::int64_t lastTime) {
  MirelIntegratedAlarm::getDefault()->DoActiveNotice(noticeKey, lastTime, nullptr);
}
