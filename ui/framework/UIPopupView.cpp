/*
 * Lays out one popup request in a message box and reports its closing to the callback set by the
 * manager. Show stores the request, fills title, texts, fields, buttons, countdown and items from
 * it, and then activates the object; Update drives the countdown and the request's own per-frame
 * action. Buttons, back key and timeout end in _onPopupClose, whose owner decides whether the view
 * is refilled or hidden. Sprites and templates arrive later through callbacks that first check
 * that the view still exists. InitControl has to run once before the first Show.
 */
#include "ui/framework/UIPopupView.h"

#include <cmath>

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UIManager.h"
#include "util/CompositeFormat.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"

namespace {

void SetShown(engine::SceneObject* object, bool shown) {
  // Touches the object only when its state really differs, so showing something already shown does
  // not call SetActive again.
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
  if (component) SetShown(component->sceneObject(), shown);
}
void SetText(engine::RichTextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}
std::string Localised(const std::string& key) { return ExtensionRichTextLabel::Localised(key); }

// "hh:mm:ss" under a day, "ddD hh:mm:ss" from one on.
std::string ClockText(double seconds) {
  return CountdownText::Format(seconds, {CountdownText::Days::Prefix, 3, 3});
}

}  // namespace

// --- one-time set-up ----------------------------------------------------------------

void UIPopupView::InitControl() {
  // A second run would add another listener to the ask toggle, whose event is not cleared below.
  if (isInitControl) return;
  isInitControl = true;
  auto initButton = [](engine::Button* button, const char* key) {
    if (!button) return;
    // Hidden until a request with a matching action shows it.
    SetShown(button, false);
    if (auto* label = button->sceneObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(Localised(key));
  };
  initButton(_positiveBtn.Get(), "popUp_btn_confirm");
  initButton(_nuturalBtn.Get(), "popUp_btn_confirm");
  initButton(_negativeBtn.Get(), "popUp_btn_cancel");
  // The listeners hold this reference and test it before use, so a click that arrives after the
  // view is gone does nothing.
  engine::Ref<UIPopupView> self(this);
  for (engine::Button* button : {_backgroundButton.Get(), _closeButton.Get()}) {
    if (!button) continue;
    button->onClick.Clear();
    EngineEventExtensions::AddListener(button->onClick, [self] {
      if (self) self->OnClickedCloseButton();
    }, UISoundType::PopupClose);
  }
  if (engine::RawImage* dim = _backGroundRawImage.Get()) dim->SetEnabled(false);
  if (engine::Toggle* ask = _askToggle.Get()) {
    EngineEventExtensions::AddListener<bool>(ask->onValueChanged, [self](bool on) {
      if (self) self->OnValueChangeAskToggle(on);
    }, UISoundType::ButtonClick);
    SetText(acAskText.Get(), Localised("Lock_UI_again_ask"));
    // Without notifying, so that set-up does not run the listener just added.
    ask->SetIsOnWithoutNotify(false);
  }
  if (engine::RectTransform* anchor = _tooltipPositionRect.Get())
    TooltipsFace::Get().SetTooltipPosition(anchor->position());
}

// --- showing ------------------------------------------------------------------------

void UIPopupView::ParentUnder(engine::Transform* parent, bool last) {
  if (!parent) return;
  if (transform()->parent() != parent) transform()->SetParent(parent, false);
  // Later siblings are drawn over earlier ones, so this puts the box on top within its canvas.
  if (last) transform()->SetAsLastSibling();
  // The canvas registration is dropped and made again because the view may now sit under a
  // different canvas.
  UnRegiCanvas();
  RegiCanvas();
}

// The callback takes over the sprite and has to place or release it; it may also receive null.
// When the view is gone the callback is skipped and the sprite released here, which is why callers
// can capture a plain this.
void UIPopupView::LoadSprite(const std::string& address, std::function<void(engine::Sprite*)> onLoaded) {
  engine::Ref<UIPopupView> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), address,
                                                    [self, onLoaded = std::move(onLoaded)](engine::Sprite* sprite) {
                                                      if (self)
                                                        onLoaded(sprite);
                                                      else if (sprite)
                                                        MirelAddressables::ReleaseAsset(sprite);
                                                    });
}

