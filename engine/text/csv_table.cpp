/*
 * Splits comma-separated text into a header and rows of equal width. The reader hands over one
 * record at a time with a result code, and the parser decides whether to keep it, skip it, warn
 * about it or stop. Only the reader moves the position and the line count, and it leaves both at
 * the start of the next record unless a quote stays open.
 */
#include "engine/text/csv_table.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view TAG = "csv";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Walks the text one record at a time.
class Reader {
public:
    Reader(std::string_view text, std::string_view origin) : _text(text), _origin(origin) {}

    bool at_end() const { return _pos >= _text.size(); }
    int line() const { return _line; }

    enum class Result { ROW, BLANK, BAD_ROW, UNTERMINATED };

    // Reads one record into `cells`; afterwards the reader stands at the next record.
    Result next(std::vector<std::string>& cells) {
        cells.clear();
        // A record has one cell more than it has separating commas, so the first exists before any
        // character is read: a,,b gives three cells, the middle one empty.
        cells.emplace_back();
        bool bad = false;
        const std::size_t start = _pos;
        while (_pos < _text.size()) {
            char c = _text[_pos];
            if (c == '\n' || c == '\r') {
                end_of_line();
                return record_result(bad, start, cells);
            }
            if (c == ',') {
                cells.emplace_back();
                ++_pos;
            } else if (c == '"' && cells.back().empty() && !cell_started(start)) {
                if (!quoted(cells.back())) return Result::UNTERMINATED;
                // The row is only marked here and still read to its end, as in "a"b,c, so that the
                // next call starts on a fresh record.
                if (_pos < _text.size() && _text[_pos] != ',' && _text[_pos] != '\n' && _text[_pos] != '\r') bad = true;
            } else {
                // A quote in the middle of an unquoted cell also lands here and stays as plain
                // text.
                cells.back() += c;
                ++_pos;
            }
        }
        return record_result(bad, start, cells);
    }

    void warn(int line, const char* what) {
        // The origin is a view that need not end in a null character, so its length is passed
        // along.
        log::warning(TAG, str_format("%.*s:%d: %s", static_cast<int>(_origin.size()), _origin.data(), line, what));
    }

private:
    // A quote opens a quoted cell only as the cell's first character.
    bool cell_started(std::size_t record_start) const { return _pos > record_start && _text[_pos - 1] != ','; }

    // Reads a quoted cell from its opening quote; false when it never closes.
    bool quoted(std::string& cell) {
        ++_pos;
        while (_pos < _text.size()) {
            char c = _text[_pos];
            if (c == '"') {
                // A doubled quote stands for one: "say ""hi""" reads as say "hi".
                if (_pos + 1 < _text.size() && _text[_pos + 1] == '"') {
                    cell += '"';
                    _pos += 2;
                    continue;
                }
                ++_pos;
                return true;
            }
            if (c == '\r' && _pos + 1 < _text.size() && _text[_pos + 1] == '\n') {
                ++_pos;  // a line break inside a cell reads as LF whatever wrote the file
                continue;
            }
            // Breaks inside a cell count too, so later records report their true line.
            if (c == '\n') ++_line;
            cell += c;
            ++_pos;
        }
        return false;
    }

    void end_of_line() {
        // CRLF counts as one break; a lone CR also ends the record.
        if (_text[_pos] == '\r' && _pos + 1 < _text.size() && _text[_pos + 1] == '\n') ++_pos;
        ++_pos;
        ++_line;
    }

    Result record_result(bool bad, std::size_t start, const std::vector<std::string>& cells) const {
        if (bad) return Result::BAD_ROW;
        // A line holding just "" is a row with one empty cell, not a blank line, which is why the
        // first character is checked.
        bool blank = cells.size() == 1 && cells[0].empty() && (start >= _text.size() || _text[start] != '"');
        return blank ? Result::BLANK : Result::ROW;
    }

    std::string_view _text;
    std::string_view _origin;
    std::size_t _pos = 0;
    int _line = 1;
};

}  // namespace

CsvTable CsvTable::parse(std::string_view text, std::string_view origin) {
    CsvTable table;
    // Left in place, the mark would become part of the first header name and keep a quote there
    // from opening a cell.
    if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) text.remove_prefix(BYTE_ORDER_MARK.size());
    Reader reader(text, origin);
    std::vector<std::string> cells;
    bool have_header = false;
    while (!reader.at_end()) {
        // Taken before reading, because a record with breaks inside quotes ends on a later line.
        const int line = reader.line();
        Reader::Result result = reader.next(cells);
        if (result == Reader::Result::UNTERMINATED) {
            reader.warn(line, "a quote is never closed; the rest of the file is ignored");
            ++table._problems;
            break;
        }
        if (result == Reader::Result::BLANK) continue;
        if (result == Reader::Result::BAD_ROW) {
            reader.warn(line, "text after a closing quote; the row is ignored");
            ++table._problems;
            continue;
        }
        if (!have_header) {
            table._header = cells;
            have_header = true;
            continue;
        }
        // Every kept row has a cell for each header position, so a column index found in the
        // header is valid in all rows.
        if (cells.size() != table._header.size()) {
            reader.warn(line, str_format("%zu cells where the header has %zu; the row is ignored", cells.size(),
                                         table._header.size())
                                  .c_str());
            ++table._problems;
            continue;
        }
        table._rows.push_back({line, cells});
    }
    return table;
}

}  // namespace engine
