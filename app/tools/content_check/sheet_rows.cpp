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

namespace {

// The line each row of the quote-aware reader starts on, asked of the reader itself: its row count
// over every prefix of the text that ends a line (a sheet is a few hundred lines).
std::vector<int> row_start_lines(std::string_view text, size_t rows) {
  std::vector<int> lines;
  int line = 0;
  size_t at = 0;
  while (at < text.size() && lines.size() < rows) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    size_t next = end;
    if (next < text.size())
      next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
    ++line;
    const size_t count = game::CSVReader::ParseCSV(text.substr(0, next)).size();
    while (lines.size() < count && lines.size() < rows) lines.push_back(line);
    at = next;
  }
  while (lines.size() < rows) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<Row> parsed_rows(std::string_view text) {
  const game::SheetRows all = game::CSVReader::ParseCSV(text);
  const std::vector<int> lines = row_start_lines(text, all.size());
  std::vector<Row> rows;
  rows.reserve(all.size());
  for (size_t i = 0; i < all.size(); ++i) rows.push_back({lines[i], all[i]});
  return rows;
}

}  // namespace content_check
