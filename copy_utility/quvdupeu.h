/*
 * Gathers the controls, INI links, shells and working state of the program's window in one class,
 * whose methods are spread over several source files and share these members. StartUp, run from
 * the StartingGun timer, reads the INI links into settings such as CourseId and QuvUtilLoc and
 * fills the first page before WindowPanel is shown. The links and shells report through
 * StatusPanel1. A shell that waits keeps processing messages, so event handlers can run, and
 * change this state, before its Execute has returned.
 */
#pragma once

#include "platform/components/ini_link.h"
#include "platform/components/shell.h"
#include "platform/components/status_bar.h"
#include "platform/components/windows_link.h"
#include "platform/ui/buttons.h"
#include "platform/ui/file_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/gauge.h"
#include "platform/ui/image.h"
#include "platform/ui/text_controls.h"
#include "platform/ui/timer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace copy_utility {

inline constexpr const char* ApplicationTitle = "QUV Disk Copy Utility";
// StartUp looks for this file in the program's own folder when QUVDUPE.INI has given no location
// for it.
inline constexpr const char* UtilityProgram = "quvutil.exe";
// Two patterns parted by a semicolon; the second takes any name that begins with setup.w, such as
// setup.w02.
inline constexpr const char* ImageMask = "setup.exe;setup.w*";
inline constexpr std::int32_t CopyBlockSize = 8192;

// The outcome shared by LabelAndCheckSpace, CopyOneDiskette, RequestAndCopy and CopyDiskettes, so
// a single step and a whole range of diskettes report in the same terms.
enum class DisketteCopyState : std::uint8_t { Done, Cancelled, Failed, Retry };

// The items of copyStatusDisplay, in their order.
enum class CopyStatus {
    // The values count from 0: Blank is 0 and ClosingFile is 10. A value inserted in between moves
    // those after it, so the list of copyStatusDisplay must change with it.
    Blank,
    WritingReadMe,
    WritingIdFile,
    CheckingSpace,
    CopyingImage,
    Completed,
    RequestingDiskette,
    Cancelled,
    UpdatingDirectory,
    IoError,
    ClosingFile,
};

// Exactly three characters: zeros in front of a short number, the first three digits of a long one.
std::string PadTo3(int number);

// Minutes and seconds, as 1:05. Whole hours are not shown.
std::string FormatElapsed(std::chrono::seconds elapsed);

// The copy utility's only window. Each group of its methods has the source file that is named above it.
class TLaunchSite : public ui::TForm {
public:
    TLaunchSite();

    ui::TImage QuvLogoImage;
    ui::TMemo VersionBox;
    ui::TPanel WindowPanel;
    ui::TNotebook MainNotebook;
    components::TtpStatusBar StatusBar1;
    // Declared ahead of the INI links and shells because they keep references to it; members are
    // destroyed in reverse order, so the panel outlives them.
    components::TtpStatusPanel StatusPanel1;

    // Page "ImagesStart"
    ui::TPanel OpeningPanel, BannerPanel, CourseSelectionPanel, CourseNamePanel;
    ui::TPanel CopyTypePanel, Prompt1Panel, ButtonBarPanel;
    ui::TDirectoryListBox ImagesDirectoryBox;
    ui::TDriveComboBox ImagesDriveBox;
    ui::TFileListBox ImagesFileBox;
    ui::TLabel Label9, Label2;
    ui::TRadioButton CopytoDiskettes, CopyToHardDisk;
    // StartUp clears the tick and enables the box only when QuvUtilLoc is not empty.
    ui::TCheckBox CopyUtilityDisk;
    ui::TBitBtn doFIrstExit, doSomeCopy;

