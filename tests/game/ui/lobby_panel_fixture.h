#pragma once
// For the lobby panels' tests: the kit's tree, a fresh save folder with a
// signed-in session (so activity events are queued to the file, where a test
// reads them back), the sound effect player, and a new profile.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art_fixture.h"
#include "audio/sfx_player.h"
#include "core/player_profile.h"
#include "engine/io/config_file.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "net/backend.h"
#include "support/temp_dir.h"
#include "support/ui_driver.h"

namespace lobby_panels {

class PanelTest : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::ConfigFile session;
        session.set_value(varendali::Backend::SESSION_SECTION, "token", "test-token");
        session.set_value(varendali::Backend::SESSION_SECTION, "account", engine::Json{{"id", 7}});
        session.save(engine::Storage::file(varendali::Backend::SESSION_PATH));
        varendali::Backend::reset();
        varendali::Backend::load_session();
        varendali::PlayerProfile::set_save_path(varendali::PlayerProfile::SAVE_PATH);
        profile = varendali::PlayerProfile::load_or_create();
        sfx = &root().add<varendali::SfxPlayer>();
    }
    void TearDown() override {
        varendali::Backend::reset();
        KitTest::TearDown();
    }

    // The queued activity events of a type, oldest first.
    std::vector<engine::Json> events(const std::string& type) const {
        std::ifstream in(engine::Storage::file(varendali::Backend::QUEUE_PATH));
        std::stringstream text;
        text << in.rdbuf();
        std::vector<engine::Json> out;
        if (auto list = engine::parse_json(text.str()); list && list->is_array())
            for (const engine::Json& event : *list)
                if (event.value("type", "") == type) out.push_back(event.value("data", engine::Json::object()));
        return out;
    }
    // Whether an effect was asked for since the player was made.
    bool played(const char* effect) const { return sfx->cached(effect) != nullptr; }
    // A value of the saved profile file as it is now.
    static engine::Json saved(const char* key) {
        engine::ConfigFile file;
        file.load(engine::Storage::file(varendali::PlayerProfile::SAVE_PATH));
        return file.get_value(varendali::PlayerProfile::SECTION, key);
    }

    void press(const engine::Control& control) {
        testing_support::press(tree, control);
        advance(1.0 / 60);
    }

    testing_support::ScopedDataDir data;
    varendali::PlayerProfile profile;
    varendali::SfxPlayer* sfx = nullptr;
};

}  // namespace lobby_panels
