/*
 * Writes a picture to one file in the storage folder as a header followed by raw RGBA bytes, and
 * reads it back only when header, size and checksum all agree. store and load have to use the same
 * file name, header layout and hash, since load checks what it reads against its own. Changing
 * hash therefore turns existing files into misses, after which the caller makes the picture again.
 */
#include "engine/render/pixel_cache.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"

namespace engine {

namespace {

constexpr char MAGIC[8] = {'V', 'R', 'D', 'P', 'I', 'X', '0', '1'};
constexpr int MAX_SIDE = 8192;

// What precedes the pixels, written field by field in the machine's order:
// the cache lives on the machine that made it.
struct Header {
    // The struct goes to disk as raw memory. Its fields of 8, 8, 4, 4 and 8 bytes line up without
    // padding on common platforms; reordering them changes the file layout.
    char magic[8];
    std::uint64_t key;
    std::uint32_t width, height;
    std::uint64_t checksum;
};

std::string file_name(std::string_view name) { return std::string(name) + ".pixels"; }

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

}  // namespace

std::uint64_t PixelCache::hash(std::string_view bytes, std::uint64_t seed) {
    // The length goes in first, so inputs that differ only by trailing zero bytes start from
    // different states.
    std::uint64_t h = mix(seed ^ 0x9e3779b97f4a7c15ULL) ^ bytes.size();
    std::size_t i = 0;
    // Eight bytes a step: the map's four megabytes hash in well under a millisecond.
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ mix(word)) * 0x100000001b3ULL;
    }
    // The remaining bytes, at most seven, go in singly: 19 bytes make two words and three single
    // steps.
    for (; i < bytes.size(); ++i) h = (h ^ static_cast<unsigned char>(bytes[i])) * 0x100000001b3ULL;
    return mix(h);
}

std::optional<Image> PixelCache::load(std::string_view name, std::uint64_t key) {
    const auto path = Storage::file(file_name(name));
    if (path.empty()) return std::nullopt;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    Header header;
    if (error || size < sizeof header || !in || !in.read(reinterpret_cast<char*>(&header), sizeof header))
        return std::nullopt;
    // Tested before pixel memory is allocated, so a damaged width or height cannot ask for a huge
    // buffer. A 100 x 50 picture must have exactly 20000 bytes after the header.
    const bool fits = std::memcmp(header.magic, MAGIC, sizeof MAGIC) == 0 && header.key == key && header.width >= 1 &&
                      header.height >= 1 && header.width <= MAX_SIDE && header.height <= MAX_SIDE &&
                      size - sizeof header == std::uintmax_t(header.width) * header.height * 4;
    // The pixels go straight into the picture: no second copy of megabytes.
    Image image;
    if (fits) {
        image = Image(static_cast<int>(header.width), static_cast<int>(header.height));
        std::vector<std::uint8_t>& pixels = image.data();
        in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size());
        // A read can still fall short after the size matched, so the byte count is tested before
        // the checksum.
        if (static_cast<std::size_t>(in.gcount()) == pixels.size() && hash(bytes) == header.checksum) return image;
    }
    log::info("render", "cached picture " + file_name(name) + " is stale or damaged; making it again");
    return std::nullopt;
}

void PixelCache::store(std::string_view name, std::uint64_t key, const Image& image) {
    if (image.empty()) return;
    const auto path = Storage::file(file_name(name));
    if (path.empty()) return;
    const std::string_view pixels(reinterpret_cast<const char*>(image.data().data()), image.data().size());
    Header header{};
    std::memcpy(header.magic, MAGIC, sizeof MAGIC);
    header.key = key;
    header.width = static_cast<std::uint32_t>(image.width());
    header.height = static_cast<std::uint32_t>(image.height());
    header.checksum = hash(pixels);
    std::string contents(reinterpret_cast<const char*>(&header), sizeof header);
    contents.append(pixels);
    Files::write_atomic(path, contents);
}

}  // namespace engine
