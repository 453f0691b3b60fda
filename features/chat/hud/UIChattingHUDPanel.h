#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "features/chat/core/ChatHudLink.h"
#include "features/chat/translate/TransRequestItem.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class EventTrigger;
class Image;
class RectTransform;
class SceneObject;
class Text;
class VerticalLayoutGroup;
}  // namespace engine
class ButtonCustom;
class UIChattingItem;

// The small chat strip of the play HUD: every line the chat manager queues
// shows here for a moment in one of the template's line views (reused in a
// ring), then the strip fades out over a second; a new line restarts the
// wait. The chat button opens and closes the full chat panel, and its
// notice mark follows the "chatting" notice (unread whispers). The chat settings size the lines'
// font and the strip's height. With chat translation on, a spoken line in
// another language gets its translation appended. Beside the chat sit the
// camera-mode button (the next camera preset, shown once "cameraset" is
// open and the preset has an icon), the creator-support button (where
// creators are supported and "upg" is open; lit once the player registered
// a creator) and the player's level and level-ranking labels. Main thread
// only.
class UIChattingHUDPanel : public Core::UI::BaseUIView<UIChattingHUDPanel>, public ChatHudLink {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Chatting/UIChattingHUDPanel";
  static constexpr const char* kBuilder = "UIChattingHUDPanel";
  static constexpr int kLineViews = 6;
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr int kSystemValueDelayMs = 183;
  static constexpr int kSystemValueSpacing = 182;
  static constexpr int kCreatorSupportOption = 10;  // CreatorSupportInfo
  static constexpr int kCreatorSupportOptionId = 1;
  static constexpr const char* kCameraIconFormat = "UI/Mirel/Ingame/{0}.png";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIChattingHUDPanel", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);
  static void RegisterTemplate();

  // ---- ChatHudLink ----
  bool IsViewOpen() const override;
  void EnqueueChattingItem(const ChattingMsgStruct& chatContext, bool requestTranslate) override;

  // A translation of a line's text: the line view still waiting for it
  // shows "{0}({1})" in its first text piece; a view reused since, nothing.
  void TransComplete(const TransRequestItem& item);
  void ShowChattingNotice(bool bShow);
  // A change of the notice tree: the mark shows whether the chat notice is
  // lit. Between changes the mark stays as the chat panels set it.
  void NoticeUpdate();
  void ShowChatBtnSelectImg(bool value);
  void ShowEmoticonBtnSelectImg(bool value);
  // The window moves to the offset target's place (true) or back to where
  // it was set up (false).
  void SetChatOffset(bool value);
  void SetInstantMazeMode(bool value);
  void SetScrollHeight(int height);
  void SetChattingItemFontSize(int size);
  // Binds the strip to the player: asks for the registered creator, shows
  // the level and ranking and follows the ranking's changes.
  void UpdateControlActorInfo();
  // The camera-mode button follows the current camera preset's icon.
  void UpdateChangeCameraModeImage();
  // The camera-mode button: the next camera preset, told in a left
  // message and reported to the server; nothing while the camera blends.
  void OnClickCameraMode();
  // Content unlocks show or hide the camera-mode and support buttons.
  void OnChangeContentsCondition();
  // The level label "Lv. {0}" and the ranking label ("-" while unranked).
  void OnChangeLevelRanking();
  // The support button lit when the player registered a creator.
  void RefreshCreatorSupportInfo();
  bool IsCameraModeOpen() const { return _isCameraModeOpen; }
  bool IsCreatorSupported() const { return _isCreatorSupported; }
  // Set while the application is paused.
  bool IsPaused() const { return bPause; }
  const std::string& CurrentCameraIcon() const { return _currentCameraIcon; }
  // The chat button and the strip's pointer-up: the full chat panel opens,
  // or closes when shown.
  void ToggleChattingPanel();

  // The strip shows its lines (not faded out).
  bool IsStripShown() const;
  const std::vector<engine::Ref<UIChattingItem>>& LineViews() const { return _uiChatItemList; }
  // A line view holds a loaded piece whose text contains `text`.
  bool ShowsText(const std::string& text) const;

  std::vector<engine::Ref<UIChattingItem>> _uiChatItemList;
  engine::Ref<engine::SceneObject> window;
  engine::Ref<engine::SceneObject> lineContent;
  engine::Ref<engine::SceneObject> scrollView;
  engine::Ref<engine::Canvas> lineCanvas;
  engine::Ref<engine::CanvasGroup> fadeGroup;
  engine::Ref<engine::VerticalLayoutGroup> lineLayout;
  engine::Ref<engine::Button> chatBtn;
  engine::Ref<engine::Image> chatBtnNormal;
  engine::Ref<engine::Image> chatBtnSelected;
  engine::Ref<engine::SceneObject> chatNotice;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> rankingText;
  engine::Ref<engine::Button> cameraModeBtn;
  engine::Ref<engine::Image> cameraModeImage;
  engine::Ref<ButtonCustom> creatorSupportBtn;
  engine::Ref<engine::Button> emoticonBtn;
  engine::Ref<engine::Image> emoticonBtnNormal;
  engine::Ref<engine::Image> emoticonBtnSelected;
  engine::Ref<engine::SceneObject> chatOffsetTarget;
  engine::Ref<engine::EventTrigger> eventTrigger;  // over the lines

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void StartFade();
  void RequestTranslation(UIChattingItem& line, const ChattingMsgStruct& chatContext);
  void EndFade();
  void WireSideButtons();
  void LoadCameraIcon(const std::string& path);

  int chatItemListIndex = 0;
  engine::Vector2 _originChatOffsetPosition{};
  engine::Vector2 _targetChatOffsetPosition{};
  float waitLeft_ = 0.0f;  // seconds before the fade starts
  float fadeLeft_ = 0.0f;  // seconds of fading left
  bool fading_ = false;
  std::string _currentCameraIcon;
  bool _isCameraModeOpen = false;
  bool _isCreatorSupported = false;
  std::string strGrade;
  bool bPause = false;
  engine::Ref<engine::RectTransform> _rectScrollView;  // the line area: the fade group's frame
  int contentsHandle_ = 0;
  int noticeToken_ = 0;
};
