/*
 * Checks that namespaces are joined with dots and that the short name drops only the outer ones.
 */
#include "util/TypeName.h"

#include <gtest/gtest.h>

class GlobalManager {};
namespace Core::UI {
class ViewManager {};
}
template <typename T>
class Box {};

TEST(TypeName, FullNameJoinsNamespacesWithDots) {
  EXPECT_EQ(TypeName<GlobalManager>::Full(), "GlobalManager");
  EXPECT_EQ(TypeName<Core::UI::ViewManager>::Full(), "Core.UI.ViewManager");
  EXPECT_EQ(TypeName<Core::UI::ViewManager>::Short(), "ViewManager");
  // Dots inside <...> sit at depth 1, so nothing is cut.
  EXPECT_EQ(TypeName<Box<Core::UI::ViewManager>>::Short(), "Box<Core.UI.ViewManager>");
}
