#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/collections/book/ContextPopupPictorialServant.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

class PictorialCollectionIcon;
namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace UI::Common::PopupWindow {

class UIViewServantCollectionEvolution;
class UIViewServantCollectionSkin;

// The servant section of the popup: the servant's element, name and
// description, and its two collection strips, the evolution ranks and the
// book skins. Opened from the pictorial book the icons show the rewards
// claimed (a check mark) and ready (a red dot), and a tap on a ready icon
// claims it; the strips redraw on every change of the book's servant data
// while shown. Opened elsewhere it only shows.
class UIViewPictorialServant : public Core::UI::BaseUIView<UIViewPictorialServant>,
                               public Core::UI::IUIContext<ContextPopupPictorialServant> {
 public:
  static constexpr const char* kBuilder = "UIViewPictorialServant";
  static constexpr float kEffectLifeTime = 2.0f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewPictorialServant",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Image> _elementIcon;
  engine::Ref<engine::RichTextLabel> _nameText;
  engine::Ref<engine::RichTextLabel> _descriptionText;
  engine::Ref<engine::RichTextLabel> _collectionTitle;
  engine::Ref<engine::RichTextLabel> _evolutionTitle;
  engine::Ref<engine::RichTextLabel> _skinTitle;
  engine::Ref<UIViewServantCollectionEvolution> _evolution;
  engine::Ref<UIViewServantCollectionSkin> _skin;
  engine::Ref<engine::SceneObject> _effect;

  void OnSetContext(const std::shared_ptr<ContextPopupPictorialServant>& context) override;
  void RefreshCollection();
  int Group() const { return _group; }
  int CollectionNumber() const { return _collectionNumber; }
  int ActorKey() const { return _actorKey; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetEvolutionIcon(PictorialCollectionIcon& icon);
  void SetSkinIcon(PictorialCollectionIcon& icon);
  void PlayEffectAt(PictorialCollectionIcon& icon);
  engine::Routine HideEffectAfter(float seconds);
  void SendClaim(int rank, int itemKey) const;
  bool InBook() const { return _group != -1 && _collectionNumber != -1; }

  int _group = -1;
  int _collectionNumber = -1;
  int _actorKey = 0;
  engine::EventToken servantToken_;
  bool subscribed_ = false;
};

}  // namespace UI::Common::PopupWindow
