/*
 * Turns font files into glyph measures and bitmaps through FreeType. A loaded font keeps the
 * file's bytes, the library and the face together. Text is resolved to glyphs one character at a
 * time, trying fallback fonts for what the face lacks, and is laid out in font units scaled by the
 * requested size; bitmaps are made separately and go through the shared atlas. Const methods still
 * write: they fill the glyph, advance and measuring caches, and rasterizing changes the face's
 * pixel size.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_MULTIPLE_MASTERS_H
#include FT_STROKER_H
#include FT_ADVANCES_H

#include "engine/core/log.h"
#include "engine/text/freetype_library.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {
FT_Face face_of(void* f) { return static_cast<FT_Face>(f); }

std::uint64_t next_font_id() {
    static std::uint64_t next = 0;
    // Ids start at 1 and are not reused, so atlas entries of a destroyed font cannot be taken for
    // those of a newer one.
    return ++next;
}

std::shared_ptr<Font>& default_slot() {
    static std::shared_ptr<Font> slot;
    return slot;
}

FT_ULong tag_of(std::string_view axis) {
    // Short axis names are padded with spaces and long ones cut to four characters; "wght" becomes
    // 0x77676874.
    char t[4] = {' ', ' ', ' ', ' '};
    for (std::size_t i = 0; i < 4 && i < axis.size(); ++i) t[i] = axis[i];
    return FT_MAKE_TAG(t[0], t[1], t[2], t[3]);
}

std::optional<GlyphAtlas::Bitmap> copy_bitmap(const FT_Bitmap& bm, int left, int top) {
    // Glyphs without ink, such as a space, have no bitmap to copy. The copy below also relies on
    // one byte per pixel.
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return std::nullopt;
    GlyphAtlas::Bitmap out;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = left;
    out.top = top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // Source rows may be padded, while the copy is packed. With a width of 5 and a pitch of 8,
        // row 2 is read from byte 16 and written at 10.
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::copy(row, row + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}
}  // namespace

std::shared_ptr<Font> Font::load(const std::string& path, const std::vector<Variation>& variations) {
    auto library = FreeTypeLibrary::shared();
    if (!library) return nullptr;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log::warning("text", "font not found: " + path);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // The whole file in one read (a character at a time costs milliseconds a face).
    file.seekg(0, std::ios::end);
    // A failed tellg() gives -1, which would turn into a huge size without the clamp.
    font->_bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(file.tellg(), 0)));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(font->_bytes.data()), static_cast<std::streamsize>(font->_bytes.size()));
    // Trims the buffer to what was really read, in case the read came up short.
    font->_bytes.resize(static_cast<std::size_t>(file.gcount()));
    FT_Face face = nullptr;
    // FreeType does not copy this memory, so the bytes have to stay in place, unchanged, for as
    // long as the face exists.
    if (FT_New_Memory_Face(static_cast<FT_Library>(library->handle()), font->_bytes.data(),
                           static_cast<FT_Long>(font->_bytes.size()), 0, &face) != 0) {
        log::warning("text", "not a usable font: " + path);
        return nullptr;
    }
    font->_library = std::move(library);
    font->_face = face;
    font->_id = next_font_id();
    font->_path = path;
    font->_family = face->family_name ? face->family_name : "";
    // Every measure is divided by this, so a face that reports zero units gets a nonzero stand-by
    // value.
    font->_units_per_em = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;

    FT_MM_Var* mm = nullptr;
    if (!variations.empty() && FT_HAS_MULTIPLE_MASTERS(face) && FT_Get_MM_Var(face, &mm) == 0) {
        std::vector<FT_Fixed> coords(mm->num_axis);
        // FreeType takes the coordinates of all axes at once, so those not asked for start at
        // their defaults.
        for (FT_UInt i = 0; i < mm->num_axis; ++i) coords[i] = mm->axis[i].def;
        for (const auto& v : variations) {
            for (FT_UInt i = 0; i < mm->num_axis; ++i) {
                if (mm->axis[i].tag != tag_of(v.axis)) continue;
                // Coordinates are 16.16 fixed point: 650.5 becomes 42631168.
                FT_Fixed value = static_cast<FT_Fixed>(std::lround(v.value * 65536.0));
                coords[i] = std::clamp(value, mm->axis[i].minimum, mm->axis[i].maximum);
                // Records the value after clamping, so a request for 1200 on an axis ending at 900
                // is reported as 900.
                font->_variations.push_back({v.axis, static_cast<float>(coords[i]) / 65536.0f});
            }
        }
        FT_Set_Var_Design_Coordinates(face, mm->num_axis, coords.data());
        FT_Done_MM_Var(static_cast<FT_Library>(font->_library->handle()), mm);
    }
    return font;
}

std::optional<std::string> Font::find_system_font(const std::string& family) {
    // A private configuration, destroyed after the lookup: fontconfig's
    // process-wide one is never freed and would show as a leak.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<std::string> path;
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()))) {
        // Both substitutions have to run before matching. The match is the closest font installed,
        // so the path may belong to another family than the one asked for.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        // The string belongs to the match, so it is copied into the path before the match is
        // destroyed.
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<char*>(file);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return path;
}

std::shared_ptr<Font> Font::default_font() {
    auto& slot = default_slot();
    if (slot) return slot;
    // Where fonts-dejavu-core puts the face: loading it from there spares
    // the start fontconfig's scan of every installed font (tens of ms).
    std::error_code missing;
    if (std::filesystem::is_regular_file(DEJAVU_SANS_PATH, missing) && (slot = load(DEJAVU_SANS_PATH))) {
        slot->_fallback_set = true;  // the last resort has nothing behind it
        return slot;
    }
    for (const char* family : {"DejaVu Sans", "sans-serif"}) {
        if (auto path = find_system_font(family)) {
            if ((slot = load(*path))) {
                slot->_fallback_set = true;  // the last resort has nothing behind it
                return slot;
            }
        }
    }
    // The slot stays empty on failure, so a later call searches again.
    log::error("text", "no default font: install fonts-dejavu-core");
    return nullptr;
}

// Drops only the slot's reference; a font still held elsewhere lives on.
void Font::reset_default_font() { default_slot().reset(); }

Font::~Font() {
    // The face goes first, while the bytes and the library it depends on are still there as
    // members.
    if (_face) FT_Done_Face(face_of(_face));
}

std::optional<float> Font::variation(std::string_view axis) const {
    for (const auto& v : _variations)
        if (v.axis == axis) return v.value;
    return std::nullopt;
}

void Font::set_fallback(std::shared_ptr<Font> fallback) {
    // Lookup follows fallbacks by recursion, so chains must not lead back to their start; a font
    // naming itself is dropped here.
    if (fallback.get() == this) fallback.reset();
    _fallback = std::move(fallback);
    // Setting null counts as a choice too: it turns off the default font as fallback.
    _fallback_set = true;
}

float Font::ascent(float size) const { return face_of(_face)->ascender * size / _units_per_em; }
// The face stores depth below the baseline as a negative number; the sign is turned so that
// callers get a positive distance.
float Font::descent(float size) const { return -face_of(_face)->descender * size / _units_per_em; }
float Font::line_height(float size) const {
    FT_Face f = face_of(_face);
    // Faces that give no line height use the span from ascender to descender instead.
    float h = f->height > 0 ? static_cast<float>(f->height) : static_cast<float>(f->ascender - f->descender);
    return h * size / _units_per_em;
}

Font::Resolved Font::resolve(char32_t c) const {
    auto it = _glyph_of.find(c);
    std::uint32_t glyph = 0;
    if (it != _glyph_of.end()) {
        glyph = it->second;
    } else {
        glyph = FT_Get_Char_Index(face_of(_face), c);
        // Misses are cached as 0 too, so an absent character is looked up in this face only once.
        _glyph_of.emplace(c, glyph);
    }
    if (glyph != 0) return {this, glyph};
    const Font* fallback = _fallback_set ? _fallback.get() : nullptr;
    std::shared_ptr<Font> keep;
    if (!_fallback_set) {
        // Holds the default font during the lookup only. The result carries a bare pointer, so its
        // font must be kept alive elsewhere while the result is in use.
        keep = default_font();
        if (keep.get() != this) fallback = keep.get();
    }
    if (fallback) {
        Resolved r = fallback->resolve(c);
        if (r.glyph != 0) return r;
    }
    return {this, 0};  // the face's own "missing" box
}

// Asks this face alone, without fallbacks, unlike resolve().
bool Font::has_char(char32_t c) const { return FT_Get_Char_Index(face_of(_face), c) != 0; }

float Font::advance_units(std::uint32_t glyph) const {
    auto it = _advances.find(glyph);
    if (it != _advances.end()) return it->second;
    FT_Fixed adv = 0;
    float units = 0;
    // Unscaled advances are in font units, so one cached value serves every size. A failed query
    // is cached as 0.
    if (FT_Get_Advance(face_of(_face), glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING, &adv) == 0)
        units = static_cast<float>(adv);
    _advances.emplace(glyph, units);
    return units;
}

float Font::kerning_units(std::uint32_t left, std::uint32_t right) const {
    FT_Face f = face_of(_face);
    if (!FT_HAS_KERNING(f)) return 0;
    FT_Vector k{0, 0};
    if (FT_Get_Kerning(f, left, right, FT_KERNING_UNSCALED, &k) != 0) return 0;
    return static_cast<float>(k.x);
}

float Font::shape(std::string_view text, float size, std::vector<Placed>& out) const {
    float pen = 0;
    const Font* prev_font = nullptr;
    std::uint32_t prev_glyph = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // The byte offset is saved before decoding moves past the character, so each placed glyph
        // points at where its character starts in the text.
        auto at = static_cast<std::uint32_t>(pos);
        char32_t c = utf8::next(text, pos);
        // Line breaks place nothing and do not move the pen; the whole text is laid out as a
        // single line.
        if (c == '\n' || c == '\r') continue;
        if (c == '\t') c = ' ';
        Resolved r = resolve(c);
        // Glyph numbers mean something only within their own face, so pairs that cross into a
        // fallback font are not kerned.
        if (r.font == prev_font && prev_glyph)
            pen += r.font->kerning_units(prev_glyph, r.glyph) * size / r.font->_units_per_em;
        out.push_back({r.font, r.glyph, pen, at});
        // An advance of 1024 units in a face of 2048 per em moves the pen by 8 at size 16.
        pen += r.font->advance_units(r.glyph) * size / r.font->_units_per_em;
        prev_font = r.font;
        prev_glyph = r.glyph;
    }
    return pen;
}

float Font::string_width(std::string_view text, float size) const {
    // Measuring runs every layout pass: keep the glyph list off the heap
    // after the first call.
    _measure.clear();
    return shape(text, size, _measure);
}

std::optional<GlyphAtlas::Bitmap> Font::rasterize(std::uint32_t glyph, int pixel_size, int outline) const {
    FT_Face f = face_of(_face);
    // A width of 0 means the same as the height. This changes the shared face, but layout is not
    // affected because it reads unscaled units.
    if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixel_size)) != 0) return std::nullopt;
    // Light hinting snaps heights only, so widths stay the linear ones we lay out with.
    if (FT_Load_Glyph(f, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    if (outline <= 0) {
        if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_LIGHT) != 0) return std::nullopt;
        return copy_bitmap(f->glyph->bitmap, f->glyph->bitmap_left, f->glyph->bitmap_top);
    }
    FT_Glyph g = nullptr;
    // This is a separate copy that has to be released. The calls below replace it on success and
    // leave it alone on failure, so the one release at the end covers both cases.
    if (FT_Get_Glyph(f->glyph, &g) != 0) return std::nullopt;
    FT_Stroker stroker = nullptr;
    std::optional<GlyphAtlas::Bitmap> result;
    if (FT_Stroker_New(static_cast<FT_Library>(_library->handle()), &stroker) == 0) {
        // The radius is in 1/64 pixel, so an outline of 2 is passed as 128.
        FT_Stroker_Set(stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border encloses the glyph too, so the outline fills behind it.
        if (FT_Glyph_StrokeBorder(&g, stroker, false, true) == 0 &&
            FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
            result = copy_bitmap(bg->bitmap, bg->left, bg->top);
        }
        FT_Stroker_Done(stroker);
    }
    FT_Done_Glyph(g);
    return result;
}

const GlyphAtlas::Entry* Font::atlas_glyph(std::uint32_t glyph, int pixel_size, int outline) const {
    // The upper bound also lets the size fit the key's 16-bit field without loss.
    if (pixel_size <= 0 || pixel_size > 1024) return nullptr;
    // Size and outline are part of the key, so the same glyph drawn at another size or outline
    // gets an entry of its own.
    GlyphAtlas::Key key{_id, glyph, static_cast<std::uint16_t>(pixel_size), static_cast<std::uint16_t>(outline)};
    return GlyphAtlas::shared().find_or_add(key, [&] { return rasterize(glyph, pixel_size, outline); });
}

}  // namespace engine
