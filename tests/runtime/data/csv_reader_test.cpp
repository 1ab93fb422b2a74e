// The two sheet readers: the quote-aware reader, and the line, cell and number rules of the
// importer.
#include "runtime/data/csv_reader.h"

#include <gtest/gtest.h>

#include "runtime/data/sheet_text.h"

namespace {

using game::CSVReader;
using game::SheetRows;

// `name` becomes part of the generated test's name, so it must be unique and made of letters and
// digits only.
struct ParseCase {
  const char* name;
  std::string src;
  SheetRows rows;
};

class ParseCSVCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCSVCases, Rows) {
  EXPECT_EQ(CSVReader::ParseCSV(GetParam().src), GetParam().rows);
}

// Quotes switch quoting on and off anywhere in a cell: in ab"c,d"e the comma falls inside the
// quotes, so the result is the single cell abc,de. Blank lines and white space at the start of a
// line vanish, while a space after a comma stays. Two endings lose the last row altogether: an
// open quote that ends in a doubled quote, and a lone cell ending in a space.
INSTANTIATE_TEST_SUITE_P(
    Reader, ParseCSVCases,
    ::testing::Values(
        ParseCase{"Empty", "", {}},
        ParseCase{"QuotedCommaThenOneCellLine", "a,\"b,c\",d\r\ne", {{"a", "b,c", "d"}, {"e"}}},
        ParseCase{"DoubledQuoteInsideQuotes", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
        ParseCase{"LineBreakInsideQuotes", "\"one\ntwo\",x", {{"one\ntwo", "x"}}},
        ParseCase{"QuoteInMiddleOfCell", "ab\"c,d\"e", {{"abc,de"}}},
        ParseCase{"EndsInComma", "a,b,", {{"a", "b", ""}}},
        ParseCase{"EndsInCR", "a,b\r", {{"a", "b"}}}, ParseCase{"EndsInLF", "a,b\n", {{"a", "b"}}},
        ParseCase{"EndsInCRLF", "a,b\r\n", {{"a", "b"}}},
        ParseCase{"BlankLinesAndIndentDropped", "a\n\n  \t b\r\n\r\nc", {{"a"}, {"b"}, {"c"}}},
        ParseCase{"IdeographicSpaceAtLineStartDropped", "a\n\u3000b", {{"a"}, {"b"}}},
        ParseCase{"SpaceAfterCommaKept", "a, b", {{"a", " b"}}},
        ParseCase{"UnterminatedQuoteTakesTheRest", "a,\"b,c\nd", {{"a", "b,c\nd"}}},
        ParseCase{"UnterminatedQuoteEndingInDoubledQuoteDropsRow", "x\na,\"b\"\"", {{"x"}}},
        ParseCase{"LastRowOfOneCellEndingInSpaceDropped", "x\nab ", {{"x"}}},
        ParseCase{"WideTextKept", "終了,テキスト，です", {{"終了", "テキスト，です"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// CRLF, CR and LF each end one line, and CRLF counts once. An empty line in the middle is kept
// here, whereas ParseCSV drops it.
TEST(SheetLines, SplitAtEveryLineBreakWithoutAnEmptyLastLine) {
  EXPECT_EQ(game::split_sheet_lines("h\r\na\rb\nc\n"),
            (std::vector<std::string_view>{"h", "a", "b", "c"}));
  EXPECT_EQ(game::split_sheet_lines("h\n\nx"), (std::vector<std::string_view>{"h", "", "x"}));
  EXPECT_TRUE(game::split_sheet_lines("").empty());
}

TEST(SheetCells, QuotesStrippedExceptFromAnEmptyQuotePair) {
  using Cells = std::vector<std::string>;
  // This splitter cuts at every comma, even between quotes, so "x,y" becomes two cells. A cell of
  // exactly two quotes stays as it is, four quotes shrink to empty text, and a quote inside a cell
  // is kept.
  EXPECT_EQ(game::split_sheet_cells("\"AVAILABLE\",\"\",\"\"\"\",a\"b,\"x,y\""),
            (Cells{"AVAILABLE", "\"\"", "", "a\"b", "x", "y"}));
  EXPECT_EQ(game::split_sheet_cells(""), (Cells{""}));
  EXPECT_EQ(game::split_sheet_cells("a,"), (Cells{"a", ""}));
}

TEST(SheetNumbers, WholeNumbersAsTheSheetsWriteThem) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // White space around the number and a single sign are accepted, but the rest must be digits to
  // the end, so "1.0" and "1 2" give no value. A number too large for int also gives none and is
  // not clamped.
  for (const Case& c : {Case{"2", 2}, Case{" 2", 2}, Case{"2\t", 2}, Case{"+3", 3}, Case{"-4", -4},
                        Case{"x", std::nullopt}, Case{"", std::nullopt}, Case{" ", std::nullopt},
                        Case{"1.0", std::nullopt}, Case{"1 2", std::nullopt},
                        Case{"--1", std::nullopt}, Case{"99999999999", std::nullopt}}) {
    EXPECT_EQ(game::parse_whole_number(c.text), c.value) << '"' << c.text << '"';
  }
}

}  // namespace
