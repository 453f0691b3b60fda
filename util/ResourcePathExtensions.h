#pragma once

#include <string>

#include "util/MirelUtil.h"

// Icon paths from static data rows; "" when the row's icon field is empty by
// MirelUtil::IsEmptyString. Rows are the data classes themselves, read by
// their member names (portraitIcon, skillIcon, icon, itemTypeIcon).
class ResourcePathExtensions {
 public:
  template <class ActorRow>
  static std::string GetPortraitIconPath(const ActorRow& row) {
    return Png("", row.portraitIcon);
  }
  template <class SkillRow>
  static std::string GetSkillThumbnailPath(const SkillRow& row) {
    return Png("", row.skillIcon);
  }
  template <class SkillRow>
  static std::string GetGuildSkillThumbnailPath(const SkillRow& row) {
    return Png("", row.skillIcon);
  }
  template <class SkillRow>
  static std::string GetMonsterSkillThumbnailPath(const SkillRow& row) {
    return Png("", row.skillIcon);
  }
  template <class ItemRow>
  static std::string GetItemIconPath(const ItemRow& row) {
    return Png("", row.icon);
  }
  template <class ItemRow>
  static std::string GetItemTypeIconPath(const ItemRow& row) {
    return Png("UI/Mirel2/RuntimeLoad/", row.itemTypeIcon);
  }

 private:
  static std::string Png(const char* folder, const std::string& field) {
    if (MirelUtil::IsEmptyString(field)) return {};
    std::string& sb = MirelUtil::_SB();
    sb.append(folder).append(field).append(".png");
    return sb;
  }
};
