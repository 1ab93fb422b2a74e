// Orders scene objects by name the way the stage's window groups and pages are sorted: a
// culture-style text comparison (letters compare without case first, symbols before digits before
// letters, lower case before upper case only on a tie).
#pragma once

#include <string_view>

namespace eng {
class SceneObject;
}

namespace game {

// True when `a` sorts before `b`.
bool name_less(std::string_view a, std::string_view b);
// Moves every child of `parent`, in sorted name order, to the last sibling place (a stable sort),
// so that the children end up ordered by name.
void sort_children_by_name(eng::SceneObject& parent);

}  // namespace game
