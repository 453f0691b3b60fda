#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/collections/ui/UICollectionStatFilterItem.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine

// Chooses which stats a collection of the info board must grant: an entry
// for all stats and one per stat of the category, several at a time (all
// stats and particular ones exclude each other). Confirm writes the chosen
// stat names into the caller's list and hands back the label of the filter
// button; cancel and the background change nothing. Each opening builds
// its entries afresh; every close destroys the popup.
class UICollectionStatFilterPopup : public KVUI::UITemplateBehaviour<UICollectionStatFilterPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Collection/UICollectionStatFilterPopup";
  static constexpr const char* kBuilder = "UICollectionStatFilterPopup";
  static constexpr const char* STR_KEY_ALL = "collection_filter_all_stat";
  static constexpr const char* kAllId = "filter_all";

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::RichTextLabel> _textTitle, _textConfirm, _textCancel;
  engine::Ref<engine::Button> _buttonConfirm, _buttonCancel, _buttonBackground;
  // The entries stand in a scrolling area: a category with many stats
  // still fits the window, and no entry lies under the buttons.
  engine::Ref<engine::ScrollRect> _entryScroll;
  engine::Ref<engine::SceneObject> _entryRoot;

  void SetStatFilter(const std::string& category, std::vector<std::string>* resultList,
                     std::function<void(const std::string& label)> closeEvent);
  // Releases the default instance, when there is one.
  static void HideDefault();
  void Hide() override;
  bool IsShow() const override;
  void OnToggleChange(int index, bool isOn);
  void OnClickConfirmButton();
  UICollectionStatFilterItem* Entry(int index) const;
  int EntryCount() const { return static_cast<int>(_entries.size()); }

 protected:
  void Awake() override;

 private:
  void InitFilterItem();

  std::vector<engine::Ref<UICollectionStatFilterItem>> _entries;
  std::map<std::string, engine::Ref<UICollectionStatFilterItem>> _filterItemDic;
  std::vector<std::string> _statKeyList;
  std::vector<std::string>* _refResultList = nullptr;
  std::function<void(const std::string&)> EventClose;
  std::string _category;
  bool _isInit = false;
};
