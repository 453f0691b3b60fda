/*
 * Lays out a popup and fills its pooled boxes from a reward list and one attendance count. Awake
 * wires the closing buttons and builds the pool, then SetLastAttendance or SetTodayAttendance
 * writes the texts and hands over to Fill. The two differ in the count they read, the texts and
 * whether a remaining time is shown. The day given to SetLastAttendance is kept, because the later
 * reward response builds its notice from it.
 */
#include "features/guilds/ui/UIGuildRwdPopup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "features/guilds/ui/UIGuildRewardItem.h"
#include "net/connector/records/guild.pb.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/DateTime.h"
#include "util/EngineEventExtensions.h"
#include "util/TimeSpan.h"

namespace {
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
}  // namespace

void UIGuildRwdPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* p = root.AddComponent<UIGuildRwdPopup>();
  engine::Transform* t = root.transform();
  p->darkBackground = UiParts::TextButton(t, "Background", {1280, 720}, {});
  engine::SceneObject* frame = UiParts::Rect(t, "Frame", {900, 520});
  frame->AddComponent<engine::Image>();
  engine::Transform* f = frame->transform();
  p->mainText = UiParts::Label(f, "Main", {800, 40}, {0, 220});
  p->subText = UiParts::Label(f, "Sub", {800, 36}, {0, 180});
  p->attendanceCountText = UiParts::Label(f, "Count", {300, 36}, {-250, 140});
  p->remainTimeIcon = UiParts::Rect(f, "RemainIcon", {30, 30}, {150, 140});
  p->remainTimeIcon->AddComponent<engine::Image>();
  p->remainTimeText = UiParts::Label(f, "Remain", {260, 36}, {300, 140});
  // Fill places box i at 210 * i from this parent, so the offset of -315 centres a full row: the
  // boxes stand at -315, -105, 105 and 315 from the middle of the frame. A change of kBoxSpacing
  // or _maxItemCount needs a new offset here.
  p->boxes = UiParts::Rect(f, "Boxes", {840, 230}, {-315, -10});
  p->positiveButton = UiParts::TextButton(f, "Positive", {200, 56}, {0, -210});
  p->closeButton = UiParts::TextButton(f, "Close", {44, 44}, {420, 230});
  p->tooltipAnchor = UiParts::Rect(t, "TooltipAnchor", {10, 10}, {460, 0});
}

void UIGuildRwdPopup::Awake() {
  // The listeners hold a Ref and test it before use, since the popup may be gone by the time one
  // runs.
  engine::Ref<UIGuildRwdPopup> self(this);
  for (engine::Button* b : {closeButton.Get(), darkBackground.Get()}) {
    EngineEventExtensions::ReplaceListener(
        b,
        [self] {
          if (self) self->Hide();
        }, UISoundType::PopupClose);
  }
  // The items are built once and reused by every Fill. Without a boxes parent the pool stays empty
  // and Fill shows nothing.
  for (int i = 0; i < _maxItemCount && boxes; ++i) _pool.emplace_back(UIGuildRewardItem::Build(boxes->transform()));
  for (auto& box : _pool) box->sceneObject()->SetActive(false);
}

// The text behind the key receives year, month and day as its arguments 0, 1 and 2, counted in UTC
// from the Unix epoch.
std::string UIGuildRwdPopup::DateText(const char* key, std::int64_t utcSeconds) {
  const DateTime date = DateTime::UnixEpoch().AddSeconds(static_cast<double>(utcSeconds));
  return CompositeFormat::Format(StringsFace::Text(key), {date.Year(), date.Month(), date.Day()});
}

void UIGuildRwdPopup::TimeLeftInDay(std::int64_t nowUtcSeconds, int* hours, int* minutes) {
  // The second modulo keeps the elapsed part within 0 to 86399 even for a time before the epoch:
  // -1 gives 86399 elapsed and 1 second left. At 23:00 UTC 82800 seconds have passed and 3600 are
  // left, and at midnight exactly the result is a full 86400, never 0.
  const std::int64_t left = kDaySeconds - ((nowUtcSeconds % kDaySeconds) + kDaySeconds) % kDaySeconds;
  const CountdownText::Span span = CountdownText::Split(static_cast<double>(left));
  if (hours) *hours = static_cast<int>(span.totalHours);
  if (minutes) *minutes = static_cast<int>(span.minutes);
}

