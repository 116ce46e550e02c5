#pragma once
// ServerLink is what the profile and the prize wheel hand to the server
// client: profile uploads and activity events.
//
// core may include nothing from the folders above it, so the link is only
// declared here; src/net defines it (net/server_link.cpp) by passing each
// call on to Backend, which decides whether anything goes out now.

#include <string>

#include "engine/io/json.h"

namespace varendali {

class PlayerProfile;

class ServerLink {
public:
    ServerLink() = delete;

    // Backend::push_profile: an upload when someone is signed in.
    static void push_profile(PlayerProfile& profile);
    // Backend::track: queues the event for the signed-in account.
    static void track(std::string type, engine::Json data);
};

}  // namespace varendali
