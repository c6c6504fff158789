/*
 * Finds coming midnights by changing local calendar fields and letting mktime turn them back into
 * a time.
 */
#include "devserver/Calendar.h"

#include <ctime>

namespace devserver {

namespace {

std::tm calendarOf(int64_t time) {
    const std::time_t moment = time;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    return calendar;
}

int64_t midnightAfter(std::tm calendar, int days) {
    // May pass the month's end: mktime reads January 32 as February 1.
    calendar.tm_mday += days;
    calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
    // Lets mktime find out whether summer time holds on the new day, which may be 23 or 25 hours
    // away.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

}  // namespace

int64_t nextMidnight(int64_t time) {
    return midnightAfter(calendarOf(time), 1);
}

int64_t nextWeekStart(int64_t time) {
    const std::tm calendar = calendarOf(time);
    // tm_wday counts from Sunday, so Monday gives 0 and Sunday 6. On a Monday the result is 7 days
    // ahead, never the same day.
    const int daysSinceMonday = (calendar.tm_wday + 6) % 7;
    return midnightAfter(calendar, 7 - daysSinceMonday);
}

}  // namespace devserver
