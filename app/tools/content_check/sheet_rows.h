// The rows of a sheet as the game's two readers see them, each with the line it starts on: the
// importer's line split (cells at every comma) and the quote-aware dialogue reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content_check {

struct Row {
  int line = 0;  // 1-based line of the text where the row starts
  std::vector<std::string> cells;

  // The cell, or the empty text past the row's end.
  const std::string& cell(size_t column) const;
};

// Every line as the importer splits it, the header line included (blank lines give one empty
// cell).
std::vector<Row> view_rows(std::string_view text);
// Every row as the quote-aware reader gives it, the header row included; blank lines are gone.
std::vector<Row> parsed_rows(std::string_view text);

}  // namespace content_check
