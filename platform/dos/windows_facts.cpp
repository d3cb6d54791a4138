#include "platform/dos/windows_facts.h"

#include "platform/dos/errors.h"
#include "platform/dos/ini_file.h"
#include "platform/dos/machine.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace dos {
namespace {

constexpr std::array MonthNames = {"January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December"};
constexpr std::array DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string RegionalSetting(std::string_view key, std::string fallback)
{
    try {
        std::string value = TIniFile(AddBackslash(GetWindowsDirectory()) + "WIN.INI").ReadString("intl", key, "");
        return value.empty() ? fallback : value;
    } catch (const Exception&) {
        return fallback;
    }
}

std::string TwoDigits(unsigned number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// A day or a month, as one to four of its letters in the format ask for it.
std::string NumberOrName(unsigned number, std::string_view name, std::size_t letters)
{
    switch (letters) {
    case 1: return std::to_string(number);
    case 2: return TwoDigits(number);
    case 3: return Cut(name, 3);
    default: return std::string(name);
    }
}

} // namespace

std::string GetWindowsDirectory()
{
    return TheMachine().windowsDirectory;
}

std::string RegisteredUserName()
{
    return TheMachine().userName;
}

std::string RegisteredCompanyName()
{
    return TheMachine().companyName;
}

std::chrono::year_month_day Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

std::string DateToStr(std::chrono::year_month_day date)
{
    const std::string format = RegionalSetting("sShortDate", "m/d/yy");
    const std::string separator = RegionalSetting("sDate", "/");
    const auto year = static_cast<unsigned>(static_cast<int>(date.year()));
    const auto month = static_cast<unsigned>(date.month());
    const auto day = static_cast<unsigned>(date.day());

    std::string text;
    for (std::size_t at = 0; at < format.size();) {
        const std::size_t run = std::min(format.find_first_not_of(format[at], at), format.size()) - at;
        switch (UpCase(format[at])) {
        case 'D': text += NumberOrName(day, DayNames.at(std::chrono::weekday(date).c_encoding()), run); break;
        case 'M': text += NumberOrName(month, MonthNames.at(month - 1), run); break;
        case 'Y': text += run <= 2 ? TwoDigits(year % 100) : std::to_string(year); break;
        case '/': text += separator; break;
        default: text.append(run, format[at]);
        }
        at += run;
    }
    return text;
}

} // namespace dos
