#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/skill.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The detail tab of a buff line: the buff's whole tooltip, with the values
// only the server knows when it sent them.
class UIBuffDetailTab : public Core::UI::BaseUIView<UIBuffDetailTab> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIBuffDetailTab";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIBuffDetailTab", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud,
            .OpenMode = Core::UI::OpenMode::Single, .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void SetData(std::optional<std::vector<KVNF::Client_Buff_Info_Variable>> list, int buffKey, int multiplyCount);
  void SetDescText(int multiplyCount);
  void ApplyBuffMultiplyValue() {}
  int BuffKey() const { return _buffKey; }

  engine::Ref<engine::RichTextLabel> BuffInfoText;
  engine::Ref<engine::Button> acCloseButton;

 protected:
  void Awake() override;

 private:
  std::optional<std::vector<KVNF::Client_Buff_Info_Variable>> _lstBuff_info_variable;
  int _buffKey = 0;
};