// The image's previous sprite goes back to the asset facade as the new one
// takes its place; a sprite whose image is gone goes back at once.
void UIPopupView::SwapSprite(engine::Image* image, engine::Sprite* sprite) {
  if (!sprite) return;
  if (!image) {
    MirelAddressables::ReleaseAsset(sprite);
    return;
  }
  if (engine::Sprite* old = image->sprite(); old && old != sprite) MirelAddressables::ReleaseAsset(old);
  image->SetSprite(sprite);
}

void UIPopupView::Show(const Ptr& request) {
  if (!request) return;
  // The view is reused without being hidden in between, so a closing mark left by the previous
  // request must not carry over; the manager would queue new requests behind this one.
  _isPlanHide = false;
  // Set before the button methods run, because their listeners take a weak pointer from this
  // member.
  _popupDataContext = request;
  const PopupDataContext& r = *request;
  engine::SceneObject* system = UIManager::_SystemCanvasObject.Get();
  if (engine::Canvas* target = r.targetCavnas.Get()) {
    // A request with its own canvas goes there as the last sibling. Any other brings the view back
    // to the system canvas if an earlier request had moved it, keeping the sibling order.
    ParentUnder(target->transform(), true);
  } else if (system && transform()->parent() != system->transform()) {
    ParentUnder(system->transform(), false);
  }
  SetShown(_servantEvolution.Get(), r.isEvolving);
  if (r.isEvolving) {
    SetText(_leftRankLvl.Get(), std::to_string(r.curMonsterRank));
    // The right side is the next rank: 3 on the left gives 4 here.
    SetText(_rightRankLvl.Get(), std::to_string(r.curMonsterRank + 1));
  }
  const bool hasTitle = !r.Title.empty();
  // The type icon stands in for a missing title, so just one of the two is shown.
  SetShown(_poupTypeIcon.Get(), !hasTitle);
  SetShown(_titleObj.Get(), hasTitle);
  if (hasTitle) SetText(_titleText.Get(), r.Title);
  if (r.TitleIconImg.empty()) {
    SetShown(_titleIconImg.Get(), false);
  } else {
    LoadSprite(CompositeFormat::Format("{0}.png", {r.TitleIconImg}), [this](engine::Sprite* sprite) {
      if (!sprite) return;
      engine::Image* icon = _titleIconImg.Get();
      SetShown(icon, true);
      SwapSprite(icon, sprite);
    });
  }
  // Hides the toggle's parent, or the toggle itself if it has none. The same object is shown again
  // further down if the question is offered.
  if (engine::Toggle* ask = _askToggle.Get()) SetShown(ask->transform()->parent() ? ask->transform()->parent()->sceneObject() : ask->sceneObject(), false);
  SetShown(_mainContentsText.Get(), !r.mainContents.empty());
  SetText(_mainContentsText.Get(), r.mainContents);
  // A toggle key alone is enough: with empty subContents and a non-empty AskToggleValue the main
  // text still takes the second height and the sub line is shown empty.
  const bool second = !r.subContents.empty() || !r.AskToggleValue.empty();
  if (engine::RichTextLabel* main = _mainContentsText.Get()) {
    if (auto* rect = engine::RectTransform::Of(main)) {
      const engine::Vector2 size = rect->sizeDelta();
      rect->SetSizeDelta({size.x, _mainContentsTextHeightArray[second ? 1 : 0]});
    }
  }
  SetShown(_subContentsText.Get(), second);
  if (second) SetText(_subContentsText.Get(), r.subContents);
  if (engine::InputField* field = _inputFieldSmall.Get()) {
    SetShown(field, !r.inputFieldSmall.empty());
    if (!r.inputFieldSmall.empty()) field->SetTextWithoutNotify(r.inputFieldSmall);
    if (engine::RawImage* dim = _backGroundRawImage.Get()) dim->SetEnabled(r.isModal);
    if (r.isModal) {
      AnswerBackKey([self = engine::Ref<UIPopupView>(this)] {
        if (self) self->OnBackKey();
      }, 100);
    }
  }
  if (engine::RichTextInputField* rich = _richTextInputField.Get()) {
    // Removes the previous request's listener, which would otherwise go on filtering this
    // request's text.
    rich->onValueChanged.Clear();
    if (r.useRichTextInputField) {
      rich->SetCharacterLimit(r.richTextInputFieldCharacterLimit);
      rich->SetTextWithoutNotify(r.richTextInputFieldText);
      SetText(_richTextInputFieldPlaceHolder.Get(), r.richTextInputFieldPlaceHolderText);
      if (r.richTextInputFieldChangeValueEvent) {
        // Held weakly, so that the field's listener does not keep the request alive.
        std::weak_ptr<PopupDataContext> weak = request;
        engine::Ref<engine::RichTextInputField> field(rich);
        rich->onValueChanged.Add([weak, field](const std::string& text) {
          auto req = weak.lock();
          if (!req || !req->richTextInputFieldChangeValueEvent) return;
          const std::string filtered = req->richTextInputFieldChangeValueEvent(text);
          // The filtered text goes back without notifying, otherwise this listener would trigger
          // itself. It is also stored in the request, where the button actions can read it.
          if (engine::RichTextInputField* f = field.Get()) f->SetTextWithoutNotify(filtered);
          req->richTextInputFieldText = filtered;
        });
      }
      SetShown(rich, true);
    } else {
      SetText(_richTextInputFieldPlaceHolder.Get(), std::string());
      rich->SetCharacterLimit(0);
      SetShown(rich, false);
    }
  }
  ShowMiddle(r);
  SetShown(_closeButton.Get(), r.hasCloseButton);
  if (r.onCloseAction) {
    std::weak_ptr<PopupDataContext> weak = request;
    engine::Ref<UIPopupView> self(this);
    // A close action shows both buttons even when hasCloseButton is false. The action is added
    // first and the close flow second, each as its own listener.
    for (engine::Button* button : {_closeButton.Get(), _backgroundButton.Get()}) {
      if (!button) continue;
      SetShown(button, true);
      button->onClick.Clear();
      EngineEventExtensions::AddListener(button->onClick, [weak] {
        if (auto req = weak.lock(); req && req->onCloseAction) req->onCloseAction();
      }, UISoundType::PopupClose);
      EngineEventExtensions::AddListener(button->onClick, [self] {
        if (self) self->OnClickedCloseButton();
      }, UISoundType::PopupClose);
    }
  } else {
    engine::Ref<UIPopupView> self(this);
    // The listeners are rebuilt here too, because the previous request may have left its own close
    // action on these buttons.
    for (engine::Button* button : {_closeButton.Get(), _backgroundButton.Get()}) {
      if (!button) continue;
      button->onClick.Clear();
      EngineEventExtensions::AddListener(button->onClick, [self] {
        if (self) self->OnClickedCloseButton();
      }, UISoundType::PopupClose);
    }
  }
  if (engine::Button* backdrop = _backgroundButton.Get()) backdrop->SetEnabled(r.BackgroundClickClose);
  ShowButtons(r);
  ShowCountdown(r);
  // Has to come after the main text was set up above, since a filled item list hides that text
  // again.
  ShowItems(r);
  if (engine::Toggle* ask = _askToggle.Get()) {
    // The stored value is 0 until the player ticks the toggle; OnValueChangeAskToggle then writes
    // 1, and the question is not offered again for that key.
    const bool offer = r.AskToggleShow && engine::Prefs::Instance().GetInt(r.AskToggleValue, 0) == 0;
    SetShown(ask->transform()->parent() ? ask->transform()->parent()->sceneObject() : ask->sceneObject(), offer);
  }
  // Activated before the template is requested: the load callback tests IsShow, which needs both a
  // request and an active object.
  sceneObject()->SetActive(true);
  if (!r.attachTemplatePath.empty()) {
    engine::Ref<UIPopupView> self(this);
    MirelAddressables::LoadAssetAsync<engine::Template>(GetInstanceID(), r.attachTemplatePath,
                                                        [self](engine::Template* attached) {
                                                          UIPopupView* view = self.Get();
                                                          if (!attached) return;
                                                          if (view && view->IsShow())
                                                            attached->Instantiate(view->_attachTemplateParent.Get());
                                                          // The template is released whether or not it was
                                                          // instantiated; if the box was hidden meanwhile,
                                                          // nothing is attached. Hide destroys the attached
                                                          // copies.
                                                          MirelAddressables::ReleaseAsset(attached);
                                                        });
  }
}

