// Rules on the three sheets the importer reads line by line (SAVEDATA, OBJECTDATA, PROGRESS) and
// on the progress steps' links to object rows and hint rows.
#pragma once

#include "app/tools/content_check/content.h"
#include "app/tools/content_check/fault.h"

namespace content_check {

// Cells per line, commas and quotes inside cells, blank lines ("cells", "comma", "blank-line").
void check_line_sheets(const Content& content, Faults& out);
// Header, flags 9, whole hint and stage numbers, stages 1 to 13, an object row for every step
// and a hint row for every hint number ("header", "flags", "stage-number", "progress-object",
// "hint-row"), which holds a hint and an answer ("hint-text").
void check_progress(const Content& content, Faults& out);
// One row per object key ("key-once"), shipped without a state and with a known action
// ("object-row").
void check_object_rows(const Content& content, Faults& out);
// The save rows: stages 1 to 20 in order, flags 9 ("flags", "stage-number").
void check_savedata(const Content& content, Faults& out);

}  // namespace content_check
