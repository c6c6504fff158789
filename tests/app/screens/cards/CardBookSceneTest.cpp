#include "CardScreenTest.h"
#include "app/shell/guide/GuideManager.h"

namespace game {
namespace {

using CardBook = CardScreenTest;

TEST_F(CardBook, TheSwipeGuideLetsOnlyLongLeftSwipesThrough) {
    guideManager().episode = Episode::CardBook;
    play(R"(
        tap Button_Book
        see SwipeFinger
        tap Slot1
        tap Button_Close
        drag 400 400 -100 0
        wait 1
        see PageNumber "1/12"
        absent CardBaseDetailLayer
        drag 400 400 -101 0
        see PageNumber "2/12"
        drag 400 400 -300 0
        drag 400 400 -300 0
        see PageNumber "4/12"
        absent SwipeFinger)");
}

}  // namespace
}  // namespace game
