/*
 * Connects the slots of one plate to the shared pools: for a pooled piece, creating borrows it
 * with Pop and hangs it under a transform of the plate, and releasing hands it back with Push. The
 * constructor makes the slots before a parent is known; SetParentTransform supplies the parents
 * later and hangs pieces that were borrowed too early. A nickname colour that finds its piece gone
 * is held back, and the next SetNicknameText tries it again.
 */
#include "actor/presentation/headinfo/MirelActorHeadInfoAsset.h"

#include "actor/presentation/headinfo/MirelActorHeadInfoAssetPool.h"
#include "actor/presentation/headinfo/MirelActorHeadQuestIcon.h"
#include "actor/presentation/headinfo/UIActorHeadGauge.h"
#include "actor/presentation/headinfo/UIActorHeadGroggy.h"
#include "actor/presentation/headinfo/UIActorHeadInfoIcon.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/headinfo/UIActorHeadPrivateShop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/SettingsFace.h"

namespace {

// Moves only a piece that has no parent yet, so a piece already in place stays there when the
// parents are set again.
template <class T>
void HangUnder(MirelActorHeadInfoAsset::Slot<T>& slot, engine::Transform* parent) {
  T* piece = slot.Get().Get();
  if (piece && !piece->transform()->parent()) piece->SetParent(parent);
}

}  // namespace

MirelActorHeadInfoAsset::MirelActorHeadInfoAsset() { Init(); }

template <class T>
void MirelActorHeadInfoAsset::MakeSlot(std::optional<Slot<T>>& slot, bool underBillboard) {
  if (slot) return;
  // The parent members are read when a piece is borrowed, not when the slot is made, so slots made
  // in the constructor still use parents set later. The capture of this ties the slots to the
  // address of this object.
  slot.emplace(
      [this, underBillboard]() -> engine::Ref<T> {
        T* piece = MirelActorHeadInfoAssetPool::Pop<T>();
        if (piece) piece->SetParent(underBillboard ? _billboardParentTransform.Get() : _parentTransform.Get());
        return engine::Ref<T>(piece);
      },
      [](engine::Ref<T> piece) { MirelActorHeadInfoAssetPool::Push<T>(piece.Get()); });
}

void MirelActorHeadInfoAsset::Init() {
  MakeSlot(_headNickName, true);
  MakeSlot(_headGauge, false);
  MakeSlot(_headGroggy, true);
  MakeSlot(_headInfoIcon, true);
  MakeSlot(_headPrivateShop, true);
  if (!_headQuestIcon) {
    _headQuestIcon.emplace(
        [](MirelActor* actor, MirelActorAttatchedEffect* attached) -> std::shared_ptr<MirelActorHeadQuestIcon> {
          if (!actor || !attached) return nullptr;
          return std::make_shared<MirelActorHeadQuestIcon>(actor, *attached);
        },
        nullptr);
  }
}

void MirelActorHeadInfoAsset::SetParentTransform(engine::Transform* parent, engine::Transform* billboardParent) {
  _parentTransform = parent;
  _billboardParentTransform = billboardParent;
  Init();
  HangUnder(*_headNickName, billboardParent);
  HangUnder(*_headGauge, billboardParent);
  HangUnder(*_headGroggy, billboardParent);
  HangUnder(*_headPrivateShop, billboardParent);
  HangUnder(*_headInfoIcon, billboardParent);
}

void MirelActorHeadInfoAsset::Clear() {
  _headNickName->Release();
  _headGauge->Release();
  _headGroggy->Release();
  _headInfoIcon->Release();
  _headQuestIcon->Release();
  _headPrivateShop->Release();
}

void MirelActorHeadInfoAsset::SetNicknameText(const std::string& value) {
  if (UIActorHeadNickname* nickname = _headNickName->CreateOrGet().Get()) {
    nickname->SetText(value);
    // A piece made now follows the nickname display option from the start.
    if (!SettingsFace::Get().IsShowNickName()) nickname->SetActive(false);
  }
  if (_existBackupColor) SetNicknameColor(_backupNickNameColor);
}

void MirelActorHeadInfoAsset::SetNicknameColor(const engine::Color& color) {
  if (!_headNickName->IsValidation()) return;
  if (UIActorHeadNickname* nickname = _headNickName->Get().Get()) {
    // The piece takes the colour before the backup is cleared, because SetNicknameText passes
    // _backupNickNameColor itself by reference; clearing it first would paint the name opaque
    // black.
    nickname->SetColor(color);
    _existBackupColor = false;
    _backupNickNameColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    return;
  }
  _existBackupColor = true;
  _backupNickNameColor = color;
}

// Works on pieces already held and borrows none; a nickname made later gets its option in
// SetNicknameText.
void MirelActorHeadInfoAsset::UpdateActiveStatus() {
  if (_headNickName->IsValidation()) {
    if (UIActorHeadNickname* nickname = _headNickName->Get().Get()) {
      nickname->SetActive(SettingsFace::Get().IsShowNickName());
    }
  }
  if (_headPrivateShop->IsValidation()) {
    if (UIActorHeadPrivateShop* sign = _headPrivateShop->Get().Get()) {
      sign->sceneObject()->SetActive(SettingsFace::Get().IsShowPrivateShopBoard());
    }
  }
}
