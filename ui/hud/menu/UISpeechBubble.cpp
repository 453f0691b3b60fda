/*
 * Runs a speech bubble that follows an actor's head on the screen. Set stores the speaker, text
 * and timing, and may be called again on an open bubble to replace them. From then on Update
 * counts the delay and then the life, fades the bubble and closes it, while LateUpdate places it
 * and settles whether it can be seen. Both go through Show, and the life keeps running while the
 * bubble is hidden.
 */
#include "ui/hud/menu/UISpeechBubble.h"

#include <algorithm>
#include <optional>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "core/play/MirelPlayScene.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/InputCameraFace.h"
#include "ui/framework/UiParts.h"

namespace UI::HUD {

namespace {

// Spaces become no-break spaces, so that the line does not break there.
std::string NoBreakSpaces(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Comparing single bytes is enough for UTF-8, where the byte of a space never occurs inside a
    // longer character.
    if (c == ' ') {
      out += "\xC2\xA0";
    } else {
      out += c;
    }
  }
  return out;
}


}  // namespace

void UISpeechBubble::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({300, 80});
  auto* view = root.AddComponent<UISpeechBubble>();
  engine::SceneObject* bubble = UiParts::Rect(root.transform(), "Bubble", {300, 80});
  view->_canvasGroup = bubble->AddComponent<engine::CanvasGroup>();
  view->_layoutElement = bubble->AddComponent<engine::LayoutElement>();
  view->_contents = UiParts::Rect(bubble->transform(), "Contents", {280, 70})->AddComponent<engine::Text>();
  // Tags in a spoken line appear as plain characters instead of being applied as formatting.
  view->_contents->SetSupportRichText(false);
}

std::string UISpeechBubble::IdOf(const MirelActor& actor) { return "SpeechBubble#" + std::to_string(actor.InstanceID()); }

void UISpeechBubble::Awake() {
  if (engine::LayoutElement* layout = _layoutElement.Get())
    layout->SetPreferredWidth(static_cast<float>(GameSystemValueData::GetValueById(kPreferredWidthValueId)));
  // Hidden from the start, so nothing shows before the first Update has looked at the delay.
  Show(false);
}

UISpeechBubble* UISpeechBubble::Set(MirelActor* actor, const std::string& text, float liveTime, float delay) {
  _targetActor = actor;
  if (engine::Text* contents = _contents.Get()) contents->SetText(NoBreakSpaces(text));
  _delay = delay;
  _liveTime = liveTime;
  if (engine::Transform* head = Head()) transform()->SetPosition(head->position());
  // A reused bubble may be partly faded from its previous line, so the alpha goes back to full.
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
  return this;
}

engine::Transform* UISpeechBubble::Head() const {
  const MirelActor* actor = _targetActor.Get();
  // Null without a speaker; callers must check the result before using it.
  return actor ? actor->GetSocketTransform(kHeadSocket) : nullptr;
}

void UISpeechBubble::Show(bool value) {
  _shown = value;
  SetView(value);
}

void UISpeechBubble::Update() {
  const float dt = engine::Time::deltaTime();
  if (_delay > 0.0f) {
    Show(false);
    // The frame that uses up the delay still returns here, so the life starts counting one frame
    // later.
    _delay -= dt;
    return;
  }
  // Only a provisional answer: LateUpdate may hide the bubble again for range, camera or model.
  Show(true);
  if (_liveTime <= -1.0f) {
    Close();
    return;
  }
  // A life of 0 ends here before any countdown, which is what keeps such a bubble open.
  if (_liveTime <= 0.0f) return;
  _liveTime -= dt;
  // The factor is about 1 / 0.3, so the alpha falls from 1 to 0 over the fade: 0.15 s left gives
  // about 0.5.
  if (_liveTime < kFadeSeconds)
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(std::clamp(_liveTime * 3.3333f, 0.0f, 1.0f));
  if (_liveTime <= 0.0f) Close();
}

// A speaker without a shown model or a head socket, or without a play
// scene, keeps the bubble hidden; so does one out of range or behind the
// camera.
void UISpeechBubble::LateUpdate() {
  if (_delay > 0.0f) return;
  const MirelActor* actor = _targetActor.Get();
  engine::Transform* head = Head();
  const engine::Camera* camera = MirelPlayScene::CurrentMainCamera();
  bool visible = actor && actor->IsEnable(ModelEnableType::CLIENT) && MirelPlayScene::Current() && head;
  if (visible && camera) {
    // Without a player actor there is nothing to measure from, and the range test is skipped.
    if (const MirelControlActor* self = MirelControlActor::Get())
      visible = engine::Vector3::Distance(actor->Position(), self->Position()) < _displayDistance;
    engine::Vector3 screen = camera->WorldToScreenPoint(head->position());
    // A z of 0 or less is a point beside or behind the camera, whose x and y would still look
    // usable.
    visible = visible && screen.z > 0.0f;
    // Lowers the bubble by half the rate: a rate of 40 moves it 20 down.
    if (std::optional<float> rate = InputCameraFace::Get().CurrentCameraStateDistRate()) screen.y += *rate * -0.5f;
    transform()->SetPosition(screen);
  } else {
    visible = false;
  }
  Show(visible);
}

}  // namespace UI::HUD
