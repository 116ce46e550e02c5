#pragma once
// SeatCard is one seat of the matchmaking panel: the name of whoever holds
// it (and "you" under the player's own), or an empty seat.

#include <optional>

#include "engine/core/object.h"
#include "engine/ui/panel_container.h"
#include "net/seat_record.h"

namespace engine {
class Label;
}

namespace varendali {

class SeatCard : public engine::PanelContainer {
public:
    static constexpr engine::Vec2 SIZE{210, 132};

    explicit SeatCard(int seat);

    // Shows the record, or an empty seat; `own_account` tags the player's own seat when above 0.
    void show(const std::optional<SeatRecord>& record, std::int64_t own_account);

    engine::Label& name_line() const { return *_name; }
    engine::Label& you_tag() const { return *_you; }

private:
    engine::Weak<engine::Label> _name;
    engine::Weak<engine::Label> _you;
};

}  // namespace varendali
