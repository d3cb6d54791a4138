#pragma once

#include "platform/dos/file_reader.h"
#include "platform/dos/handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dos {

// The only way in which a file is written. The bytes go to a temporary file beside the target, and Commit
// puts it in the target's place, so the target is at every moment the old file or the whole new one.
// Dropping the object without a Commit undoes the save.
//
// Saves into one folder take turns, also between programs: a program must not hold two at once. Saves from
// two PCs do not, and one of them may fail.
// The three ways to begin raise EFCreateError; everything else raises EInOutError.
class FileSave {
public:
    // A new file with normal attributes.
    static FileSave Create(const std::string& path);

    // As Create, but refused when the target is the source itself, under whichever name.
    static FileSave CopyOf(const FileReader& source, const std::string& path);

    // New contents for a file that keeps its permissions and the symbolic links that lead to it.
    // Raises EInOutError in place of EFCreateError when the disk is full.
    static FileSave Rewrite(const std::string& path);

    // The one way without a temporary file, for a text file on a drive that has no room for a second one.
    // `newText` is called once it is the folder's turn. A text that does not fit changes nothing, but a failing
    // medium can leave a mixture of the old and the new. Raises a std::runtime_error.
    static void OverwriteText(const std::string& path, const std::function<std::string()>& newText);

    // Removes what a program that was killed during a save has left in a folder. Every save does this too.
    static void ClearAbandoned(const std::string& folder) noexcept;

    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;
    ~FileSave();

    // A failure may show only at a later call.
    void Write(std::string_view bytes);

    // Flushes what has been written and reads it from the medium again.
    FileReader ReadBack();

    // Returns once the file and its folder entry are on the medium.
    void Commit();

private:
    enum class Attributes { Normal, Kept };
    FileSave(const std::string& path, Attributes attributes, const FileReader* source);

    void Send();

    Handle folder_;
    Handle file_;
    std::string name_;
    std::string temporaryName_;
    std::int64_t room_ = 0;
    std::string unsent_;
    bool removable_ = false;
    bool inPlace_ = false;
};

} // namespace dos
