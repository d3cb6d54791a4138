/*
 * Finds and edits sections and entries directly in the bytes of an INI file, so that comments,
 * blank lines and other sections keep their form. FindSection scans from the start at every call
 * and returns views into those bytes; the editing methods turn the views into offsets and cut or
 * insert there. A change to the bytes makes the views invalid, so whatever is needed from them
 * must be worked out before. EntryText and HeaderText refuse names and values that would not read
 * back as written.
 */
#include "platform/dos/ini_text.h"

#include "platform/dos/errors.h"
#include "platform/dos/text.h"

#include <algorithm>

namespace dos {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr auto Nowhere = std::string_view::npos;

// All views point into the file's bytes, and lines include their line ends.
struct EntryLine {
    std::string_view line;
    std::string_view key;
    std::string_view value;
};

struct Section {
    std::string_view header;
    std::vector<EntryLine> entries;

    const EntryLine* Find(std::string_view key) const
    {
        // Stored keys are already trimmed, so the one asked for is trimmed too. Of duplicate keys
        // the first counts.
        const auto found = std::ranges::find_if(entries, [key](const auto& e) { return SameText(e.key, Trim(key)); });
        return found == entries.end() ? nullptr : &*found;
    }
};

std::string_view TakeLine(std::string_view& rest)
{
    // For "a=1\nb" the break is at 3, so 4 bytes are taken. Without a break, min puts the size in
    // place of npos, whose + 1 would wrap to 0: an empty line would be taken and FindSection would
    // never end.
    const std::string_view line = rest.substr(0, std::min(rest.find('\n'), rest.size()) + 1);
    rest.remove_prefix(line.size());
    return line;
}

std::optional<Section> FindSection(std::string_view rest, std::string_view name)
{
    // Left in place, the mark would hide a header on the first line.
    if (rest.starts_with(ByteOrderMark))
        rest.remove_prefix(ByteOrderMark.size());
    std::optional<Section> section;
    while (!rest.empty()) {
        const std::string_view line = TakeLine(rest);
        const std::string_view text = Trim(line);
        // Any header ends the section, even a second one of the same name.
        if (text.starts_with('[')) {
            if (section)
                break;
            // In "[Colors]" the bracket is at 7, so 6 characters follow from position 1. Without a
            // closing bracket the rest of the line is the name.
            if (SameText(Trim(text.substr(1, text.find(']') - 1)), Trim(name)))
                section = Section{line, {}};
        } else if (const auto equals = text.find('='); section && equals != Nowhere && !text.starts_with(';')) {
            // The first "=" divides the line: "a=b=c" has the key "a" and the value "b=c".
            section->entries.push_back({line, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))});
        }
    }
    return section;
}

std::size_t OffsetOf(std::string_view part, const std::string& bytes)
{
    // `part` must be a view into these very bytes, not into a copy.
    return static_cast<std::size_t>(part.data() - bytes.data());
}

std::size_t EndOf(std::string_view part, const std::string& bytes)
{
    return OffsetOf(part, bytes) + part.size();
}

void InsertLines(std::string& bytes, std::size_t offset, const std::string& lines)
{
    // The last line of a file may lack its line end. Without this test a new section after "a=1"
    // would give "a=1[New]".
    const bool atStartOfLine = offset == 0 || bytes[offset - 1] == '\n';
    bytes.insert(offset, atStartOfLine ? lines : std::string(LineEnd) + lines);
}

std::string WithoutEntries(const std::string& bytes, const Section& section)
{
    std::string kept;
    std::size_t from = 0;
    // Copies what lies between the entries, which works because FindSection collects them in file
    // order. From the lines "[A]", "x=1", ";note", "y=2" it keeps "[A]" and ";note".
    for (const EntryLine& entry : section.entries) {
        kept.append(bytes, from, OffsetOf(entry.line, bytes) - from);
        from = EndOf(entry.line, bytes);
    }
    return kept.append(bytes, from);
}

bool IsOneLine(std::string_view text)
{
    return text.find_first_of(LineEnd) == Nowhere;
}

std::string HeaderText(std::string_view section)
{
    // A "]" would end the name early: "[a]b]" reads back as "a".
    if (Trim(section).empty() || !IsOneLine(section) || section.find(']') != Nowhere)
        throw Exception("Invalid section name");
    return "[" + std::string(section) + "]" + std::string(LineEnd);
}

std::string EntryText(std::string_view key, std::string_view value)
{
    // A line break in the value would start a line of its own, which could read as another entry
    // or a header.
    if (!IsIniKey(key) || !IsOneLine(value))
        throw Exception("Invalid entry");
    return std::string(key) + "=" + std::string(value) + std::string(LineEnd);
}

} // namespace

bool IsIniKey(std::string_view key)
{
    const std::string_view name = Trim(key);
    // A leading "[" would read as a header, a leading ";" as a comment, and an "=" would end the
    // key early. The line test takes the whole key, since EntryText writes it untrimmed.
    return !name.empty() && IsOneLine(key) && name.find('=') == Nowhere && name[0] != '[' && name[0] != ';';
}

bool IniText::HasSection(std::string_view section) const
{
    return FindSection(bytes_, section).has_value();
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const
{
    const auto found = FindSection(bytes_, section);
    if (const EntryLine* entry = found ? found->Find(key) : nullptr)
        return std::string(entry->value);
    return std::nullopt;
}

std::vector<IniEntry> IniText::Entries(std::string_view section) const
{
    std::vector<IniEntry> entries;
    for (const EntryLine& entry : FindSection(bytes_, section).value_or(Section{}).entries)
        entries.push_back({std::string(entry.key), std::string(entry.value)});
    return entries;
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    // Built first, so that an invalid key or value raises even when only an existing value is
    // replaced, and before anything changes.
    const std::string line = EntryText(key, value);
    const auto found = FindSection(bytes_, section);
    // For a known key only the bytes of the value are exchanged: "Width = 10" becomes "Width =
    // 20", with its spacing kept. A new key goes below the last entry, or below the header if
    // there is none, and so above comments and blank lines that close the section.
    if (!found)
        InsertLines(bytes_, bytes_.size(), HeaderText(section) + line);
    else if (const EntryLine* entry = found->Find(key))
        bytes_.replace(OffsetOf(entry->value, bytes_), entry->value.size(), value);
    else
        InsertLines(bytes_, EndOf(found->entries.empty() ? found->header : found->entries.back().line, bytes_), line);
}

void IniText::SetEntries(std::string_view section, const std::vector<IniEntry>& entries)
{
    // All lines are built before the text is touched, so one invalid entry leaves it unchanged.
    std::string lines;
    for (const IniEntry& entry : entries)
        lines += EntryText(entry.key, entry.value);
    if (const auto found = FindSection(bytes_, section)) {
        // Taken before the text is replaced, as `found` points into the old bytes. The offset
        // still holds afterwards because the removed entries all lie behind the header.
        const std::size_t afterHeader = EndOf(found->header, bytes_);
        bytes_ = WithoutEntries(bytes_, *found);
        InsertLines(bytes_, afterHeader, lines);
    } else {
        InsertLines(bytes_, bytes_.size(), HeaderText(section) + lines);
    }
}

// Removes the header and the entries only. Comments of the section stay, and then stand under
// whatever section comes before. The header's offset fits the shortened text, as nothing in front
// of it was removed.
void IniText::EraseSection(std::string_view section)
{
    // A second section of the same name would take the first one's place, so it goes too.
    while (const auto found = FindSection(bytes_, section))
        bytes_ = WithoutEntries(bytes_, *found).erase(OffsetOf(found->header, bytes_), found->header.size());
}

} // namespace dos
