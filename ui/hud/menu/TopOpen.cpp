/*
 * Collects a top message in the node's param through chained setters, then hands it to
 * MirelHudMenu::ShowTopMessage when the node runs. The key, format and infinity forms all end in
 * Set, which overwrites the whole param. AddText, SetLayer and SetButton change single parts of
 * it, so they only last when they are called after a Set form.
 */
#include "ui/hud/menu/TopOpen.h"

#include <utility>

#include "services/StringsFace.h"
#include "ui/hud/menu/MirelHudMenu.h"

namespace Shortcut::Message {

namespace {

constexpr float kKeySeconds = 3.0f;
constexpr int kCommonLayer = 100;

}  // namespace

TopOpen& TopOpen::Set(std::string message, float duration, int layer) {
  Param& p = value();
  p.Message = std::move(message);
  p.Duration = duration;
  p.Layer = layer;
  p.ButtonType = 0;
  p.ButtonTitle.clear();
  p.OnClickAction = nullptr;
  return *this;
}

TopOpen& TopOpen::SetByKey(const std::string& text_key) {
  return Set(StringsFace::Text(text_key), kKeySeconds, kCommonLayer);
}

TopOpen& TopOpen::SetFormatByKey(const std::string& text_key, const std::vector<CompositeFormat::Arg>& args) {
  return Set(CompositeFormat::Format(StringsFace::Text(text_key), args), kKeySeconds, kCommonLayer);
}

// A duration of 0 is what marks the message as staying until it is closed.
TopOpen& TopOpen::SetInfinity(std::string text) { return Set(std::move(text), 0.0f, kCommonLayer); }

TopOpen& TopOpen::SetInfinityByKey(const std::string& text_key) { return SetInfinity(StringsFace::Text(text_key)); }

TopOpen& TopOpen::SetInfinityFormatByKey(const std::string& text_key, const std::vector<CompositeFormat::Arg>& args) {
  return SetInfinity(CompositeFormat::Format(StringsFace::Text(text_key), args));
}

// Appends to the text already stored, so Set "A" followed by AddText "B" shows "AB".
TopOpen& TopOpen::AddText(const std::string& text) {
  value().Message += text;
  return *this;
}

TopOpen& TopOpen::SetLayer(int layer) {
  value().Layer = layer;
  return *this;
}

TopOpen& TopOpen::SetButton(int buttonType, std::string buttonTitle, std::function<void()> onClickAction) {
  Param& p = value();
  p.ButtonType = buttonType;
  p.ButtonTitle = std::move(buttonTitle);
  p.OnClickAction = std::move(onClickAction);
  return *this;
}

engine::Routine TopOpen::OnProcess() {
  const Param& p = value();
  MirelHudMenu::ShowTopMessage(p.Message, p.Duration, p.Layer, p.ButtonType, p.ButtonTitle, p.OnClickAction);
  return {};
}

}  // namespace Shortcut::Message
