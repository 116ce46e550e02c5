#pragma once
// ConfigFile holds a small settings file of the game: `[section]` lines and
// `key=value` lines whose value is one JSON literal (42, 0.5, "text", true,
// [lists], {maps}). It is the format of every stored .cfg file.
//
// Files come from disk and may be damaged, so nothing here trusts them:
// - Loading keeps every section and key, known or not, and saving writes
//   them back in the order they were read.
// - A file that does not parse is reported once (file and line) and read as
//   empty; it is not overwritten by `save` until something has been set or
//   erased, so a bad read alone never destroys what was on disk. The first
//   save over it moves it aside as "<name>.bad" (Files::move_aside), and
//   writes nothing when that fails.
// - A key given twice: the later value wins, with one warning.
// - A typed read of a value of another type gives the default and warns once
//   per key, naming the file and line.
// - Saving is atomic (see Files::write_atomic).
//
// Section and key names are the game's own; a name that could not be read
// back (empty, padded with spaces, holding '=', ']' or line breaks) is
// refused by set_value.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/files.h"
#include "engine/io/json.h"

namespace engine {

class ConfigFile {
public:
    enum class LoadStatus { LOADED, MISSING, INVALID };

    // Replaces the contents with the file's. MISSING and INVALID leave the
    // object empty; INVALID has logged one warning.
    LoadStatus load(const std::filesystem::path& path);
    // As load, from text; `origin` names the text in warnings.
    LoadStatus parse(std::string_view text, std::string_view origin);
    // Writes everything held to the file. False when the write failed (one
    // warning logged) or when nothing was written because the file failed to
    // parse and nothing has changed since.
    bool save(const std::filesystem::path& path, FileAccess access = FileAccess::NORMAL);
    // The file's text as save writes it.
    std::string to_text() const;

    bool has_section(std::string_view section) const;
    bool has_key(std::string_view section, std::string_view key) const;
    // Names in file order.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    // Sets a value, creating the section when needed; an existing key keeps
    // its place. False (and nothing changes) for an unusable name.
    bool set_value(std::string_view section, std::string_view key, Json value);
    // True when something was erased.
    bool erase_key(std::string_view section, std::string_view key);
    bool erase_section(std::string_view section);

    // Typed reads: the default when the key is absent or of another type.
    std::string get_string(std::string_view section, std::string_view key, std::string_view fallback = "") const;
    std::int64_t get_int(std::string_view section, std::string_view key, std::int64_t fallback = 0) const;
    // Whole numbers read as reals too.
    double get_real(std::string_view section, std::string_view key, double fallback = 0.0) const;
    bool get_bool(std::string_view section, std::string_view key, bool fallback = false) const;
    Json get_list(std::string_view section, std::string_view key, Json fallback = Json::array()) const;
    // Any value, of whatever type.
    Json get_value(std::string_view section, std::string_view key, Json fallback = nullptr) const;

    static bool is_valid_section_name(std::string_view name);
    static bool is_valid_key(std::string_view key);

private:
    struct Entry {
        std::string key;
        Json value;
        int line = 0;                 // where it was read; 0 when set in code
        mutable bool warned = false;  // a wrong-typed read has been reported
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    Section* find_section(std::string_view name);
    const Section* find_section(std::string_view name) const;
    const Entry* find_entry(std::string_view section, std::string_view key) const;
    Section& section_for_write(std::string_view name);
    // The entry when it exists and its value passes `fits`; warns once otherwise.
    template <class Fits>
    const Entry* typed_entry(std::string_view section, std::string_view key, const char* wanted, Fits fits) const;
    bool parse_line(std::string_view line, int number, Section*& current);
    // Moves the unreadable file of the last load aside; false when it stays.
    bool keep_unreadable_aside();
    void set_parsed(Section& section, std::string key, Json value, int line);

    std::vector<Section> _sections;
    std::string _origin;
    // The file on disk failed to parse and nothing real has replaced it yet.
    bool _guard_invalid_file = false;
    // The unreadable file that load found there, kept aside before a save.
    std::filesystem::path _unreadable;
};

}  // namespace engine
