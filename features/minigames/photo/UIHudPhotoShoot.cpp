/*
 * Runs the photo mode's screen: opening it hides the HUD and applies the actor filter, and closing
 * it undoes both. The capture is a routine that hides the interface, waits for the end of the
 * frame, reads the screen and hands the picture to the share view. A speech bubble over the
 * player's character follows the text field, and the bottom bar moves for the emoticon panel.
 * OnClose must also release what a focused text field or an unfinished capture still holds,
 * because neither gets another chance to do so.
 */
#include "features/minigames/photo/UIHudPhotoShoot.h"

#include <utility>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/GraphicsCapabilities.h"
#include "engine/render/soft/ScreenCapture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "features/minigames/photo/DataPhotoShootMain.h"
#include "features/minigames/photo/UIHudPhotoShootSettingFilter.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/LayerCanvasEnableType.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIViewState.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace UI::HUD::PhotoShoot {
namespace {

using Core::UI::View::Element::ElementToggle;
using Data::PhotoShoot::DataPhotoShootMain;

// The view's frame: the layer's whole screen.
constexpr engine::Vector2 kScreenSize{1920, 1080};


// A toggle with its on and off looks filling it.
engine::Ref<ElementToggle> TogglePart(engine::SceneObject& parent, const char* name, engine::Vector2 size,
                                      engine::Vector2 position) {
  // The two looks share the toggle's size, so switching between them does not shift anything.
  engine::SceneObject* o = UiParts::Image(parent.transform(), name, size, position)->sceneObject();
  auto* toggle = o->AddComponent<ElementToggle>();
  toggle->on = UiParts::Rect(o->transform(), "On", size);
  toggle->off = UiParts::Rect(o->transform(), "Off", size);
  return engine::Ref<ElementToggle>(toggle);
}

// Tells whether the read-back already has its bottom row first. ReadScreen and
// FlipYTextureVertically both ask this; if their answers differed, the picture would be flipped
// twice or not at all.
bool UprightReadBack(engine::GraphicsDeviceType type) {
  using T = engine::GraphicsDeviceType;
  return type == T::OpenGLCore || type == T::OpenGLES2 || type == T::OpenGLES3 || type == T::Vulkan || type == T::Null;
}

}  // namespace

// The controls over the whole screen: close and filter at the top right,
// the controls toggle at the top left (it stays when the controls hide),
// and along the bottom the speech bubble, the capture and the emoticon
// buttons; the marker above the bar is where the bar rises to while the
// emoticon panel is open.
void UIHudPhotoShoot::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(&root)->SetSizeDelta(kScreenSize);
  auto* view = root.AddComponent<UIHudPhotoShoot>();
  engine::SceneObject* controls = UiParts::Rect(root.transform(), "Root", kScreenSize);
  // What hangs under this object disappears with the controls toggle; parts that must outlast it
  // are attached to the view's root instead.
  view->_sceneObjectRoot = controls;
  view->_buttonClose = UiParts::Button(controls->transform(), "ButtonClose", {96, 96}, {880, 460});
  view->_buttonSettingFilter = UiParts::Button(controls->transform(), "ButtonSettingFilter", {96, 96}, {760, 460});
  engine::SceneObject* bottom = UiParts::Rect(controls->transform(), "Bottom", {kScreenSize.x, 160}, {0, -440});
  view->_transformBottom = bottom->transform();
  view->_buttonPhotoShoot = UiParts::Button(bottom->transform(), "ButtonPhotoShoot", {140, 140}, {0, 0});
  view->_buttonEmotion = UiParts::Button(bottom->transform(), "ButtonEmotion", {100, 100}, {200, 0});
  engine::SceneObject* bubble = UiParts::Rect(bottom->transform(), "SpeechBubble", {620, 96}, {-560, 0});
  view->_sceneObjectSpeechBubble = bubble;
  engine::SceneObject* field = UiParts::Rect(bubble->transform(), "InputField", {480, 72}, {-60, 0});
  field->AddComponent<engine::Image>();
  auto* input = field->AddComponent<engine::RichTextInputField>();
  auto* label = UiParts::RichLabel(field->transform(), "Text", {460, 64}, {0, 0});
  auto* placeholder = UiParts::RichLabel(field->transform(), "Placeholder", {460, 64}, {0, 0});
  input->SetTextComponent(label);
  input->SetPlaceholder(placeholder);
  view->_richTextInputFieldSpeechBubble = input;
  view->_richTextLabelSpeechBubbleDefault = placeholder;
  view->_elementToggleSpeechBubble = TogglePart(*bubble, "ToggleSpeechBubble", {100, 72}, {250, 0});
  view->_elementToggleUiActive = TogglePart(root, "ToggleUiActive", {96, 96}, {-880, 460});
  // With these numbers the bar rises from y -440 to -140, by 300 units.
  view->_transformChatOffsetTarget = UiParts::Rect(root.transform(), "ChatOffsetTarget", {kScreenSize.x, 160}, {0, -140})->transform();
  engine::SceneObject* shooter = UiParts::Image(root.transform(), "Shooter", kScreenSize)->sceneObject();
  view->_sceneObjectShooter = shooter;
}

