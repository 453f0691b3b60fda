#pragma once

#include <optional>
#include <string>

#include "net/session/SessionServiceBase.h"

// An item row, the members the session reads.
struct MirelItemRowFacts {
  int tier = 0;
  std::string rarity;
};

// What the session uses of the row classes of skills, items and actors.
class StaticDataRowServices : public SessionServiceBase {
 public:
  static StaticDataRowServices& Get() { return SessionServiceSlot<StaticDataRowServices>::Get(); }
  static void Install(StaticDataRowServices* s) { SessionServiceSlot<StaticDataRowServices>::Install(s); }

  // The weapon item type of the weapon-type row of a skill slot type
  // (GameSkillKlass.GetSkillItemType of GameSkillWeaponType.Find_Single(type)
  // .itemType); none when there is no row.
  virtual std::optional<int> SkillWeaponItemType(int type) {
    (void)type;
    return std::nullopt;
  }
  // GameItemData.Find.
  virtual std::optional<MirelItemRowFacts> FindItem(int key) {
    (void)key;
    return std::nullopt;
  }
  // GameActorData.Find names a row (key 0 never does).
  virtual bool HasActorRow(int key) {
    (void)key;
    return false;
  }
  // The localised text of a key in the current language.
  virtual std::string FindText(const std::string& key);
};
