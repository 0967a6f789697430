#pragma once

#include <array>
#include <string>

#include "sim/CharacterSheet.h"

namespace lymn::sim {

// Everything the character page shows and the sheet behind it: one step of the undo history,
// which puts the page back exactly as the player saw it, whatever led there.
struct PageState {
    int appearanceItem = 0;
    int professionItem = 0;
    std::string level;
    CharacterSheet sheet;
    bool grown = false;
    // The number labels' captions, in the window's order.
    std::array<std::string, 18> captions;

    friend bool operator==(const PageState&, const PageState&) = default;
};

}  // namespace lymn::sim
