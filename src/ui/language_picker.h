#pragma once
// LanguagePicker: the first-run panel that asks for the language in both
// languages at once: the logo, the two prompts and a button per language.
// A press sets the locale in the settings and announces `chosen` with it.
// Its five texts are fixed, whatever the locale in use.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/panel_container.h"

namespace varendali {

class LanguagePicker : public engine::PanelContainer {
public:
    static constexpr int PROMPT_SIZE = 54;
    static constexpr int CHOICE_SIZE = 40;
    static constexpr engine::Vec2 BUTTON_SIZE{620, 104};
    static constexpr int GAP = 22;
    static constexpr int LOGO_SIZE = 48;

    LanguagePicker();

    engine::Sink<const std::string&>& chosen() { return _chosen; }

protected:
    // Builds the content on the first entry into a tree.
    void _ready() override;

private:
    void add_choice(engine::Node& column, const char* text, const char* locale);
    void choose(const std::string& locale);

    engine::Signal<const std::string&> _chosen;
};

}  // namespace varendali
