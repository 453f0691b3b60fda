#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiMaterial.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

// One entry cell of the pictorial book's board: an item entry (its icon
// with a mark and a cover per rarity), or a servant or monster entry (its
// portrait and texts; a monster with its kill-count gauge and rank).
class UIPictorialItem : public engine::Behaviour {
 public:
  using Click = std::function<void()>;
  static constexpr int kRarityCount = 5;
  static constexpr int eUniqueActorKey = 999999;  // the question-mark actor
  static constexpr int kQuestionActorKey = eUniqueActorKey;
  static constexpr const char* kGrayScaleMaterial = "gui/uigrayscale.mat";
  static engine::SceneObject* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _uiViewItemIcon;
  engine::Ref<engine::SceneObject> _sceneObjectRarityRoot;
  std::vector<engine::Ref<engine::SceneObject>> _sceneObjectRarity;
  std::vector<engine::Ref<engine::Image>> _imageRarity;
  std::vector<engine::Ref<engine::SceneObject>> _sceneObjectRarityDisable;
  // The servant slot view (UIServantItem), made on the first servant or
  // monster drawn.
  engine::Ref<engine::SceneObject> _servantView;
  engine::Ref<engine::SceneObject> ImageRedDot;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::SceneObject> ImageQuestion;
  engine::Ref<engine::RichTextLabel> CurRankText;
  engine::Ref<engine::Slider> KillCountGauge;
  engine::Ref<engine::SceneObject> RankObject;
  engine::Ref<engine::RichTextLabel> KillCountText;

  // An item entry: the covers of the registered rarities (bit r of
  // `registered` for rarity r) hidden, the icon drawn at the highest of them
  // and grey while nothing is registered.
  void SetByItem(int itemKey, int tier, int registered);
  void SetByServant(int actorKey, const std::string& tierText, const std::string& levelText, bool active);
  void SetByMonster(int actorKey, const std::string& tierText, const std::string& levelText, bool active);
  // The kill gauge and the rank texts of a monster whose rewards reached
  // lastRewardRank. Without a next kill count (none or not above 0) the
  // gauge is full once a kill was made, else empty.
  void SetMonsterGaugeAndRpPoint(int lastRewardRank, int nextkillCount, int maxRank, int curRankKillCount,
                                 bool isMaxRank);
  void SetViewRarity(bool show);
  // The rarity marks shown: those in the list; every one for an empty list.
  void SetRaritySlot(const std::vector<int>* rarities);
  void SetRedDot(bool on);
  void SetQuestionImage(bool on);
  void SetSelected(bool /*selected*/) {}
  void SetOnClick(Click callback, const std::string& sound_path);
  void OnClick();
  int ShownRarity() const { return shownRarity_; }
  bool IsGrey() const { return grey_; }
  bool HasGrayScale() const { return _grayScale != nullptr; }

 protected:
  // Gives the loaded grey material back.
  void OnDestroy() override;

 private:
  void SetActive(const engine::Ref<engine::SceneObject>& object, bool on);
  void ShowServantView();
  // Draws the slot with the look; a grey look waits for the grey material
  // when the cell has none yet.
  void DrawActor();
  // The item icon drawn grey (waiting for the grey material when the cell
  // has none yet) or normally.
  void DrawItemMaterial();
  void LoadGrayScale();

  Click _onClickListener;
  std::unique_ptr<engine::UiMaterial> _grayScale;
  // The loaded asset behind it, held until the cell goes.
  engine::Object* _grayScaleAsset = nullptr;
  bool _grayScaleLoading = false;
  bool _servantSlotBuilt = false;
  struct Look {
    int actorKey = 0;
    bool useAttribute = true, useOutLine = false, useRarityBackImage = true;
    std::string tierText, levelText;
    bool labelShown = true;
  } _look;
  int shownRarity_ = 0;
  bool grey_ = false;
};
