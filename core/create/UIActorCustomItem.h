#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

// One cell of the appearance lists: a thumbnail (face and hair shapes) or a
// colour swatch, with a selection mark. The last colour entry ("select")
// shows the free-colour symbol instead of a swatch.
class UIActorCustomItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UIActorCustomItem";

  engine::Ref<engine::SceneObject> _selectImage;
  engine::Ref<engine::Image> _colorImage;
  engine::Ref<engine::SceneObject> _colorCutumImage;
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Button> _button;

  using Callback = std::function<void(int)>;
  void SetData(const std::string& path, int index, Callback callback);
  void SetDataByColor(const std::string& colorStr, int index, Callback callback);
  void SetIconImage(const std::string& path);
  void SetSelectedImage(bool value);

  int Index() const { return _index; }
  const std::string& Path() const { return _path; }
  bool IsMarked() const { return _selectImage && _selectImage->activeSelf(); }
  // What a click does: the callback with the position, then the own mark.
  void Click();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::string _path;
  int _index = -1;
  Callback _onSelectedEvent;
  engine::Ref<engine::Sprite> _sprite;
};
