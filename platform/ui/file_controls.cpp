/*
 * Lists drives, folders and files and keeps the three in step. A newly chosen drive sends the
 * folder list to that drive's current folder; the folder list makes it current, shows it and
 * passes it to the file list, and each reports its change after the list below it has followed.
 * DirList and FileList may be null, which leaves out that step. When a folder can't be read, the
 * file list becomes empty, the folder list keeps its old contents, and the drive list goes back to
 * the drive of the folder shown.
 */
#include "platform/ui/file_controls.h"

#include "platform/dos/drives.h"
#include "platform/dos/errors.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/dos/text.h"
#include "platform/ui/list_widget.h"
#include "platform/ui/peer.h"
#include "platform/ui/screen.h"
#include "platform/ui/stock_pictures.h"

#include <QComboBox>

#include <algorithm>
#include <set>
#include <utility>

namespace ui {
namespace {

// Gives each folder one spelling, so that SetDirectory and OpenSelectedFolder can compare paths as
// plain text.
std::string FullFolderName(const std::string& path)
{
    return dos::LowerCase(dos::ExpandFileName(path));
}

std::vector<std::string> VisibleNames(const std::string& directory, int kind, const std::string& mask)
{
    const std::vector<std::string> patterns = dos::Split(mask, ';');
    std::set<std::string> names;
    for (const dos::FolderEntry& entry : dos::ListFolder(directory)) {
        const auto matches = [&](const std::string& pattern) { return dos::MatchesPattern(entry.name, pattern); };
        // The entry must have the wanted attribute and must not be hidden; its other attributes
        // don't matter. A name that fits several patterns is still added once, and the set puts
        // the names in order.
        if ((entry.attributes & (kind | dos::faHidden)) == kind && std::ranges::any_of(patterns, matches))
            names.insert(dos::LowerCase(entry.name));
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> Subfolders(const std::string& directory)
{
    return VisibleNames(directory, dos::faDirectory, "*");
}

// For c:\dos\games the levels are c:\, dos and games. The split takes the backslash off the drive,
// and it is put back so that the first item names the root.
std::vector<std::string> LevelsOf(const std::string& directory)
{
    std::vector<std::string> levels = dos::Split(directory, '\\');
    levels.front() += '\\';
    return levels;
}

} // namespace

TFileListBox::TFileListBox() : directory_(FullFolderName("."))
{
    // OnClick is taken for the list's own use. Code that assigned another handler to it would cut
    // OnChange off from the user's selections.
    OnClick = [this] { Raise(OnChange); };
}

void TFileListBox::SetDirectory(const std::string& directory)
{
    // The exchange stores the new folder and gives the old one for the comparison, so Update
    // already reads the new one.
    if (!dos::SameText(std::exchange(directory_, directory), directory))
        Update();
}

void TFileListBox::SetMask(const std::string& mask)
{
    if (std::exchange(mask_, mask) != mask)
        Update();
}

void TFileListBox::Update()
{
    try {
        SetItems(VisibleNames(directory_, dos::faArchive, mask_));
    } catch (const dos::EInOutError&) {
        // The names of an earlier listing must not pass for this folder's.
        SetItems({});
    }
    // Raised outside the try block, so that an EInOutError from the handler reaches the caller and
    // isn't taken for a failed listing.
    Raise(OnChange);
}

TDirectoryListBox::TDirectoryListBox()
{
    WidgetOf<ListWidget>(*this).onOpen = [this] { return OpenSelectedFolder(); };
    const std::string current = FullFolderName(".");
    try {
        // Show is enough here: the folder is current already, and no file list or handler can be
        // attached yet.
        Show(current, Subfolders(current));
    } catch (const dos::EInOutError&) {
        Show(current, {}); // the window must open wherever the program was started
    }
}

void TDirectoryListBox::SetDirectory(const std::string& path)
{
    const std::string directory = FullFolderName(path);
    if (directory == directory_)
        return;
    // The order keeps a failed move without effect. A folder that can't be listed throws before
    // the current folder changes, and a failing ChDir throws before the list does.
    const std::vector<std::string> subfolders = Subfolders(directory);
    dos::ChDir(directory);
    Show(directory, subfolders);
    ReportChange();
}

void TDirectoryListBox::Update()
{
    // The subfolders are read before Show runs, so an error leaves the old list in place.
    Show(directory_, Subfolders(directory_));
    ReportChange();
}

void TDirectoryListBox::Show(const std::string& directory, const std::vector<std::string>& subfolders)
{
    directory_ = directory;
    std::vector<std::string> items = LevelsOf(directory_);
    const int depth = static_cast<int>(items.size());
    items.insert(items.end(), subfolders.begin(), subfolders.end());
    SetItems(std::move(items));

    auto& list = WidgetOf<ListWidget>(*this);
    const QIcon open = ToScreen(OpenFolderGlyph);
    const QIcon closed = ToScreen(ClosedFolderGlyph);
    for (int row = 0; row < Count(); ++row) {
        list.item(row)->setIcon(row < depth ? open : closed);
        // With c:\dos\games and subfolders a and b, depth is 3. Rows 0 to 2 get levels 0 to 2 and
        // open folders, rows 3 and 4 both get level 3 and closed ones, and row 2, games, is
        // selected.
        list.item(row)->setData(ListWidget::LevelRole, std::min(row, depth));
    }
    SetItemIndex(depth - 1);
}

void TDirectoryListBox::ReportChange() const
{
    if (FileList)
        FileList->SetDirectory(directory_);
    Raise(OnChange);
}

// In that example, item 3 gives c:\dos\games\a, while item 1 is joined from the first two levels
// and gives c:\dos. The index must not be negative.
std::string TDirectoryListBox::PathOfItem(int index) const
{
    if (index >= std::ssize(LevelsOf(directory_)))
        return dos::AddBackslash(directory_) + Item(index);
    std::string path = Item(0);
    for (int level = 1; level <= index; ++level)
        path = dos::AddBackslash(path) + Item(level);
    return path;
}

bool TDirectoryListBox::OpenSelectedFolder()
{
    if (ItemIndex() < 0 || PathOfItem(ItemIndex()) == directory_)
        return false;
    // The user caused this move, so it goes through Dispatch, which shows an error instead of
    // passing it to the toolkit. The result is true even then, because the request has been dealt
    // with.
    Dispatch([this] { SetDirectory(PathOfItem(ItemIndex())); });
    return true;
}

TDriveComboBox::TDriveComboBox()
{
    std::vector<std::string> drives;
    for (const char letter : dos::DriveLetters())
        drives.push_back({letter, ':'});
    SetItems(std::move(drives));
    TComboBox::SetItemIndex(IndexOf(dos::CurrentDrive()));
}

char TDriveComboBox::Drive() const
{
    return ItemIndex() < 0 ? '\0' : Item(ItemIndex()).front();
}

void TDriveComboBox::SetDrive(char drive)
{
    const int index = IndexOf(drive);
    // Checked before anything changes, so an unknown drive leaves the selection alone.
    if (index < 0)
        throw dos::EInOutError(dos::IoError::InvalidDrive);
    if (index == ItemIndex())
        return;
    // The selection must change first, because FollowSelection takes the drive from it.
    SetItemIndex(index);
    FollowSelection();
}

void TDriveComboBox::ShowItems()
{
    TComboBox::ShowItems();
    for (int index = 0; index < Count(); ++index) {
        const bool removable = dos::GetDriveType(Item(index).front()) == dos::DriveType::Removable;
        WidgetOf<QComboBox>(*this).setItemIcon(index, ToScreen(removable ? DisketteGlyph : HardDiskGlyph));
    }
}

void TDriveComboBox::Chosen()
{
    // The toolkit also reports a choice of the drive that was selected already.
    if (!DirList || DirList->Directory().front() != Drive())
        FollowSelection();
}

int TDriveComboBox::IndexOf(char drive) const
{
    // Items have the form c: in lower case, so C is looked up as c: too.
    const auto found = std::ranges::find(Items(), std::string{dos::LoCase(drive), ':'});
    return found == Items().end() ? -1 : static_cast<int>(found - Items().begin());
}

void TDriveComboBox::FollowSelection()
{
    if (DirList) {
        try {
            DirList->SetDirectory(dos::GetDir(Drive()));
        } catch (const dos::Exception&) {
            // The folder list is asked which drive it shows, rather than the old drive being
            // remembered. That stays right when the error came from a handler after the move had
            // succeeded. OnChange is not raised.
            SetItemIndex(IndexOf(DirList->Directory().front()));
            throw;
        }
    }
    Raise(OnChange);
}

} // namespace ui
