// The town screens: the quest board asked in the choice panel, over the
// town's backdrop. Each is staged by a node that starts the real flow (the
// panel's question) and keeps it waiting while the picture is taken.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/text.h"
#include "engine/ui/texture_rect.h"
#include "shot_screens.h"
#include "ui/choice_panel.h"
#include "ui/glyph_icon.h"

namespace shot {

namespace {

using varendali::ChoicePanel;
using varendali::Text;

// Starts a waiting flow once in the tree; the flow dies with the node.
class Staged : public engine::Node {
public:
    Staged(std::string name, std::function<engine::Task<void>(Staged&)> flow)
        : Node(std::move(name)), _flow(std::move(flow)) {}

protected:
    void _ready() override { start(_flow(*this)); }

private:
    std::function<engine::Task<void>(Staged&)> _flow;
};

std::vector<ChoicePanel::Option> quest_board() {
    using varendali::GlyphIcon;
    return {
        {Text::fill("QUEST_VISIT", {"Sumatra"}) + "  -  " + Text::fill("LABEL_GOLD", {40}),
         "Take word of our village to Sumatra, friend.", GlyphIcon::QUEST, true},
        {Text::fill("QUEST_SLAY", {2}) + "  -  " + Text::fill("LABEL_GOLD", {35}),
         "Creatures roam the roads. Beat 2 of them for us.", GlyphIcon::QUEST, true},
        {Text::fill("QUEST_PROSPER", {235}) + "  -  " + Text::fill("LABEL_GOLD", {38}),
         "Show me a purse of 235 gold and I will pay you well.", GlyphIcon::QUEST, false},
    };
}

engine::Task<void> ask_quest_board(Staged& stage) {
    auto& panel = stage.add<ChoicePanel>();
    (void)co_await panel.ask(Text::of("QUEST_BOARD_TITLE"), Text::of("QUEST_BOARD_BODY"), quest_board(),
                             Text::of("QUEST_DECLINE"));
}

}  // namespace

std::unique_ptr<engine::Node> make_choice(engine::Vec2) {
    return std::make_unique<Staged>("ChoiceShot", ask_quest_board);
}

}  // namespace shot
