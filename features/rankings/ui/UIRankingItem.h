#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace KVNF {
class RankingInfo;
}
namespace engine {
class Button;
class Image;
class RichTextLabel;
class Sprite;
class UiMaterial;
class Transform;
}  // namespace engine

// One row of a ranking list: the place with its medal background, the
// name, the change of place since the last season, the score and, by the
// kind of ranking, the player's or the guild's dimension or the
// dimension's name; its detail button runs the stored callback. Rows are
// filled again for whatever entry they show, so every fill starts from a
// reset row. Names are shown as plain text.
class UIRankingItem : public engine::Behaviour {
 public:
  static constexpr int kMedals = 4;
  static UIRankingItem* Build(engine::Transform* parent, const char* name, float x, float y) {
    return BuildAs<UIRankingItem>(parent, name, x, y);
  }
  // A row of the entry kind T (UIRankingItem or a kind derived from it).
  template <class T>
  static T* BuildAs(engine::Transform* parent, const char* name, float x, float y) {
    engine::SceneObject* row = MakeRow(parent, name, x, y);
    T* item = row->AddComponent<T>();
    Assemble(*item);
    return item;
  }

  void Init();
  void SetBase(const KVNF::RankingInfo* info);
  // The common part of a category view's entry: place, medal, colours and
  // name, the score as the value column in digit groups, no change of
  // place.
  void SetCategoryBase(const KVNF::RankingInfo* info);
  // The first background for place 0, the second for 1, the third for 2
  // and the other for the rest.
  void SetGradeBackground(long long rank);
  void SetPerson(const KVNF::RankingInfo& info);
  void SetGuild(const KVNF::RankingInfo& info);
  void SetDimension(const KVNF::RankingInfo& info, long long trophyScore);
  void SetDimensionText(const std::string& text);
  void SetOnClickDetailButtonListener(std::function<void()> listener);
  void OnClickDetailButton();
  bool HasDetail() const { return static_cast<bool>(_onClickDetailButtonListener); }

  // What the row shows, one text after the other (hidden parts left out).
  std::string Text() const;
  int ShownMedal() const;
  // The sprite the weapon symbol shows; none while hidden or loading.
  engine::Sprite* ShownSymbol() const;

  static constexpr const char* kFistIcon = "ingame_weapon_fist_icon";
  static constexpr const char* kNullIcon = "ingame_weapon_null_icon";
  // Colour pairs of the rank, dimension and name texts: [0] for the first
  // three places, [1] for the others.
  std::vector<engine::Color> NumTextRankColors{engine::Color::White(), kDarkText};
  std::vector<engine::Color> DimensionTextRankColors{engine::Color::White(), kDarkText};
  std::vector<engine::Color> NameTextRankColors{engine::Color::White(), kDarkText};
  // Font material pairs of the dimension and name texts, the same way;
  // used only when a pair holds both and the chosen one is set.
  std::vector<engine::Ref<engine::UiMaterial>> DimensionRankRichTextMaterial, NameRankRichTextMaterial;

  engine::Ref<engine::SceneObject> _medals[kMedals];
  engine::Ref<engine::RichTextLabel> _rankLabel, _nameLabel, _dimensionLabel, _changeLabel, _scoreLabel;
  engine::Ref<engine::SceneObject> _upArrow, _downArrow, _nameLine;
  // The player's weapon symbol with its back image.
  engine::Ref<engine::SceneObject> _symbolBack;
  engine::Ref<engine::Image> _symbolImage;
  engine::Ref<engine::Button> _detailButton;
  // Further value columns of the entry kinds that have them, in order.
  std::vector<engine::Ref<engine::RichTextLabel>> _extraLabels;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static constexpr engine::Color kDarkText{56 / 255.0f, 56 / 255.0f, 59 / 255.0f, 1.0f};
  void SetRankColors(long long rank);
  void ReleaseSymbolSprite();
  void HideSymbol();
  void ShowWeaponSymbol(int weaponType);
  void ShowFallbackSymbol(const char* icon);
  static engine::SceneObject* MakeRow(engine::Transform* parent, const char* name, float x, float y);
  static void Assemble(UIRankingItem& item);
  void ShowDimensionOf(int dimension);
  std::function<void()> _onClickDetailButtonListener;
  // The fallback weapon icon once loaded (the icon cache keeps it).
  engine::Ref<engine::Sprite> emptyWeaponSprite;
  // Counts the symbol's settings: an icon arriving for an earlier one (the
  // row since recycled for another entry) is not shown.
  int _symbolSetting = 0;
};
