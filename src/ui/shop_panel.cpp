/*
 * Runs the shop: three tabs of rows for items, members and skins, a purse line, and a button that
 * pays for watching an ad. The constructor builds the frame, and refresh fills it from the
 * profile, throwing away the old rows and making new ones. Buy buttons call buy_item, buy_member
 * or buy_skin with the row's id; after a successful trade these set the status line and call
 * refresh. The fill functions and refresh_watch use the profile unchecked, so they must be reached
 * through refresh, which returns early when there is none.
 */
#include "ui/shop_panel.h"

#include <array>

#include "audio/audio.h"
#include "battle/battle_move.h"
#include "battle/folklore_roster.h"
#include "board/board_maps.h"
#include "core/ad_service.h"
#include "core/character_models.h"
#include "core/item_catalog.h"
#include "core/services.h"
#include "core/skin_catalog.h"
#include "core/text.h"
#include "engine/core/format.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/h_box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/style_box.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/v_box_container.h"
#include "net/backend.h"
#include "ui/fighter_portrait.h"
#include "ui/skin_purchase.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Button;
using engine::Control;
using engine::Label;
using VT = VarendaliTheme;

namespace {

// Shared by the owned count in item rows and the "unlocked" text that stands in for a buy button.
constexpr float OWNED_WIDTH = 150;
constexpr float LIMIT_WIDTH = 170;
constexpr float ROW_MARGIN = 14;

// Lets a drag that starts anywhere on the row scroll its list: everything
// but the buttons passes the pointer on (a button's insides stay as they are).
void let_drags_through(Control& control) {
    // Returns before the filter is set and before the children are visited, so the button goes on
    // taking its own presses.
    if (dynamic_cast<Button*>(&control)) return;
    control.set_mouse_filter(Control::MouseFilter::PASS);
    for (const auto& child : control.children())
        if (auto* inner = dynamic_cast<Control*>(child.get())) let_drags_through(*inner);
}

// Adds the label and returns it for further settings; unlocked_cell uses that to centre its text.
// A least width above 0 keeps a column aligned from row to row.
Label& add_label(Control& parent, std::string text, int size, engine::Color colour, float least_width = 0) {
    auto label = VT::text_label(std::move(text), size, colour);
    label->set_custom_minimum_size({least_width, 0});
    label->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    return parent.add_child(std::move(label));
}

// A name over a detail line (none when the detail is empty).
void name_block(Control& row, const std::string& name, const std::string& detail) {
    auto& block = row.add<engine::VBoxContainer>("NameBlock");
    block.add_theme_constant_override("separation", 2);
    // The block takes the spare width of the row, which pushes the cells after it to the right
    // edge.
    block.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    block.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    auto title = VT::heading(name, VT::FONT_SIZE_BUTTON, VT::PARCHMENT);
    title->set_name("Name");
    title->set_autowrap(Label::Autowrap::WORD_SMART);  // a long name wraps in a narrow window
    block.add_child(std::move(title));
    if (detail.empty()) return;
    auto line = VT::text_label(detail, VT::FONT_SIZE_LABEL - 2, VT::PARCHMENT_DIM);
    line->set_name("Detail");
    line->set_autowrap(Label::Autowrap::WORD_SMART);
    block.add_child(std::move(line));
}

void unlocked_cell(Control& row) {
    add_label(row, Text::of("SHOP_UNLOCKED"), VT::FONT_SIZE_BODY, VT::TRIM, OWNED_WIDTH)
        .set_horizontal_alignment(Label::Align::CENTER);
}

// A copy of the box with the buy button's wide inner margins.
std::shared_ptr<engine::StyleBox> widened(const std::shared_ptr<engine::StyleBox>& box) {
    // A state without a box is handed back as null, so there is nothing to copy.
    if (!box) return box;
    // The margins are set on a copy, because the box may be shared with other buttons of the
    // theme.
    auto copy = box->duplicate();
    copy->set_content_margin(engine::StyleBox::SIDE_LEFT, ShopPanel::BUY_INNER_MARGIN);
    copy->set_content_margin(engine::StyleBox::SIDE_RIGHT, ShopPanel::BUY_INNER_MARGIN);
    return copy;
}

// The avatar has its own text and is tested before the roster is asked. A character the roster
// does not know is shown by its bare id, so the line is not left blank.
std::string owner_name(const std::string& character) {
    if (character == CharacterModels::AVATAR) return Text::of("SKIN_AVATAR");
    CharacterRow row = FolkloreRoster::by_id(character);
    return row.empty() ? character : row.name;
}

}  // namespace

