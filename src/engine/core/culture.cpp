#include "engine/core/culture.h"

namespace engine {
namespace {

constexpr Culture kInvariant{
    .name = "",
    .decimalSeparator = '.',
    .groupSeparator = ',',
    .dateSeparator = '/',
    .dayFirst = false,
    .shortDatePattern = "MM/dd/yyyy",
    .longDatePattern = "dddd, dd MMMM yyyy",
    .monthDayPattern = "MMMM dd",
    .yearMonthPattern = "yyyy MMMM",
    .monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                   "November", "December"},
    .dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
};

constexpr Culture kDanish{
    .name = "da-DK",
    .decimalSeparator = ',',
    .groupSeparator = '.',
    .dateSeparator = '-',
    .dayFirst = true,
    .shortDatePattern = "dd-MM-yyyy",
    .longDatePattern = "d. MMMM yyyy",
    .monthDayPattern = "d. MMMM",
    .yearMonthPattern = "MMMM yyyy",
    .monthNames = {"januar", "februar", "marts", "april", "maj", "juni", "juli", "august", "september", "oktober",
                   "november", "december"},
    .dayNames = {"søndag", "mandag", "tirsdag", "onsdag", "torsdag", "fredag", "lørdag"},
};

thread_local Culture current = kInvariant;

}  // namespace

const Culture& Culture::Invariant() {
    return kInvariant;
}

const Culture& Culture::Danish() {
    return kDanish;
}

const Culture& Culture::Current() {
    return current;
}

void Culture::SetCurrent(const Culture& culture) {
    current = culture;
}

}  // namespace engine
