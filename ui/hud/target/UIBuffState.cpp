/*
 * Keeps a row of buff icons in step with the buffs reported for one actor. Each buff instance has
 * its own record in dicBuffIcon, while instances with the same buff key point to one shared icon
 * object. Icon objects come from a pool, move to _showingBuffIcon while in use and go back when
 * the last instance of their key is removed. Icons past the limit are still taken and recorded but
 * stay inactive until a removal moves them up. Adding and removing both end in ApplyVisibility,
 * which sets the marker and the canvas from the new counts.
 */
#include "ui/hud/target/UIBuffState.h"

#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIBuffDetailWnd.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GamebuffActData.h"
#include "services/StringsFace.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "util/MirelUtil.h"

UIBuffState* UIBuffState::BuildTemplate(engine::SceneObject& root) {
  // The row's own canvas needs its own raycaster for the icons' taps.
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::GraphicRaycaster>();
  // Added after the canvas, because InitControl looks the canvas up only on its first run.
  auto* row = root.AddComponent<UIBuffState>();
  engine::SceneObject* more = UiParts::Rect(root.transform(), "acBuffMaxImg");
  more->AddComponent<engine::Image>();
  more->SetActive(false);
  row->acBuffMaxImg = more;
  return row;
}

// Does its work once, whether Awake or the first AddBuffIcon gets here first. The pool's factory
// reads _showType when it makes an icon, so the type has to be set before this runs. The factory
// can hold a bare this because the row owns the pool.
void UIBuffState::InitControl() {
  if (_uiBuffIconPool) return;
  _uiBuffIconPool = std::make_unique<MirelObjectPool<engine::Ref<engine::SceneObject>>>(
      kPoolBatch, [this] { return engine::Ref<engine::SceneObject>(MakeIcon()); });
  _canvas = sceneObject()->GetComponent<engine::Canvas>();
  if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

engine::SceneObject* UIBuffState::MakeIcon() {
  const char* path = _showType == ShowType::HIGHLIGHT ? kHighLightIconTemplate : kIconTemplate;
  engine::SceneObject* made = MirelAddressables::Instantiate(path, sceneObject()->transform());
  if (!made) return nullptr;
  made->SetActive(false);
  engine::Transform* t = made->transform();
  t->SetLocalPosition(engine::Vector3::Zero());
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(engine::Vector3::One());
  _madeIcons.emplace_back(made);
  return made;
}

void UIBuffState::OnDestroy() {
  // Goes through _madeIcons rather than the shown icons, so objects lying idle in the pool are
  // released too.
  for (engine::Ref<engine::SceneObject>& icon : _madeIcons) {
    if (engine::SceneObject* object = icon.Get()) MirelAddressables::ReleaseInstance(object);
  }
  _madeIcons.clear();
  _showingBuffIcon.clear();
  dicBuffIcon.clear();
  _uiBuffIconPool.reset();
}

void UIBuffState::AddBuffIcon(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out,
                              int buffEffectCount, MirelPlayerOpposition opposition) {
  InitControl();
  _ownerAid = owner_aid;
  // An id already held is left as it is, even if the key or time differs; new values for it come
  // through UpdateBuffIcon.
  if (dicBuffIcon.count(buffId)) return;
  const auto row = GameBuffData::Find(buffKey);
  if (!row || row->iconShow == 0) return;
  bool cached = false;
  const auto act = MirelUtil::GetBuffActData<GamebuffActData>(row.get(), opposition, cached);
  if (!act || (_showType == ShowType::HIGHLIGHT && !act->abnormalUI_On)) return;

  int sameCount = 0;
  BuffIconAttribute record;
  // Finds the other instances of this key. Copying one of their records brings along the shared
  // icon object, so only the first instance of a key takes an object from the pool.
  for (const auto& [id, other] : dicBuffIcon) {
    if (other.buffKey != buffKey) continue;
    ++sameCount;
    record = other;
  }
  if (sameCount == 0) {
    engine::SceneObject* object = _uiBuffIconPool->pop().Get();
    if (!object) return;
    // A pooled object keeps its old place among the children, so it is moved to the end to follow
    // the order of adding.
    object->transform()->SetAsLastSibling();
    object->SetActive(true);
    record = BuffIconAttribute{};
    record.buffKey = buffKey;
    record.buffObj = object;
    _showingBuffIcon.emplace_back(object);
    ++_showBuffIconCount;
    // The count includes this icon: with a limit of 5, the sixth icon is recorded and then
    // switched off.
    object->SetActive(_showBuffIconCount <= showIconMaxCnt);
  }
  record.SetTimeOut(time_out);
  record.buffEffectCount = buffEffectCount;
  record.count = sameCount + 1;
  record.SetAct(*act);
  record.buffId = buffId;
  record.owner_aid = owner_aid;

  if (engine::SceneObject* object = record.buffObj.Get()) {
    if (UIBuffIcon* icon = object->GetComponent<UIBuffIcon>()) {
      // Has to come before the setters below, since it clears the tap setting and the detail
      // callback. It leaves the sprite alone, so a further instance of the same key needs no
      // SetIcon.
      icon->Reset();
      icon->SetOwnerID(owner_aid);
      icon->SetOpposition(opposition);
      // A pooled object still holds the sprite of the buff it showed before:
      // an empty name clears it.
      if (sameCount == 0) icon->SetIcon(record.iconName);
      icon->SetCount(record.count);
      icon->SetBuffEffectCount(buffEffectCount);
      icon->SetTimeOutValue(time_out);
      icon->SetBuffKey(buffKey);
      icon->SetClickViewBuffIconToolTipBtn(bClickViewBuffIconToolTip);
      if (bShowBuffDetailWnd) {
        engine::Ref<UIBuffState> self(this);
        icon->SetDetailCallback([self](int tab) {
          if (self) self->OnShowBuffDetailWnd(tab);
        });
      }
    }
  }
  dicBuffIcon[buffId] = record;
  ApplyVisibility();
}

void UIBuffState::UpdateBuffIcon(std::int64_t buffId, float time_out, int buffEffectCount) {
  auto it = dicBuffIcon.find(buffId);
  if (it == dicBuffIcon.end()) return;
  BuffIconAttribute& record = it->second;
  record.buffEffectCount = buffEffectCount;
  record.SetTimeOut(time_out);
  if (engine::SceneObject* object = record.buffObj.Get()) {
    if (UIBuffIcon* icon = object->GetComponent<UIBuffIcon>()) {
      icon->SetTimeOutValue(time_out);
      icon->SetBuffEffectCount(buffEffectCount);
    }
  }
}

void UIBuffState::RemoveBuffIcon(std::int64_t buffId) {
  auto it = dicBuffIcon.find(buffId);
  if (it != dicBuffIcon.end()) {
    // A copy, because the erase destroys the record that the iterator points to and its key and
    // object are still needed.
    const BuffIconAttribute removed = it->second;
    dicBuffIcon.erase(it);
    int others = 0;
    for (const auto& [id, other] : dicBuffIcon) others += other.buffKey == removed.buffKey ? 1 : 0;
    engine::SceneObject* object = removed.buffObj.Get();
    if (others > 0) {
      if (UIBuffIcon* icon = object ? object->GetComponent<UIBuffIcon>() : nullptr) icon->SetCount(others);
    } else if (object) {
      object->SetActive(false);
      std::erase_if(_showingBuffIcon, [object](const engine::Ref<engine::SceneObject>& r) { return r.Get() == object; });
      _uiBuffIconPool->push(engine::Ref<engine::SceneObject>(object));
      _showBuffIconCount = std::max(0, _showBuffIconCount - 1);
    }
  }
  // Visibility goes by position. With seven icons and a limit of 5, removing the second moves the
  // sixth from index 5 to index 4, which switches it on.
  for (std::size_t i = 0; i < _showingBuffIcon.size(); ++i) {
    if (engine::SceneObject* object = _showingBuffIcon[i].Get()) {
      object->SetActive(static_cast<int>(i) < showIconMaxCnt);
    }
  }
  ApplyVisibility();
}

void UIBuffState::RemoveAllBuffIcon() {
  // Walks the icon objects, not the records: two instances of one key share an object, and going
  // by records would push it into the pool twice.
  for (engine::Ref<engine::SceneObject>& icon : _showingBuffIcon) {
    if (engine::SceneObject* object = icon.Get()) {
      object->SetActive(false);
      if (_uiBuffIconPool) _uiBuffIconPool->push(icon);
    }
  }
  _showingBuffIcon.clear();
  _showBuffIconCount = 0;
  _ownerAid = -1;
  if (engine::SceneObject* more = acBuffMaxImg.Get()) more->SetActive(false);
  dicBuffIcon.clear();
  if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(false);
}

void UIBuffState::TestRemoveBuffIcon() {
  // The map is sorted by buff id, so this takes the lowest id and not the buff added first.
  if (!dicBuffIcon.empty()) RemoveBuffIcon(dicBuffIcon.begin()->first);
}

void UIBuffState::OnShowBuffDetailWnd(int tabIndex) {
  std::vector<BuffIconAttribute> buffs;
  buffs.reserve(dicBuffIcon.size());
  // Hands over one record per instance, so a stack of two arrives as two entries.
  for (const auto& [id, record] : dicBuffIcon) buffs.push_back(record);
  if (detailOpener) {
    detailOpener(_ownerAid, buffs, tabIndex);
  } else {
    UIBuffDetailWnd::Open(_ownerAid, buffs, tabIndex);
  }
}

bool UIBuffState::IsMoreShown() const {
  const engine::SceneObject* more = acBuffMaxImg.Get();
  return more && more->activeSelf();
}

void UIBuffState::ApplyVisibility() {
  if (engine::SceneObject* more = acBuffMaxImg.Get()) {
    const bool over = _showBuffIconCount > showIconMaxCnt;
    more->SetActive(over);
    // Each newly added icon goes to the end of the children, so the marker has to be moved behind
    // it again.
    if (over) more->transform()->SetAsLastSibling();
  }
  if (engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(!dicBuffIcon.empty());
}
