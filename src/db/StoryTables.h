#pragma once

#include "db/Table.h"

namespace db {

/// The starting card of a camp.
struct BirthDef : Row {
    int id = number("id");
    int cardid = number("cardid");
};

/// A ready-made player name. The ids have gaps.
struct NamesDef : Row {
    int id = number("id");
    std::string name = text("name");
};

/// One step of the tutorial story, keyed by `storyKey`.
struct StoryDef : Row {
    int sn = number("sn");
    std::string dialog = text("dialog");
    int placeholder = number("placeholder");  ///< how many "%s" the line holds
    int guide = number("guide");              ///< a guide number, or 0 for a line
    int left = number("left");    ///< 0 none, -1 the player, -2 and -3 the first two of team 1, else a card id
    int right = number("right");  ///< as `left`; above 1000 a picture id
    int bg = number("bg");        ///< 0 none, else the night background `bg` - 1
    int other = number("other");  ///< special action 0-5
};

extern const Table<BirthDef> birthDef;
extern const Table<NamesDef> namesDef;
extern const Table<StoryDef> storyDef;

constexpr int storyKey(int episode, int step) {
    return episode * 100 + step;
}

}  // namespace db
