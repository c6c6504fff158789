#pragma once

#include "app/data/campaign/LevelManager.h"

/// What the section list opens on, and how it marks a section.
namespace game {

inline constexpr int kPlacesInChapter = 4;

constexpr int chapterOf(int sectionId) {
    return sectionId / 10;
}
constexpr int placeOf(int sectionId) {
    return sectionId % 10;
}

struct PlaceState {
    bool isOpen;
    bool isPassed;
};

int firstChapter(SectionType mode);
/// 0 while the mode is closed.
int lastOpenChapter(LevelManager& levels, SectionType mode);
/// The chapter last chosen, or the furthest when nothing was chosen yet or something new has opened.
int defaultChapter(LevelManager& levels, SectionType mode);
PlaceState placeState(const LevelManager& levels, SectionType mode, const db::SectionDef& section);

/// The place, from 1, that is selected when the chapter is shown; 0 for none.
int defaultPlace(LevelManager& levels, SectionType mode, int chapter);

}  // namespace game
