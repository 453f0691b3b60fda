// The full chat panel's template, made in code: the window at the left of
// the screen, its tab strip on top, the line list, and the input row with
// its lists below.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/chat/panel/UIChattingPanel.h"
#include "features/chat/panel/UIChattingPanelTabItem.h"
#include "features/chat/panel/UIChattingWhisperUserItem.h"
#include "features/chat/view/UIChatTabDetail.h"
#include "features/chat/view/UIChattingCategoryItem.h"
#include "features/chat/view/UIChattingChannelItem.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"

namespace {

using engine::Vector2;

constexpr float kWidth = 760.0f, kHeight = 1000.0f;
constexpr float kTabWidth = 88.0f;
constexpr float kRowHeight = 44.0f;

// A button with a caption, and optionally an arrow beside it.
engine::Button* CaptionButton(const char* name, engine::Transform* parent, Vector2 size, Vector2 at,
                              engine::Ref<engine::Text>* caption, engine::Ref<engine::Transform>* arrow = nullptr) {
  engine::Button* button = UiParts::Button(parent, name, size, at);
  if (caption) *caption = UiParts::Label(button->transform(), "Label", {size.x - 24.0f, size.y});
  if (arrow) *arrow = UiParts::Image(button->transform(), "Arrow", {16, 16}, {size.x * 0.5f - 14.0f, 0})->transform();
  return button;
}

// A hidden list over the input row, with its row template under the content.
template <class Row>
engine::ScrollRect* ListAbove(const char* name, engine::Transform* parent, Vector2 size, Vector2 at,
                              engine::Ref<engine::SceneObject>& rowTemplate) {
  engine::ScrollRect* list = UiParts::ScrollArea(parent, name, size, at);
  // The backdrop fills the list behind its rows, so that a tap on a row
  // reaches the row.
  engine::Image* back = UiParts::Image(list->transform(), "Back", size);
  back->SetColor({0.05f, 0.06f, 0.08f, 0.95f});
  engine::RectTransform::Of(back->sceneObject())->SetStretch();
  back->transform()->SetAsFirstSibling();
  Row* row = Row::Build("RowTemplate", *list->content()->sceneObject());
  row->sceneObject()->SetActive(false);
  rowTemplate = row->sceneObject();
  list->sceneObject()->SetActive(false);
  return list;
}

void BuildTabs(UIChattingPanel& panel, engine::Transform* window) {
  engine::SceneObject* group = UiParts::Rect(window, "TabGroup", {kWidth, 56}, {0, kHeight * 0.5f - 34.0f});
  panel._tabGroup = group;
  // One tab of the strip is on at a time.
  auto* toggles = group->AddComponent<engine::ToggleGroup>();
  int shown = 0;
  for (int i = 0; i < static_cast<int>(ChatHUDTabType::MAX); ++i) {
    const auto type = static_cast<ChatHUDTabType>(i);
    const float x = -kWidth * 0.5f + kTabWidth * 0.5f + 6.0f + kTabWidth * static_cast<float>(shown);
    // Named by its tab type, so that a skin can dress each tab's icon.
    engine::SceneObject* tab =
        UiParts::Rect(group->transform(), "Tab" + std::to_string(i), {kTabWidth - 4.0f, 52}, {x, 0});
    UIChattingPanelTabItem::BuildTemplate(*tab, type);
    if (auto* toggle = tab->GetComponent<engine::Toggle>()) toggle->SetGroup(toggles);
    engine::RectTransform::Of(tab)->SetSizeDelta({kTabWidth - 4.0f, 52});
    if (auto* back = tab->GetComponent<engine::Image>()) back->SetColor({0.16f, 0.18f, 0.24f, 1.0f});
    if (UIChattingPanel::OffersChatTab(type)) ++shown;
  }
  panel._tabShowBtn = UiParts::Button(window, "TabShowBtn", {40, 40}, {kWidth * 0.5f + 26.0f, kHeight * 0.5f - 34.0f});
  panel._closeBtn = UiParts::Button(window, "CloseBtn", {48, 48}, {kWidth * 0.5f + 26.0f, kHeight * 0.5f - 90.0f});
}

void BuildLines(UIChattingPanel& panel, engine::Transform* window) {
  panel._noticeHeadText = UiParts::Label(window, "NoticeHead", {200, 30}, {-260, kHeight * 0.5f - 86.0f});
  panel._noticeText = UiParts::Label(window, "NoticeText", {440, 30}, {60, kHeight * 0.5f - 86.0f});
  panel._filterEditBtn =
      UiParts::Button(window, "FilterEditBtn", {44, 36}, {kWidth * 0.5f - 30.0f, kHeight * 0.5f - 86.0f});
  engine::ScrollRect* lines =
      UiParts::ScrollArea(window, "LineScrollView", {kWidth - 20.0f, UIChattingPanel::kLineScrollHeight}, {0, -20});
  panel._lineScrollFrame = engine::RectTransform::Of(lines->sceneObject());
  // The lines stack down from the top of the list.
  engine::RectTransform* content = lines->content();
  content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->SetPivot({0.5f, 1.0f});
  content->SetSizeDelta({0.0f, UIChattingPanel::kLineScrollHeight});
  content->SetAnchoredPosition({0.0f, 0.0f});
  auto* layout = content->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(6.0f);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  content->sceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  panel._scrollContent = content;
}

void BuildInputRow(UIChattingPanel& panel, engine::Transform* window) {
  const float y = -kHeight * 0.5f + 40.0f;
  engine::SceneObject* bottom = UiParts::Rect(window, "BottomRow", {kWidth, 64}, {0, y});
  panel._bottomRow = bottom;
  engine::Transform* row = bottom->transform();
  panel._speakTypeBtn = CaptionButton("SpeakTypeBtn", row, {130, 50}, {-300, 0}, &panel._speakTypeText, &panel._speakTypeArrow);
  panel._channelBtn = CaptionButton("ChannelBtn", row, {110, 50}, {-175, 0}, &panel._channelSelectText, &panel._channelArrow);
  panel._chatUserFindBtn = CaptionButton("WhisperTargetBtn", row, {130, 50}, {-165, 0}, &panel._chatUserFindText);
  panel._findUserBtn = CaptionButton("FindUserBtn", row, {90, 50}, {-55, 0}, &panel._findUserText);
  engine::Image* field = UiParts::Image(row, "InputField", {UIChattingPanel::chatInputFieldWidthSize[0], 50}, {135, 0});
  field->SetColor({0.1f, 0.1f, 0.12f, 1.0f});
  auto* input = field->sceneObject()->AddComponent<engine::InputField>();
  input->SetTextComponent(UiParts::Label(field->transform(), "Text", {270, 44}));
  panel._inputPlaceholder = UiParts::Label(field->transform(), "Placeholder", {270, 44});
  input->SetPlaceholder(panel._inputPlaceholder.Get());
  panel._inputField = input;
  panel._sendBtn = UiParts::Button(row, "SendBtn", {80, 50}, {330, 0});
  panel._voiceBtn = UiParts::Button(row, "VoiceBtn", {44, 44}, {-360, 60});
  panel._voiceStopBtn = UiParts::Button(row, "VoiceStopBtn", {44, 44}, {-310, 60});
  // The speak and channel lists stand side by side above the row, as wide
  // as their rows.
  panel._speakScrollView =
      ListAbove<UIChattingCategoryItem>("SpeakList", window, {200, 330}, {-278, y + 210}, panel._speakItemTemplate);
  panel._channelScrollView =
      ListAbove<UIChattingChannelItem>("ChannelList", window, {200, 330}, {-74, y + 210}, panel._channelItemTemplate);
  panel._whisperScrollView =
      ListAbove<UIChattingWhisperUserItem>("WhisperList", window, {260, kRowHeight}, {-120, y + 60}, panel._whisperItemTemplate);
  // The partner list grows upward from the top of the input row as partners
  // join, clear of the button that opens and closes it.
  engine::RectTransform* whispers = engine::RectTransform::Of(panel._whisperScrollView->sceneObject());
  whispers->SetPivot({0.5f, 0.0f});
  whispers->SetAnchoredPosition({-120, y + 34});
}

}  // namespace