void UIHudPhotoShoot::Awake() {
  UiParts::Show(_sceneObjectShooter.Get(), false);
  if (auto* label = _richTextLabelSpeechBubbleDefault.Get()) label->SetText(StringsFace::Text("UI_chatKeboard"));
  // The button callbacks hold a checked reference, so a click that arrives after the view is
  // destroyed does nothing.
  engine::Ref<UIHudPhotoShoot> self(this);
  EngineEventExtensions::AddListener(_buttonClose.Get(), [self] { if (self) self->Close(); }, UISoundType::ButtonClick);
  Core::UI::ExtensionButton::AddOnClick(_buttonPhotoShoot.Get(), [self] { if (self) self->OnCapture(); });
  Core::UI::ExtensionButton::AddOnClick(_buttonSettingFilter.Get(), [] { UIHudPhotoShootSettingFilter::OpenAndGet(); });
  Core::UI::ExtensionButton::AddOnClick(_buttonEmotion.Get(), [self] { if (self) self->OnEmotion(); });
  if (auto* toggle = _elementToggleUiActive.Get()) {
    // Set before the listener is added, so this first state does not run OnControlsToggle.
    toggle->SetToggle(true, false);
    toggle->OnToggleChange.Add(this, &UIHudPhotoShoot::OnControlsToggle);
  }
  UiParts::Show(_sceneObjectRoot.Get(), true);
  if (_buttonEmotion) UiParts::Show(_buttonEmotion->sceneObject(), true);
  UiParts::Show(_sceneObjectSpeechBubble.Get(), true);
  if (auto* input = _richTextInputFieldSpeechBubble.Get()) input->onValueChanged.Add(this, &UIHudPhotoShoot::OnTextChanged);
  if (auto* toggle = _elementToggleSpeechBubble.Get()) toggle->OnToggleChange.Add(this, &UIHudPhotoShoot::SetSpeechBubble);
  // Begins with the bubble closed, also when an earlier one is still over the character.
  SetSpeechBubble(false);
}

void UIHudPhotoShoot::Start() {
  // Both places are read before the bar first moves; read later, a raised bar would be taken for
  // its resting place.
  if (_transformBottom) _originChatOffsetPosition = _transformBottom->localPosition();
  if (_transformChatOffsetTarget) _targetChatOffsetPosition = _transformChatOffsetTarget->localPosition();
}

void UIHudPhotoShoot::OnOpen() {
  InputCameraFace::Get().SetInputActiveGroup(false, {InputActionGroup::PhotoShoot});
  // Follows the group switch on purpose, so Escape ends up active even where the group covers it.
  InputCameraFace::Get().SetInputActive(true, {"Escape"});
  Core::UI::Manager::SetEnableHud(false, Core::UI::LayerCanvasEnableType::PHOTO_MODE);
  // The view lends itself to the character info HUD here, and OnClose passes null to take itself
  // back.
  HudFace::Get().OpenCharacterInfoHud(this);
  ::UI::Util::UIViewState::SetIsPhotoShoot(true);
  // The choices outlive the view, so a filter set during the last photo session applies again at
  // once.
  DataPhotoShootMain::ApplyAll();
}