// Fills the header and footer that the base panel provides, with the tabs built in between so that
// they stand above the footer. The purse, status and watch button start without text and get it
// from open and refresh.
ShopPanel::ShopPanel() : LobbyPanel(NODE_NAME, EDGE, VEIL_OPACITY) {
    // The purse over the status line, so the header fits a narrow window.
    auto& lines = header().add<engine::VBoxContainer>("PurseAndStatus");
    lines.add_theme_constant_override("separation", 2);
    lines.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    lines.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    _purse = &lines.add_child(VT::text_label("", VT::FONT_SIZE_BODY + 4, VT::PARCHMENT));
    auto status = VT::text_label("", VT::FONT_SIZE_LABEL + 1, VT::TRIM_BRIGHT);
    status->set_overrun(Label::Overrun::TRIM_ELLIPSIS);
    _status = &lines.add_child(std::move(status));
    auto& watch_button = header().add<Button>("", WATCH_NAME);
    VT::make_button_kind(watch_button, "ad");
    watch_button.set_custom_minimum_size({0, 56});
    watch_button.add_theme_font_size_override("font_size", WATCH_FONT_SIZE);
    watch_button.set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    watch_button.set_focus_mode(Control::FocusMode::ALL);
    watch_button.pressed().connect(*this, [this] { watch(); });
    _watch = &watch_button;
    build_tabs();
    auto& footer = column().add<engine::HBoxContainer>("Footer");
    footer.set_alignment(engine::BoxContainer::Alignment::END);
    add_back_button(footer);
    // The button exists only once add_back_button has run, so the connection has to come after it.
    back_button().pressed().connect(*this, [this] { leave(); });
}

ShopPanel::~ShopPanel() = default;

// The tab number is used in three places at once: as index into the lists, as index into the
// titles and as the position of the tab. The order of the Tab values and of the titles must
// therefore stay the same, and a new tab needs an entry in each.
void ShopPanel::build_tabs() {
    auto& tabs = column().add<engine::TabContainer>("Tabs");
    tabs.set_v_size_flags(Control::SIZE_EXPAND_FILL);
    _tabs = &tabs;
    const char* titles[] = {"SHOP_ITEMS", "SHOP_MEMBERS", "SHOP_SKINS"};
    for (int tab = ITEMS; tab <= SKINS; ++tab) {
        auto& scroll = tabs.add<engine::ScrollContainer>(std::string("List") + std::to_string(tab));
        // No sideways scrolling, so rows are held to the tab's width and long names wrap.
        scroll.set_horizontal_mode(engine::ScrollContainer::ScrollMode::DISABLED);
        auto& rows = scroll.add<engine::VBoxContainer>("Rows");
        rows.set_h_size_flags(Control::SIZE_EXPAND_FILL);
        rows.add_theme_constant_override("separation", 8);
        _lists[static_cast<std::size_t>(tab)] = &rows;
        tabs.set_tab_title(tab, Text::of(titles[tab]));
    }
}

// Goes through the islands in order, skipping those without a character, and puts one further
// member at the end. The order here is the order of the rows in the members tab.
std::vector<std::string> ShopPanel::member_ids() {
    std::vector<std::string> ids;
    for (int island = 0; island < BoardMaps::ISLAND_COUNT; ++island) {
        CharacterRow row = FolkloreRoster::for_island(island);
        if (!row.empty()) ids.push_back(row.id);
    }
    ids.push_back(FolkloreRoster::KUNTILANAK.id);
    return ids;
}

// Without a profile the shop does not open at all. The day is rolled over before refresh, so that
// purse, rows and ad allowance are worked out from the profile as it is afterwards.
void ShopPanel::open(int tab) {
    PlayerProfile* player = profile();
    if (!player) return;
    player->roll_over_day(true);
    // A number outside the three tabs leaves the tab that was last in front.
    if (tab >= ITEMS && tab <= SKINS) _tabs->set_current_tab(tab);
    set_visible(true);
    // Clears the message of an earlier visit. It is done here and not in refresh, because the buy
    // functions set their message just before they refresh.
    _status->set_text("");
    refresh();
}

int ShopPanel::current_tab() const { return _tabs->current_tab(); }

