/*
 * Builds and runs the panel that shows a boss clear: the floor, the clear time, the gap to a
 * ranked record and the party's figures. BuildTemplate creates one layout per party size, with
 * Awake adding the fixed texts and button handlers. Show keeps a copy of the message, writes the
 * record texts, converts the party and lastly picks the layout, which depends on the party's size.
 * Both buttons end in Hide, which runs the caller's callback before the panel is released.
 */
#include "features/dungeons/boss/UIBossClearTimeRecordPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/boss/UIBossClearMemberSlot.h"
#include "features/dungeons/boss/UIBossClearMembers.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr float kSlotWidth = 200.0f;

// Spreads the slots evenly around the centre: with three slots x is -200, 0 and 200, with two it
// is -100 and 100. The slot is added to the group in index order, which is the order members are
// dealt out in.
void BuildSlot(UIBossClearMembers& group, int index, int count) {
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * kSlotWidth;
  const std::string name = "slot" + std::to_string(index);
  engine::SceneObject* object = UiParts::Rect(group.transform(), name.c_str(), {190, 300}, {x, 0});
  auto* slot = object->AddComponent<UIBossClearMemberSlot>();
  engine::SceneObject* view = UiParts::Rect(object->transform(), "UIActorModelViewPanel", {180, 220}, {0, 30});
  UIActorModelViewPanel::BuildTemplate(*view);
  slot->_uiActorModelViewPanel = view->GetComponent<UIActorModelViewPanel>();
  slot->_nameText = UiParts::RichLabel(object->transform(), "_nameText", {190, 30}, {0, -100}, 20);
  slot->_levelText = UiParts::RichLabel(object->transform(), "_levelText", {120, 26}, {30, -130}, 18);
  slot->_weaponImage = UiParts::Panel(object->transform(), "_weaponImage", {45, 45}, {-60, -130}, UITheme::kNavyPanel);
  // White replaces the panel colour given above, so the weapon sprite is drawn untinted.
  slot->_weaponImage->SetColor(engine::Color::White());
  group._memberSlots.emplace_back(slot);
}

}  // namespace

void UIBossClearTimeRecordPanel::BuildTemplate(engine::SceneObject& root) {
  // The root stays inactive while it is built, because Awake uses the labels and buttons assigned
  // below. Its earlier state is restored at the end.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1000, 640});
  auto* panel = root.AddComponent<UIBossClearTimeRecordPanel>();
  engine::Transform* top = root.transform();
  UiParts::Panel(top, "_background", {1000, 640}, {0, 0}, UITheme::kNavyPanel);
  panel->_titleText = UiParts::RichLabel(top, "_titleText", {600, 50}, {0, 280}, 32);
  panel->_clearFloorText = UiParts::RichLabel(top, "_clearFloorText", {600, 40}, {0, 230}, 26);
  panel->_rankTitleText = UiParts::RichLabel(top, "_rankTitleText", {300, 36}, {-160, 185}, 24);
  panel->_rankClearTimeText = UiParts::RichLabel(top, "_rankClearTimeText", {200, 36}, {60, 185}, 24);
  panel->_rankClearGapTimeText = UiParts::RichLabel(top, "_rankClearGapTimeText", {200, 36}, {260, 185}, 24);
  // Layout i holds i + 1 slots, the rule SetLayout relies on to turn a party size into an index.
  // All start hidden.
  for (int i = 0; i < kLayouts; ++i) {
    const std::string name = "_bossClearMembers" + std::to_string(i);
    engine::SceneObject* object = UiParts::Rect(top, name.c_str(), {900, 320}, {0, -20});
    auto* group = object->AddComponent<UIBossClearMembers>();
    for (int k = 0; k <= i; ++k) BuildSlot(*group, k, i + 1);
    object->SetActive(false);
    panel->_bossClearMembers.emplace_back(group);
  }
  panel->_okButton = UiParts::Button(top, "_okButton", {220, 60}, {0, -270}, UITheme::kNavyPanel);
  panel->_okButtonText = UiParts::RichLabel(panel->_okButton->transform(), "_okButtonText", {220, 60}, {0, 0}, 24);
  panel->_closeButton = UiParts::Button(top, "_closeButton", {50, 50}, {470, 290}, UITheme::kNavyPanel);
  root.SetActive(wasActive);
}

// Constructor and destructor are defined here, where PCTtowerGauge is a complete type, as
// destroying the owned message requires.
UIBossClearTimeRecordPanel::UIBossClearTimeRecordPanel() = default;
UIBossClearTimeRecordPanel::~UIBossClearTimeRecordPanel() = default;

