// The rows come from the game's own readers, so the checker sees exactly what the game sees.
#include "app/tools/content_check/sheet_rows.h"

#include "runtime/data/csv_reader.h"
#include "runtime/data/sheet_text.h"

namespace content_check {

const std::string& Row::cell(size_t column) const {
  static const std::string kEmpty;
  return column < cells.size() ? cells[column] : kEmpty;
}

std::vector<Row> view_rows(std::string_view text) {
  std::vector<Row> rows;
  int line = 0;
  for (std::string_view part : game::split_sheet_lines(text)) {
    rows.push_back({++line, game::split_sheet_cells(part)});
  }
  return rows;
}

std::vector<Row> parsed_rows(std::string_view text) {
  const game::SheetRows all = game::CSVReader::ParseCSV(text);
  std::vector<Row> rows;
  rows.reserve(all.size());
  // The reader counts a row from the text up to any line end once the row has begun there, so a
  // row starts on the first line whose prefix holds more rows than came before.
  size_t begun = 0;
  int line = 0;
  size_t at = 0;
  while (at < text.size() && begun < all.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    size_t next = end;
    if (next < text.size())
      next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
    ++line;
    const size_t count = game::CSVReader::ParseCSV(text.substr(0, next)).size();
    while (begun < count && begun < all.size()) rows.push_back({line, all[begun++]});
    at = next;
  }
  while (begun < all.size()) rows.push_back({line, all[begun++]});
  return rows;
}

}  // namespace content_check
