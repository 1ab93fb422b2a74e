// Every object row names an object of its area: on the area's page or in its window group (or
// in an item close-up view, which reads every row), and every item row has an item icon or a
// close-up view ("object-in-scene").
#pragma once

#include "app/tools/content_check/content.h"
#include "app/tools/content_check/fault.h"

namespace content_check {

void check_objects(const Content& content, const Tables& tables, Faults& out);

}  // namespace content_check
