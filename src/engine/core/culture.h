#pragma once

#include <array>
#include <string_view>

namespace engine {

/// How dates and numbers are written for people. A value of the engine: the process locale is never consulted.
struct Culture {
    std::string_view name;
    char decimalSeparator;
    char groupSeparator;
    /// What "/" in a date pattern stands for.
    char dateSeparator;
    /// Whether "05-03-2026" is the fifth of March.
    bool dayFirst;
    std::string_view shortDatePattern;
    std::string_view longDatePattern;
    std::string_view monthDayPattern;
    std::string_view yearMonthPattern;
    /// January first.
    std::array<std::string_view, 12> monthNames;
    /// Sunday first.
    std::array<std::string_view, 7> dayNames;

    /// English names, "MM/dd/yyyy HH:mm:ss" and a decimal point.
    static const Culture& Invariant();
    /// Danish names, "dd-MM-yyyy HH:mm:ss" and a decimal comma.
    static const Culture& Danish();

    /// The calling thread's culture: invariant until it is set.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
};

/// Makes a culture current, and restores the previous one whatever has been set meanwhile.
class ScopedCulture {
public:
    explicit ScopedCulture(const Culture& culture) : previous_(Culture::Current()) { Culture::SetCurrent(culture); }
    ~ScopedCulture() { Culture::SetCurrent(previous_); }
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    Culture previous_;
};

}  // namespace engine
