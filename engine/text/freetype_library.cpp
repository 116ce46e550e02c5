#include "engine/text/freetype_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::shared() {
    // Held weakly: the fonts own it, and it closes after the last of them.
    static std::weak_ptr<FreeTypeLibrary> current;
    if (auto lib = current.lock()) return lib;
    FT_Library handle = nullptr;
    if (FT_Init_FreeType(&handle) != 0) {
        log::error("text", "FreeType did not start");
        return nullptr;
    }
    std::shared_ptr<FreeTypeLibrary> lib(new FreeTypeLibrary());
    lib->_library = handle;
    current = lib;
    return lib;
}

FreeTypeLibrary::~FreeTypeLibrary() {
    if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

}  // namespace engine
