/*
 * Uses SDL's clipboard while its video subsystem is up, and a string kept in the process
 * otherwise.
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

namespace engine {

namespace {
std::string& local_text() {
    static std::string text;
    return text;
}
bool video_up() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void Clipboard::set_text(const std::string& text) {
    if (video_up() && SDL_SetClipboardText(text.c_str()) == 0) return;
    local_text() = text;
}

std::string Clipboard::text() {
    if (video_up()) {
        char* raw = SDL_GetClipboardText();
        std::string out = raw ? raw : "";
        // SDL hands over an allocated copy that the caller must free, so the text is copied out
        // first.
        SDL_free(raw);
        return out;
    }
    return local_text();
}

void Clipboard::reset() {
    local_text().clear();
    if (video_up()) SDL_SetClipboardText("");
}

}  // namespace engine