void UIBossClearTimeRecordPanel::Awake() {
  UiParts::Write(_okButtonText.Get(), "popUp_btn_confirm");
  UiParts::Write(_titleText.Get(), "comn_bossclear");
  engine::Ref<UIBossClearTimeRecordPanel> self(this);
  // The two buttons do the same and differ in their sound. The handlers hold a Ref and check it,
  // so a click does nothing once the panel is gone.
  if (_closeButton) EngineEventExtensions::AddListener(_closeButton->onClick, [self] {
    if (UIBossClearTimeRecordPanel* panel = self.Get()) panel->Hide();
  }, UISoundType::PopupClose);
  if (_okButton) EngineEventExtensions::AddListener(_okButton->onClick, [self] {
    if (UIBossClearTimeRecordPanel* panel = self.Get()) panel->Hide();
  }, UISoundType::ButtonClick);
}

void UIBossClearTimeRecordPanel::Show(const KVNF::PCTtowerGauge& clearInfo, std::function<void()> closeCallback) {
  CloseEvent = std::move(closeCallback);
  // A copy, so the caller's message need not outlive this call. It has to be set before SetRecord,
  // which dereferences it unchecked.
  _ttowerGaugeInfo = std::make_unique<KVNF::PCTtowerGauge>(clearInfo);
  sceneObject()->SetActive(true);
  SetRecord();
  for (const KVNF::TimeAttackClearMember& member : clearInfo.my_party_info()) {
    _clearPartyInfoList.push_back(ClearPartyMemberInfo::From(member));
  }
  // Comes after the loop, since the layout is chosen by the number of members collected.
  SetLayout();
}

void UIBossClearTimeRecordPanel::SetRecord() {
  const KVNF::PCTtowerGauge& info = *_ttowerGaugeInfo;
  if (engine::RichTextLabel* floor = _clearFloorText.Get()) {
    // Floor 0 means there is no floor to name, so the general clear text is used.
    floor->SetText(info.reward_floor() != 0
                       ? UiParts::Format(StringsFace::Text("ordeal_floorclear"), {info.reward_floor()})
                       : StringsFace::Text("ordeal_bossclear"));
  }
  if (_rankClearTimeText) _rankClearTimeText->SetText(CountdownText::Format(info.clear_time(), CountdownText::kHours));
  engine::RichTextLabel* gapLabel = _rankClearGapTimeText.Get();
  // Without a ranked record there is nothing to compare with: the gap shows a dash in white, which
  // also clears a colour left by an earlier record.
  if (info.rank_info_size() == 0) {
    UiParts::Write(_rankTitleText.Get(), "commonUI_cleartime");
    if (gapLabel) {
      gapLabel->SetText("-");
      gapLabel->SetColor(engine::Color::White());
    }
    return;
  }
  const KVNF::TimeAttackRankInfo& record = info.rank_info(0);
  const bool first = record.ranking() == 1;
  UiParts::Write(_rankTitleText.Get(), first ? "commonUI_cleartime" : "ordeal_timeatk");
  // Worked through: against a rank 1 record of 100, an own time of 130 gives 30 and shows with "+
  // ". Against a lower rank's record of 150, the same 130 gives 20 and shows with "- ".
  const std::int64_t gap = first ? info.clear_time() - record.clear_time() : record.clear_time() - info.clear_time();
  if (!gapLabel) return;
  // An equal time, or a difference that points the other way, leaves the gap blank.
  if (gap <= 0) {
    gapLabel->SetText("");
    return;
  }
  gapLabel->SetText(std::string(first ? "+ " : "- ") + CountdownText::Format(gap, CountdownText::kHours));
  gapLabel->SetColor(COLOR_RECORD[first ? 0 : 1]);
}

void UIBossClearTimeRecordPanel::SetLayout() {
  // Three members pick index 2, the layout with three slots. An empty party falls back to index 0,
  // and a party larger than the biggest layout matches none, so no group is active and no slot is
  // filled.
  const int shown = std::max(static_cast<int>(_clearPartyInfoList.size()) - 1, 0);
  _currentMembers = nullptr;
  for (int i = 0; i < static_cast<int>(_bossClearMembers.size()); ++i) {
    UIBossClearMembers* group = _bossClearMembers[i].Get();
    if (!group) continue;
    group->sceneObject()->SetActive(i == shown);
    if (i == shown) _currentMembers = group;
  }
  if (UIBossClearMembers* group = _currentMembers.Get()) group->SetSlot(_clearPartyInfoList);
}

void UIBossClearTimeRecordPanel::Hide() {
  // The callback is moved out and the member cleared before the call, so a callback that reaches
  // Hide again does not run twice. ReleaseDefault comes last, so the callback still finds the
  // panel in place.
  std::function<void()> onClose = std::move(CloseEvent);
  CloseEvent = nullptr;
  if (onClose) onClose();
  ReleaseDefault();
}

// Also false when a parent is hidden, even if the panel itself is active.
bool UIBossClearTimeRecordPanel::IsShow() const { return sceneObject()->activeInHierarchy(); }