void UIPopupView::ShowMiddle(const PopupDataContext& r) {
  if (!_middlePoint) return;
  if (r.middlePointTilteText.empty()) {
    SetShown(_middlePoint.Get(), false);
    return;
  }
  if (r.middlePointImage.empty()) return;
  // Copied, because the sprite arrives later and r is only a reference that may no longer be valid
  // by then.
  const std::string title = r.middlePointTilteText;
  const std::string value = r.middlePointText;
  LoadSprite(r.middlePointImage, [this, title, value](engine::Sprite* sprite) {
    SetShown(_middlePoint.Get(), true);
    SetText(_middlePointTitleText.Get(), title);
    SetText(_middlePointText.Get(), value);
    engine::Image* icon = _middleItemImage.Get();
    // Without a sprite the icon is hidden, but title and value still appear.
    SetShown(icon, sprite != nullptr);
    SwapSprite(icon, sprite);
  });
}

// Each colour is a separate image, of which the one at index is shown; with index 1 of three,
// images 0 and 2 are hidden. The shown image also becomes the button's target graphic, so that its
// state changes act on what is visible. An index outside the list hides them all and leaves the
// target as it was.
void UIPopupView::SelectColor(std::vector<engine::Ref<engine::Image>>& images, engine::Button* button, int index) {
  for (std::size_t i = 0; i < images.size(); ++i) {
    engine::Image* image = images[i].Get();
    if (!image) continue;
    SetShown(image, static_cast<int>(i) == index);
    if (static_cast<int>(i) == index && button) button->SetTargetGraphic(image);
  }
}

