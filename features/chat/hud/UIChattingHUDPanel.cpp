/*
 * Runs the HUD's chat strip on a countdown: a queued line goes into the next view of a fixed ring,
 * StartFade arms the wait, Update runs down first the wait and then the alpha, and EndFade hides
 * the strip until another line comes. Awake wires the buttons, records the window's two positions
 * and finally hands the panel to the chat manager, while OnEnable and OnDisable pair the notice
 * and content-unlock subscriptions. Callbacks that touch the panel capture a Ref and test it,
 * because they can run after the panel is gone. Translations and camera icons arrive later: a
 * translation finds its line by request id, and a new icon releases the sprite it replaces.
 */
#include "features/chat/hud/UIChattingHUDPanel.h"

#include <algorithm>
#include <optional>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "data/rows/GameCameraPreset.h"
#include "data/rows/GameSystemValueData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/chat/core/UIChattingManager.h"
#include "features/chat/translate/TranslateText.h"
#include "features/chat/view/UIChattingItem.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/PvpFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "util/ChatType.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kChattingNotice = "chatting";
constexpr const char* kCameraSetContent = "cameraset";
constexpr const char* kCreatorSupportContent = "upg";

// Tolerates a null object and skips SetActive when the object's own flag already has the wanted
// value, so callers can repeat a state freely.
void Show(engine::SceneObject* object, bool value) {
  if (object && object->activeSelf() != value) object->SetActive(value);
}

// Reads the object's own active flag, not its parents': a button counts as shown here even while
// SetInstantMazeMode hides the window around it.
bool IsShown(const engine::Component* c) { return c && c->sceneObject()->activeSelf(); }

}  // namespace

// Builds the object tree and fills the panel's public Refs, which the other methods rely on. The
// panel component sits on the root, outside the window, so hiding the window leaves the
// component's own object active.
void UIChattingHUDPanel::BuildTemplate(engine::SceneObject& root) {
  // The buttons stand in a column at the left, the level and ranking above
  // the lines: nothing covers a line.
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({480, 280});
  auto* panel = root.AddComponent<UIChattingHUDPanel>();
  engine::SceneObject* win = UiParts::Rect(root.transform(), "window", {480, 280});
  panel->window = win;
  engine::SceneObject* scroll = UiParts::Rect(win->transform(), "scrollView", {400, 200}, {40, -40});
  panel->scrollView = scroll;
  // The fade group, canvas and event trigger share the scroll object with the lines below it, so
  // one SetActive on that object shows or hides all of the strip.
  panel->fadeGroup = scroll->AddComponent<engine::CanvasGroup>();
  panel->lineCanvas = scroll->AddComponent<engine::Canvas>();
  engine::SceneObject* content = UiParts::Rect(scroll->transform(), "lineContent", {400, 200});
  panel->lineContent = content;
  panel->lineLayout = content->AddComponent<engine::VerticalLayoutGroup>();
  panel->eventTrigger = scroll->AddComponent<engine::EventTrigger>();
  // These views are the whole ring; EnqueueChattingItem reuses them and creates no more.
  for (int i = 0; i < kLineViews; ++i) {
    panel->_uiChatItemList.emplace_back(UIChattingItem::Build("UIChattingItem" + std::to_string(i), *content));
  }
  engine::Button* button = UiParts::Button(win->transform(), "chatBtn", {60, 60}, {-205, -110});
  panel->chatBtn = button;
  panel->chatBtnNormal = button->sceneObject()->GetComponent<engine::Image>();
  engine::SceneObject* selected = UiParts::Rect(button->sceneObject()->transform(), "chatBtnSelected", {60, 60});
  panel->chatBtnSelected = selected->AddComponent<engine::Image>();
  selected->SetActive(false);
  panel->chatNotice = UiParts::Rect(button->sceneObject()->transform(), "chatNotice", {16, 16});
  panel->chatNotice->AddComponent<engine::Image>();
  panel->levelText = UiParts::Label(win->transform(), "levelText", {140, 30}, {-80, 110});
  panel->rankingText = UiParts::Label(win->transform(), "rankingText", {160, 30}, {90, 110});
  engine::Button* camera = UiParts::Button(win->transform(), "cameraModeBtn", {60, 60}, {-205, 30});
  panel->cameraModeBtn = camera;
  panel->cameraModeImage = UiParts::WithoutTouches(UiParts::Image(camera->transform(), "cameraModeImage", {48, 48}));
  // Starts hidden; OnChangeContentsCondition shows the button once its content is open.
  camera->sceneObject()->SetActive(false);
  engine::SceneObject* support = UiParts::Rect(win->transform(), "creatorSupportBtn", {60, 60}, {-205, 100});
  support->AddComponent<engine::Image>();
  panel->creatorSupportBtn = support->AddComponent<ButtonCustom>();
  panel->creatorSupportBtn->_activeObject = UiParts::Rect(support->transform(), "active", {60, 60});
  panel->creatorSupportBtn->_activeObject->AddComponent<engine::Image>();
  panel->creatorSupportBtn->_inactiveObject = UiParts::Rect(support->transform(), "inactive", {60, 60});
  panel->creatorSupportBtn->_inactiveObject->AddComponent<engine::Image>();
  support->SetActive(false);
  engine::Button* emoticon = UiParts::Button(win->transform(), "emoticonBtn", {60, 60}, {-205, -40});
  panel->emoticonBtn = emoticon;
  panel->emoticonBtnNormal = emoticon->sceneObject()->GetComponent<engine::Image>();
  engine::SceneObject* emoticonSelected =
      UiParts::Rect(emoticon->sceneObject()->transform(), "emoticonBtnSelected", {60, 60});
  panel->emoticonBtnSelected = emoticonSelected->AddComponent<engine::Image>();
  emoticonSelected->SetActive(false);
  // A 1x1 marker whose position alone matters. It hangs under the root rather than the window, so
  // it does not move along when the window slides to it.
  panel->chatOffsetTarget = UiParts::Rect(root.transform(), "chatOffsetTarget", {1, 1}, {0, 260});
}

