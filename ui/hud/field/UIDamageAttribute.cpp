/*
 * Builds the label of a damage text and later changes its words, colour and alpha. The template
 * index fixes the font size and first colour, then SetText settles the colour in curColor, and
 * SetAlpha fades from that kept colour. Setting text and alpha does nothing when the label is
 * gone.
 */
#include "ui/hud/field/UIDamageAttribute.h"

#include <algorithm>
#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UIRichText.h"
#include "services/ShowDamageType.h"

void UIDamageAttribute::BuildTemplate(engine::SceneObject& root, int templateIndex) {
  UIDamageAttribute* attribute = root.AddComponent<UIDamageAttribute>();
  engine::SceneObject* text = engine::SceneObject::Create("damageText", root.transform());
  engine::RichTextLabel* label = text->AddComponent<engine::RichTextLabel>();
  text->AddComponent<engine::MeshRenderer>();
  // The remainder drops the summon offset, so an index of Count + Damage_Target_Critical gets the
  // same large font as Damage_Target_Critical.
  const int kind = templateIndex % ShowDamageType::Count;
  const bool critical = kind == ShowDamageType::Damage_Receive_Critical ||
                        kind == ShowDamageType::Damage_Target_Critical || kind == ShowDamageType::Heal_Receive_Critical;
  label->SetFontSize(critical ? 48.0f : 36.0f);
  label->SetColor(TemplateColor(templateIndex));
  attribute->_damgeText = label;
  attribute->curColor = label->color();
}

engine::Color UIDamageAttribute::TemplateColor(int templateIndex) {
  const bool summon = templateIndex >= ShowDamageType::Count;
  engine::Color color = engine::Color::White();
  switch (templateIndex % ShowDamageType::Count) {
    case ShowDamageType::Damage_Receive:
    case ShowDamageType::Damage_Receive_Critical: color = engine::Color(1.0f, 0.25f, 0.25f, 1.0f); break;
    case ShowDamageType::Damage_Target: color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f); break;
    case ShowDamageType::Damage_Target_Critical: color = engine::Color(1.0f, 0.8f, 0.1f, 1.0f); break;
    case ShowDamageType::Heal_Receive:
    case ShowDamageType::Heal_Receive_Critical: color = engine::Color(0.3f, 1.0f, 0.3f, 1.0f); break;
    case ShowDamageType::StateAbnormalDamage: color = engine::Color(0.7f, 0.392f, 0.823f, 1.0f); break;
    default: break;
  }
  // A summon's texts are a little paler than the player's own.
  if (summon) color = engine::Color(color.r * 0.8f + 0.2f, color.g * 0.8f + 0.2f, color.b * 0.8f + 0.2f, 1.0f);
  return color;
}

bool UIDamageAttribute::IsNumber(std::string_view text) {
  if (text.empty()) return false;
  float value = 0.0f;
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars accepts a minus sign but no plus, so "+12" would fail without this step. A
  // lone "+" leaves an empty range and is no number.
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  // The parse must also reach the end: "12a" stops at the letter and counts as a word.
  return error == std::errc() && end == last;
}

void UIDamageAttribute::SetText(const std::string& text, const engine::Color& color) {
  engine::RichTextLabel* label = _damgeText.Get();
  if (!label) return;
  // A number takes over whatever colour the label has at this moment, and the caller's colour is
  // ignored.
  curColor = IsNumber(text) ? label->color() : color;
  label->SetColor(curColor);
  // Escaping keeps markup characters in the text from being read as tags.
  label->SetText(UIRichText::Escape(text));
}

void UIDamageAttribute::SetAlpha(float alpha) {
  engine::RichTextLabel* label = _damgeText.Get();
  if (!label) return;
  engine::Color color = curColor;
  color.a = std::clamp(alpha, 0.0f, 1.0f);
  label->SetColor(color);
}

void UIDamageAttribute::SetIcon(const std::string& iconName) {
  if (iconName.empty() || iconName == "null" || iconName == "null_s" || iconName == "null_l") return;
  // Accepted; damage texts draw no icons.
}
