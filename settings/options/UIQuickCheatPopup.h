#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
class Toggle;
}  // namespace engine
class GameCheatItemList;

// The developer cheat popup: one folder toggle per folder of the cheat
// list, the chosen folder's entries, each of which hands its command lines
// to the field server's cheat sender, and a panel of the hot keys. Opened
// and closed by the skill HUD's quick cheat button, only while cheats are
// on and the client runs with the developer option.
class UIQuickCheatPopup : public Core::UI::BaseUIView<UIQuickCheatPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UIQuickCheatPopup";
  static constexpr const char* kBuilderName = "UIQuickCheatPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIQuickCheatPopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // Closes the open popup, or opens one when cheats are on and the
  // developer option is.
  static void ToggleByButton();

  // An entry cell: its caption and what a press runs.
  class ItemObject : public engine::Behaviour {
   public:
    engine::Ref<engine::RichTextLabel> Text;
    std::function<void()> _OnClickListener;

   private:
    void Awake() override;
  };

  // The hot-key panel: every hot key with its description.
  class HotKeyListPopupObject : public engine::Behaviour {
   public:
    // A hot-key row: its text only, nothing to press.
    class ItemObject : public engine::Behaviour {
     public:
      engine::Ref<engine::RichTextLabel> Text;

     private:
      void Awake() override;
    };

    void Show();
    void Close();
    void UpdateListener(int index, ItemObject* cell);
    UICommonScrollView<ItemObject>* List() const { return _scrollView.get(); }

    engine::Ref<engine::Button> acCloseButton;
    engine::Ref<engine::ScrollRect> ScrollView;
    engine::Ref<engine::SceneObject> Item;

   private:
    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<UICommonScrollView<ItemObject>> _scrollView;
  };

  void OnValueChanged(const std::shared_ptr<GameCheatItemList>& list);
  void UpdateListener(int index, ItemObject* target);
  void OnClickShowHotkeyButton();

  const std::vector<engine::Ref<engine::Toggle>>& Toggles() const { return _toggleList; }
  UICommonScrollView<ItemObject>* List() const { return _scrollView.get(); }
  HotKeyListPopupObject* HotKeys() const { return _hotKeyPoup.Get(); }

  engine::Ref<engine::Button> acCloseButton;
  engine::Ref<engine::ScrollRect> ScrollView;
  engine::Ref<engine::Toggle> Toggle;
  engine::Ref<engine::SceneObject> Item;
  engine::Ref<engine::RichTextLabel> ApplyCheatAlert;
  engine::Ref<engine::SceneObject> HotKeyListPopup;
  engine::Ref<engine::Button> ShowHotkeyButton;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Bind();
  void MakeFolderToggles();
  void Run(const std::shared_ptr<GameCheatItemList>& folder, int index);

  std::vector<engine::Ref<engine::Toggle>> _toggleList;
  std::unique_ptr<UICommonScrollView<ItemObject>> _scrollView;
  std::shared_ptr<GameCheatItemList> _nowFolder;
  engine::Ref<HotKeyListPopupObject> _hotKeyPoup;
};
