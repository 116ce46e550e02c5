#pragma once
// FreeTypeLibrary: the FreeType library handle every Font opens its face
// with. Shared by the fonts, so it closes only after the last face does.

#include <memory>

namespace engine {

class FreeTypeLibrary {
public:
    // The library, opened on first use; nullptr when FreeType fails to start.
    static std::shared_ptr<FreeTypeLibrary> shared();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    void* handle() const { return _library; }  // FT_Library

private:
    FreeTypeLibrary() = default;
    void* _library = nullptr;
};

}  // namespace engine
