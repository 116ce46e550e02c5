#pragma once
// CsvTable reads comma-separated text as the translation table uses it:
// a header row first, cells optionally in double quotes (a quoted cell may
// hold commas, line breaks and doubled quotes ""), rows ending in LF or
// CRLF, UTF-8 passed through untouched. Damaged text never stops it: each
// problem is warned with the origin and line, and the rows that read well
// are kept.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CsvTable {
public:
    struct Row {
        int line = 0;  // where the row starts, counted from 1
        std::vector<std::string> cells;
    };

    // Reads the text; `origin` names it in warnings. Rows with another cell
    // count than the header's, and rows with text after a closing quote, are
    // warned and dropped; an unterminated quote drops the rest of the text.
    // Blank lines are skipped.
    static CsvTable parse(std::string_view text, std::string_view origin);

    const std::vector<std::string>& header() const { return _header; }
    const std::vector<Row>& rows() const { return _rows; }
    // How many problems were warned while reading.
    int problems() const { return _problems; }

private:
    std::vector<std::string> _header;
    std::vector<Row> _rows;
    int _problems = 0;
};

}  // namespace engine
