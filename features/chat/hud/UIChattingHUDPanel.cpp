#include "features/chat/hud/UIChattingHUDPanel.h"

#include <algorithm>
#include <optional>

#include "data/rows/GameSystemValueData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/translate/TranslateText.h"
#include "features/chat/view/UIChattingItem.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/SettingsFace.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "util/ChatType.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kChattingNotice = "chatting";

void Show(engine::SceneObject* object, bool value) {
  if (object && object->activeSelf() != value) object->SetActive(value);
}

}  // namespace

void UIChattingHUDPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({420, 240});
  auto* panel = root.AddComponent<UIChattingHUDPanel>();
  engine::SceneObject* win = UiParts::Rect(root.transform(), "window", {420, 240});
  panel->window = win;
  engine::SceneObject* scroll = UiParts::Rect(win->transform(), "scrollView", {400, 200});
  panel->scrollView = scroll;
  panel->fadeGroup = scroll->AddComponent<engine::CanvasGroup>();
  panel->lineCanvas = scroll->AddComponent<engine::Canvas>();
  engine::SceneObject* content = UiParts::Rect(scroll->transform(), "lineContent", {400, 200});
  panel->lineContent = content;
  panel->lineLayout = content->AddComponent<engine::VerticalLayoutGroup>();
  panel->eventTrigger = scroll->AddComponent<engine::EventTrigger>();
  for (int i = 0; i < kLineViews; ++i) {
    panel->_uiChatItemList.emplace_back(UIChattingItem::Build("UIChattingItem" + std::to_string(i), *content));
  }
  engine::Button* button = UiParts::Button(win->transform(), "chatBtn", {60, 60});
  panel->chatBtn = button;
  panel->chatBtnNormal = button->sceneObject()->GetComponent<engine::Image>();
  engine::SceneObject* selected = UiParts::Rect(button->sceneObject()->transform(), "chatBtnSelected", {60, 60});
  panel->chatBtnSelected = selected->AddComponent<engine::Image>();
  selected->SetActive(false);
  panel->chatNotice = UiParts::Rect(button->sceneObject()->transform(), "chatNotice", {16, 16});
  panel->chatNotice->AddComponent<engine::Image>();
  panel->levelText = UiParts::Label(win->transform(), "levelText", {120, 30});
  engine::Button* emoticon = UiParts::Button(win->transform(), "emoticonBtn", {60, 60}, {0, 70});
  panel->emoticonBtn = emoticon;
  panel->emoticonBtnNormal = emoticon->sceneObject()->GetComponent<engine::Image>();
  engine::SceneObject* emoticonSelected =
      UiParts::Rect(emoticon->sceneObject()->transform(), "emoticonBtnSelected", {60, 60});
  panel->emoticonBtnSelected = emoticonSelected->AddComponent<engine::Image>();
  emoticonSelected->SetActive(false);
  panel->chatOffsetTarget = UiParts::Rect(root.transform(), "chatOffsetTarget", {1, 1}, {0, 260});
}

void UIChattingHUDPanel::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIChattingHUDPanel>();
}

