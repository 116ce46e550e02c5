#include "core/game_settings.h"

#include <algorithm>

#include "engine/io/config_file.h"
#include "engine/io/storage.h"
#include "engine/text/translation_server.h"

namespace varendali {

namespace {

engine::ConfigFile read_settings() {
    engine::ConfigFile config;
    config.load(engine::Storage::file(GameSettings::CONFIG_PATH));
    return config;
}

}  // namespace

bool GameSettings::is_supported(std::string_view locale) {
    return std::find(SUPPORTED.begin(), SUPPORTED.end(), locale) != SUPPORTED.end();
}

std::string GameSettings::saved_locale() {
    std::string locale = read_settings().get_string(SECTION, LOCALE_KEY);
    return is_supported(locale) ? locale : "";
}

bool GameSettings::has_chosen_locale() { return !saved_locale().empty(); }

void GameSettings::set_locale(std::string_view locale) {
    std::string_view chosen = is_supported(locale) ? locale : DEFAULT_LOCALE;
    engine::TranslationServer::instance().set_locale(chosen);
    save_key(LOCALE_KEY, chosen);
}

void GameSettings::apply_saved_locale() {
    auto& translations = engine::TranslationServer::instance();
    std::string locale = saved_locale();
    if (locale.empty()) {
        // The translation server has already turned the legacy code "in",
        // which older systems still report for Indonesian, into "id".
        std::string system = translations.locale().substr(0, 2);
        locale = is_supported(system) ? system : std::string(DEFAULT_LOCALE);
    }
    translations.set_locale(locale);
}

std::string GameSettings::saved_song() { return read_settings().get_string(SECTION, SONG_KEY); }

void GameSettings::set_song(std::string_view path) { save_key(SONG_KEY, path); }

void GameSettings::save_key(std::string_view key, std::string_view value) {
    // An unreadable file reads as empty, so it is replaced by one holding just this key.
    engine::ConfigFile config = read_settings();
    config.set_value(SECTION, key, std::string(value));
    config.save(engine::Storage::file(CONFIG_PATH));
}

}  // namespace varendali
