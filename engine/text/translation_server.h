#pragma once
// TranslationServer is the process-wide table of the game's visible texts:
// one row per translation key, one column per language, read from
// "assets/translations/texts.csv" (columns key,en,id). Every lookup goes
// through the current locale; a key without a text shows as the key itself.
//
// The table is read on the first lookup unless one was loaded before. The
// locale starts as the system's language (see system_locale) and changes
// with set_locale; texts already on screen keep their words.
//
// Singleton: instance() for the game, reset_for_tests() to forget the table
// and the locale. References to the old instance die with a reset.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class TranslationServer {
public:
    static constexpr std::string_view TABLE_PATH = "assets/translations/texts.csv";
    // The language whose text shows when the current one has none.
    static constexpr std::string_view FALLBACK_LOCALE = "en";

    static TranslationServer& instance();
    static void reset_for_tests();

    // Replaces the table with the file's; false when the file cannot be
    // read (the table is then empty). Damaged rows are warned and skipped.
    bool load_file(const std::filesystem::path& path);
    // As load_file, from text; `origin` names it in warnings.
    void load_text(std::string_view csv, std::string_view origin);

    // Codes are normalised ("id-ID.UTF-8" gives "id_ID", the legacy "in" gives "id").
    void set_locale(std::string_view locale);
    const std::string& locale() const { return _locale; }

    // The key's text in the current locale: its own column, else its
    // language's column ("id" for "id_ID"), else English; the key itself
    // when none of them has a text.
    std::string translate(std::string_view key);
    bool has_translation(std::string_view key);

    // The user's language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, the
    // first that is set and names one; "en" when none does.
    static std::string system_locale();
    static std::string normalize_locale(std::string_view code);

private:
    TranslationServer();
    void ensure_loaded();
    void choose_columns();
    const std::string* find(std::string_view key);

    std::vector<std::string> _languages;  // the table's column codes after "key"
    std::unordered_map<std::string, std::vector<std::string>> _texts;
    std::vector<std::size_t> _lookup_columns;  // columns to try, best first
    std::string _locale;
    bool _loaded = false;
};

}  // namespace engine
