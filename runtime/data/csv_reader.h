// The quote-aware sheet reader of the dialogue, the hints and the progress replay.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

using SheetRow = std::vector<std::string>;
using SheetRows = std::vector<SheetRow>;

class CSVReader {
 public:
  // Every row of the text, the header row included (row 0). A quoted cell keeps commas and line
  // breaks, a doubled quote inside quotes is one quote; blank lines and the white space that
  // starts a line are dropped, white space after a comma is kept.
  static SheetRows ParseCSV(std::string_view src);
};

}  // namespace game