    // Page "HardCopy"
    ui::TPanel WhereToPanel, HardCopyPanel, BannerPanel2, FloppySelectionPanel, HardCounterPanel, HardButtonBarPanel;
    ui::TDirectoryListBox ToDirectory;
    ui::TDriveComboBox ToDrive;
    ui::TLabel Label1, OfLabel, AllDoneLabel, Hardcopystatus1Label;
    ui::TEdit DirName, HardCount, HardStop;
    ui::TBitBtn doSelectTarget, doGoback1, doHardCopyCancel, doHardCopy;

    // Page "SoftCopy"
    ui::TPanel SoftCopyPanel, Panel1, FilesPanel, SoftCopyButtonPanel;
    ui::TEdit CNameBox, ThisDiskette, TotalDiskettes;
    ui::TLabel Label5, Label8, Label6;
    ui::TListBox FloppyList;
    // KeepOnlyDisketteDrives removes the drives that are not removable at start-up.
    ui::TDriveComboBox FloppyDriveBox;
    ui::TCheckBox CopyOneFileToggle;
    ui::TBitBtn GoBacktoStart, doSoftCopyCancel, doStartFloppyCopy;
    // StartUp turns to the page "NtXCopy" when UsesXcopy() is true, and to "Gauges" otherwise.
    ui::TNotebook ProgressPanel;
    ui::TPanel GaugePanel, EchoPanel, CourseGaugePanel, DisketteGaugePanel, XcopyPanel, NTStatusPanel, EggTimer;
    ui::TGauge DisketteGauge, FileGauge;
    ui::TLabel Label7, Label3;

    // Page "Hidden"
    ui::TMemo ReadMeMemo, DiskIDMemo;
    ui::TComboBox copyStatusDisplay;

    // Serves for a single tick: StartingGunTimer switches it off before it does anything else, and
    // an uninstall run switches it off as well.
    ui::TTimer StartingGun{std::chrono::milliseconds(500)};
    ui::TTimer Watcher{std::chrono::milliseconds(1000)};
    // Lies in the Windows folder; start-up reads LastQuvInst and WINTYPE from it.
    components::TIniFileLink QuvIniFileLink{components::flWindowsDir, "QUVSYS.INI", StatusPanel1};
    // Lies beside the program. Whether it exists decides DupeIniFound and where the caption and
    // the images folder come from.
    components::TIniFileLink QuvDupeIniLink{components::flExePath, "QUVDUPE.INI", StatusPanel1};
    components::TIniFileLink SetupIniLink{components::flExePath, "setup.ini", StatusPanel1};
    // With flNamed the folder is taken from IniPath, which is empty at first, so IniPath has to be
    // set before an entry is read or written. The same holds for TeskarIniLink.
    components::TIniFileLink QuvZorIniLink{components::flNamed, "QUVZOR.INI", StatusPanel1};
    components::TIniFileLink TeskarIniLink{components::flNamed, "Teskar.ini", StatusPanel1};
    // Returns as soon as the program has started, so this window can close while the other one
    // runs. Its Succeeded() stays false, since nothing is waited for.
    components::TWindowsShell SelfDestructShell{components::shlReturnAtOnce, StatusPanel1};
    // Execute returns only after the started program has ended, and Succeeded() then tells how it
    // went.
    components::TWindowsShell WindowsShell{components::shlWaitTillDone, StatusPanel1};
    components::TtpWindowsLink WindowsLink;

    // Derived from the images folder by LastDirName, and empty when there is no QUVDUPE.INI.
    std::string CourseId;
    std::string CourseName;
    std::string InstallStatus;
    std::string SourceDir;
    std::string DestDir;
    std::string WinType;
    // Without a QUVDUPE.INI this becomes the images folder, unless it is empty too.
    std::string LastQuvInst;
    // Empty means that no utility program is known; the entry NONE in QUVDUPE.INI is turned into
    // that.
    std::string QuvUtilLoc;
    std::string ImagesRoot;
    std::string ProposedCourseId; // the course for which DirName was last proposed
    // A steady clock, so that setting the PC's time during a copy cannot distort the elapsed time.
    std::chrono::steady_clock::time_point XcopyStart;
    bool DupeIniFound = false;
    // StartUp sets this flag and the two after it to false again.
    bool DisketteCopying = false;
    bool HardCopyDone = false;
    bool XcopyFrontDone = false;

private:
    // layout.cpp
    void LayOutWindow();
    void LayOutImagesStart(ui::TControl& page);
    void LayOutHardCopy(ui::TControl& page);
    void LayOutSoftCopy(ui::TControl& page);
    void LayOutProgress(ui::TControl& gauges, ui::TControl& ntXCopy);
    void LayOutHidden(ui::TControl& page);

