#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/UIEnchantAbility.h"

namespace enchant_test {

// What one value row of the enchant screens shows.
struct AbilityRow {
  bool shown = false;
  const char* title = "";
  const char* prev = "";
  const char* next = "";
  bool up = false, down = false, arrow = false, isNew = false;
  const char* difference = "";
};

// Checks one row: shown or hidden, and for a shown row its texts, arrows,
// marks and difference.
inline void ExpectAbilityRow(const UIEnchantAbility* row, const AbilityRow& want, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->sceneObject()->activeSelf(), want.shown);
  if (!want.shown) return;
  EXPECT_EQ(row->_textTitle->text(), want.title);
  EXPECT_EQ(row->_textPreviousValue->text(), want.prev);
  EXPECT_EQ(row->_textNextValue->text(), want.next);
  EXPECT_EQ(row->_objUpArrow->activeSelf(), want.up);
  EXPECT_EQ(row->_objDownArrow->activeSelf(), want.down);
  EXPECT_EQ(row->_objArrowIcon->activeSelf(), want.arrow);
  EXPECT_EQ(row->_objNewMark->activeSelf(), want.isNew);
  EXPECT_EQ(row->newEffect()->activeSelf(), want.isNew);
  if (want.up) EXPECT_EQ(row->_textUpValue->text(), want.difference);
  if (want.down) EXPECT_EQ(row->_textDownValue->text(), want.difference);
}

// Rows from `from` on against `want`; rows past its end are hidden.
inline void ExpectAbilityRows(const std::vector<engine::Ref<UIEnchantAbility>>& rows,
                              const std::vector<AbilityRow>& want, std::size_t from, const std::string& kind) {
  for (std::size_t i = from; i < rows.size(); ++i) {
    ExpectAbilityRow(rows[i].Get(), i < want.size() ? want[i] : AbilityRow{}, kind + " " + std::to_string(i));
  }
}

}  // namespace enchant_test
