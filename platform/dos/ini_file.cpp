/*
 * Reads and changes an INI file by its path, and keeps only that path and the choice for a full
 * drive between calls. Reads start from Load, which fetches the whole file anew. Writes hand an
 * edit to Change, which loads, edits and replaces the file within one FileSave.
 */
#include "platform/dos/ini_file.h"

#include "platform/dos/errors.h"
#include "platform/dos/file_reader.h"
#include "platform/dos/file_save.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/numbers.h"
#include "platform/dos/text.h"

namespace dos {

IniText TIniFile::Load() const
{
    // Declared outside the try block so that the handler can see how far the work came.
    HostPlace place;
    try {
        place = Locate(fileName_);
        return place.status ? IniText(FileReader::OnHost(place.path).ReadToEnd()) : IniText();
    } catch (const EInOutError& error) {
        // Without a status it was Locate that raised: a folder on the way is missing, and so is
        // the file. The same code from reading a file that exists is a failure to open.
        if (!place.status && error.ErrorCode() == IoError::PathNotFound)
            return IniText();
        throw EFOpenError(fileName_);
    }
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    return Cut(Load().Value(section, key).value_or(std::string(fallback)), MaxTextLength);
}

std::int64_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int64_t fallback) const
{
    return ParseInteger(ReadString(section, key, "")).value_or(fallback);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const
{
    Change([&](IniText& text) { text.SetValue(section, key, value); });
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int64_t value) const
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) const
{
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::EraseSection(std::string_view section) const
{
    // Looking first avoids rewriting, or even creating, a file that has nothing to erase.
    if (Load().HasSection(section))
        Change([&](IniText& text) { text.EraseSection(section); });
}

void TIniFile::Change(const std::function<void(IniText&)>& edit) const
{
    // A function rather than a text, because OverwriteText calls it again and must start from the
    // file as it is then. `edit` can therefore run twice for one change, each time on a freshly
    // loaded text.
    const auto newText = [&] {
        IniText text = Load();
        edit(text);
        return text.Bytes();
    };
    try {
        // The save begins before the read, so that no other program's change can come between the two.
        FileSave save = FileSave::Rewrite(fileName_);
        save.Write(newText());
        save.Commit();
    } catch (const Exception& error) {
        // `save` is already destroyed here, which has undone it and ended its turn; OverwriteText
        // has to wait for a turn of its own.
        const bool mayOverwrite = whenFull_ == WhenFull::Overwrite && IsDiskFull(error);
        if (!mayOverwrite || !Succeeds([&] { FileSave::OverwriteText(fileName_, newText); }))
            throw Exception("Unable to write to " + fileName_);
    }
}

} // namespace dos
