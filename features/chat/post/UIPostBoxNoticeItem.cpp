/*
 * Builds one line of the notice list and fills it from a post. Build creates the parts and then
 * wakes the line, Awake hooks the button to the click listener, and SetData stores the post and
 * position that a later click reports. The selected look is set separately through SetSelected, so
 * binding new data leaves it as it was.
 */
#include "features/chat/post/UIPostBoxNoticeItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/SocialViewParts.h"
#include "net/session/model/DEZExtensions.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

engine::SceneObject* UIPostBoxNoticeItem::Build(engine::Transform* parent) {
  engine::SceneObject* line = UiParts::Rect(parent, "UIPostBoxNoticeItem");
  // Its parts are in place before it wakes.
  line->SetActive(false);
  UITheme::Paint(*line, UITheme::kCard);
  UIPostBoxNoticeItem* item = line->AddComponent<UIPostBoxNoticeItem>();
  engine::Transform* t = line->transform();
  item->_selectButton = UITheme::ButtonLook(UiParts::TextButton(t, "_selectButton", UITheme::kPartSize));
  item->_activePanel = UiParts::Rect(t, "_activePanel");
  item->_inactivePanel = UiParts::Rect(t, "_inactivePanel");
  // The button is painted fully transparent and spans the whole 400 by 90 line, so the card stays
  // visible beneath it.
  UITheme::Paint(*item->_selectButton->sceneObject(), engine::Color(0, 0, 0, 0));
  UITheme::Paint(*item->_activePanel.Get(), UITheme::kSocialSelected);
  item->_noticeTitleText = UITheme::TypedLarge(UiParts::Label(t, "_noticeTitleText", UITheme::kPartSize));
  item->_remainTimeText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "_remainTimeText"));
  item->_noticeRedDotImage = UiParts::Rect(t, "_noticeRedDotImage");
  UITheme::Place(line, 0, 0, 400, 90);
  UITheme::Place(item->_selectButton->sceneObject(), 0, 0, 400, 90);
  UITheme::Place(item->_noticeTitleText->sceneObject(), 20, 10, 320, 40);
  UITheme::Place(item->_remainTimeText->sceneObject(), 20, 50, 320, 35);
  UITheme::Place(item->_noticeRedDotImage.Get(), 360, 10, 24, 24);
  // Waking comes last because Awake uses `_selectButton`, which has to be assigned by then.
  line->SetActive(true);
  return line;
}

void UIPostBoxNoticeItem::Awake() {
  const engine::Ref<UIPostBoxNoticeItem> self(this);
  EngineEventExtensions::AddListener(_selectButton.Get(), [self] {
    UIPostBoxNoticeItem* line = self.Get();
    // Index and post are read at the time of the click, so a line bound again reports its latest
    // data. Without a listener the click does nothing more.
    if (line && line->_onClickListener) line->_onClickListener(line->_index, line->_postItemInfo);
  }, UISoundType::ButtonClick);
}

// Zero and negative seconds count as expired, and 1 is the first value still formatted as time.
// `expired` is written on each call, so it must point to a real bool.
std::string UIPostBoxNoticeItem::DurationText(std::int64_t seconds, bool* expired) {
  *expired = seconds < 1;
  if (*expired) return StringsFace::Text("mailboxUI_DayOver");
  CountdownText::UnitStyle style;
  style.atLeastOneMinute = true;
  style.afterDays = " : ";
  return CountdownText::Format(seconds, style);
}

void UIPostBoxNoticeItem::SetData(const KVNF::CharacterPostItem& post, std::int64_t remainSeconds, int index) {
  _postItemInfo = post;
  _index = index;
  KVNF::CompositeString title = post.title();
  // A post without a title of its own falls back to a general text from the string table.
  SetNoticeTitle(post.has_title() ? DEZExtensions::toString(title) : StringsFace::Text("chat_ui_cat_noti"));
  bool expired = false;
  const std::string remain = DurationText(remainSeconds, &expired);
  if (engine::Text* text = _remainTimeText.Get()) {
    text->SetText(remain);
    // Entry 0 is white for a running notice, entry 1 the red tone for an expired one.
    text->SetColor(_remainTimeColor[expired ? 1 : 0]);
  }
  // Status 0 is the value that counts as unread here; any other hides the dot.
  SetRedDot(post.status() == 0);
}

void UIPostBoxNoticeItem::SetNoticeTitle(const std::string& title) { UiParts::SetText(_noticeTitleText.Get(), title); }

void UIPostBoxNoticeItem::SetRedDot(bool show) { UiParts::Show(_noticeRedDotImage.Get(), show); }

// The two panels are switched together, so exactly one of them is meant to show after a call.
void UIPostBoxNoticeItem::SetSelected(bool selected) {
  UiParts::Show(_activePanel.Get(), selected);
  UiParts::Show(_inactivePanel.Get(), !selected);
}

// Reads the answer from the active panel instead of a separate flag; without a panel the line
// counts as not selected.
bool UIPostBoxNoticeItem::IsSelected() const { return _activePanel && _activePanel->activeSelf(); }
