#include "ui/framework/UIBattlePowerPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "net/connector/records/control.pb.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "data/rows/GameActorData.h"
#include "services/ClientCoreFace.h"
#include "ui/framework/UIRichText.h"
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
  Begin(record.battle_power(), record.diff(), true);
  if (GameActorData::Ptr actor = GameActorData::Find(record.actor_key())) {
    engine::Sprite* icon = ClientCoreFace::Get().GetAttributeSprite(actor->Attribute.str());
    if (engine::Image* element = _elementImage.Get()) {
      Show(element, true);
      element->SetSprite(icon);
    }
    ExtensionRichTextLabel::SetText(_nameText.Get(), ExtensionRichTextLabel::Localised(actor->stringKey.str() + "_name"));
  }
  // A nickname is the player's own text: shown as written, never as markup.
  if (!record.actor_nickname().empty())
    ExtensionRichTextLabel::SetText(_nameText.Get(), UIRichText::Escape(record.actor_nickname()));
}

void UIBattlePowerPopup::Begin(std::int64_t battlePower, std::int64_t diff, bool servant) {
  Show(_root.Get(), false);
  Show(_elementImage.Get(), false);
  Show(_nameText.Get(), servant);
  if (engine::Behaviour* tween = _scaleTween.Get()) {
    tween->SetEnabled(diff > 0);
    if (diff <= 0) tween->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  Show(_effect.Get(), diff > 0);
  Show(_arrowUp.Get(), diff > 0);
  Show(_arrowDown.Get(), diff < 0);
  if (auto* colour = _diffColor.Get()) colour->Set(diff < 1 ? 1 : 0);
  ExtensionRichTextLabel::SetText(_diffText.Get(), Number(static_cast<float>(std::llabs(diff))));
  StopAllRoutines();
  Show(_root.Get(), true);
  StartRoutine(Count(battlePower - diff, battlePower));
}

engine::Routine UIBattlePowerPopup::Count(std::int64_t from, std::int64_t to) {
  float elapsed = 0.0f;
  while (elapsed < _changeNumberDuration) {
    elapsed += engine::Time::deltaTime();
    const float t = std::clamp(elapsed / _changeNumberDuration, 0.0f, 1.0f);
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    ExtensionRichTextLabel::SetText(_battlePowerText.Get(), Number(std::nearbyint(value)));
    co_await engine::NextFrame();
  }
  ExtensionRichTextLabel::SetText(_battlePowerText.Get(), Number(static_cast<double>(to)));
  if (_endDelay > 0.0f) co_await engine::Seconds(_endDelay);
  Close();
}

}  // namespace UI::Common