void UIPopupView::ShowButtons(const PopupDataContext& r) {
  ShowPositive(r);
  ShowNeutral(r);
  ShowNegative(r);
}

void UIPopupView::ShowPositive(const PopupDataContext& r) {
  engine::Button* button = _positiveBtn.Get();
  if (!button) return;
  if (!r.onPositiveAction) {
    SetShown(button, false);
    return;
  }
  SetShown(button, true);
  SetText(_positiveBtnText.Get(), r.positiveActionButtonText);
  // Listeners of the previous request are removed before new ones are added; otherwise one click
  // would run both actions.
  button->onClick.Clear();
  button->SetInteractable(r.positiveButtonEnable);
  SelectColor(_positiveBtnColor, button, static_cast<int>(r.positiveButtonColor));
  const bool hasCount = !r.positiveCountText.empty();
  SetShown(_positiveBtnItemCount.Get(), hasCount);
  if (r.positiveIconImage.empty()) {
    SetShown(_positiveBtnIconImage.Get(), false);
  } else {
    LoadSprite(r.positiveIconImage, [this, hasCount](engine::Sprite* sprite) {
      if (!sprite) {
        SetShown(_positiveBtnIconImage.Get(), false);
        return;
      }
      // The icon sits in the count row when there is a count text and directly on the button when
      // there is none. The other place is hidden so that a reused view does not show two icons.
      engine::Image* target = hasCount ? _positiveBtnItemCountIconImg.Get() : _positiveBtnIconImage.Get();
      SetShown(hasCount ? _positiveBtnIconImage.Get() : _positiveBtnItemCountIconImg.Get(), false);
      SetShown(target, true);
      SwapSprite(target, sprite);
    });
  }
  if (engine::HorizontalLayoutGroup* group = _positiveBtnItemCount.Get()) {
    engine::RectOffset padding = group->padding();
    padding.left = 40;
    group->SetPadding(padding);
  }
  if (hasCount) {
    SetText(_positiveBtnItemCountText.Get(), r.positiveCountText);
    if (engine::RichTextLabel* count = _positiveBtnItemCountText.Get()) count->SetColor(r.positiveCountTextColor);
  }
  // The listeners hold the request weakly and the view through a Ref, so neither is kept alive by
  // its own button.
  std::weak_ptr<PopupDataContext> weak = _popupDataContext;
  engine::Ref<UIPopupView> self(this);
  EngineEventExtensions::AddListener(button->onClick, [self, weak] {
    UIPopupView* view = self.Get();
    auto req = weak.lock();
    if (!view || !req) return;
    // Set before the action runs: a Show made inside the action is then queued instead of
    // replacing this box, and the close that follows can bring it up.
    view->_isPlanHide = true;
    // What the player typed is copied into the request first, so the action can read it there. An
    // empty field leaves the request's initial text in place.
    if (engine::InputField* field = view->_inputFieldSmall.Get(); field && !field->text().empty())
      req->inputFieldSmall = field->text();
    if (req->onPositiveAction) req->onPositiveAction();
    // A box that stays open is no longer closing: later requests of its
    // kind must not wait behind it.
    if (req->isIgnorePositiveActionClose && view->_popupDataContext == req) view->_isPlanHide = false;
  }, UISoundType::ButtonClick);
  // Closing is a second listener, added only if the box may close. It passes the request this
  // button was set up for, not whatever the view holds at that moment, which can differ once the
  // action has run.
  if (!r.isIgnorePositiveActionClose) {
    EngineEventExtensions::AddListener(button->onClick, [self, weak] {
      if (auto req = weak.lock(); self && req && self->_onPopupClose) self->_onPopupClose(req);
    }, UISoundType::PopupClose);
  }
}

