/*
 * Reads and writes settings as text made of [section] headers and key=value lines whose values are
 * JSON. Loading is all or nothing: one bad line empties the store, so the getters return their
 * fallbacks. After such a load, or a failed read, saving is refused until a value is set; the next
 * save to that path first moves the bad file aside. Sections and entries keep their order from
 * loading to saving.
 */
#include "engine/io/config_file.h"

#include <limits>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace engine {

namespace {

constexpr std::string_view TAG = "config";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Returns a view into the caller's text, so it lives only as long as that text. Only the end loses
// '\r', which is what lets files with CRLF line ends parse.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Refuses names that would not read back the same from a saved line: empty, padded, or holding a
// control character such as a newline. The cast matters where char is signed: UTF-8 bytes from
// 0x80 up would otherwise compare as negative and be refused.
bool has_control_or_padding(std::string_view name) {
    if (name.empty() || trim(name).size() != name.size()) return true;
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

std::string where(const std::string& origin, int line) {
    return line > 0 ? str_format("%s:%d", origin.c_str(), line) : origin;
}

}  // namespace

bool ConfigFile::is_valid_section_name(std::string_view name) {
    return !has_control_or_padding(name) && name.find(']') == std::string_view::npos;
}

// The first test also rules out an empty key, which front() relies on. A key holding '=' would be
// cut short on reading: a=b with the value 1 is written a=b=1 and comes back as key a.
bool ConfigFile::is_valid_key(std::string_view key) {
    return !has_control_or_padding(key) && key.find('=') == std::string_view::npos && key.front() != '[';
}

ConfigFile::LoadStatus ConfigFile::load(const std::filesystem::path& path) {
    _sections.clear();
    _origin = path.string();
    _guard_invalid_file = false;
    _unreadable.clear();
    std::optional<std::string> text = Files::read(path);
    if (!text) {
        // A missing file is normal and leaves saving open, while one that exists but cannot be
        // read must not be overwritten with defaults.
        if (!Files::exists(path)) return LoadStatus::MISSING;
        log::warning(TAG, str_format("%s: cannot be read; using defaults", _origin.c_str()));
        _guard_invalid_file = true;
        _unreadable = path;
        return LoadStatus::INVALID;
    }
    LoadStatus status = parse(*text, _origin);
    _guard_invalid_file = status == LoadStatus::INVALID;
    if (_guard_invalid_file) _unreadable = path;
    return status;
}

ConfigFile::LoadStatus ConfigFile::parse(std::string_view text, std::string_view origin) {
    _sections.clear();
    // Called from load, origin is a view of _origin itself, so the new string is built in full
    // before it replaces the old one.
    _origin = std::string(origin);
    if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) text.remove_prefix(BYTE_ORDER_MARK.size());
    Section* current = nullptr;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!parse_line(trim(line), number, current)) {
            log::warning(TAG,
                         str_format("%s: line not understood; the file is ignored", where(_origin, number).c_str()));
            _sections.clear();
            return LoadStatus::INVALID;
        }
    }
    return LoadStatus::LOADED;
}

bool ConfigFile::parse_line(std::string_view line, int number, Section*& current) {
    if (line.empty()) return true;
    if (line.front() == '[') {
        if (line.size() < 2 || line.back() != ']') return false;
        std::string_view name = line.substr(1, line.size() - 2);
        if (!is_valid_section_name(name)) return false;
        // Headers are the only lines that can add a section, and each one replaces current, so the
        // pointer is never left aimed at storage moved by a growing _sections. A repeated header
        // goes on filling the earlier section.
        current = &section_for_write(name);
        return true;
    }
    // Only the first '=' splits, so url="a=b" gives the key url and the value "a=b". A key before
    // the first header is refused.
    std::size_t equals = line.find('=');
    if (current == nullptr || equals == std::string_view::npos) return false;
    std::string_view key = trim(line.substr(0, equals));
    if (!is_valid_key(key)) return false;
    std::optional<Json> value = parse_json(line.substr(equals + 1));
    if (!value) return false;
    set_parsed(*current, std::string(key), std::move(*value), number);
    return true;
}