void UIChattingHUDPanel::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UIChattingHUDPanel>();
}

// One-time setup. The order matters in places: the scroll rect must be known before its height is
// set, and the manager receives the panel last, after the views and the strip's hidden state are
// ready.
void UIChattingHUDPanel::Awake() {
  WireSideButtons();
  if (engine::Button* button = chatBtn.Get()) {
    engine::Ref<UIChattingHUDPanel> self(this);
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UIChattingHUDPanel* panel = self.Get()) panel->ToggleChattingPanel();
        },
        UISoundType::ButtonClick);
  }
  if (engine::Button* emoticon = emoticonBtn.Get()) {
    // The emoticon picker shows itself when its view opens.
    EngineEventExtensions::AddListener(
        emoticon->onClick, [] { Core::UI::Manager::Open("UIEmoticonPanel"); }, UISoundType::ButtonClick);
  }
  // Both slide positions are recorded before any SetChatOffset call can move the window; reading
  // the origin later could capture the shifted place.
  if (engine::SceneObject* win = window.Get()) {
    _originChatOffsetPosition = engine::RectTransform::Of(win)->anchoredPosition();
  }
  if (engine::SceneObject* target = chatOffsetTarget.Get()) {
    _targetChatOffsetPosition = engine::RectTransform::Of(target)->anchoredPosition();
  }
  // Releasing the pointer over the lines does the same as the chat button. The trigger lives on
  // the scroll object, so it is there only while the strip is shown.
  if (engine::EventTrigger* trigger = eventTrigger.Get()) {
    engine::Ref<UIChattingHUDPanel> self(this);
    trigger->Add(engine::EventTriggerType::PointerUp).Add([self](engine::BaseEventData&) {
      if (UIChattingHUDPanel* panel = self.Get()) panel->ToggleChattingPanel();
    });
  }
  ShowChattingNotice(false);
  // SetScrollHeight returns early while this Ref is empty, so it has to be filled before the saved
  // height is applied on the next line.
  if (engine::CanvasGroup* group = fadeGroup.Get()) _rectScrollView = engine::RectTransform::Of(group->sceneObject());
  SetScrollHeight(SettingsFace::Get().GetChatHeight());
  if (engine::VerticalLayoutGroup* layout = lineLayout.Get()) {
    layout->SetSpacing(GameSystemValueData::GetValueFloatById(kSystemValueSpacing));
  }
  // Starts the strip hidden with its timers at zero; the first queued line brings it up.
  EndFade();
  if (ButtonCustom* support = creatorSupportBtn.Get()) support->SetButtonState(false);
  if (UIChattingManager* manager = UIChattingManager::Get()) manager->SetUIChattingHUDPanel(this);
}