void UIHudPhotoShoot::OnClose() {
  ::UI::Util::UIViewState::SetIsPhotoShoot(false);
  // Closes the bubble and clears its flag, but the typed text stays in _bubbleText.
  SetSpeechBubble(false);
  if (ChatFace::Get().IsEmoticonPanelOpen()) ChatFace::Get().HideEmoticonPanel();
  // A bubble input that had the focus leaves the input blocked otherwise.
  if (_wasFocused) InputCameraFace::Get().SetBlockAllInput(false);
  _wasFocused = false;
  // A capture cut short by the close leaves the layer and the main scene's
  // canvases hidden otherwise.
  if (capturing_) {
    Core::UI::Manager::SetEnableLayer(true, {Core::UI::Layer::PhotoShoot});
    ClientCoreFace::Get().SetMainSceneCanvasRootActive(true);
  }
  capturing_ = false;
  // Uses the same PHOTO_MODE reason as OnOpen, so the two calls pair up.
  Core::UI::Manager::SetEnableHud(true, Core::UI::LayerCanvasEnableType::PHOTO_MODE);
  HudFace::Get().OpenCharacterInfoHud(nullptr);
  InputCameraFace::Get().SetInputActiveGroup(true, {InputActionGroup::PhotoShoot});
  // Makes the actors visible again for normal play whatever the filter says, without touching the
  // stored choices.
  DataPhotoShootMain::ShowAll();
}

// Blocks the game's input while the text field has the focus, so typing does not steer the
// character. The block is set and lifted on a change of focus, not in each frame.
void UIHudPhotoShoot::Update() {
  const engine::RichTextInputField* input = _richTextInputFieldSpeechBubble.Get();
  const bool focused = input && input->isFocused();
  if (focused && !_wasFocused) InputCameraFace::Get().SetBlockAllInput(true);
  else if (!focused && _wasFocused) InputCameraFace::Get().SetBlockAllInput(false);
  _wasFocused = focused;
}

void UIHudPhotoShoot::OnDestroy() {
  // Gives up this view's share of the picture; another holder of the shared pointer keeps it
  // alive.
  _screenImage.reset();
  BaseUIView<UIHudPhotoShoot>::OnDestroy();
}

// Makes typed text show as typed instead of being read as rich-text markup. Typing "<b>hi" gives
// '<', the zero-width space and then "b>hi", which grows from 5 to 8 bytes. Going byte by byte is
// fine for UTF-8, as the byte of '<' does not occur inside a longer character.
std::string UIHudPhotoShoot::PlainText(const std::string& typed) {
  // A zero-width space after each '<' leaves no well-formed tag.
  std::string out;
  out.reserve(typed.size());
  for (char c : typed) {
    out.push_back(c);
    if (c == '<') out += "\xE2\x80\x8B";
  }
  return out;
}

// Cleans the text at the moment of showing, so _bubbleText stays equal to what the field reports.
// Callers check first that there is a control actor.
void UIHudPhotoShoot::ShowBubble() {
  HudFace::Get().ShowSpeechBubble(ActorsFace::Get().ControlActorId(), PlainText(_bubbleText), 0.0f, "");
}

void UIHudPhotoShoot::SetSpeechBubble(bool toggle) {
  // Without a control actor nothing happens, and the flag keeps its value too.
  if (!ActorsFace::Get().HasControlActor()) return;
  _isOpenedSpeechBubble = toggle;
  if (toggle) ShowBubble();
  else HudFace::Get().CloseSpeechBubble(ActorsFace::Get().ControlActorId());
}

void UIHudPhotoShoot::OnTextChanged(const std::string& text) {
  // A report of the same text would otherwise show the bubble anew.
  if (text == _bubbleText) return;
  // Kept even while the bubble is closed, so switching it on later shows the latest text.
  _bubbleText = text;
  if (_isOpenedSpeechBubble && ActorsFace::Get().HasControlActor()) ShowBubble();
}

void UIHudPhotoShoot::OnControlsToggle(bool on) {
  UiParts::Show(_sceneObjectRoot.Get(), on);
  // In the template these two already sit under the root; setting their own active flags keeps
  // them in step with it.
  if (_buttonEmotion) UiParts::Show(_buttonEmotion->sceneObject(), on);
  UiParts::Show(_sceneObjectSpeechBubble.Get(), on);
  // The panel closes in both directions of the toggle, since it belongs to the emoticon button
  // that has just been hidden or shown.
  if (ChatFace::Get().IsEmoticonPanelOpen()) ChatFace::Get().HideEmoticonPanel();
}

void UIHudPhotoShoot::OnEmotion() {
  if (ChatFace::Get().IsEmoticonPanelOpen()) ChatFace::Get().HideEmoticonPanel();
  else ChatFace::Get().ShowEmoticonPanel(this);
}

