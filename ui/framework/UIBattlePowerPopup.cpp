/*
 * Shows a change of battle power as an animated count. Both setters close the popup on a zero
 * difference and otherwise go through Begin, which resets the box for a rise or a fall and starts
 * the Count routine. The servant setter then fills in the element and the name. Count writes the
 * moving number frame by frame, waits out the end delay and closes the popup. BuildTemplate makes
 * the objects and wires the references that the other methods use.
 */
#include "ui/framework/UIBattlePowerPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "net/connector/records/control.pb.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "data/rows/GameActorData.h"
#include "services/ClientCoreFace.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerScale.h"
#include "util/CompositeFormat.h"

namespace UI::Common {
namespace {

void Show(engine::Component* c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}
void Show(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void UIBattlePowerPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while its parts are made and wired, and gets its former state back at
  // the end; Awake needs _titleText, which is set only further down.
  root.SetActive(false);
  auto* popup = root.AddComponent<UIBattlePowerPopup>();
  engine::Image* box = UiParts::Panel(root.transform(), "Root", {560, 120}, {0, 220}, engine::Color(0.08f, 0.09f, 0.12f, 0.85f));
  popup->_root = engine::RectTransform::Of(box);
  // A rise pops the box in: the tween plays each time the box is shown
  // while enabled (Begin enables it only for a rise).
  auto* pop = box->sceneObject()->AddComponent<TweenerScale>();
  pop->from_ = {1.15f, 1.15f, 1.0f};
  pop->to_ = {1.0f, 1.0f, 1.0f};
  pop->duration_ = 0.3f;
  pop->repeat_ = 1;
  pop->SetEnabled(false);
  popup->_scaleTween = pop;
  engine::Transform* t = box->transform();
  popup->_effect = UiParts::Panel(t, "Effect", {560, 120}, {0, 0}, engine::Color(1.0f, 0.82f, 0.3f, 0.25f))->sceneObject();
  popup->_elementImage = UiParts::Image(t, "ElementImage", {36, 36}, {-170, 32});
  popup->_nameText = UiParts::RichLabel(t, "NameText", {300, 36}, {0, 32}, 24);
  popup->_titleText = UiParts::RichLabel(t, "TitleText", {170, 50}, {-180, -16}, 28);
  popup->_battlePowerText = UiParts::RichLabel(t, "BattlePowerText", {180, 50}, {0, -16}, 32);
  engine::SceneObject* arrows = UiParts::Rect(t, "ArrowGroup", {30, 50}, {110, -16});
  popup->_arrowGroup = arrows;
  popup->_arrowUp = UiParts::WithoutMarkup(UiParts::RichLabel(arrows->transform(), "ArrowUp", {30, 50}, {0, 0}, 32))->sceneObject();
  popup->_arrowDown = UiParts::WithoutMarkup(UiParts::RichLabel(arrows->transform(), "ArrowDown", {30, 50}, {0, 0}, 32))->sceneObject();
  UiParts::SetText(popup->_arrowUp->GetComponent<engine::RichTextLabel>(), std::string("+"));
  UiParts::SetText(popup->_arrowDown->GetComponent<engine::RichTextLabel>(), std::string("-"));
  engine::RichTextLabel* diff = UiParts::RichLabel(t, "DiffText", {130, 50}, {195, -16}, 28);
  popup->_diffText = diff;
  auto* colour = diff->sceneObject()->AddComponent<Core::UI::View::Element::ElementSaveColor>();
  // The order matters: Begin picks index 0, green, for a rise and index 1, red, for a fall.
  colour->colors = {engine::Color(0.35f, 0.85f, 0.4f, 1.0f), engine::Color(0.95f, 0.35f, 0.3f, 1.0f)};
  popup->_diffColor = colour;
  root.SetActive(wasActive);
}

std::string UIBattlePowerPopup::Number(double value) { return CompositeFormat::Format("{0:N0}", {value}); }

void UIBattlePowerPopup::Awake() { ExtensionRichTextLabel::SetTextByKey(_titleText.Get(), "combat_Power"); }

void UIBattlePowerPopup::SetUserBattlePower(const KVNF::PCControlBattlePower& record) {
  if (record.diff() == 0) {
    Close();
    return;
  }
  Begin(record.battle_power(), record.diff(), false);
}

void UIBattlePowerPopup::SetServantBattlePower(const KVNF::PCControlSmBattlePower& record) {
  if (record.diff() == 0) {
    Close();
    return;
  }
  // Must come before the element is filled in, because Begin hides the element image and would
  // undo the Show below.
  Begin(record.battle_power(), record.diff(), true);
  // An actor key that is not found leaves the element image hidden, as Begin set it.
  if (GameActorData::Ptr actor = GameActorData::Find(record.actor_key())) {
    engine::Sprite* icon = ClientCoreFace::Get().GetAttributeSprite(actor->Attribute.str());
    if (engine::Image* element = _elementImage.Get()) {
      Show(element, true);
      element->SetSprite(icon);
    }
    // The actor's own name goes in first; a nickname that is not empty then overwrites it.
    ExtensionRichTextLabel::SetText(_nameText.Get(), ExtensionRichTextLabel::Localised(actor->NameKey()));
  }
  // A nickname is the player's own text: shown as written, never as markup.
  if (!record.actor_nickname().empty())
    ExtensionRichTextLabel::SetText(_nameText.Get(), UIRichText::Escape(record.actor_nickname()));
}

void UIBattlePowerPopup::Begin(std::int64_t battlePower, std::int64_t diff, bool servant) {
  // Hiding the box first makes the Show near the end a fresh activation even when the popup is
  // already open, and that is what replays the tween on a second rise.
  Show(_root.Get(), false);
  Show(_elementImage.Get(), false);
  Show(_nameText.Get(), servant);
  if (engine::Behaviour* tween = _scaleTween.Get()) {
    tween->SetEnabled(diff > 0);
    // A fall can arrive while the pop of an earlier rise is still running. Stopping the tween and
    // restoring the scale keeps the box from staying enlarged, for example at 1.1.
    if (diff <= 0) {
      if (auto* tweener = dynamic_cast<TweenerBase*>(tween)) tweener->TweenStop();
      tween->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  }
  Show(_effect.Get(), diff > 0);
  Show(_arrowUp.Get(), diff > 0);
  Show(_arrowDown.Get(), diff < 0);
  // The setters have already ruled out zero, so below 1 means a fall here.
  if (auto* colour = _diffColor.Get()) colour->Set(diff < 1 ? 1 : 0);
  // The sign is dropped because the arrow carries it: a difference of -250 reads 250 beside the
  // down arrow.
  ExtensionRichTextLabel::SetText(_diffText.Get(), Number(static_cast<float>(std::llabs(diff))));
  // Ends a count still running from an earlier record, which would otherwise write to the same
  // label and close the popup too early.
  StopAllRoutines();
  Show(_root.Get(), true);
  // The record holds the new value, so the old one is derived from it: 1200 with a difference of
  // 200 counts up from 1000, and 1200 with -200 counts down from 1400.
  StartRoutine(Count(battlePower - diff, battlePower));
}

// Interpolates linearly over elapsed time. From 1000 to 1200 in 0.7 seconds, the label reads 1100
// at 0.35 seconds. A duration of zero or less skips the loop, and with it the division, and goes
// straight to the final value.
engine::Routine UIBattlePowerPopup::Count(std::int64_t from, std::int64_t to) {
  float elapsed = 0.0f;
  while (elapsed < _changeNumberDuration) {
    elapsed += engine::Time::deltaTime();
    // The last frame usually overshoots the duration; the clamp keeps the number from running past
    // its target.
    const float t = std::clamp(elapsed / _changeNumberDuration, 0.0f, 1.0f);
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    ExtensionRichTextLabel::SetText(_battlePowerText.Get(), Number(std::nearbyint(value)));
    co_await engine::NextFrame();
  }
  // Written from the integer, since the float steps above can be off by rounding once values pass
  // 16,777,216.
  ExtensionRichTextLabel::SetText(_battlePowerText.Get(), Number(static_cast<double>(to)));
  if (_endDelay > 0.0f) co_await engine::Seconds(_endDelay);
  Close();
}

}  // namespace UI::Common
