// arenagen: builds the four battle arena models procedurally and writes
// them as binary glTF to assets/models (run by hand; the files are
// committed). Usage: arenagen [output folder], default "assets/models".

#include <cstdio>
#include <filesystem>
#include <string>

#include "arenas.h"
#include "glb_writer.h"

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "assets/models";
    std::filesystem::create_directories(out);
    const struct {
        const char* file;
        arenagen::Model (*make)();
    } models[] = {
        {"arena_main.glb", arenagen::Arenas::main_floor},
        {"arena_boss.glb", arenagen::Arenas::boss_floor},
        {"arena_main_ring.glb", arenagen::Arenas::main_ring},
        {"arena_boss_ring.glb", arenagen::Arenas::boss_ring},
    };
    for (const auto& m : models) {
        const std::string path = (out / m.file).string();
        if (!arenagen::GlbWriter::write(m.make(), path)) return 1;
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}
