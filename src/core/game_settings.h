#pragma once
// GameSettings is the device's small settings file (the chosen language and
// the chosen song) and the choice of language at start-up.
//
// The file is read afresh by every operation and written whole by the two
// setters (read, change one key, write back; other keys are kept). A missing
// or unreadable file reads as nothing saved; a failed write is only logged,
// and the choice then holds for this run alone.

#include <array>
#include <string>
#include <string_view>

namespace varendali {

class GameSettings {
public:
    static constexpr std::string_view CONFIG_PATH = "settings.cfg";  // in the app's storage
    static constexpr std::string_view SECTION = "general";
    static constexpr std::array<std::string_view, 2> SUPPORTED = {"en", "id"};
    static constexpr std::string_view DEFAULT_LOCALE = "en";

    GameSettings() = delete;

    // The saved "locale" when it is a supported one, else "".
    static std::string saved_locale();
    static bool has_chosen_locale();
    // Applies and saves the locale; an unsupported code becomes "en".
    static void set_locale(std::string_view locale);
    // Switches the translations to the saved locale, else to the system's
    // language when it is a supported one, else to "en". Saves nothing: the
    // language counts as chosen only once the player picks one.
    static void apply_saved_locale();
    // The saved "song" content path, "" when none.
    static std::string saved_song();
    // Saves the song's content path as given.
    static void set_song(std::string_view path);

private:
    static constexpr std::string_view LOCALE_KEY = "locale";
    static constexpr std::string_view SONG_KEY = "song";

    static bool is_supported(std::string_view locale);
    static void save_key(std::string_view key, std::string_view value);
};

}  // namespace varendali
