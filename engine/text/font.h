#pragma once
// Font: a typeface loaded with FreeType, usable at any pixel size, with
// optional variation axes (a variable font's "wght", say) and a fallback
// font for characters the face lacks. Measurement and line layout read it
// without a GL context; the GL canvas draws its glyphs from the GlyphAtlas.
//
// Metrics scale linearly with the size (advances are the face's unhinted
// design advances), so a text measured at size 22 lines up when it is drawn
// at size 44 under a 0.5 scale, and measuring never depends on the window.
//
// Lifetime: shared (std::shared_ptr) by the theme and controls; each face
// keeps the FreeType library it came from alive.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

class FreeTypeLibrary;

class Font : public std::enable_shared_from_this<Font> {
public:
    struct Variation {
        std::string axis;  // a four-letter OpenType axis tag, such as "wght"
        float value = 0;
    };
    // One glyph of a laid-out line: which face draws it, and its pen
    // position in units of the size it was shaped at.
    struct Placed {
        const Font* font = nullptr;
        std::uint32_t glyph = 0;
        float x = 0;
        std::uint32_t byte_offset = 0;  // where its character starts in the text
    };

    // Loads a font file; nullptr (with a logged warning) when it is missing
    // or is not a font. Axes the face does not have are ignored.
    static std::shared_ptr<Font> load(const std::string& path, const std::vector<Variation>& variations = {});
    // Where Debian's fonts-dejavu-core installs the default face.
    static constexpr const char* DEJAVU_SANS_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The platform's default face (DejaVu Sans, from DEJAVU_SANS_PATH or
    // found through fontconfig), loaded once. nullptr only when no usable
    // font exists at all.
    static std::shared_ptr<Font> default_font();
    static void reset_default_font();
    // The file fontconfig picks for a family name.
    static std::optional<std::string> find_system_font(const std::string& family);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    std::uint64_t id() const { return _id; }
    const std::string& path() const { return _path; }
    const std::string& family_name() const { return _family; }
    // The variation coordinates in effect (design units), by axis tag.
    std::optional<float> variation(std::string_view axis) const;

    // Characters missing here are drawn with `fallback` (the default font
    // unless set otherwise; a font never falls back to itself).
    void set_fallback(std::shared_ptr<Font> fallback);

    // --- metrics at a size (pixels) ----------------------------------------
    float ascent(float size) const;
    float descent(float size) const;  // positive: below the baseline
    // Baseline to baseline.
    float line_height(float size) const;
    float string_width(std::string_view text, float size) const;
    Vec2 string_size(std::string_view text, float size) const { return {string_width(text, size), line_height(size)}; }
    bool has_char(char32_t c) const;

    // Lays out one line (no wrapping; line breaks are not drawn). Appends to
    // `out`; returns the pen position after the last glyph.
    float shape(std::string_view text, float size, std::vector<Placed>& out) const;

    // The atlas entry of a glyph of this face at a whole pixel size, with an
    // outline of `outline` pixels (0 = the plain glyph); nullptr for blanks.
    const GlyphAtlas::Entry* atlas_glyph(std::uint32_t glyph, int pixel_size, int outline) const;

private:
    struct Resolved {
        const Font* font;
        std::uint32_t glyph;
    };
    Font() = default;
    Resolved resolve(char32_t c) const;
    // Advance in font units per em (linear in size).
    float advance_units(std::uint32_t glyph) const;
    float kerning_units(std::uint32_t left, std::uint32_t right) const;
    std::optional<GlyphAtlas::Bitmap> rasterize(std::uint32_t glyph, int pixel_size, int outline) const;

    std::shared_ptr<FreeTypeLibrary> _library;
    void* _face = nullptr;  // FT_Face, kept opaque so headers need no FreeType
    std::uint64_t _id = 0;
    std::string _path;
    std::string _family;
    std::vector<std::uint8_t> _bytes;  // the file, which FreeType reads in place
    std::vector<Variation> _variations;
    float _units_per_em = 1000;
    std::shared_ptr<Font> _fallback;
    bool _fallback_set = false;
    mutable std::unordered_map<std::uint32_t, float> _advances;
    mutable std::unordered_map<char32_t, std::uint32_t> _glyph_of;
    mutable std::vector<Placed> _measure;
};

}  // namespace engine