// Overwrites in place, so a repeated key keeps its first position: a=1, b=2, a=3 is stored as a=3,
// b=2.
void ConfigFile::set_parsed(Section& section, std::string key, Json value, int line) {
    for (Entry& entry : section.entries) {
        if (entry.key != key) continue;
        log::warning(TAG, str_format("%s: [%s] %s is given again; the later value is used",
                                     where(_origin, line).c_str(), section.name.c_str(), key.c_str()));
        entry.value = std::move(value);
        entry.line = line;
        return;
    }
    section.entries.push_back({std::move(key), std::move(value), line});
}

bool ConfigFile::save(const std::filesystem::path& path, FileAccess access) {
    // While the guard is set, nothing has been changed since the bad load, and writing could
    // replace the user's file with an empty one.
    if (_guard_invalid_file) return false;
    if (!_unreadable.empty() && path == _unreadable && !keep_unreadable_aside()) return false;
    return Files::write_atomic(path, to_text(), access);
}

bool ConfigFile::keep_unreadable_aside() {
    // Clearing _unreadable first makes the move happen once: later saves find it empty and write
    // directly. Only a failed move puts it back, so the next save tries again.
    const std::filesystem::path path = std::exchange(_unreadable, {});
    if (!Files::exists(path)) return true;
    if (auto kept = Files::move_aside(path)) {
        log::warning(TAG, str_format("%s: the unreadable file is kept as %s", path.c_str(), kept->c_str()));
        return true;
    }
    log::warning(TAG, str_format("%s: the unreadable file cannot be moved aside; it is left alone", path.c_str()));
    _unreadable = path;
    return false;
}

std::string ConfigFile::to_text() const {
    std::string out;
    for (const Section& section : _sections) {
        if (!out.empty()) out += '\n';
        out += '[';
        out += section.name;
        out += "]\n";
        for (const Entry& entry : section.entries) {
            out += entry.key;
            out += '=';
            out += json_to_text(entry.value);
            out += '\n';
        }
    }
    return out;
}

ConfigFile::Section* ConfigFile::find_section(std::string_view name) {
    for (Section& section : _sections)
        if (section.name == name) return &section;
    return nullptr;
}

const ConfigFile::Section* ConfigFile::find_section(std::string_view name) const {
    return const_cast<ConfigFile*>(this)->find_section(name);
}

const ConfigFile::Entry* ConfigFile::find_entry(std::string_view section, std::string_view key) const {
    const Section* found = find_section(section);
    if (found == nullptr) return nullptr;
    for (const Entry& entry : found->entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

ConfigFile::Section& ConfigFile::section_for_write(std::string_view name) {
    if (Section* found = find_section(name)) return *found;
    _sections.push_back({std::string(name), {}});
    return _sections.back();
}

bool ConfigFile::has_section(std::string_view section) const { return find_section(section) != nullptr; }

bool ConfigFile::has_key(std::string_view section, std::string_view key) const {
    return find_entry(section, key) != nullptr;
}

std::vector<std::string> ConfigFile::sections() const {
    std::vector<std::string> names;
    for (const Section& section : _sections) names.push_back(section.name);
    return names;
}

std::vector<std::string> ConfigFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* found = find_section(section))
        for (const Entry& entry : found->entries) names.push_back(entry.key);
    return names;
}

