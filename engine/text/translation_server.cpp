/*
 * Parses a CSV of texts into a map from key to cells and answers lookups by walking a short list
 * of columns, best first. Both loading a table and changing the locale rebuild that list, since it
 * holds indices into the column codes and depends on the locale. Lookups pass through find, which
 * loads the default table when no load has been tried yet.
 */
#include "engine/text/translation_server.h"

#include <cstdlib>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/text/csv_table.h"

namespace engine {

namespace {

constexpr std::string_view TAG = "translations";

std::unique_ptr<TranslationServer>& slot() {
    static std::unique_ptr<TranslationServer> server;
    return server;
}

std::string_view language_of(std::string_view code) { return code.substr(0, code.find('_')); }

}  // namespace

TranslationServer& TranslationServer::instance() {
    // Created on first use and again after a reset; the constructor is private, so
    // std::make_unique could not call it.
    if (!slot()) slot().reset(new TranslationServer());
    return *slot();
}

void TranslationServer::reset_for_tests() { slot().reset(); }

TranslationServer::TranslationServer() : _locale(system_locale()) {}

bool TranslationServer::load_file(const std::filesystem::path& path) {
    std::optional<std::string> text = Files::read(path);
    if (!text) {
        log::warning(TAG, str_format("%s: cannot be read; texts show as their keys", path.c_str()));
        // Loading an empty text drops the old table and still marks it loaded, so a missing file
        // warns once instead of at each lookup.
        load_text("", path.string());
        return false;
    }
    load_text(*text, path.string());
    return true;
}

void TranslationServer::load_text(std::string_view csv, std::string_view origin) {
    _loaded = true;
    _languages.clear();
    _texts.clear();
    CsvTable table = CsvTable::parse(csv, origin);
    // Column 0 is the key, so the codes start at 1. Rows drop their first cell too, which keeps
    // both indices aligned: "key,en,id" puts en at 0 and id at 1.
    for (std::size_t i = 1; i < table.header().size(); ++i) _languages.push_back(normalize_locale(table.header()[i]));
    for (const CsvTable::Row& row : table.rows()) {
        const std::string& key = row.cells[0];
        if (key.empty()) continue;
        std::vector<std::string> texts(row.cells.begin() + 1, row.cells.end());
        if (!_texts.emplace(key, std::move(texts)).second)
            log::warning(TAG, str_format("%.*s:%d: the key %s is given again; the first row is kept",
                                         static_cast<int>(origin.size()), origin.data(), row.line, key.c_str()));
    }
    choose_columns();
}

void TranslationServer::set_locale(std::string_view locale) {
    _locale = normalize_locale(locale);
    choose_columns();
}

// For locale "id_ID" and columns en, id: the full code matches nothing, "id" adds column 1 and
// "en" adds column 0, giving {1, 0}.
void TranslationServer::choose_columns() {
    _lookup_columns.clear();
    auto add = [this](std::string_view code) {
        for (std::size_t i = 0; i < _languages.size(); ++i) {
            if (_languages[i] != code) continue;
            // A column seen here means an earlier pass had the same code, as when the locale is
            // already "en", so there is nothing left to add.
            for (std::size_t seen : _lookup_columns)
                if (seen == i) return;
            _lookup_columns.push_back(i);
        }
    };
    add(_locale);
    add(language_of(_locale));
    add(FALLBACK_LOCALE);
}

void TranslationServer::ensure_loaded() {
    if (!_loaded) load_file(Resources::locate(TABLE_PATH));
}

// An empty cell counts as missing and the next column is tried. The pointer leads into the table
// and dies with the next load.
const std::string* TranslationServer::find(std::string_view key) {
    ensure_loaded();
    auto it = _texts.find(std::string(key));
    if (it == _texts.end()) return nullptr;
    for (std::size_t column : _lookup_columns)
        if (!it->second[column].empty()) return &it->second[column];
    return nullptr;
}

std::string TranslationServer::translate(std::string_view key) {
    const std::string* text = find(key);
    return text ? *text : std::string(key);
}

bool TranslationServer::has_translation(std::string_view key) { return find(key) != nullptr; }

std::string TranslationServer::normalize_locale(std::string_view code) {
    code = code.substr(0, code.find_first_of(".@"));
    std::string result(code);
    for (char& c : result)
        if (c == '-') c = '_';
    // Only the whole language part is replaced: "in_ID" becomes "id_ID", while "ind" stays. Dashes
    // must already be underscores for the prefix test.
    if (result == "in" || result.rfind("in_", 0) == 0) result.replace(0, 2, "id");
    return result;
}

std::string TranslationServer::system_locale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr) continue;
        std::string_view text(value);
        // LANGUAGE may list several languages by preference, "id:en".
        text = text.substr(0, text.find(':'));
        std::string code = normalize_locale(text);
        // Compared after normalising, so "C.UTF-8", cut to "C", is passed over as well and the
        // next variable gets its turn.
        if (code.empty() || code == "C" || code == "POSIX") continue;
        return code;
    }
    return std::string(FALLBACK_LOCALE);
}

}  // namespace engine
