/*
 * Holds the constant table of tutorial steps and finds rows by id. GuideManager goes from a row
 * with `catch_` to the next higher id, so such a row needs a successor without a gap. A batch
 * begun at 30 passes 31 and 32 and stops at 33, whose `over` then stores the next episode. Row 27
 * reads: wait a second, put the arrow on the right, lay picture 15 over the widget and scale it
 * with the screen.
 */
#include "app/shell/guide/GuideSteps.h"

#include <algorithm>
#include <iterator>

namespace game {
namespace {

// clang-format off
constexpr GuideStep guideSteps[] = {
//   id  catch  over   delay rotate stencil scale
    { 0, false, false, 0,     0,   1, false},
    { 1, false, false, 0,   270,   2, false},
    { 2, false, false, 0,   270,   3, false},
    { 3, false, true,  0,     0,   6, false},
    { 4, false, false, 0,     0,   5, false},
    { 5, false, false, 0,    90,  14, false},
    { 6, true,  false, 0.2,  90,   0, false},
    { 7, false, true,  0,     0,   6, false},
    { 8, false, false, 0,   270,   7, false},
    { 9, true,  false, 0,     0, 102, false},
    {10, false, true,  0,     0,   8, false},
    {11, false, true,  0,     0,   1, false},
    {12, true,  false, 0,     0,   1, false},
    {13, false, true,  0,     0,   0, false},
    {14, false, false, 0,     0,   9, false},
    {15, false, false, 1,   180,  24, false},
    {16, true,  false, 0,    90,   0, false},
    {17, false, false, 0,     0,   6, false},
    {18, true,  false, 0,     0,   1, false},
    {19, false, true,  0.3,   0,   0, false},
    {20, true,  false, 0,     0,   1, false},
    {21, false, false, 3.5,   0,   1, false},
    {22, false, false, 0,   180,  10, false},
    {23, true,  false, 0.5, 270,  11, false},
    {24, false, true,  0,     0,   6, false},
    {25, true,  false, 0,     0, 101, false},
    {26, false, false, 0,     0,  13, false},
    {27, false, false, 1,    90,  15, true},
    {28, true,  false, 0.5,  90,   0, false},
    {29, false, false, 0,   180,  15, true},
    {30, true,  false, 0.2,  90,   0, false},
    {31, true,  false, 0,     0,  16, false},
    {32, true,  false, 0,     0,  17, true},
    {33, false, true,  1,     0,   6, false},
    {35, false, false, 0.5, 270,  18, true},
    {36, false, false, 0.5,   0,  19, true},
    {37, true,  false, 0.2,  90,   0, false},
    {38, true,  false, 1,     0,  20, true},
    {39, true,  false, 1,     0,  20, true},
    {40, false, true,  1,     0,   6, false},
    {42, false, false, 0,     0,   1, false},
    {43, true,  false, 0,     0,   1, false},
    {44, false, false, 0.5,   0,   0, false},
    {45, false, false, 0,   270,  14, false},
    {46, false, true,  0,   180,   1, false},
    {47, true,  false, 0.2,  90,   0, false},
    {48, false, true,  0,    90,  14, false},
    {49, true,  false, 0,     0, 101, false},
    {50, false, false, 1,     0,  21, false},
    {51, false, true,  0,   180,  22, false},
    {52, true,  false, 0.5, 270,   3, true},
    {53, false, false, 0,     0,   4, true},
    {54, false, false, 0,   180,  12, false},
    {99, false, false, 0,     0,  99, false},
};
// clang-format on

}  // namespace

// The row has static storage, so GuideManager can keep the pointer through a delay and in the
// overlay's tap handler.
const GuideStep* findGuideStep(int id) {
    // Ids have gaps, so a row's place is not its id: 35 stands at index 34 and 42 at index 40.
    // That is why the table is searched and not indexed.
    const auto* step = std::ranges::find(guideSteps, id, &GuideStep::id);
    // Ids such as 34 and 41 end up here as null, on which GuideManager reports the step and ends
    // its batch.
    return step == std::end(guideSteps) ? nullptr : step;
}

}  // namespace game