void UIChattingPanel::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIChattingPanel>();
}

void UIChattingPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  // The root covers the screen, so that its local X slides the window in
  // and out from the left edge where the window sits.
  engine::RectTransform* frame = engine::RectTransform::Of(&root);
  frame->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  frame->SetSizeDelta({0.0f, 0.0f});
  auto* panel = root.AddComponent<UIChattingPanel>();
  engine::Image* back = UiParts::Image(root.transform(), "Window", {kWidth, kHeight});
  engine::RectTransform* window = engine::RectTransform::Of(back->sceneObject());
  window->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  window->SetPivot({0.0f, 0.5f});
  window->SetAnchoredPosition({0.0f, 0.0f});
  back->SetColor({0.06f, 0.07f, 0.1f, 0.88f});
  BuildTabs(*panel, back->transform());
  BuildLines(*panel, back->transform());
  BuildInputRow(*panel, back->transform());
  panel->_chatTabDetail = UIChatTabDetail::Build(*back->sceneObject());
  // The drop-down hangs below the tab strip; a press on the strip is the
  // tabs' own (a second press of the shown tab closes it), not an outside one.
  engine::RectTransform::Of(panel->_chatTabDetail->sceneObject())
      ->SetAnchoredPosition({-kWidth * 0.5f + 86.0f, kHeight * 0.5f - 64.0f});
  if (engine::SceneObject* strip = panel->_tabGroup.Get())
    panel->_chatTabDetail->exTraOutSideCheckRectTransform = engine::RectTransform::Of(strip);
  root.SetActive(wasActive);
}
