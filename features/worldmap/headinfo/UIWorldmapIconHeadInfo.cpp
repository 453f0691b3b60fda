/*
 * Builds a marker made of a strip of icon slots under one button and keeps it in step with a
 * capsule. UpdateIcon stores the capsule's id and flags, shows the slots whose bits are set and
 * refreshes the quest and party icons from their services. A press on the button passes the stored
 * id and flags to the shared detail popup, so the popup lists what the last UpdateIcon was given.
 */
#include "features/worldmap/headinfo/UIWorldmapIconHeadInfo.h"

#include <algorithm>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/worldmap/headinfo/UIWorldmapIconDetailHeadInfo.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "net/connector/records/party.pb.h"
#include "services/GuildsPartiesFace.h"
#include "services/QuestsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIPartyIcon.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr engine::Vector2 kUIWorldmapIconHeadInfoIconSize{28, 28};
// The order is that of the flag bits: name k belongs to bit 4 << k in UpdateIcon. Moving a name
// without its bit would put the wrong label on a slot.
constexpr const char* kIconNames[] = {"MY", "FRIEND", "PARTY", "QUEST_ACTIVE", "QUEST_COMPLETABLE", "NPC"};

}  // namespace

UIWorldmapIconHeadInfo* UIWorldmapIconHeadInfo::Build(engine::SceneObject& root) {
  if (!engine::RectTransform::Of(&root)) root.ReplaceTransform<engine::RectTransform>();
  engine::RectTransform::Of(&root)->SetSizeDelta({kUIWorldmapIconHeadInfoIconSize.x * kIconCount, kUIWorldmapIconHeadInfoIconSize.y});
  auto* marker = root.AddComponent<UIWorldmapIconHeadInfo>();
  engine::Transform* t = root.transform();
  engine::SceneObject* icons = UiParts::Rect(
      t, "icons", {kUIWorldmapIconHeadInfoIconSize.x * kIconCount, kUIWorldmapIconHeadInfoIconSize.y});
  UiParts::Row(icons, 0);
  for (std::size_t k = 0; k < kIconCount; ++k) {
    marker->_iconArray[k] = UiParts::Rect(icons->transform(), kIconNames[k], kUIWorldmapIconHeadInfoIconSize);
    UiParts::Image(marker->_iconArray[k]->transform(), "icon", kUIWorldmapIconHeadInfoIconSize);
    // Slots start hidden, so a marker shows no icon before its first UpdateIcon.
    marker->_iconArray[k]->SetActive(false);
  }
  UIPartyIcon::Build("_uiPartyIcon", marker->_iconArray[kPartyIcon]->transform(), kUIWorldmapIconHeadInfoIconSize);
  UIQuestIcon::Build("_uiQuestIcon", marker->_iconArray[kQuestIcon]->transform(), kUIWorldmapIconHeadInfoIconSize);
  // Built last and as wide as the whole strip, so it lies over the icons and a press on a slot
  // opens the detail list.
  marker->_detailInfoBtn = UiParts::ShadedButton(
      t, "_detailInfoBtn", {kUIWorldmapIconHeadInfoIconSize.x * kIconCount, kUIWorldmapIconHeadInfoIconSize.y});
  return marker;
}

void UIWorldmapIconHeadInfo::RegisterTemplate() {
  engine::TemplateRegistry::Register(kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    Build(root);
  });
}

void UIWorldmapIconHeadInfo::Start() {
  engine::Ref<UIWorldmapIconHeadInfo> self(this);
  if (engine::Button* button = _detailInfoBtn.Get())
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          // The listener holds a Ref, so a press that arrives after the marker is destroyed is
          // ignored.
          if (UIWorldmapIconHeadInfo* live = self.Get()) live->ShowDetail();
        },
        UISoundType::ButtonClick);
}

void UIWorldmapIconHeadInfo::UpdateIcon(const std::string& target_cuid, WorldmapIconFlag flag) {
  // Stored before the icons are refreshed, because UpdateQuestIcon and UpdatePartyIcon look up
  // their data by _cuid.
  _cuid = target_cuid;
  _iconFlag = flag;
  for (std::size_t k = 0; k < kIconCount; ++k)
    UiParts::Show(_iconArray[k], (static_cast<int>(flag) & (4 << k)) != 0);
  if (_iconArray[kQuestIcon] && _iconArray[kQuestIcon]->activeSelf()) UpdateQuestIcon();
  if (_iconArray[kPartyIcon] && _iconArray[kPartyIcon]->activeSelf()) UpdatePartyIcon();
}

// The capsule's lowest-numbered quest (the first of equal numbers).
void UIWorldmapIconHeadInfo::UpdateQuestIcon() {
  // Looked up at the first use and then kept, so later updates don't search the children again.
  if (!_uiQuestIconActive) _uiQuestIconActive = _iconArray[kQuestIcon]->GetComponentInChildren<UIQuestIcon>(true);
  UIQuestIcon* icon = _uiQuestIconActive.Get();
  if (!icon) return;
  std::vector<QuestsFace::CapsuleQuest> quests = QuestsFace::Get().GetQuestsByCUID(_cuid);
  if (quests.empty()) return;
  // Sorts a local copy, so the order in the quest service is untouched. Being stable, it keeps
  // equal numbers in the service's order: with 3, 1, 1 the first of the two 1s is shown.
  std::stable_sort(quests.begin(), quests.end(),
                   [](const auto& a, const auto& b) { return a.quest_number < b.quest_number; });
  icon->SetQuestID(quests.front().quest_id, true);
  icon->ApplyStatus();
}

// The first other party member standing in the capsule.
void UIWorldmapIconHeadInfo::UpdatePartyIcon() {
  if (!_uiPartyIcon) _uiPartyIcon = _iconArray[kPartyIcon]->GetComponentInChildren<UIPartyIcon>(true);
  UIPartyIcon* icon = _uiPartyIcon.Get();
  if (!icon) return;
  for (const KVNF::PartyMember* member : GuildsPartiesFace::Get().GetPartyMembersWithoutMe()) {
    // With Ana (index 1) and another member (index 3) both in the capsule, the icon shows 1, as
    // the loop stops at the first match.
    if (!member || member->cuid() != _cuid) continue;
    icon->ShowPartyIcon(true, member->index());
    return;
  }
}

void UIWorldmapIconHeadInfo::ShowDetail() {
  // NONE names no tab, so the popup opens on its first one. The marker passes itself along so that
  // the popup can hide it and show it again on closing.
  if (UIWorldmapIconDetailHeadInfo* popup = UIWorldmapIconDetailHeadInfo::CreateOrGetDefault())
    popup->Show(_cuid, IconFlag(), this, WorldmapIconFlag::NONE);
}

void UIWorldmapIconHeadInfo::OnDestroy() {
  // The anchor is a separate object held by a Ref, so it is destroyed here along with its marker.
  // It may already be gone, in which case Get gives null.
  if (engine::SceneObject* anchor = _posObject.Get()) engine::Object::Destroy(anchor);
  _posObject = nullptr;
  engine::Behaviour::OnDestroy();
}
