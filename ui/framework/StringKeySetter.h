#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

// Puts the localised text of its key on its label the first time it is
// enabled (a later language change does not reach it).
class StringKeySetter : public engine::Behaviour {
 public:
  engine::Ref<engine::RichTextLabel> _label;
  std::string _stringKey;
  const std::string& StringValue() const { return _stringValue; }

 protected:
  void OnEnable() override;

 private:
  std::string _stringValue;
};
