#include "platform/dos/paths.h"

#include "platform/dos/text.h"

#include <algorithm>

namespace dos {
namespace {

std::size_t StartOfName(std::string_view path)
{
    return path.find_last_of("\\:") + 1;
}

} // namespace

bool HasDrive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' && UpCase(path[0]) >= 'A' && UpCase(path[0]) <= 'Z';
}

std::string RootOf(char drive)
{
    return {drive, ':', '\\'};
}

std::string AddBackslash(std::string_view path)
{
    return std::string(path) + (path.ends_with('\\') ? "" : "\\");
}

std::string ExtractFilePath(std::string_view path)
{
    return Cut(path, StartOfName(path));
}

std::string ExtractFileName(std::string_view path)
{
    return std::string(path.substr(StartOfName(path)));
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool IsValidName(std::string_view name)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isControl)
        && name.find_first_of(R"(<>:"|?*\/)") == std::string_view::npos;
}

bool MatchesPattern(std::string_view name, std::string_view pattern)
{
    std::size_t inName = 0;
    std::size_t inPattern = 0;
    std::size_t afterStar = 0;
    std::size_t starReach = 0;
    while (inName < name.size()) {
        const char wanted = inPattern < pattern.size() ? pattern[inPattern] : '\0';
        if (wanted == '*') {
            afterStar = ++inPattern;
            starReach = inName;
        } else if (wanted == '?' || UpCase(wanted) == UpCase(name[inName])) {
            ++inPattern;
            ++inName;
        } else if (afterStar > 0) {
            inPattern = afterStar;
            inName = ++starReach;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', inPattern) == std::string_view::npos;
}

} // namespace dos