void UIChattingHUDPanel::Awake() {
  if (engine::Button* button = chatBtn.Get()) {
    engine::Ref<UIChattingHUDPanel> self(this);
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UIChattingHUDPanel* panel = self.Get()) panel->ToggleChattingPanel();
        },
        "event:/es2d/ui/UI_common_click");
  }
  if (engine::Button* emoticon = emoticonBtn.Get()) {
    // The emoticon picker shows itself when its view opens.
    EngineEventExtensions::AddListener(
        emoticon->onClick, [] { Core::UI::Manager::Open("UIEmoticonPanel"); }, UISoundType::ButtonClick);
  }
  if (engine::SceneObject* win = window.Get()) {
    _originChatOffsetPosition = engine::RectTransform::Of(win)->anchoredPosition();
  }
  if (engine::SceneObject* target = chatOffsetTarget.Get()) {
    _targetChatOffsetPosition = engine::RectTransform::Of(target)->anchoredPosition();
  }
  if (engine::EventTrigger* trigger = eventTrigger.Get()) {
    engine::Ref<UIChattingHUDPanel> self(this);
    trigger->Add(engine::EventTriggerType::PointerUp).Add([self](engine::BaseEventData&) {
      if (UIChattingHUDPanel* panel = self.Get()) panel->ToggleChattingPanel();
    });
  }
  ShowChattingNotice(false);
  SetScrollHeight(SettingsFace::Get().GetChatHeight());
  if (engine::VerticalLayoutGroup* layout = lineLayout.Get()) {
    layout->SetSpacing(GameSystemValueData::GetValueFloatById(kSystemValueSpacing));
  }
  EndFade();
  if (UIChattingManager* manager = UIChattingManager::Get()) manager->SetUIChattingHUDPanel(this);
}

void UIChattingHUDPanel::OnDestroy() {
  UIChattingManager* manager = UIChattingManager::Get();
  if (manager && manager->HudLink() == this) manager->SetUIChattingHUDPanel(nullptr);
}

bool UIChattingHUDPanel::IsViewOpen() const { return IsOpened(); }

void UIChattingHUDPanel::EnqueueChattingItem(const ChattingMsgStruct& chatContext, bool requestTranslate) {
  if (_uiChatItemList.empty()) return;
  if (chatItemListIndex >= static_cast<int>(_uiChatItemList.size())) chatItemListIndex = 0;
  UIChattingItem* line = _uiChatItemList[static_cast<std::size_t>(chatItemListIndex++)].Get();
  if (!line) return;
  line->SetData(chatContext);
  line->sceneObject()->transform()->SetAsLastSibling();
  line->transSeqId = 0;
  StartFade();
  const bool spoken = chatContext.chatType == static_cast<int>(ChatType::COMMON) ||
                      chatContext.chatType == static_cast<int>(ChatType::SPEECH_BUBBLE);
  if (requestTranslate && spoken && SettingsFace::Get().TranslateChat() != 0) RequestTranslation(*line, chatContext);
}

void UIChattingHUDPanel::RequestTranslation(UIChattingItem& line, const ChattingMsgStruct& chatContext) {
  engine::Ref<UIChattingHUDPanel> self(this);
  const int id = TranslateText::Instance()->AsyncTranslate(
      0, chatContext.sender_language, MirelLanguageSetting::GetLanguageTrans().str(), chatContext.chatType,
      chatContext.chatCategoryType, chatContext.message,
      [self](const TransRequestItem& item) {
        if (UIChattingHUDPanel* panel = self.Get()) panel->TransComplete(item);
      },
      nullptr);
  if (id > 0) line.transSeqId = id;
}

void UIChattingHUDPanel::TransComplete(const TransRequestItem& item) {
  for (const engine::Ref<UIChattingItem>& ref : _uiChatItemList) {
    UIChattingItem* line = ref.Get();
    if (!line || line->transSeqId != item.translateId || item.translateId <= 0) continue;
    line->transSeqId = 0;
    for (const engine::Ref<engine::SceneObject>& piece : line->childs()) {
      engine::Text* text = piece.Get() ? piece->GetComponent<engine::Text>() : nullptr;
      if (!text) continue;
      text->SetText(CompositeFormat::Format("{0}({1})", {text->text(), item.transText}));
      return;
    }
  }
}

void UIChattingHUDPanel::StartFade() {
  fading_ = false;
  waitLeft_ = static_cast<float>(GameSystemValueData::GetValueById(kSystemValueDelayMs)) / 1000.0f;
  fadeLeft_ = kFadeSeconds;
  if (engine::Canvas* canvas = lineCanvas.Get()) canvas->SetEnabled(true);
  Show(scrollView.Get(), true);
  if (engine::CanvasGroup* group = fadeGroup.Get()) group->SetAlpha(1.0f);
}

