/*
 * Runs one tab button of the mission window and explains a locked guild tab. A press goes through
 * OnClickButton, which either plays the select sound and calls the listener or, on a locked tab,
 * hands over to OnClickItemLock. That method picks one of two messages: a countdown to the guild
 * missions' return for a guild member, or a hint about the guild content for a player without a
 * guild. The isLocked flag set by SetLock steers both the press and the red dot.
 */
#include "features/quests/mission/UIMissionTabItem.h"

#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/model/QuestManager.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"

UIMissionTabItem* UIMissionTabItem::Build(engine::Transform* parent, const std::string& name, engine::Vector2 position,
                                          bool withLock) {
  const engine::Vector2 size{200, 50};
  engine::Button* button = UiParts::Button(parent, name, size, position);
  engine::Transform* at = button->sceneObject()->transform();
  auto* item = button->sceneObject()->AddComponent<UIMissionTabItem>();
  item->_button = button;
  item->_inactiveObj = UiParts::Image(at, "Inactive", size, {})->sceneObject();
  item->_activeObj = UiParts::Image(at, "Active", size, {})->sceneObject();
  item->_label = UiParts::Label(at, "Label", {180, 40}, {});
  engine::SceneObject* noti = UiParts::Rect(at, "Noti", {16, 16}, {90, 20});
  noti->AddComponent<engine::Image>();
  noti->SetActive(false);
  item->_noti = noti;
  // Only a tab built with withLock gets a lock button; on the others itemTabLock stays empty, and
  // SetLock and OnClickButton test for that.
  if (withLock) {
    item->itemTabLock = UiParts::Button(at, "itemTabLock", size, {});
    item->itemTabLock->sceneObject()->SetActive(false);
  }
  return item;
}

void UIMissionTabItem::Awake() {
  engine::Ref<UIMissionTabItem> self(this);
  Core::UI::ExtensionButton::AddOnClick(_button.Get(), [self] {
    if (self) self->OnClickButton();
  });
  Core::UI::ExtensionButton::AddOnClick(itemTabLock.Get(), [self] {
    if (self) self->OnClickItemLock();
  });
}

void UIMissionTabItem::SetData(const std::string& label) { UiParts::SetText(_label.Get(), label); }

void UIMissionTabItem::SetSelected(bool selected) {
  UiParts::Show(_activeObj.Get(), selected);
  UiParts::Show(_inactiveObj.Get(), !selected);
}

void UIMissionTabItem::SetNoti(bool bCompletable) {
  // The caller must call SetNoti again after unlocking, because a value passed while locked is not
  // remembered.
  if (!isLocked) UiParts::Show(_noti.Get(), bCompletable);
}

void UIMissionTabItem::SetLock(bool isActive) {
  if (engine::Button* lock = itemTabLock.Get()) lock->sceneObject()->SetActive(isActive);
  // The flag is set even on a tab without a lock button, where it still freezes the dot but does
  // not block the press.
  isLocked = isActive;
}

// The lock lies over a locked tab: its press is the lock's.
void UIMissionTabItem::OnClickButton() {
  if (isLocked && itemTabLock) {
    OnClickItemLock();
    return;
  }
  EngineEventExtensions::Play(UISoundType::SelectTab);
  if (_onClick) _onClick();
}

std::string UIMissionTabItem::GuildMissionNextDayText(float remainSeconds) {
  const CountdownText::Span left = CountdownText::Split(remainSeconds);
  if (left.totalHours >= 1) {
    return CompositeFormat::Format(StringsFace::Text("guild_mission_nextday_msg_hours_minutes"),
                                   {left.totalHours, left.minutes});
  }
  // Below one hour, 0 and 1 minutes both read as 1, so the last seconds of the wait do not show a
  // zero.
  return CompositeFormat::Format(StringsFace::Text("guild_mission_nextday_msg_minutes"),
                                 {left.minutes < 2 ? std::int64_t{1} : left.minutes});
}

void UIMissionTabItem::OnClickItemLock() {
  HudFace& hud = HudFace::Get();
  if (GuildsPartiesFace::Get().HasJoinedGuild()) {
    QuestManager* manager = QuestManager::Current();
    if (!manager) return;
    const std::int64_t refresh = manager->GetExpendInfo(QuestManager::QuestTabListExpendType::GuildQuestRefreshTime);
    // No wait is running, so there is no countdown to tell.
    if (refresh < 1) return;
    // The refresh time counts from the moment the quests were received. Received at 100 s with a
    // refresh of 600 s, a press at 250 s leaves 100 - 250 + 600 = 450 s.
    const float remain =
        manager->GetQuestRecvStartUpTime() - MirelClock::RealtimeSinceStartup() + static_cast<float>(refresh);
    // The wait has run out on this clock, so the press stays silent.
    if (remain < 0) return;
    hud.OpenTopMessage(GuildMissionNextDayText(remain), kTopSeconds, kTopLayer);
    return;
  }
  TutorialsFace& tutorials = TutorialsFace::Get();
  const auto guildContent = tutorials.FindFirstContentsMapData(kGuildContentsType);
  // Missing content data counts as not open and gives guild_sysmsg_1.
  const bool open = guildContent && tutorials.IsOpenContentsMapData(guildContent.get());
  hud.OpenTopMessage(StringsFace::Text(open ? "guild_sysmsg_2" : "guild_sysmsg_1"), kTopSeconds, kTopLayer);
}