    // quvdupeu.cpp
    void BindEvents();
    void FormCreate();
    void FormResize();
    void CentreWindowPanel();
    void MainNotebookPageChanged();
    void goBackToStartClick();
    void QuvLogoImageDblClick();
    void VersionBoxClick();

    // start_up.cpp
    struct Configuration;
    void StartingGunTimer();
    void StartUp();
    void KeepOnlyDisketteDrives();
    void ReadSystemIni();
    // Configuration is only declared in this header, which is enough for a return type;
    // start_up.cpp must define it ahead of this method's body.
    Configuration ReadDupeIni(const std::string& programFolder);
    void OpenImagesFolder(const std::string& folder);

    // uninstall.cpp
    void HandOffIfUninstalling();
    // Starts UNWISE.EXE only if both it and INSTALL.LOG lie in the folder, but closes the window
    // in either case.
    void RunUninstallAndClose(const std::string& folder);

    // course_selection.cpp
    void ImagesDirectoryBoxChange();
    void ImagesFileBoxChange();
    void CopyUtilityDiskClick();
    void doSomeCopyClick();
    void GoToDiskettePage();
    void GoToHardDiskPage();
    void EnableNextIfImagesListed();
    std::string SelectedSourceFolder() const;

    // progress.cpp
    void SetCopyStatus(CopyStatus status);
    void RepaintCopyPage();
    void ResetCounters();
    void ProgressPanelClick();
    void copyStatusDisplayChange();

    // diskette_set.cpp
    void doStartFloppyCopyClick();
    void FloppyListClick();
    void CopyOneFileToggleClick();
    void CopyDisketteRange(int from, int to);
    DisketteCopyState CopyDiskettes(int from, int to);
    DisketteCopyState RequestAndCopy(int number);
    void FinishRange();

    // one_diskette.cpp
    DisketteCopyState CopyOneDiskette(int number, int total);
    DisketteCopyState LabelAndCheckSpace(int number, int total, const std::string& source);
    std::optional<std::int32_t> LabelAndMeasure(int number, int total, char drive);
    void CopyImageToDiskette(const std::string& source, const std::string& root);

    // diskette_files.cpp
    static void WriteReadMe(int number, int total, const std::string& courseName, char drive, ui::TMemo& buffer);
    void WriteDiskIdFile(int number, int total, const std::string& courseId, char drive, ui::TMemo& buffer) const;

    // image_copy.cpp
    bool UsesXcopy() const;
    void CopyImageFile(const std::string& source, const std::string& destination);
    void StepGauges();
    void XcopyFile(const std::string& source, const std::string& destination);
    void WindowsShellExecute();
    void WatcherTimer();
    void WindowsShellPostShell();

    // destination.cpp
    void ToDriveChange();
    void ToDirectoryChange();
    void DirNameExit();
    void doSelectTargetClick();
    // OpenImagesFolder calls it as well, on the images folder, just before it asks GetDir for the
    // drive's current folder.
    void CreateDirectoryPath(const std::string& path);

    // hard_disk_copy.cpp
    void doHardCopyClick();
    void SaveLastInstallPath();

    // hand_over.cpp
    void doSoftCopyCancelClick();
    void doFIrstExitClick();
    void ConfirmExit();
    void HandOverAndClose();
};

} // namespace copy_utility
