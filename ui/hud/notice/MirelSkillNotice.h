#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/rows/WeaponItemType.h"
#include "ui/hud/notice/MirelCustumNotice.h"

// The skills' notices: a skill learned, a skill that can level up with SP,
// a CP slot that can level up with AP, each since the player last looked.
class MirelSkillNotice : public MirelCustumNotice {
 public:
  static constexpr int _spItemKey = 104;  // MoneyType.SP
  static constexpr int _cpItemKey = 105;  // MoneyType.AP

  void Init() override;
  // An active notice also hands its skill to the quick-equip popup.
  void SetServerTime(NoticeKey noticeKey, std::int64_t lastTime, std::int64_t key);
  // A skill key reaches the quick-equip popup once per run.
  static void CheckNewSkill(int skillKey);
  void SetClientTime(NoticeKey noticeKey, std::int64_t key);
  bool IsActiveNotice(int key, const std::vector<NoticeKey>& noticeKeys);
  bool IsNotiWeaponTab(WeaponItemType weaponItemType);
  std::string GetMakeKey(NoticeKey noticeKey, std::int64_t skillKey);

  const std::vector<int>& SkillItemKeys() const { return _lstSkillItemKey; }

 private:
  void SetInitServerTime();
  static void ActivateAlarm(NoticeKey noticeKey, std::int64_t lastTime);

  static constexpr NoticeKey _noticeKeys[] = {NoticeKey::skill_notice_new, NoticeKey::skill_notice_levelup,
                                              NoticeKey::skill_notice_cp_levelup};
  std::vector<int> _lstSkillItemKey;
  std::map<std::uint32_t, std::vector<int>> _dicSkillItemKey;
};