void UIChattingHUDPanel::WireSideButtons() {
  engine::Ref<UIChattingHUDPanel> self(this);
  if (engine::Button* camera = cameraModeBtn.Get()) {
    EngineEventExtensions::AddListener(
        camera->onClick,
        [self] {
          if (UIChattingHUDPanel* panel = self.Get()) panel->OnClickCameraMode();
        },
        UISoundType::ButtonClick);
  }
  if (ButtonCustom* support = creatorSupportBtn.Get()) {
    // The lit state comes from RefreshCreatorSupportInfo through SetButtonState, which follows the
    // player's registered creator and not the click.
    support->_isAutoActiveObject = false;
    support->SetInteractable(true);
    EngineEventExtensions::AddListener(
        support->onClick,
        [self] {
          // The registration is read again in this callback, so the button's lit state can change
          // without waiting for another event.
          PlatformFace::Get().ShowCreatorSupport([self] {
            if (UIChattingHUDPanel* panel = self.Get()) panel->RefreshCreatorSupportInfo();
          });
        },
        UISoundType::ButtonClick);
    support->sceneObject()->SetActive(false);
  }
}

void UIChattingHUDPanel::OnEnable() {
  engine::Ref<UIChattingHUDPanel> self(this);
  noticeToken_ = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIChattingHUDPanel* panel = self.Get()) panel->NoticeUpdate();
      },
      true);
  contentsHandle_ = TutorialsFace::Get().AddContentsMapConditionListener([self] {
    if (UIChattingHUDPanel* panel = self.Get()) panel->OnChangeContentsCondition();
  });
  // Content may have been unlocked while the panel was disabled and not listening, so the buttons
  // are brought up to date by hand once.
  OnChangeContentsCondition();
}

// Gives back both subscriptions taken in OnEnable and zeroes the handles, so each enable starts
// with a new pair.
void UIChattingHUDPanel::OnDisable() {
  HudFace::Get().UnsubscribeNoticeInfo(noticeToken_);
  noticeToken_ = 0;
  TutorialsFace::Get().RemoveContentsMapConditionListener(contentsHandle_);
  contentsHandle_ = 0;
}

void UIChattingHUDPanel::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  engine::Image* image = cameraModeImage.Get();
  // The image holds the last sprite LoadCameraIcon put there; earlier ones were released as they
  // were replaced, which leaves this one to release here.
  if (image && image->sprite()) MirelAddressables::ReleaseAsset(image->sprite());
  if (ActorsFace::Get().HasControlActor()) ActorsFace::Get().SetLevelRankingListener(nullptr);
  UIChattingManager* manager = UIChattingManager::Get();
  // Clears the link only if it still points to this panel. If another panel has registered in the
  // meantime, its link must survive this one's destruction.
  if (manager && manager->HudLink() == this) manager->SetUIChattingHUDPanel(nullptr);
}

void UIChattingHUDPanel::OnApplicationPause(bool paused) { bPause = paused; }

bool UIChattingHUDPanel::IsViewOpen() const { return IsOpened(); }

