#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/chat/emoticon/EmoticonBookmarkData.h"
#include "features/chat/emoticon/UIEmoticonItemContextList.h"
#include "services/ITutorialItem.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
}  // namespace engine
class UICatagoryTab;
class UIEmoticonItem;

// The HUD picker of emotions: a tab of emoticons and a tab of motions, a
// horizontal list of their items (a tap sends one), and the bookmarks
// kept in the stored preferences by type and list position. It closes
// with the contents top bar when that bar hides its sub-layer panels, and
// hands tutorials the cell of an emotion row.
class UIEmoticonPanel : public Core::UI::BaseUIView<UIEmoticonPanel>,
                        public ISubLayerUIContents,
                        public ITutorialItem {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Chatting/UIEmoticonPanel";
  static constexpr const char* kBuilder = "UIEmoticonPanel";
  static constexpr int maxBookmarkCnt = 15;
  static constexpr const char* emoticon_playpref_str = "emoticon_bookmark_{0}_{1}_1";
  static constexpr const char* sort_playpref_str = "emoticon_bookmark_sort";
  static constexpr const char* kEmotionTabs[] = {"emoticon", "motion", "effect"};
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kBuilder, .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud, .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);
  static void RegisterTemplate();
  // The preference key of one item's bookmark.
  static std::string BookmarkKey(int emoticonType, int index);

  engine::Ref<engine::ScrollRect> _emoticonScrollView;
  engine::Ref<engine::SceneObject> _uiEmoticonIconItem;
  engine::Ref<UICatagoryTab> _emoticonCatagoryTab;
  engine::Ref<engine::SceneObject> _windowRoot;
  engine::Ref<engine::Button> _closeBtn;

  UIEmoticonPanel();
  ~UIEmoticonPanel() override;

  const std::string& Id() override;
  // Opening the view shows the picker.
  void OnOpen() override;
  void Show();
  void Hide() override;
  bool IsShow() const override;
  void OnValueChangedSettingTab(int settingTabIndex);
  bool IsBookmarkItemPlayerPrefs(int emoticonType, int index) const;
  bool IsBookmarkItemPlayerPrefs(int index) const;
  bool IsBookmarkEnable() const;
  void SetBookmarkItemPlayerPrefs(int index, bool value);
  int GetBookMarkSortType() const;
  // The action button of the picker cell that shows emotion row `key` (an int) in the current tab.
  // None when the key is not an int, the tab has no such row, the list is
  // not filled yet or no cell shows the row.
  engine::SceneObject* TargetItem(const std::any& key) override;

  UIEmoticonItemType CurSettingTab() const { return _curSettingTab; }
  const UIEmoticonItemContextList& ItemContext() const { return _uiEmoticonItemContext; }
  const std::vector<EmoticonBookmarkData>& BookmarkData() const { return _lstBookmarkData; }
  bool IsMakeList() const { return _isMakeList; }
  UICommonScrollView<UIEmoticonItem>* List() const { return _uiEmoticonCommonScrollView.get(); }

 protected:
  void Awake() override;
  void Start() override;
  // The picker stands on the HUD layer, not on the contents canvas: it
  // joins the contents top bar's hide of the sub-layer panels while shown.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LoadContexts();
  void InitBookmarkData();
  engine::Routine BuildAfterFirstFrame();
  void OnUpdateItem(int index, UIEmoticonItem* cell);
  void SetChatOffsets(bool value);
  const std::vector<UIEmoticonItemContext>& TabContexts(UIEmoticonItemType type) const;

  std::unique_ptr<UICommonScrollView<UIEmoticonItem>> _uiEmoticonCommonScrollView;
  UIEmoticonItemContextList _uiEmoticonItemContext;
  UIEmoticonItemType _curSettingTab = UIEmoticonItemType::Emoticon0;
  std::vector<EmoticonBookmarkData> _lstBookmarkData;
  bool _isMakeList = false;
  std::string _id = "emotion";
};