void UIChattingHUDPanel::EndFade() {
  fading_ = false;
  waitLeft_ = 0.0f;
  fadeLeft_ = 0.0f;
  Show(scrollView.Get(), false);
  if (engine::Canvas* canvas = lineCanvas.Get()) canvas->SetEnabled(false);
}

void UIChattingHUDPanel::Update() {
  ShowChattingNotice(HudFace::Get().GetNoticeValue(kChattingNotice) > 0);
  if (!IsStripShown()) return;
  const float dt = engine::Time::deltaTime();
  if (!fading_) {
    waitLeft_ -= dt;
    if (waitLeft_ > 0.0f) return;
    fading_ = true;
    return;
  }
  fadeLeft_ -= dt;
  if (engine::CanvasGroup* group = fadeGroup.Get()) group->SetAlpha(std::max(0.0f, fadeLeft_ / kFadeSeconds));
  if (fadeLeft_ <= 0.0f) EndFade();
}

bool UIChattingHUDPanel::ShowsText(const std::string& text) const {
  for (const engine::Ref<UIChattingItem>& line : _uiChatItemList) {
    if (!line.Get()) continue;
    for (const engine::Ref<engine::SceneObject>& piece : line->childs()) {
      const engine::Text* label = piece.Get() ? piece->GetComponent<engine::Text>() : nullptr;
      if (label && label->text().find(text) != std::string::npos) return true;
    }
  }
  return false;
}

bool UIChattingHUDPanel::IsStripShown() const {
  const engine::SceneObject* scroll = scrollView.Get();
  return scroll && scroll->activeSelf();
}

void UIChattingHUDPanel::ShowChattingNotice(bool bShow) { Show(chatNotice.Get(), bShow); }

void UIChattingHUDPanel::ShowChatBtnSelectImg(bool value) {
  if (engine::Image* selected = chatBtnSelected.Get()) Show(selected->sceneObject(), value);
  if (engine::Image* normal = chatBtnNormal.Get()) normal->SetEnabled(!value);
}

void UIChattingHUDPanel::ShowEmoticonBtnSelectImg(bool value) {
  if (engine::Image* selected = emoticonBtnSelected.Get()) Show(selected->sceneObject(), value);
  if (engine::Image* normal = emoticonBtnNormal.Get()) normal->SetEnabled(!value);
}

void UIChattingHUDPanel::SetChatOffset(bool value) {
  engine::SceneObject* win = window.Get();
  if (!win) return;
  engine::RectTransform::Of(win)->SetAnchoredPosition(value ? _targetChatOffsetPosition : _originChatOffsetPosition);
}

void UIChattingHUDPanel::SetInstantMazeMode(bool value) { Show(window.Get(), !value); }

void UIChattingHUDPanel::SetScrollHeight(int height) {
  engine::SceneObject* scroll = scrollView.Get();
  engine::RectTransform* rect = scroll ? engine::RectTransform::Of(scroll) : nullptr;
  if (!rect) return;
  rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(height)});
}

void UIChattingHUDPanel::SetChattingItemFontSize(int size) {
  engine::SceneObject* content = lineContent.Get();
  if (!content) return;
  for (engine::Text* label : content->GetComponentsInChildren<engine::Text>(true)) {
    label->SetFontSize(static_cast<float>(size));
  }
}

void UIChattingHUDPanel::UpdateControlActorInfo() {
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  engine::Text* label = levelText.Get();
  if (!level || !label) return;
  label->SetText(CompositeFormat::Format("Lv. {0}", {*level}));
}

void UIChattingHUDPanel::ToggleChattingPanel() {
  ChatFace& chat = ChatFace::Get();
  if (!chat.HasChattingPanel()) return;
  if (chat.IsChattingPanelShown()) {
    chat.HideChattingPanel();
  } else {
    chat.ShowChattingPanel();
  }
}