// Slides the bottom bar up to the marker or back to its place. Only the height changes; x stays as
// it is.
void UIHudPhotoShoot::SetChatOffset(bool value) {
  engine::Transform* bottom = _transformBottom.Get();
  if (!bottom) return;
  // A quick open and close would otherwise leave two tweens pulling the bar to different heights.
  if (chatOffsetTween_) engine::Tween::Cancel(chatOffsetTween_);
  const float y = value ? _targetChatOffsetPosition.y : _originChatOffsetPosition.y;
  chatOffsetTween_ = engine::Tween::MoveLocalY(bottom, y, 0.1f);
}

// Returns before there is a picture, as the routine first has to wait for the end of the frame.
void UIHudPhotoShoot::OnCapture() {
  PlatformFace::Get().WriteDefault(kCaptureEventToken, false);
  StartRoutine(CaptureScreenshotRoutine());
}

// Copies the screen into a new texture, or gives null when the capture is empty. The row order is
// settled together with FlipYTextureVertically, which the caller must run next.
std::shared_ptr<engine::Texture2D> UIHudPhotoShoot::ReadScreen() {
  const engine::RgbaImage screen = engine::ScreenCapture::CapturePicture();
  const int w = screen.width();
  const int h = screen.height();
  if (w <= 0 || h <= 0) return nullptr;
  auto picture = std::make_shared<engine::Texture2D>("photo", w, h);
  // Row 0 of the picture is the bottom row; the read-back of some devices
  // comes upside down (FlipYTextureVertically puts it right).
  const bool upright = UprightReadBack(engine::GraphicsCapabilities::Current().graphicsDeviceType);
  picture->SetRgbPixels(screen.RgbRows(upright));
  return picture;
}

// Swaps the rows in place from the outside in, on devices whose read-back is upside down; on the
// others it returns at once.
void UIHudPhotoShoot::FlipYTextureVertically(engine::Texture2D& picture) {
  if (UprightReadBack(engine::GraphicsCapabilities::Current().graphicsDeviceType)) return;
  std::vector<std::uint8_t> rgb = picture.rgbPixels();
  // Three bytes per pixel, so a picture 1920 wide has rows of 5760 bytes.
  const std::size_t row = static_cast<std::size_t>(picture.width()) * 3;
  const std::size_t rows = static_cast<std::size_t>(picture.height());
  // A buffer of another size would make the row offsets wrong, so such a picture is left as it is.
  if (rgb.size() != row * rows) return;
  // With 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays. The start at rows - 1 relies on at
  // least one row, which ReadScreen's size check gives.
  for (std::size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(rgb.begin() + static_cast<std::ptrdiff_t>(top * row),
                     rgb.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                     rgb.begin() + static_cast<std::ptrdiff_t>(bottom * row));
  picture.SetRgbPixels(std::move(rgb));
}

// The order matters: hide the interface, let a frame render without it, read the pixels, bring the
// interface back and then open the share view. After the single wait the rest runs in one go, so a
// close can cut the capture short at that wait and nowhere else.
engine::Routine UIHudPhotoShoot::CaptureScreenshotRoutine() {
  Core::UI::Manager::SetEnableLayer(false, {Core::UI::Layer::PhotoShoot});
  ClientCoreFace::Get().SetMainSceneCanvasRootActive(false);
  // Tells OnClose that the layer and the canvases are hidden and have to be restored there if the
  // routine does not get that far.
  capturing_ = true;
  // Reading before this point would still catch the controls that were hidden a moment ago.
  co_await engine::EndOfFrame();
  // Lets go of the last picture first, so this view does not hold two screen-sized textures at
  // once.
  _screenImage.reset();
  _screenImage = ReadScreen();
  if (_screenImage) FlipYTextureVertically(*_screenImage);
  if (engine::SceneObject* shooter = _sceneObjectShooter.Get()) {
    shooter->SetActive(true);
    shooter->transform()->SetAsLastSibling();
  }
  // Restored whether or not a picture came, so a failed read does not leave the screen without its
  // controls.
  Core::UI::Manager::SetEnableLayer(true, {Core::UI::Layer::PhotoShoot});
  ClientCoreFace::Get().SetMainSceneCanvasRootActive(true);
  capturing_ = false;
  UiParts::Show(_sceneObjectShooter.Get(), false);
  // An empty capture ends quietly here, with the photo mode still open for another try.
  if (_screenImage) PlatformFace::Get().OpenPhotoShare(_screenImage);
}

}  // namespace UI::HUD::PhotoShoot
