#pragma once

#include "platform/ui/lists.h"

#include <string>

// Lists of drives, folders and files. All three show names in lower case, leave hidden ones out, and start
// at the current drive and folder. A move that fails raises EInOutError and leaves them where they were.
namespace ui {

// The files of a folder that match a mask, in alphabetical order.
class TFileListBox : public TListBox {
public:
    TFileListBox();

    // Raised after every listing, and when the user changes the selection.
    TNotifyEvent OnChange;

    // Each lists again, unless nothing changes. A mask is one or more patterns separated by ';'.
    void SetDirectory(const std::string& directory);
    void SetMask(const std::string& mask);

    // Lists again in any case. A folder that cannot be listed shows no files.
    void Update();

private:
    std::string directory_;
    std::string mask_;
};

// The levels of a path, followed by the subfolders of its last level, which is the selected item.
class TDirectoryListBox : public TListBox {
public:
    TDirectoryListBox();

    // Raised after the file list has followed to the new folder.
    TNotifyEvent OnChange;
    TFileListBox* FileList = nullptr;

    // A full path in lower case, which ends in a backslash only for a root.
    const std::string& Directory() const { return directory_; }

    // Makes the folder current and shows it, unless it is the one shown already.
    void SetDirectory(const std::string& path);

    // Reads the subfolders again and reports a change.
    void Update();

private:
    void Show(const std::string& directory, const std::vector<std::string>& subfolders);
    void ReportChange() const;
    std::string PathOfItem(int index) const;
    bool OpenSelectedFolder();

    std::string directory_;
};

// Each item begins with a drive's letter.
class TDriveComboBox : public TComboBox {
public:
    TDriveComboBox();

    // Moves to the current folder of a newly selected drive, before OnChange is raised.
    TDirectoryListBox* DirList = nullptr;

    // In lower case; '\0' while no drive is selected.
    char Drive() const;

    // Does nothing for the drive that is selected already.
    void SetDrive(char drive);

protected:
    void ShowItems() override;
    void Chosen() override;

private:
    int IndexOf(char drive) const;
    void FollowSelection();
};

} // namespace ui