void UIChattingHUDPanel::EnqueueChattingItem(const ChattingMsgStruct& chatContext, bool requestTranslate) {
  if (_uiChatItemList.empty()) return;
  // With six views the index runs 0 to 5; the seventh line finds it at 6, returns to 0 and
  // overwrites the oldest line.
  if (chatItemListIndex >= static_cast<int>(_uiChatItemList.size())) chatItemListIndex = 0;
  UIChattingItem* line = _uiChatItemList[static_cast<std::size_t>(chatItemListIndex++)].Get();
  if (!line) return;
  line->SetData(chatContext);
  // Sibling order decides the place in the vertical layout, so the reused view moves behind the
  // others and the lines stay in order of arrival.
  line->sceneObject()->transform()->SetAsLastSibling();
  // Forgets a translation still pending for the view's previous text; otherwise the late answer
  // would be appended to the new message.
  line->transSeqId = 0;
  StartFade();
  const bool spoken = chatContext.chatType == static_cast<int>(ChatType::COMMON) ||
                      chatContext.chatType == static_cast<int>(ChatType::SPEECH_BUBBLE);
  // Translation needs all three: the caller's request, an ordinary or speech-bubble message, and
  // the setting turned on. Other chat types show as they came.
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
  // Only a positive id marks the line as waiting. Zero means no pending request, which
  // TransComplete relies on when it matches answers.
  if (id > 0) line.transSeqId = id;
}

void UIChattingHUDPanel::TransComplete(const TransRequestItem& item) {
  for (const engine::Ref<UIChattingItem>& ref : _uiChatItemList) {
    UIChattingItem* line = ref.Get();
    // Idle lines hold id 0, so an answer with id 0 or less must be refused or it would match every
    // one of them.
    if (!line || line->transSeqId != item.translateId || item.translateId <= 0) continue;
    line->transSeqId = 0;
    for (const engine::Ref<engine::SceneObject>& piece : line->childs()) {
      engine::Text* text = piece.Get() ? piece->GetComponent<engine::Text>() : nullptr;
      if (!text) continue;
      // The original stays in front: a piece reading "hola" with the answer "hello" becomes
      // "hola(hello)". Later text pieces of the line are left alone.
      text->SetText(CompositeFormat::Format("{0}({1})", {text->text(), item.transText}));
      return;
    }
  }
}

// Restarts the whole cycle, also in the middle of a fade: full alpha, full wait, full fade time.
// Update does nothing while the scroll object is inactive, so showing it here is also what sets
// the countdown going.
void UIChattingHUDPanel::StartFade() {
  fading_ = false;
  // The system value is in milliseconds: 5000 would give a wait of 5 seconds.
  waitLeft_ = static_cast<float>(GameSystemValueData::GetValueById(kSystemValueDelayMs)) / 1000.0f;
  fadeLeft_ = kFadeSeconds;
  if (engine::Canvas* canvas = lineCanvas.Get()) canvas->SetEnabled(true);
  Show(scrollView.Get(), true);
  if (engine::CanvasGroup* group = fadeGroup.Get()) group->SetAlpha(1.0f);
}

// Leaves the alpha as the fade left it, which is why StartFade has to set it back to 1.
void UIChattingHUDPanel::EndFade() {
  fading_ = false;
  waitLeft_ = 0.0f;
  fadeLeft_ = 0.0f;
  Show(scrollView.Get(), false);
  if (engine::Canvas* canvas = lineCanvas.Get()) canvas->SetEnabled(false);
}

void UIChattingHUDPanel::NoticeUpdate() { ShowChattingNotice(HudFace::Get().GetNoticeValue(kChattingNotice) > 0); }