// Works like ShowPositive, but has no count row and closes on each click that still finds its
// request.
void UIPopupView::ShowNeutral(const PopupDataContext& r) {
  engine::Button* button = _nuturalBtn.Get();
  if (!button) return;
  if (!r.onNeutralAction) {
    SetShown(button, false);
    return;
  }
  SetShown(button, true);
  SetText(_nuturalBtnText.Get(), r.neutralActionText);
  button->onClick.Clear();
  button->SetInteractable(r.nuturalButtonEnable);
  SelectColor(_nuturalBtnColor, button, static_cast<int>(r.nuturalButtonColor));
  if (r.nuturalIconImage.empty()) {
    SetShown(_nuturalBtnIconImage.Get(), false);
  } else {
    LoadSprite(r.nuturalIconImage, [this](engine::Sprite* sprite) {
      engine::Image* icon = _nuturalBtnIconImage.Get();
      SetShown(icon, sprite != nullptr);
      SwapSprite(icon, sprite);
    });
  }
  std::weak_ptr<PopupDataContext> weak = _popupDataContext;
  engine::Ref<UIPopupView> self(this);
  EngineEventExtensions::AddListener(button->onClick, [self, weak] {
    auto req = weak.lock();
    if (!self || !req) return;
    // Marks the box as closing before the action, for the same reason as on the positive button.
    self->_isPlanHide = true;
    if (req->onNeutralAction) req->onNeutralAction();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(button->onClick, [self, weak] {
    if (auto req = weak.lock(); self && req && self->_onPopupClose) self->_onPopupClose(req);
  }, UISoundType::PopupClose);
}

void UIPopupView::ShowNegative(const PopupDataContext& r) {
  engine::Button* button = _negativeBtn.Get();
  if (!button) return;
  if (!r.onNegativeAction) {
    SetShown(button, false);
    return;
  }
  SetShown(button, true);
  SetText(_negativeBtnText.Get(), r.negativeActionButtonText);
  button->onClick.Clear();
  button->SetInteractable(r.negativeButtonEnable);
  SelectColor(_negativeBtnColor, button, static_cast<int>(r.negativeButtonColor));
  const bool hasCount = !r.negativeCountText.empty();
  SetShown(_negativeBtnItemCount.Get(), hasCount);
  // Computes the left padding from the right one each time, so repeated shows do not add up. With
  // a right padding of 12 the row gets 12 on the left without an icon and 30 with one.
  auto inset = [this](int extra) {
    if (engine::HorizontalLayoutGroup* group = _negativeBtnItemCount.Get()) {
      engine::RectOffset padding = group->padding();
      padding.left = padding.right + extra;
      group->SetPadding(padding);
    }
  };
  if (r.negativeIconImage.empty()) {
    inset(0);
    SetShown(_negativeBtnIconImage.Get(), false);
  } else {
    LoadSprite(r.negativeIconImage, [this, hasCount, inset](engine::Sprite* sprite) {
      if (!sprite) {
        inset(0);
        SetShown(_negativeBtnIconImage.Get(), false);
        return;
      }
      // The wider inset is applied once the sprite is really there; a failed load falls back to
      // equal padding.
      inset(18);
      engine::Image* target = hasCount ? _negativeBtnItemCountIconImg.Get() : _negativeBtnIconImage.Get();
      SetShown(hasCount ? _negativeBtnIconImage.Get() : _negativeBtnItemCountIconImg.Get(), false);
      SetShown(target, true);
      SwapSprite(target, sprite);
    });
  }
  if (hasCount) SetText(_negativeBtnItemCountText.Get(), r.negativeCountText);
  std::weak_ptr<PopupDataContext> weak = _popupDataContext;
  engine::Ref<UIPopupView> self(this);
  // One listener does both steps here, so the click plays a single sound, and the order of action
  // then close is fixed by the code itself.
  EngineEventExtensions::AddListener(button->onClick, [self, weak] {
    auto req = weak.lock();
    if (!self || !req) return;
    self->_isPlanHide = true;
    if (req->onNegativeAction) req->onNegativeAction();
    if (self->_onPopupClose) self->_onPopupClose(req);
  }, UISoundType::ButtonClick);
}

void UIPopupView::ShowCountdown(const PopupDataContext& r) {
  // An action alone is enough to start the countdown: with TimeOut at 0 the end time is now, and
  // the next tick already counts as expired.
  if (r.onTimeOutAction || r.TimeOut != 0.0f) {
    _onTimeOutAction = r.onTimeOutAction;
    _isTimeoutPopup = true;
    if (engine::RichTextLabel* line = _timeoutText.Get()) {
      SetShown(line, true);
      // HideTimeOutText disables just the label component and not its object, so both have to be
      // switched on again here.
      line->SetEnabled(true);
    }
    _timeoutTextStr = r.timeoutActionText;
    _formattedTimeOutText = r.FormattedTimeOut;
    _TimeOutAndClose = r.TimeOutAndClose;
    _TimeOutAndHide = r.TimeOutAndHideTime;
    // TimeOut is in milliseconds while the clock is in seconds: 5000 ends the countdown 5 seconds
    // from now.
    _hideTime = engine::Time::time() + static_cast<double>(r.TimeOut) * 0.001;
    return;
  }
  _isTimeoutPopup = false;
  SetShown(_timeoutText.Get(), false);
  _timeoutTextStr.clear();
}

void UIPopupView::ShowItems(const PopupDataContext& r) {
  auto placeRow = [this](float y) {
    if (engine::SceneObject* row = _itemListObj.Get()) {
      engine::Vector3 p = row->transform()->localPosition();
      row->transform()->SetLocalPosition({p.x, y, p.z});
    }
  };
  if (!r.InvenItemList || r.InvenItemList->empty()) {
    SetShown(_itemListObj.Get(), false);
    placeRow(_inventoryPosition[0]);
    return;
  }
  SetShown(_itemListObj.Get(), true);
  // All slots are switched off first, since the previous request may have filled more of them.
  for (IPopupItemSlot* slot : _invenItemArray)
    if (slot) slot->SetSlotActive(false);
  // The slots are a fixed set, so a longer list is cut: 7 items on 5 slots show the first 5.
  const std::size_t n = std::min(r.InvenItemList->size(), _invenItemArray.size());
  for (std::size_t i = 0; i < n; ++i) {
    IPopupItemSlot* slot = _invenItemArray[i];
    const auto& item = (*r.InvenItemList)[i];
    // A null item leaves its slot switched off, and later items keep their positions.
    if (!slot || !item) continue;
    slot->SetSlotActive(true);
    slot->SetItemData(*item, r.preset, true, false, item->item().count());
  }
  // The item row takes the place of the main text; the sub text stays, and the row moves to its
  // second position when there is one.
  SetShown(_mainContentsText.Get(), false);
  placeRow(_inventoryPosition[r.subContents.empty() ? 0 : 1]);
}

// --- closing ------------------------------------------------------------------------

void UIPopupView::RunClose() {
  // A copy: the close flow may put the next request into this view.
  Ptr request = _popupDataContext;
  // Without a bound callback or a request this does nothing, so a second close on an already
  // hidden box has no effect.
  if (_onPopupClose && request) _onPopupClose(request);
}

void UIPopupView::HideEvent() { RunClose(); }
void UIPopupView::OnClickedCloseButton() { RunClose(); }

// The back key closes a modal box as its cancel does, through the close
// flow: hiding the box alone would leave its caller waiting on an answer
// that never comes (a disconnect box would leave the player nowhere to go)
// and the boxes queued behind it unshown.
void UIPopupView::OnBackKey() {
  // Kept for the whole method: the action below may change what the view holds, and the close must
  // still name the request that was answered.
  Ptr request = _popupDataContext;
  if (!request || !IsShow()) return;
  // As with the buttons, a Show made by the action is queued behind this box instead of replacing
  // it.
  _isPlanHide = true;
  if (request->onNegativeAction) {
    request->onNegativeAction();
  } else if (request->onCloseAction) {
    request->onCloseAction();
  }
  if (_onPopupClose) _onPopupClose(request);
}

// Takes the box off the screen without calling _onPopupClose, so neither the queue nor the pool is
// touched; that is the caller's part. Calling it on a hidden box does no harm.
void UIPopupView::Hide() {
  if (!IsAlive() || !sceneObject()) return;
  _isTimeoutPopup = false;
  // Cleared before the object is deactivated, so IsShow is already false for anything that runs
  // during the deactivation.
  _popupDataContext = nullptr;
  sceneObject()->SetActive(false);
  if (engine::Transform* parent = _attachTemplateParent.Get())
    for (int i = parent->childCount(); i-- > 0;) engine::Object::Destroy(parent->GetChild(i)->sceneObject());
}

bool UIPopupView::IsShow() const { return _popupDataContext && sceneObject()->activeSelf(); }
// The closing mark may still be set after a hide, so it counts only while the box is shown.
bool UIPopupView::IsPlanHide() const { return IsShow() && _isPlanHide; }

// Forgets the request but leaves the object's active state alone. IsShow becomes false all the
// same, because it needs a request.
void UIPopupView::Reset() {
  _isTimeoutPopup = false;
  _popupDataContext = nullptr;
}

void UIPopupView::RevertParent() {
  engine::SceneObject* system = UIManager::_SystemCanvasObject.Get();
  if (system && transform()->parent() != system->transform()) transform()->SetParent(system->transform(), false);
}

void UIPopupView::StopUpdateAction() {
  // Cleared in the request itself, so the action does not return if the same request is shown
  // again.
  if (_popupDataContext) _popupDataContext->onUpdateAction = nullptr;
}

void UIPopupView::HideTimeOutText() {
  // Only the label stops drawing; the countdown goes on and can still run its action or close the
  // box.
  if (engine::RichTextLabel* line = _timeoutText.Get()) line->SetEnabled(false);
}

// Shakes the positive button and then turns it into the request's right add-on button, with a new
// caption, no count row and a new click listener. Update starts this once when isShowRightAddOnBtn
// is set.
void UIPopupView::PlayShakePositiveBtn() {
  engine::Button* button = _positiveBtn.Get();
  if (!button) return;
  // The layout group positions the button itself and would work against the tween, so it is off
  // until the move ends.
  if (engine::HorizontalLayoutGroup* row = _buttonsHorizontalLayoutGroup.Get()) row->SetEnabled(false);
  // Ends a shake still under way before the position is read for the new one.
  engine::Tween::Cancel(button);
  const float x = button->transform()->position().x;
  engine::Ref<UIPopupView> self(this);
  engine::Tween::MoveX(button->transform(), x + 10.0f, 0.2f)
      .SetEase(engine::Ease::Punch)
      .SetOnComplete([self] {
        UIPopupView* view = self.Get();
        if (!view) return;
        if (engine::HorizontalLayoutGroup* row = view->_buttonsHorizontalLayoutGroup.Get()) row->SetEnabled(true);
        SetShown(view->_positiveBtnItemCount.Get(), false);
        Ptr req = view->_popupDataContext;
        // With no request left by now, the row is already enabled again, but the caption and
        // listener stay as they were.
        if (!req) return;
        SetText(view->_positiveBtnText.Get(), req->rightAddOnBtnText);
        engine::Button* b = view->_positiveBtn.Get();
        if (!b) return;
        // Drops the positive action and its close listener, so that from here on a click runs the
        // add-on action alone and then closes.
        b->onClick.Clear();
        std::weak_ptr<PopupDataContext> weak = req;
        EngineEventExtensions::AddListener(b->onClick, [self, weak] {
          auto r = weak.lock();
          if (!self || !r) return;
          if (r->onRightAddOnAction) r->onRightAddOnAction();
          if (self->_onPopupClose) self->_onPopupClose(r);
        }, UISoundType::ButtonClick);
      });
}

void UIPopupView::OnValueChangeAskToggle(bool value) {
  // Only ticking is stored. Unticking writes nothing, so a 1 saved earlier stays.
  if (value && _popupDataContext) engine::Prefs::Instance().SetInt(_popupDataContext->AskToggleValue, 1);
}

// --- engine callbacks ----------------------------------------------------------------

void UIPopupView::OnEnable() { UseCanvas(); }

void UIPopupView::OnDisable() {
  // A hidden box must not go on taking the back key from whatever is on screen.
  StopAnsweringBackKey();
  UnuseCanvas();
}

void UIPopupView::TickCountdown() {
  if (!_isTimeoutPopup) return;
  const double now = engine::Time::time();
  engine::RichTextLabel* line = _timeoutText.Get();
  if (now < _hideTime) {
    // Rounds up to whole seconds so that 0 is not shown while time is left: 4.2 gives 5 and 0.3
    // gives 1. An exact 4.0 also gives 5.
    const double remaining = std::floor(_hideTime - now) + 1.0;
    if (line) {
      line->SetText(_formattedTimeOutText ? CompositeFormat::Format(_timeoutTextStr, {ClockText(remaining)})
                                          : CompositeFormat::Format(_timeoutTextStr, {static_cast<long long>(remaining)}));
    }
    return;
  }
  // The running branch above stops at one second, so the clock text is set to zero here.
  if (_formattedTimeOutText && line) line->SetText(CompositeFormat::Format(_timeoutTextStr, {ClockText(0.0)}));
  if (_onTimeOutAction) {
    // Moved out before the call, so that later ticks do not run it again, and an action stored by
    // a Show made inside the call is not wiped afterwards.
    std::function<void()> action = std::move(_onTimeOutAction);
    _onTimeOutAction = nullptr;
    action();
  }
  if (_TimeOutAndHide) HideTimeOutText();
  if (_TimeOutAndClose) RunClose();
}

void UIPopupView::Update() {
  // Runs before the request is read, because an expired countdown may close this box or put
  // another request into it.
  TickCountdown();
  // This copy keeps the request alive while its own callbacks run, even if one of them closes the
  // box.
  Ptr request = _popupDataContext;
  if (!request) return;
  if (request->isShowRightAddOnBtn) {
    // Cleared first, so the shake starts once and not on each frame.
    request->isShowRightAddOnBtn = false;
    PlayShakePositiveBtn();
  }
  if (request->onUpdateAction) request->onUpdateAction(this);
}

void UIPopupView::OnDestroy() {
  for (engine::Image* image : {_titleIconImg.Get(), _negativeBtnIconImage.Get(), _negativeBtnItemCountIconImg.Get(),
                               _nuturalBtnIconImage.Get()})
    if (engine::Sprite* sprite = image ? image->sprite() : nullptr) MirelAddressables::ReleaseAsset(sprite);
  // The id is the one under which the sprite and template loads were started. The base class
  // cleans up last.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  UICanvasChecker::OnDestroy();
}