bool ConfigFile::set_value(std::string_view section, std::string_view key, Json value) {
    if (!is_valid_section_name(section) || !is_valid_key(key)) {
        log::warning(TAG, str_format("%s: [%.*s] %.*s is not a usable name; not set", _origin.c_str(),
                                     static_cast<int>(section.size()), section.data(), static_cast<int>(key.size()),
                                     key.data()));
        return false;
    }
    _guard_invalid_file = false;
    Section& target = section_for_write(section);
    for (Entry& entry : target.entries) {
        if (entry.key != key) continue;
        entry.value = std::move(value);
        // The value no longer comes from a line of the file, and a new value of the wrong type
        // deserves its own warning.
        entry.line = 0;
        entry.warned = false;
        return true;
    }
    target.entries.push_back({std::string(key), std::move(value), 0});
    return true;
}

// The section stays even when its last key goes, so has_section remains true and a bare header is
// saved. Erasing nothing leaves the guard in place.
bool ConfigFile::erase_key(std::string_view section, std::string_view key) {
    Section* found = find_section(section);
    if (found == nullptr) return false;
    std::size_t erased = std::erase_if(found->entries, [&](const Entry& entry) { return entry.key == key; });
    if (erased > 0) _guard_invalid_file = false;
    return erased > 0;
}

bool ConfigFile::erase_section(std::string_view section) {
    std::size_t erased = std::erase_if(_sections, [&](const Section& s) { return s.name == section; });
    if (erased > 0) _guard_invalid_file = false;
    return erased > 0;
}

// Shared by the typed getters: fits tests the JSON type, and a null result sends the caller to its
// fallback. A missing key is silent, but a wrong type is logged once per entry, remembered in
// warned even through const access, so reading a setting repeatedly does not flood the log.
template <class Fits>
const ConfigFile::Entry* ConfigFile::typed_entry(std::string_view section, std::string_view key, const char* wanted,
                                                 Fits fits) const {
    const Entry* entry = find_entry(section, key);
    if (entry == nullptr) return nullptr;
    if (fits(entry->value)) return entry;
    if (!entry->warned) {
        entry->warned = true;
        log::warning(TAG,
                     str_format("%s: [%.*s] %s should be %s; using the default", where(_origin, entry->line).c_str(),
                                static_cast<int>(section.size()), section.data(), entry->key.c_str(), wanted));
    }
    return nullptr;
}

std::string ConfigFile::get_string(std::string_view section, std::string_view key, std::string_view fallback) const {
    const Entry* entry = typed_entry(section, key, "a text", [](const Json& v) { return v.is_string(); });
    return entry ? entry->value.get<std::string>() : std::string(fallback);
}

// Unsigned values are tested first because is_number_integer is true for them too:
// 9223372036854775807 fits, while 9223372036854775808 is out of range and gives the fallback. A
// value written as 3.0 is a real and is refused as well.
std::int64_t ConfigFile::get_int(std::string_view section, std::string_view key, std::int64_t fallback) const {
    const Entry* entry = typed_entry(section, key, "a whole number", [](const Json& v) {
        if (v.is_number_unsigned())
            return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max());
        return v.is_number_integer();
    });
    return entry ? entry->value.get<std::int64_t>() : fallback;
}

double ConfigFile::get_real(std::string_view section, std::string_view key, double fallback) const {
    const Entry* entry = typed_entry(section, key, "a number", [](const Json& v) { return v.is_number(); });
    return entry ? entry->value.get<double>() : fallback;
}

bool ConfigFile::get_bool(std::string_view section, std::string_view key, bool fallback) const {
    const Entry* entry = typed_entry(section, key, "true or false", [](const Json& v) { return v.is_boolean(); });
    return entry ? entry->value.get<bool>() : fallback;
}

Json ConfigFile::get_list(std::string_view section, std::string_view key, Json fallback) const {
    const Entry* entry = typed_entry(section, key, "a list", [](const Json& v) { return v.is_array(); });
    return entry ? entry->value : std::move(fallback);
}

// Skips the type check, so it never warns, and a stored null is returned as null rather than as
// the fallback.
Json ConfigFile::get_value(std::string_view section, std::string_view key, Json fallback) const {
    const Entry* entry = find_entry(section, key);
    return entry ? entry->value : std::move(fallback);
}

}  // namespace engine