// Two phases driven by frame time. The frame in which the wait runs out only switches phase; the
// alpha starts to drop on the following frame.
void UIChattingHUDPanel::Update() {
  if (!IsStripShown()) return;
  const float dt = engine::Time::deltaTime();
  if (!fading_) {
    waitLeft_ -= dt;
    if (waitLeft_ > 0.0f) return;
    fading_ = true;
    return;
  }
  fadeLeft_ -= dt;
  // With a fade of 1 second, 0.25 seconds left gives alpha 0.25. The clamp covers the last frame,
  // where a long step can take the remainder below zero.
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

// The selected image is a child of the button's object, so the normal look is turned off by
// disabling its Image component; deactivating the object would hide the button and the selected
// image with it.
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
  engine::RectTransform* rect = win ? engine::RectTransform::Of(win) : nullptr;
  if (!rect) return;
  // The window slides there in a tenth of a second; a later slide replaces
  // a running one.
  engine::Tween::Cancel(win);
  const engine::Vector2 to = value ? _targetChatOffsetPosition : _originChatOffsetPosition;
  const engine::Ref<engine::RectTransform> slid(rect);
  // The slide starts from the window's current position, not from the opposite end, so reversing
  // it halfway does not make the window jump.
  if (engine::Tween::Value(win, rect->anchoredPosition(), to, 0.1f, [slid](engine::Vector2 at) {
        if (engine::RectTransform* r = slid.Get()) r->SetAnchoredPosition(at);
      })) {
    return;
  }
  // No free tween: the window goes to its place at once.
  rect->SetAnchoredPosition(to);
}

// Hides the window with the strip, buttons and labels in it. The scroll object keeps its own
// active flag, so Update still counts a running fade down meanwhile.
void UIChattingHUDPanel::SetInstantMazeMode(bool value) { Show(window.Get(), !value); }

void UIChattingHUDPanel::SetScrollHeight(int height) {
  engine::RectTransform* rect = _rectScrollView.Get();
  if (!rect) return;
  // Only the height changes; the width is read back and kept.
  rect->SetSizeDelta({rect->sizeDelta().x, static_cast<float>(height)});
}

void UIChattingHUDPanel::SetChattingItemFontSize(int size) {
  engine::SceneObject* content = lineContent.Get();
  if (!content) return;
  // Reaches the labels that exist under the content at the moment of the call.
  for (engine::Text* label : content->GetComponentsInChildren<engine::Text>(true)) {
    label->SetFontSize(static_cast<float>(size));
  }
}

// Needs a control actor and does nothing without one, so it has to be called once the player's
// actor exists. The creator state is refreshed when the option request is answered, whatever
// result it reports, while level and ranking are shown at once.
void UIChattingHUDPanel::UpdateControlActorInfo() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  engine::Ref<UIChattingHUDPanel> self(this);
  actors.SendOptionChange(kCreatorSupportOption, {}, {}, [self](bool) {
    if (UIChattingHUDPanel* panel = self.Get()) panel->RefreshCreatorSupportInfo();
  });
  OnChangeLevelRanking();
  actors.SetLevelRankingListener([self] {
    if (UIChattingHUDPanel* panel = self.Get()) panel->OnChangeLevelRanking();
  });
}

void UIChattingHUDPanel::OnChangeLevelRanking() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  // Read before the cache update below, so this pass shows the ranking as it stood on entry.
  const int ranking = actors.ControlActorLevelRanking();
  if (actors.ControlActorPreLevelRanking() == 0) PvpFace::Get().UpdateLevelRankingCacheData();
  // Without a known level the label keeps its earlier text.
  if (const std::optional<int> level = actors.ControlActorLevel()) {
    UiParts::SetText(levelText.Get(), CompositeFormat::Format("Lv. {0}", {*level}));
  }
  // The format text is looked up on first use and kept for the panel's lifetime.
  if (strGrade.empty()) strGrade = StringsFace::Text("unionRanking_ui_11");
  UiParts::SetText(rankingText.Get(), ranking == 0 ? std::string("-") : CompositeFormat::Format(strGrade, {ranking}));
}

void UIChattingHUDPanel::RefreshCreatorSupportInfo() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const KVNF::Param* option = actors.GetOption(kCreatorSupportOption, kCreatorSupportOptionId);
  // A missing option and an option with empty text both count as no registered creator.
  _isCreatorSupported = option && !option->text().empty();
  if (ButtonCustom* support = creatorSupportBtn.Get()) support->SetButtonState(_isCreatorSupported);
}

