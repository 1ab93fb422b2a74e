// Quote-aware sheet reader. It walks the text by characters (UTF-8 sequences), so that wide
// white space such as the ideographic space counts as white space at the start of a line.
#include "runtime/data/csv_reader.h"

#include "runtime/data/sheet_text.h"

namespace game {

namespace {

struct Unit {
  std::string_view bytes;
  char32_t code;
};

std::vector<Unit> split_units(std::string_view text) {
  std::vector<Unit> units;
  units.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t length = 0;
    char32_t code = 0xFFFD;  // a broken sequence stands as one unknown character per byte
    if (decode_utf8(text, i, length, code)) {
      units.push_back({text.substr(i, length), code});
      i += length;
    } else {
      units.push_back({text.substr(i, 1), 0xFFFD});
      ++i;
    }
  }
  return units;
}

class Parser {
 public:
  SheetRows run(std::string_view src) {
    std::vector<Unit> units = split_units(src);
    const size_t count = units.size();
    for (size_t i = 0; i < count; ++i) {
      const Unit& c = units[i];
      if (row_start_) {
        if (is_white_space(c.code)) continue;
        row_start_ = false;
      }
      if (i + 1 == count) {
        close_with(c);
        break;
      }
      const char32_t next = units[i + 1].code;
      if (quoted_) {
        if (c.code == '"' && next == '"') {
          cell_ += '"';
          ++i;
        } else if (c.code == '"') {
          quoted_ = false;
        } else {
          cell_ += c.bytes;
        }
        continue;
      }
      if (c.code == '"') {
        quoted_ = true;
      } else if (c.code == ',') {
        end_cell();
      } else if (c.code == '\r' || c.code == '\n') {
        end_cell();
        end_row();
        if (c.code == '\r' && next == '\n') ++i;
        row_start_ = true;
      } else {
        cell_ += c.bytes;
      }
    }
    return std::move(rows_);
  }

 private:
  // The last character of the text closes the open cell and row.
  void close_with(const Unit& c) {
    if (quoted_) {
      if (c.code != '"') cell_ += c.bytes;
    } else if (c.code == ',') {
      end_cell();
    } else if (c.code == '\r' || c.code == '\n') {
      if (row_.empty() && cell_.empty()) return;
    } else if (is_white_space(c.code) && row_.empty()) {
      return;
    } else {
      cell_ += c.bytes;
    }
    end_cell();
    end_row();
  }

  void end_cell() {
    row_.push_back(std::move(cell_));
    cell_.clear();
  }
  void end_row() {
    rows_.push_back(std::move(row_));
    row_.clear();
  }

  SheetRows rows_;
  SheetRow row_;
  std::string cell_;
  bool quoted_ = false;
  bool row_start_ = false;
};

}  // namespace

SheetRows CSVReader::ParseCSV(std::string_view src) {
  if (src.empty()) return {};
  return Parser().run(src);
}

}  // namespace game
