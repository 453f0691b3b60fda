/*
 * Keeps the state of two shape lists and three colour lists in two kinds of record, so that the
 * public calls for the five parts can share private helpers that take the record as an argument. A
 * record ties together the list view, the selected position and the event that tells an observer
 * of a choice. Callers give the actor key first and then make the lists with the position to mark.
 * A colour list also refers to a pick window, and the three colour lists may refer to the same
 * one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "core/create/UIColorPickWindow.h"

class GameFaceType;
class UIActorCustomItem;
class UIActorCustomItemList;
namespace engine {
class TextBase;
}

// The appearance part of character creation: face and hair shape grids and
// skin, hair and eye colour rows. Choices are announced on the panel's
// events, which the creation panel observes; it feeds the character's
// positions back with the Make...List calls. The last entry of each colour
// list opens the colour pick window for a free colour.
class UICharacterShapePanel : public engine::Behaviour {
 public:
  enum class ShowType { Face = 0, Hair = 1 };
  // A choice of the lists: the position and the shape row's key, or the
  // position and the colour. The creation panel observes them.
  using ShapeChanged = engine::Event<int, int>;
  using ColorChanged = engine::Event<int, const engine::Color&>;

  static const std::vector<std::string>& SkinColorTable();
  static const std::vector<std::string>& HairColorTable();
  static const std::vector<std::string>& EyeColorTable();

  // Editor references.
  engine::Ref<UIActorCustomItemList> faceShapeScrollView;
  engine::Ref<UIActorCustomItemList> hairShapeScrollView;
  engine::Ref<UIActorCustomItemList> skinColorScrollView;
  engine::Ref<UIActorCustomItemList> hairColorScrollView;
  engine::Ref<UIActorCustomItemList> eyeColorScrollView;
  engine::Ref<engine::TextBase> shapeTitleText;
  engine::Ref<engine::TextBase> colorTitleText;
  engine::Ref<engine::TextBase> eyeColorTitleText;

  // -1 stands for no actor. The creation panel compares this key with that of the chosen race and
  // makes the face and hair grids again just when they differ, so a reset to -1 makes its next
  // fill build them anew.
  int ActorKey() const { return _actorKey; }
  void SetActorKey(int key) { _actorKey = key; }

  void SetShowType(ShowType type);
  void MakeFaceList(int selectIndex, bool isRefresh);
  void MakeHairList(int selectIndex, bool isRefresh);
  void MakeSkinColorList(int selectIndex, bool isRefresh);
  void MakeHairColorList(int selectIndex, bool isRefresh);
  void MakeEyeColorList(int selectIndex, bool isRefresh);

  ShapeChanged& FaceChanged() { return _face.changed; }
  ShapeChanged& HairChanged() { return _hair.changed; }
  ColorChanged& SkinColorChanged() { return _skin.changed; }
  ColorChanged& HairColorChanged() { return _hairColor.changed; }
  ColorChanged& EyeColorChanged() { return _eye.changed; }
  void SetSkinColorPickWindow(UIColorPickWindow* w);
  void SetHairColorPickWindow(UIColorPickWindow* w);
  void SetEyeColorPickWindow(UIColorPickWindow* w);

  // The last position gives the colour picked in the window instead of a table colour: with seven
  // skin entries, position 6 is white until something has been picked.
  engine::Color GetSkinColorByIndex(int index) const { return ColorByIndex(_skin, index); }
  engine::Color GetHairColorByIndex(int index) const { return ColorByIndex(_hairColor, index); }
  engine::Color GetEyeColorByIndex(int index) const { return ColorByIndex(_eye, index); }
  // The position of the last entry, the free colour: seven entries give 6. The list's table
  // pointer starts as null and must be set before this call, because it is dereferenced here.
  int GetMaxSkinColorIndex() const { return static_cast<int>(_skin.table->size()) - 1; }
  int GetMaxHairColorIndex() const { return static_cast<int>(_hairColor.table->size()) - 1; }
  int GetMaxEyeColorIndex() const { return static_cast<int>(_eye.table->size()) - 1; }

  // -1 means that no position is selected, so a caller has to check for it before using the result
  // as an index.
  int SelectedFaceIndex() const { return _face.selected; }
  int SelectedHairIndex() const { return _hair.selected; }
  int SelectedSkinColorIndex() const { return _skin.selected; }
  int SelectedHairColorIndex() const { return _hairColor.selected; }
  int SelectedEyeColorIndex() const { return _eye.selected; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct ShapeList {
    const char* type = "";
    // The address of an editor reference, not a copy of it: a view put into that reference later
    // is the one found through this pointer.
    engine::Ref<UIActorCustomItemList>* view = nullptr;
    std::vector<std::shared_ptr<GameFaceType>> rows;
    int selected = -1;
    ShapeChanged changed;
  };
  struct ColorList {
    const std::vector<std::string>* table = nullptr;
    engine::Ref<UIActorCustomItemList>* view = nullptr;
    int selected = -1;
    engine::Color picked{1, 1, 1, 1};
    ColorChanged changed;
    engine::Ref<UIColorPickWindow> pickWindow;
  };

  void MakeShapeList(ShapeList& list, int selectIndex);
  void ShapeCell(ShapeList& list, UIActorCustomItem& cell, int position);
  void OnShapeChosen(ShapeList& list, int position);
  void SetUpColorList(ColorList& list);
  void MakeMarkedColorList(ColorList& list, int selectIndex);
  void ColorCell(ColorList& list, UIActorCustomItem& cell, int position);
  void OnColorChosen(ColorList& list, int position);
  engine::Color ColorByIndex(const ColorList& list, int index) const;
  static void Unmark(UIActorCustomItemList* view, int position);

  int _actorKey = -1;
  ShapeList _face;
  ShapeList _hair;
  ColorList _skin;
  ColorList _hairColor;
  ColorList _eye;
};
