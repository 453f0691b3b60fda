/*
 * Builds and drives one line of the post list. Build puts the parts together while the object is
 * inactive and stores them in the component's refs; Awake then names the line's timer and hooks up
 * the receive button. The owner fills the line through the setters, and SetRemainTimer starts a
 * countdown whose ticks rewrite the time text and whose end goes to Expire, which also switches
 * the button to its expired state. The timer belongs to the line: it is stopped by its key when
 * the line is destroyed.
 */
#include "features/chat/post/UIPostFullItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/SocialViewParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/UISoundType.h"

engine::SceneObject* UIPostFullItem::Build(engine::Transform* parent) {
  engine::SceneObject* line = UiParts::Rect(parent, "UIPostFullItem");
  // Its parts are in place before it wakes.
  line->SetActive(false);
  UITheme::Paint(*line, UITheme::kCard);
  UIPostFullItem* item = line->AddComponent<UIPostFullItem>();
  engine::Transform* t = line->transform();
  item->MailSendUserText = UITheme::TypedLarge(UiParts::Label(t, "MailSendUserText", UITheme::kPartSize));
  item->MailTitleText = UITheme::TypedLarge(UiParts::Label(t, "MailTitleText", UITheme::kPartSize));
  item->RemainText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "RemainText"));
  item->RemainTimeText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "RemainTimeText"));
  engine::Button* recv = UITheme::ButtonLook(UiParts::TextButton(t, "RecvButton", UITheme::kPartSize));
  item->RecvButton = recv;
  item->RecvButtonText = UiParts::CaptionOf(recv);
  item->RewardItemFrame = UiParts::Rect(t, "RewardItemFrame");
  UITheme::Place(line, 0, 0, 1000, 110);
  UITheme::Place(item->RewardItemFrame.Get(), 15, 10, 90, 90);
  UITheme::Place(item->MailSendUserText->sceneObject(), 120, 10, 400, 40);
  UITheme::Place(item->MailTitleText->sceneObject(), 120, 55, 450, 40);
  UITheme::Place(item->RemainText->sceneObject(), 590, 10, 180, 40);
  UITheme::Place(item->RemainTimeText->sceneObject(), 590, 55, 180, 40);
  UITheme::Place(item->RecvButton->sceneObject(), 800, 25, 180, 60);
  line->SetActive(true);
  return line;
}

void UIPostFullItem::Awake() {
  // The key under which this line's timer is played and stopped, so it has to be set before
  // SetRemainTimer is called.
  TIMER_HASH = MirelUtil::GetGuidHashString();
  UiParts::Write(RemainText.Get(), "QuestUI_week_time");
  UiParts::Write(RecvButtonText.Get(), "mailboxUI_take");
  // The listener goes through a Ref and reads onClickedRecvItemButton at click time, so the owner
  // may set that callback after Build; until then a click calls nothing.
  const engine::Ref<UIPostFullItem> self(this);
  EngineEventExtensions::AddListener(RecvButton.Get(), [self] {
    UIPostFullItem* line = self.Get();
    if (line && line->onClickedRecvItemButton) line->onClickedRecvItemButton(line);
  }, UISoundType::ButtonClick);
}

void UIPostFullItem::OnDisable() {
  // Runs on each disable, not just on destruction, so an icon click listener has to be set again
  // after the line was hidden.
  if (engine::SceneObject* icon = RewardItemFrame.Get()) ItemsFace::Get().SetInvenItemClickListener(*icon, nullptr);
}

void UIPostFullItem::OnDestroy() { MirelTimerEvent::Stop(TIMER_HASH, false); }

void UIPostFullItem::SetMailSendUserText(const std::string& text) { UiParts::SetText(MailSendUserText.Get(), text); }
void UIPostFullItem::SetMailTitleText(const std::string& text) { UiParts::SetText(MailTitleText.Get(), text); }

void UIPostFullItem::SetInvenItem(const KVNFCopyClass::InvenItem* item) {
  engine::SceneObject* icon = RewardItemFrame.Get();
  if (!icon) return;
  // Without an item the frame is just hidden and the data call is skipped; the next item shows it
  // again.
  icon->SetActive(item != nullptr);
  if (item) ItemsFace::Get().SetInvenItemData(*icon, *item, InvenItemIconPreset::QuestRewardCountable, false, false);
}

engine::Transform* UIPostFullItem::GetUIInvenItemTransform() const {
  return RewardItemFrame ? RewardItemFrame->transform() : nullptr;
}

// Used for the first text and for every tick, so both are formatted alike.
std::string UIPostFullItem::DurationText(std::int64_t seconds) {
  CountdownText::UnitStyle style;
  style.atLeastOneMinute = true;
  style.afterDays = " ";
  return CountdownText::Format(seconds, style);
}

// The time left becomes the target of a count that starts at 0. With 90, the first text is for 90
// seconds, and a tick at cur 30 shows 60.
void UIPostFullItem::SetRemainTimer(std::int64_t time) { SetRemainTimer(0, time); }

void UIPostFullItem::SetRemainTimer(std::int64_t start, std::int64_t target) {
  // Expire leaves the text in the second colour, so a line used again has to get the first one
  // back. The button is not reset here: that takes a SetReceivedButton call.
  if (engine::Text* text = RemainTimeText.Get()) text->SetColor(remainTimeColor[0]);
  if (target <= 0) {
    // An earlier countdown has to end first, or its next tick would write over the expired text.
    MirelTimerEvent::Stop(TIMER_HASH, false);
    Expire();
    return;
  }
  // Written at once so the label does not show old text until the first tick.
  UiParts::SetText(RemainTimeText.Get(), DurationText(target - start));
  const engine::Ref<UIPostFullItem> self(this);
  MirelTimerEvent::Play(this, TIMER_HASH, static_cast<float>(start), static_cast<float>(target),
                        MirelTimerEvent::UpdateEvent([self](float cur, float total) {
                          if (UIPostFullItem* line = self.Get())
                            UiParts::SetText(line->RemainTimeText.Get(),
                                                   DurationText(static_cast<std::int64_t>(total - cur)));
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (UIPostFullItem* line = self.Get()) line->Expire();
                        }));
}

// Reached from the timer's end and directly from SetRemainTimer when the target is 0 or less. In
// the direct case the button is already expired on return, so a later SetReceivedButton call
// replaces that state.
void UIPostFullItem::Expire() {
  if (engine::Text* text = RemainTimeText.Get()) {
    text->SetColor(remainTimeColor[1]);
    text->SetText(StringsFace::Text("mailboxUI_DayOver"));
  }
  SetReceivedButton(kExpired);
}

// A state other than the three constants is stored as it is, but gives a blank caption and a
// disabled button. With 2, for example, no key matches and the text lookup is skipped.
void UIPostFullItem::SetReceivedButton(int state) {
  _buttonState = state;
  const char* key = state == kTaken ? "mailboxUI_accept"
                    : state == kTakeable ? "mailboxUI_take"
                    : state == kExpired  ? "mailboxUI_DayOver"
                                         : "";
  UiParts::SetText(RecvButtonText.Get(), *key ? StringsFace::Text(key) : std::string());
  if (engine::Button* button = RecvButton.Get()) button->SetInteractable(state == kTakeable);
}
