/*
 * Declares a component that writes the localised text of its key to a text component when enabled.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// StringKeySetter for a plain text component.
class StringKeyRegacyTextSetter : public engine::Behaviour {
 public:
  // May be left unset: OnEnable then looks on its own object.
  engine::Ref<engine::Text> _text;
  std::string _stringKey;
  const std::string& StringValue() const { return _stringValue; }

 protected:
  void OnEnable() override;

 private:
  std::string _stringValue;
};