// Redraws everything that depends on the profile. Anything that changes coins, diamonds or
// ownership while the shop is open has to end with a call to this, or the prices stay enabled or
// disabled by the old purse.
void ShopPanel::refresh() {
    const PlayerProfile* player = profile();
    if (!player) return;
    _purse->set_text(Text::fill("LABEL_COINS", {player->coins}) + "     " +
                     Text::fill("LABEL_DIAMONDS", {player->diamonds}));
    refresh_watch();
    // The old rows go at the end of the frame: a row's own buy button may be
    // what asked for this refresh.
    for (auto& list : _lists)
        for (const auto& child : list->children()) {
            // Freed rows stay in the list until later, so they are hidden to leave their room to
            // the new ones.
            if (auto* row = dynamic_cast<Control*>(child.get())) row->hide();
            child->queue_free();
        }
    fill_items();
    fill_members();
    fill_skins();
}

// The button is enabled only when the ad service says an ad can be watched. With 3 rewards left
// but no ad ready, the text in brackets says ads are unavailable; with none left it shows the
// count of 0. Without an ad service the offer reads 0 coins and 0 diamonds, 0 left, and the button
// is disabled.
void ShopPanel::refresh_watch() {
    const PlayerProfile& player = *profile();
    const AdService* ads = Services::ads();
    const std::int64_t left = ads ? ads->rewards_left(player) : 0;
    const bool ready = ads && ads->can_watch(player);
    const std::string allowance = left > 0 && !ready ? Text::of("ADS_UNAVAILABLE") : Text::fill("ADS_LEFT", {left});
    const std::int64_t coins = ads ? AdService::COINS_PER_AD : 0, diamonds = ads ? AdService::DIAMONDS_PER_AD : 0;
    _watch->set_text(Text::fill("ADS_WATCH", {coins, diamonds}) + "   (" + allowance + ")");
    _watch->set_disabled(!ready);
}

// Adds a framed row and returns the line inside it, not the frame. The fill functions put their
// cells into the line and then reach the frame through parent_control. The names "Row" and "Line"
// matter, since row_button finds the line by name.
Control& ShopPanel::new_row(Tab tab) {
    auto& row = _lists[static_cast<std::size_t>(tab)]->add<engine::PanelContainer>("Row");
    // The margins are changed on a copy, so other panels using the theme's box keep theirs.
    auto box = VT::panel_box()->duplicate();
    box->set_content_margins(ROW_MARGIN, ROW_MARGIN, ROW_MARGIN, ROW_MARGIN);
    row.add_theme_stylebox_override("panel", std::move(box));
    auto& line = row.add<engine::HBoxContainer>("Line");
    line.add_theme_constant_override("separation", 14);
    return line;
}

// The caller receives a button that has no parent yet and hands it on to a row with add_child. The
// name "Buy" is what row_button looks for.
std::unique_ptr<Button> ShopPanel::buy_button(const std::string& price_text, Currency currency, bool enabled,
                                              std::function<void()> action) {
    auto button = std::make_unique<Button>(Text::of("SHOP_BUY") + "  " + price_text, "Buy");
    // The look follows the currency, never the words of the price.
    VT::make_button_kind(*button, kind_for(currency));
    for (const char* state : {"normal", "hover", "pressed", "disabled", "focus"})
        button->add_theme_stylebox_override(state, widened(button->theme_stylebox(state)));
    button->set_disabled(!enabled);
    button->set_custom_minimum_size({BUY_WIDTH, 0});
    button->set_v_size_flags(Control::SIZE_SHRINK_CENTER);
    button->set_focus_mode(Control::FocusMode::ALL);
    button->pressed().connect(*button, std::move(action));
    return button;
}

