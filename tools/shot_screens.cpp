/*
 * Ties the names typed on the command line to the functions that build the screens. The shot tool
 * lists the table through screens(), or looks up one entry with find_screen() and calls its make
 * function with the viewport size to get a node to put under the root. Most of those functions are
 * defined beside the scenes they stage; only the empty window and the forwarding to the gallery
 * are here. Nothing is built until an entry's make function is called, so listing the screens
 * starts no scene and touches no save folder.
 */
#include "shot_screens.h"

#include "kit_gallery/kit_gallery.h"

namespace shot {

namespace {
// Each entry holds the name to type, the text that --list prints beside it, and the maker. Entries
// are listed in this order. Names must be unique, since a lookup stops at the first match and a
// second entry of the same name could never be reached.
const ShotScreen SCREENS[] = {
    {"battle", "a human's battle mid-fight in the arena, the command menu open", make_battle},
    {"battle_targets", "the player's party against a bot's, an attack's target list open", make_battle_targets},
    {"battle_watch", "a bot's battle against the boss in watch mode, on its glowing floor, its taunt showing",
     make_battle_watch},
    {"account", "the lobby's account menu of a guest, offline", make_account},
    {"board", "the board mid-match: map, islands, paths, tokens, HUD, pips and story feed", make_board},
    {"choice", "the choice panel asking the quest board, one option disabled", make_choice},
    {"empty", "the game's empty window in the background colour", make_empty_screen},
    {"figures", "every character figure in its idle pose, with its model id", make_figure_sheet},
    {"gear", "the gear panel's weapon slot for the hero: a better and a worse piece, with their stat changes",
     make_gear},
    {"result", "the match result over a finished match: standings, rank row, \"Play again\" focused", make_result},
    {"forest", "the forest exploration mid-walk: a chest open, the traveller's mark, the stick held, the action",
     make_forest},
    {"kit_gallery", "every glyph, prize, button kind and state, widget, tabs, scrolls, both logos and the coach",
     make_kit_gallery},
    {"town", "a person's town visit: backdrop, hero and elder, the services with their clock, a typed greeting",
     make_town},
    {"town_shop", "a person's shop visit: backdrop, hero and trader, kopi, gear and supplies", make_town_shop},
    {"title", "the title screen: logo, subtitle, Play and Quit over the dusk backdrop", make_title},
    {"wheel", "the prize wheel screen at rest after a free spin, a skin won and shown", make_wheel},
    {"wheel_spinning", "the prize wheel screen mid-spin, every spin button disabled", make_wheel_spinning},
    {"shop", "the shop on its battle items tab, some affordable, the purse and the watch button", make_shop},
    {"shop_members", "the shop on its party heroes tab, the two starters unlocked", make_shop_members},
    {"shop_skins", "the shop on its skins tab, two skins owned and two for sale", make_shop_skins},
    {"skins", "the skin panel with Gatotkaca selected wearing his skin, one skin owned, one for sale", make_skins},
    {"lobby", "the lobby hub with a new profile: party, hero card, stage figure, daily quest, roster", make_lobby},
    {"lobby_id", "the lobby hub of a new profile in Indonesian", make_lobby_id},
    {"login", "the sign-in form the lobby shows without a saved session", make_login},
    {"matchmaking", "the matchmaking panel searching the ranked queue, with a party code", make_matchmaking},
    {"matchmaking_found", "the matchmaking panel with four seats filled and the battle items", make_matchmaking_found},
    {"rank", "the rank panel of a new profile in the current season", make_rank},
    {"test_pattern", "canvas primitives, text sizes with outline and shadow, a blurred picture", make_test_pattern},
};
}  // namespace

// A view of the static table, not a copy, so it stays valid for the whole run.
std::span<const ShotScreen> screens() { return SCREENS; }

// Compares whole names, case included: "battle" does not find "battle_watch", and "Board" finds
// nothing. The result points into the table, so the caller must not free it.
const ShotScreen* find_screen(std::string_view name) {
    for (const ShotScreen& s : SCREENS)
        if (name == s.name) return &s;
    // An unknown name is an ordinary result: the shot tool answers it with a hint to try --list
    // and exit code 2.
    return nullptr;
}

// A bare node draws nothing of its own, so the picture shows just the background colour set in the
// app options, whatever the size.
std::unique_ptr<engine::Node> make_empty_screen(engine::Vec2) { return std::make_unique<engine::Node>("Empty"); }

// Passes the size on, since the gallery is laid out for a given window, and gives the gallery's
// maker the signature the table needs while it stays usable outside this tool.
std::unique_ptr<engine::Node> make_kit_gallery(engine::Vec2 size) { return kit_gallery::make(size); }

}  // namespace shot