void UIChattingHUDPanel::OnChangeContentsCondition() {
  TutorialsFace& tutorials = TutorialsFace::Get();
  _isCameraModeOpen = tutorials.IsOpenContentsByName(kCameraSetContent);
  // The flag is stored even when the button needs no change, because UpdateChangeCameraModeImage
  // uses it to decide whether a preset with an icon may show the button.
  if (engine::Button* camera = cameraModeBtn.Get(); camera && IsShown(camera) != _isCameraModeOpen) {
    Show(camera->sceneObject(), _isCameraModeOpen);
  }
  const bool support = tutorials.IsOpenContentsByName(kCreatorSupportContent) && MirelHelper::isCreatorSupportRegion;
  if (ButtonCustom* button = creatorSupportBtn.Get(); button && IsShown(button) != support) {
    // Sets the lit state before the button's visibility changes, so it does not appear with an
    // outdated one.
    RefreshCreatorSupportInfo();
    Show(button->sceneObject(), support);
  }
}

void UIChattingHUDPanel::OnClickCameraMode() {
  InputCameraFace& camera = InputCameraFace::Get();
  // A click during a blend is dropped entirely: no switch, no message, no push to the server.
  if (camera.IsCameraBlending()) return;
  camera.ChangeNextCamera();
  HudFace::Get().ShowLeftMessage(StringsFace::Text("comn_cameraChangeMsg"), 0, 0);
  // Read after the switch, so the push reports the camera just chosen; without a preset it reports
  // 0.
  const std::shared_ptr<const GameCameraPreset> preset = camera.CurrentCameraPreset();
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid("camera");
  push.set_event_type(preset ? preset->ingameAutoCamera : 0);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
  UpdateChangeCameraModeImage();
}

void UIChattingHUDPanel::UpdateChangeCameraModeImage() {
  const std::shared_ptr<const GameCameraPreset> preset = InputCameraFace::Get().CurrentCameraPreset();
  if (!preset) return;
  engine::Button* button = cameraModeBtn.Get();
  const std::string icon = preset->cameraIcon.str();
  // The row may carry the literal word "null" as well as an empty string; both mean the preset has
  // no icon, and the button is hidden.
  if (icon.empty() || icon == "null") {
    if (button) Show(button->sceneObject(), false);
    return;
  }
  if (button) Show(button->sceneObject(), _isCameraModeOpen);
  // An icon named "cam_a" gives "UI/Mirel/Ingame/cam_a.png".
  const std::string path = CompositeFormat::Format(kCameraIconFormat, {icon});
  // The path is remembered when the load is requested, so repeated calls for the same preset do
  // not start a second load.
  if (path == _currentCameraIcon) return;
  LoadCameraIcon(path);
  _currentCameraIcon = path;
}

void UIChattingHUDPanel::LoadCameraIcon(const std::string& path) {
  engine::Ref<UIChattingHUDPanel> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), path, [self](engine::Sprite* sprite) {
    UIChattingHUDPanel* panel = self.Get();
    engine::Image* image = panel ? panel->cameraModeImage.Get() : nullptr;
    if (!image || !sprite) return;
    // Releases the sprite being replaced, but not when the load returned the very one already
    // shown, since that would release an asset still on display.
    if (engine::Sprite* previous = image->sprite(); previous && previous != sprite) {
      MirelAddressables::ReleaseAsset(previous);
    }
    image->SetSprite(sprite);
    image->SetNativeSize();
  });
}

// Asks ChatFace for the current state on each call instead of keeping a flag here, so it stays
// right when the panel is closed from elsewhere. Without a chat panel it does nothing.
void UIChattingHUDPanel::ToggleChattingPanel() {
  ChatFace& chat = ChatFace::Get();
  if (!chat.HasChattingPanel()) return;
  if (chat.IsChattingPanelShown()) {
    chat.HideChattingPanel();
  } else {
    chat.ShowChattingPanel();
  }
}