// One row per catalogue item: name with its move's description, count owned, limit per match and
// price. Items can be bought repeatedly, so the button is always there and is disabled while the
// coins fall short.
void ShopPanel::fill_items() {
    const PlayerProfile& player = *profile();
    for (const std::string& id : ItemCatalog::ids()) {
        Control& line = new_row(ITEMS);
        auto move = ItemCatalog::to_move(id, 1);
        // An id without a move gets an empty detail, and name_block then leaves the second line
        // out.
        name_block(line, ItemCatalog::display_name(id), move ? move->describe() : std::string());
        add_label(line, Text::fill("SHOP_OWNED", {player.item_count(id)}), VT::FONT_SIZE_LABEL + 1, VT::PARCHMENT_DIM,
                  OWNED_WIDTH);
        // The cast makes the argument match %lld on platforms where a 64-bit integer is a plain
        // long.
        add_label(line, engine::str_format("max %lld / match", static_cast<long long>(ItemCatalog::max_per_match(id))),
                  VT::FONT_SIZE_LABEL, VT::PARCHMENT_DIM, LIMIT_WIDTH);
        const std::int64_t price = ItemCatalog::price(id);
        // The id is copied into the action, which outlives this loop. A price equal to the purse
        // is still affordable.
        line.add_child(buy_button(Text::fill("LABEL_COINS", {price}), Currency::COINS, player.coins >= price,
                                  [this, id] { buy_item(id); }));
        // Called last, when the cells exist, because it walks the children present at that moment.
        // It starts at the frame, so the margins around the line scroll as well.
        let_drags_through(*line.parent_control());
    }
}

void ShopPanel::fill_members() {
    const PlayerProfile& player = *profile();
    for (const std::string& id : member_ids()) {
        Control& line = new_row(MEMBERS);
        const CharacterRow row = FolkloreRoster::by_id(id);
        auto& portrait = line.add<engine::TextureRect>();
        portrait.set_ignore_texture_size(true);
        portrait.set_stretch(engine::TextureRect::Stretch::KEEP_ASPECT_CENTERED);
        portrait.set_custom_minimum_size({PORTRAIT, PORTRAIT});
        const std::string path = engine::str_format(PORTRAIT_PATH, id.c_str());
        // A member without a picture file keeps an empty space of the same size, so the names stay
        // in line.
        if (engine::Resources::exists(path))
            portrait.set_texture(engine::Texture::load(engine::Resources::locate(path).string()));
        auto skill = FolkloreRoster::skill_move(id);
        name_block(line, row.name, skill ? skill->label() + " - " + skill->describe() : std::string());
        // Members are owned once: the row shows either the unlocked text or a button at the fixed
        // member price.
        if (player.has_member(id)) {
            unlocked_cell(line);
        } else {
            line.add_child(buy_button(Text::fill("LABEL_COINS", {MEMBER_PRICE}), Currency::COINS,
                                      player.coins >= MEMBER_PRICE, [this, id] { buy_member(id); }));
        }
        let_drags_through(*line.parent_control());
    }
}

void ShopPanel::fill_skins() {
    const PlayerProfile& player = *profile();
    for (const SkinRecord& skin : SkinCatalog::SKINS) {
        Control& line = new_row(SKINS);
        auto& portrait = line.add<FighterPortrait>();
        portrait.set_custom_minimum_size({PORTRAIT, PORTRAIT});
        portrait.show_fighter(skin.model, SkinCatalog::display_name(skin.id), VT::TRIM);
        name_block(line, SkinCatalog::display_name(skin.id), owner_name(skin.character));
        if (player.owns_skin(skin.id)) {
            unlocked_cell(line);
        } else {
            // A copy of the id as a string, for the action to hold.
            const std::string id = skin.id;
            // Enabled even when the diamonds fall short, unlike the coin rows: a press then leads
            // to the "not enough" message in buy_skin.
            line.add_child(buy_button(Text::fill("LABEL_DIAMONDS", {skin.price}), Currency::DIAMONDS, true,
                                      [this, id] { buy_skin(id); }));
        }
        let_drags_through(*line.parent_control());
    }
}

// Returns the rows now in use. Right after a refresh the list still holds the old ones, marked for
// deletion, and counting those would shift every index.
std::vector<Control*> ShopPanel::rows(Tab tab) const {
    std::vector<Control*> shown;
    for (const auto& child : _lists[static_cast<std::size_t>(tab)]->children())
        if (!child->is_queued_for_deletion())
            if (auto* row = dynamic_cast<Control*>(child.get())) shown.push_back(row);
    return shown;
}

// Gives null for an index outside the rows and for a row without a buy button, such as a member
// already unlocked. The index counts from 0 in the order shown.
engine::Button* ShopPanel::row_button(Tab tab, int row) const {
    const std::vector<Control*> shown = rows(tab);
    if (row < 0 || row >= static_cast<int>(shown.size())) return nullptr;
    engine::Node* line = shown[static_cast<std::size_t>(row)]->find_child("Line");
    return line ? dynamic_cast<Button*>(line->find_child("Buy")) : nullptr;
}

