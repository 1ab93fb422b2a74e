// Every object row names an object of its area: on the area's page or in its window group (or
// in an item close-up view, which reads every row), or the key of a script there (a lock script
// "w_" + key on a window of another name); every item row has an icon in the item bar's
// pool ("object-in-scene"); every item given with the close-up opened has a close-up view and an
// icon ("item-view"); every item script sits on its item's view ("item-script").
#pragma once

#include "app/tools/content_check/content.h"
#include "app/tools/content_check/fault.h"

namespace content_check {

void check_objects(const Content& content, const Tables& tables, Faults& out);

}  // namespace content_check
