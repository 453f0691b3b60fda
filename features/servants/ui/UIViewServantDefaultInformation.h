#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
}  // namespace engine

namespace KVNF {
class sc_summoned_monster_set_nickname_res;
}
class UIViewServantIcon;

// The summary strip of the servant window: the selected servant's card,
// name (plain text), weapon-type icon and ethnic text, and its renaming: a field of at most 12
// allowed characters that starts at the servant's name on every redraw, a
// change button (two characters or more) and a button that gives the
// servant back its own name, each asking for confirmation first.
class UIViewServantDefaultInformation : public engine::Behaviour {
 public:
  static constexpr int kNameLimit = 12;
  static UIViewServantDefaultInformation* BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIViewServantIcon> _uiViewServantSelectIcon;
  engine::Ref<engine::Text> _nameText, _ethnicText;
  engine::Ref<engine::Image> _weaponTypeIcon;
  engine::Ref<engine::InputField> _nicknameInput;
  engine::Ref<engine::Button> _changeButton, _defaultButton;

  void Refresh();
  // The typed name, filtered to the allowed characters.
  void OnInputChanged(const std::string& text);
  const std::string& InputText() const { return _inputText; }
  void OnClickChange();
  void OnClickDefault();
  // The field's text and the request it confirms (tests skip the popup).
  void SendChange();
  void SendDefault();

 private:
  void ResultNicknameChange(const KVNF::sc_summoned_monster_set_nickname_res& reply);
  void RefreshChangeButton();

  std::string _inputText;
};
