#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/session/model/BaseNode.h"
#include "util/CompositeFormat.h"

namespace Shortcut::Message {

struct TopOpenParam : Core::Shortcut::IValue {
  std::string Message;
  float Duration = 0.0f;
  int Layer = 0;
  int ButtonType = 0;
  std::string ButtonTitle;
  std::function<void()> OnClickAction;
};

// Shows a message on the top message line of its layer (line key): the
// key forms take the localised text for 3 seconds on line 100, the
// "infinity" forms keep it until the lines close. Every Set form clears the
// button; SetButton comes after it.
class TopOpen : public Core::Shortcut::BaseNode<TopOpen, TopOpenParam> {
 public:
  using Param = TopOpenParam;
  TopOpen& Set(std::string message, float duration, int layer);
  TopOpen& SetByKey(const std::string& text_key);
  TopOpen& SetFormatByKey(const std::string& text_key, const std::vector<CompositeFormat::Arg>& args);
  TopOpen& SetInfinity(std::string text);
  TopOpen& SetInfinityByKey(const std::string& text_key);
  TopOpen& SetInfinityFormatByKey(const std::string& text_key, const std::vector<CompositeFormat::Arg>& args);
  TopOpen& AddText(const std::string& text);
  TopOpen& SetLayer(int layer);
  TopOpen& SetButton(int buttonType, std::string buttonTitle, std::function<void()> onClickAction);

 protected:
  engine::Routine OnProcess() override;
};

}  // namespace Shortcut::Message