// Payment comes first and decides the rest: if spend_coins refuses, a sound is played and nothing
// else here changes. After it the item is added and the profile saved before the purchase is
// reported and the rows are rebuilt. The id refers to the copy held by the pressed button's
// action, which refresh leaves alive until the button is freed later.
void ShopPanel::buy_item(const std::string& id) {
    PlayerProfile* player = profile();
    if (!player) return;
    // Read again at the press, and the same value is both charged and reported.
    const std::int64_t price = ItemCatalog::price(id);
    if (!player->spend_coins(price)) {
        Audio::play("denied");
        return;
    }
    player->add_item(id);
    player->save(true);
    Backend::track("purchase", engine::Json{{"kind", "item"}, {"id", id}, {"price", price}, {"currency", "coins"}});
    Audio::play("ui_confirm");
    _status->set_text(ItemCatalog::display_name(id));
    refresh();
}

// Follows the same order as buy_item, with one price for all members. The rebuilt row then shows
// the unlocked text in place of the button.
void ShopPanel::buy_member(const std::string& id) {
    PlayerProfile* player = profile();
    if (!player) return;
    if (!player->spend_coins(MEMBER_PRICE)) {
        Audio::play("denied");
        return;
    }
    player->unlock_member(id);
    player->save(true);
    Backend::track("purchase",
                   engine::Json{{"kind", "member"}, {"id", id}, {"price", MEMBER_PRICE}, {"currency", "coins"}});
    Audio::play("ui_confirm");
    _status->set_text(FolkloreRoster::by_id(id).name);
    refresh();
}

// SkinPurchase makes the trade; this function turns its outcome into what the shop shows. A lack
// of diamonds sets just the message and leaves the rows alone, a finished purchase names the skin
// and rebuilds them, and the other two outcomes leave the panel as it is.
void ShopPanel::buy_skin(const std::string& id) {
    PlayerProfile* player = profile();
    if (!player) return;
    switch (SkinPurchase::buy(*player, id)) {
        case SkinPurchase::Outcome::NOT_ENOUGH: _status->set_text(Text::of("SKIN_NOT_ENOUGH")); return;
        case SkinPurchase::Outcome::DONE:
            _status->set_text(SkinCatalog::display_name(id));
            refresh();
            return;
        case SkinPurchase::Outcome::UNKNOWN:
        case SkinPurchase::Outcome::REFUSED: return;
    }
}

void ShopPanel::watch() {
    AdService* ads = Services::ads();
    const PlayerProfile* player = profile();
    // Asked again here, since the button's state dates from the last refresh and the service may
    // have changed its answer since.
    if (!ads || !player || !ads->can_watch(*player)) return;
    // The reward comes after the ad; by then this shop may be hidden, refreshed or gone.
    engine::Weak<ShopPanel> self(this);
    // The callback holds a weak pointer and does nothing once the shop has been destroyed. A shop
    // that is merely hidden still pays.
    ads->show_rewarded([self](std::int64_t coins) {
        if (self) self->pay_ad_reward(coins);
    });
}

// The coins are the amount the ad service passes in, the diamonds a fixed number per ad. The
// profile is fetched anew, because time has passed since the button was pressed. The use is
// counted and both sums are added before the one save, so they are stored together.
void ShopPanel::pay_ad_reward(std::int64_t coins) {
    PlayerProfile* player = profile();
    if (!player) return;
    player->ad_rewards_used += 1;
    player->add_coins(coins);
    player->add_diamonds(AdService::DIAMONDS_PER_AD);
    player->save(true);
    Backend::track("ad_reward", engine::Json{{"coins", coins}, {"diamonds", AdService::DIAMONDS_PER_AD}});
    Audio::play("coin");
    _status->set_text(Text::fill("SPIN_WON", {Text::fill("LABEL_COINS", {coins}) + " + " +
                                              Text::fill("LABEL_DIAMONDS", {AdService::DIAMONDS_PER_AD})}));
    // Updates the purse and asks the ad service again, so the button shows the allowance after
    // this reward.
    refresh();
}

// Saves before the panel closes. Without a profile it still closes, so the player can always get
// out.
void ShopPanel::leave() {
    Audio::play("ui_back");
    if (PlayerProfile* player = profile()) player->save(true);
    close_panel();
}

}  // namespace varendali
