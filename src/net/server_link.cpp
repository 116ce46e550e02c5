/*
 * Forwards profile pushes and tracked events to Backend, handing over the event's type and data by
 * move.
 */
#include "core/server_link.h"

#include <utility>

#include "net/backend.h"

namespace varendali {

void ServerLink::push_profile(PlayerProfile& profile) { Backend::push_profile(profile); }

void ServerLink::track(std::string type, engine::Json data) { Backend::track(std::move(type), std::move(data)); }

}  // namespace varendali