void UIGuildRwdPopup::Fill(const std::vector<GuildRwdResource>& list, int count) {
  // Every box is cleared first, so a list shorter than the last one leaves no old reward on show.
  for (auto& box : _pool) {
    if (box) box->Clear();
  }
  _inUse = 0;
  const std::size_t n = std::min<std::size_t>(list.size(), _maxItemCount);
  for (std::size_t i = 0; i < n && i < _pool.size(); ++i) {
    UIGuildRewardItem* box = _pool[i].Get();
    if (!box) continue;
    ++_inUse;
    box->sceneObject()->transform()->SetAsLastSibling();
    box->Set(list[i], count);
    box->SetAnchoredPosition(kBoxSpacing * static_cast<float>(i), 0);
    engine::Ref<UIGuildRwdPopup> self(this);
    // The key is copied out of the list, which belongs to the caller and may no longer exist when
    // the box is touched.
    const int key = list[i].itemKey;
    box->SetOnClickListener([self, key] {
      if (self) GuildUiParts::ShowItemTooltip(key, self->tooltipAnchor.Get());
    });
  }
}

void UIGuildRwdPopup::SetLastAttendance(const std::vector<GuildRwdResource>& list, const KVNF::Guild& guild,
                                        std::int64_t yesterDayTime) {
  // OnGuildAttendanceRewardResponse needs this day for its notice; until it is set the value is -1
  // and the response shows nothing.
  _yesterDayTime = yesterDayTime;
  UiParts::SetText(subText.Get(), DateText("guild_attend_notice2", yesterDayTime));
  UiParts::SetText(attendanceCountText.Get(),
                   CompositeFormat::Format("{0}/{1}", {guild.attendance_reward_count(), guild.max_member()}));
  UiParts::Show(remainTimeIcon.Get(), false);
  UiParts::SetText(mainText.Get(), StringsFace::Text("guild_config_51"));
  UiParts::SetText(UiParts::CaptionOf(positiveButton.Get()), StringsFace::Text("guild_config_53"));
  engine::Ref<UIGuildRwdPopup> self(this);
  EngineEventExtensions::ReplaceListener(
      positiveButton.Get(),
      [self] {
        if (self) self->Hide();
      }, UISoundType::PopupClose);
  Fill(list, guild.attendance_reward_count());
}

void UIGuildRwdPopup::SetTodayAttendance(const std::vector<GuildRwdResource>& list, const KVNF::Guild& guild,
                                         std::int64_t /*remainTimeByTmrw*/) {
  UiParts::SetText(attendanceCountText.Get(),
                   CompositeFormat::Format("{0}/{1}", {guild.attendance_count(), guild.max_member()}));
  UiParts::Show(remainTimeIcon.Get(), true);
  UiParts::SetText(mainText.Get(), StringsFace::Text("guild_config_52"));
  UiParts::SetText(UiParts::CaptionOf(positiveButton.Get()), StringsFace::Text("guild_config_53"));
  UiParts::SetText(subText.Get(), StringsFace::Text("guild_config_86"));
  const DateTime now = DateTime::UtcNow();
  int hours = 0;
  int minutes = 0;
  // Ticks divided by ticks per second give whole seconds since the epoch. The text is worked out
  // once per filling from the current clock and does not count down by itself.
  TimeLeftInDay((now - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond, &hours, &minutes);
  UiParts::SetText(remainTimeText.Get(),
                   CompositeFormat::Format(StringsFace::Text("guild_config_85"), {hours, minutes}));
  engine::Ref<UIGuildRwdPopup> self(this);
  EngineEventExtensions::ReplaceListener(positiveButton.Get(), [self] {
    if (self) self->Hide();
  }, UISoundType::ButtonClick);
  Fill(list, guild.attendance_count());
}

void UIGuildRwdPopup::OnGuildAttendanceRewardResponse(const KVNF::sc_guild_action_res& record) {
  // A result other than 0 is a refusal and gives no notice here.
  if (record.result() != 0 || _yesterDayTime == -1) return;
  UIFrameworkFace::Get().ShowNoticePopup(DateText("guild_attend_reward_msg_00", _yesterDayTime));
}

void UIGuildRwdPopup::Show() { sceneObject()->SetActive(true); }

void UIGuildRwdPopup::Hide() { ReleaseDefault(); }

bool UIGuildRwdPopup::IsShow() const { return sceneObject()->activeSelf(); }

// Returns plain pointers to the boxes bound by the last Fill, in list order. The pool keeps its
// hold on them, so the caller must not keep them beyond the popup.
std::vector<UIGuildRewardItem*> UIGuildRwdPopup::Boxes() const {
  std::vector<UIGuildRewardItem*> out;
  for (std::size_t i = 0; i < _inUse && i < _pool.size(); ++i) {
    if (_pool[i]) out.push_back(_pool[i].Get());
  }
  return out;
}
