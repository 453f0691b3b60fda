// The plate's head icon and quest icon (MirelActorHeadInfo).
#include <memory>

#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/MirelActorHeadQuestIcon.h"
#include "actor/presentation/headinfo/NicknameColorType.h"
#include "actor/presentation/headinfo/UIActorHeadInfoIcon.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "services/QuestsFace.h"

namespace {

// The pointer form of any_cast gives null instead of throwing, so a missing entry and one of
// another type both end in the fallback. The type must match exactly: a string literal stored as
// const char* does not count as std::string.
template <class T>
T ParamAt(const std::vector<std::any>& param, std::size_t index, T fallback) {
  if (index >= param.size()) return fallback;
  const T* value = std::any_cast<T>(&param[index]);
  return value ? *value : fallback;
}

}  // namespace

// The meaning of param depends on iconType: both flag marks read a colour at 0 and a vector at 1,
// the NPC icon a string at 0. The icon is fetched or created before the switch, so an unlisted
// type leaves its marks untouched.
void MirelActorHeadInfo::ShowHeadIcon(int iconType, const std::vector<std::any>& param) {
  UIActorHeadInfoIcon* icon = _headInfoAsset.HeadInfoIcon().CreateOrGet().Get();
  if (!icon) return;
  switch (iconType) {
    case ActorHeadIconType::FLAG:
      icon->SetFlagMark(ParamAt(param, 0, engine::Color(1, 1, 1, 1)), ParamAt(param, 1, engine::Vector3()));
      break;
    case ActorHeadIconType::NPC_ICON: icon->SetNpcMarkIcon(ParamAt(param, 0, std::string())); break;
    case ActorHeadIconType::MAZE_FLAG:
      icon->SetMazeFlagMark(ParamAt(param, 0, engine::Color(1, 1, 1, 1)), ParamAt(param, 1, engine::Vector3()));
      break;
    default: break;
  }
}

// Get only looks the icon up, so hiding a plate that has none releases nothing.
void MirelActorHeadInfo::HideHeadIcon() {
  if (_headInfoAsset.HeadInfoIcon().Get().Get()) _headInfoAsset.HeadInfoIcon().Release();
}

void MirelActorHeadInfo::SetQuestIcon(const QuestActorTopIconData& questActorTopIconData, int quest_tab_order) {
  if (auto icon = _headInfoAsset.HeadQuestIcon().CreateOrGet(Actor(), &_attachedEffect)) {
    icon->SetQuestIcon(questActorTopIconData, quest_tab_order);
  }
}

void MirelActorHeadInfo::SetQuestIcon(const std::string& fileName, int quest_tab_order) {
  if (auto icon = _headInfoAsset.HeadQuestIcon().CreateOrGet(Actor(), &_attachedEffect)) {
    icon->SetQuestIcon(fileName, quest_tab_order);
  }
}

// Uses Get where the setters use CreateOrGet, so a removal never builds an icon just to empty it.
void MirelActorHeadInfo::RemoveQuestIcon() {
  if (auto icon = _headInfoAsset.HeadQuestIcon().Get()) icon->RemoveQuestIcon();
}

void MirelActorHeadInfo::RemoveQuestIconByIconName(const std::string& fileName) {
  if (auto icon = _headInfoAsset.HeadQuestIcon().Get()) icon->RemoveQuestIconByIconName(fileName);
}
