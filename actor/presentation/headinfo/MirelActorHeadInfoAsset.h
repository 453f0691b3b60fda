#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "util/MirelCheckAlloc.h"

class MirelActor;
class MirelActorAttatchedEffect;
class MirelActorHeadQuestIcon;
class UIActorHeadGauge;
class UIActorHeadGroggy;
class UIActorHeadInfoIcon;
class UIActorHeadNickname;
class UIActorHeadPrivateShop;
namespace engine {
class Transform;
}

// The pieces one plate holds, one lazy slot per piece: a piece is borrowed
// from the shared pool when the plate first needs it and given back when
// the plate lets it go. The gauge hangs under the plate itself, the others
// under its billboard root.
class MirelActorHeadInfoAsset {
 public:
  template <class T>
  using Slot = MirelCheckAlloc<engine::Ref<T>>;
  // The quest icon is a plain object of the plate's own, made for the
  // plate's actor and its attached effects; releasing the slot only
  // forgets it.
  using QuestIconSlot =
      MirelCheckAlloc<std::shared_ptr<MirelActorHeadQuestIcon>, MirelActor*, MirelActorAttatchedEffect*>;

  MirelActorHeadInfoAsset();
  MirelActorHeadInfoAsset(const MirelActorHeadInfoAsset&) = delete;
  MirelActorHeadInfoAsset& operator=(const MirelActorHeadInfoAsset&) = delete;

  // Stores both parents, makes the slots and hangs existing unparented
  // pieces under the billboard root.
  void SetParentTransform(engine::Transform* parent, engine::Transform* billboardParent);
  void Init();
  // Gives every piece back: nickname, gauge, groggy, info icon, quest icon,
  // shop sign.
  void Clear();

  // The text on the nickname piece (made when absent); a waiting colour
  // follows it.
  void SetNicknameText(const std::string& value);
  // The nickname piece's colour; kept waiting while its object is gone.
  void SetNicknameColor(const engine::Color& color);
  // The nickname and shop sign follow the display options.
  void UpdateActiveStatus();
  void ManualUpdate() {}

  Slot<UIActorHeadNickname>& HeadNickName() { return *_headNickName; }
  Slot<UIActorHeadGauge>& HeadGauge() { return *_headGauge; }
  Slot<UIActorHeadGroggy>& HeadGroggy() { return *_headGroggy; }
  Slot<UIActorHeadInfoIcon>& HeadInfoIcon() { return *_headInfoIcon; }
  Slot<UIActorHeadPrivateShop>& HeadPrivateShop() { return *_headPrivateShop; }
  QuestIconSlot& HeadQuestIcon() { return *_headQuestIcon; }
  bool ExistBackupColor() const { return _existBackupColor; }
  const engine::Color& BackupNickNameColor() const { return _backupNickNameColor; }

 private:
  template <class T>
  void MakeSlot(std::optional<Slot<T>>& slot, bool underBillboard);

  engine::Ref<engine::Transform> _parentTransform;
  engine::Ref<engine::Transform> _billboardParentTransform;
  std::optional<Slot<UIActorHeadNickname>> _headNickName;
  std::optional<Slot<UIActorHeadGauge>> _headGauge;
  std::optional<Slot<UIActorHeadGroggy>> _headGroggy;
  std::optional<Slot<UIActorHeadInfoIcon>> _headInfoIcon;
  std::optional<Slot<UIActorHeadPrivateShop>> _headPrivateShop;
  std::optional<QuestIconSlot> _headQuestIcon;
  bool _existBackupColor = false;
  engine::Color _backupNickNameColor{0.0f, 0.0f, 0.0f, 1.0f};
};
