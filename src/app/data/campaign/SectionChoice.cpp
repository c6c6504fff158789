/*
 * Works out which chapter and place the section list opens on, and which places count as open or
 * passed, from the progress and last selections in LevelManager. A section id is its chapter times
 * ten plus its place. Normal play is judged against a single frontier id, elite play section by
 * section.
 */
#include "app/data/campaign/SectionChoice.h"

#include "db/CampaignTables.h"

namespace game {
namespace {

constexpr int kFirstNormalChapter = 1;
constexpr int kFirstEliteChapter = 501;

int placeIn(int chapter, int sectionId) {
    return chapterOf(sectionId) == chapter ? placeOf(sectionId) : 0;
}

int defaultNormalPlace(const LevelManager& levels, int chapter) {
    const int frontier = levels.getMaxSectionInfo().maxSectionId;
    const int last = levels.getLastNorSelSectionId();
    if (last == 0 || levels.isNewSectionOpen()) return placeIn(chapter, frontier);
    if (chapterOf(last) == chapter) return placeOf(last);
    // Reached when the last selection lies in another chapter. With frontier 32, chapter 2 gives
    // place 4, chapter 3 gives 2 and chapter 4 gives 0.
    return chapter < chapterOf(frontier) ? kPlacesInChapter : placeIn(chapter, frontier);
}

int defaultElitePlace(LevelManager& levels, int chapter) {
    const MaxEliteInfo furthest = levels.getMaxEliteInfo();
    const bool isBehind = chapter < furthest.chapter;
    const int last = levels.getLastEliteSelSectionId();
    // A newly opened elite section displaces the remembered place only from the furthest chapter
    // on; in an earlier chapter the last selection stands.
    if (chapterOf(last) == chapter) return placeOf(!isBehind && levels.isEliteNewOpen() ? furthest.sectionid : last);
    return isBehind || chapter < chapterOf(last) ? kPlacesInChapter : placeIn(chapter, furthest.sectionid);
}

}  // namespace

int firstChapter(SectionType mode) {
    return mode == SectionType::ELITE ? kFirstEliteChapter : kFirstNormalChapter;
}

int lastOpenChapter(LevelManager& levels, SectionType mode) {
    return mode == SectionType::ELITE ? levels.getMaxEliteInfo().chapter
                                      : chapterOf(levels.getMaxSectionInfo().maxSectionId);
}

int defaultChapter(LevelManager& levels, SectionType mode) {
    const bool isElite = mode == SectionType::ELITE;
    const int furthest = lastOpenChapter(levels, mode);
    const int last = isElite ? levels.getLastEliteSelSectionId() : levels.getLastNorSelSectionId();
    const bool hasNews = isElite ? levels.isEliteNewOpen() : levels.isNewSectionOpen();
    return last == 0 || hasNews ? furthest : chapterOf(last);
}

PlaceState placeState(const LevelManager& levels, SectionType mode, const db::SectionDef& section) {
    if (mode == SectionType::ELITE) {
        // Needs both the elite section one id lower and the section named by `preId` passed. Place
        // 1 is exempt, as 5021 has no place before it in its chapter.
        const bool isReached = levels.isEliteSectionPass(section.id - 1) && levels.isSectionPass(section.preId);
        return {.isOpen = placeOf(section.id) == 1 || isReached, .isPassed = levels.isEliteSectionPass(section.id)};
    }
    const int frontier = levels.getMaxSectionInfo().maxSectionId;
    // The frontier itself is open but not passed: with frontier 23, section 22 is both, 23 only
    // open and 24 neither.
    return {.isOpen = section.id <= frontier, .isPassed = section.id < frontier};
}

int defaultPlace(LevelManager& levels, SectionType mode, int chapter) {
    return mode == SectionType::ELITE ? defaultElitePlace(levels, chapter) : defaultNormalPlace(levels, chapter);
}

}  // namespace game
