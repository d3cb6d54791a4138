// Where the controls stand and what they say. Places are left, top, width and height inside the parent.

#include "copy_utility/pictures.h"
#include "copy_utility/quvdupeu.h"
#include "platform/ui/stock_pictures.h"

namespace copy_utility {
namespace {

using namespace ui;

// These differ only in face, size and colour. GaugeFont names no colour, so it keeps the default
// of TFont.
constexpr TFont BlackBold13{Typeface::System, 13, clBlack};
constexpr TFont NavyBold13{Typeface::System, 13, clNavy};
constexpr TFont NavyBold15{Typeface::System, 15, clNavy};
constexpr TFont WhiteBold13{Typeface::System, 13, clWhite};
constexpr TFont GaugeFont{Typeface::SansSerifBold, 12};

// Fields left out keep the defaults of Bevels. The Groove pair leaves the outer bevel to that
// default, while the Raised pair switches it off with bvNone, so a change to the defaults reaches
// some panels and not others.
constexpr Bevels Groove1{.inner = bvLowered};
constexpr Bevels Groove2{.inner = bvLowered, .width = 2};
constexpr Bevels Raised2{.outer = bvNone, .inner = bvRaised, .width = 2};
constexpr Bevels Raised3{.outer = bvNone, .inner = bvRaised, .width = 3};
constexpr Bevels Sunken2{.outer = bvLowered, .inner = bvLowered, .width = 2};
constexpr Bevels Sunken3{.outer = bvLowered, .inner = bvLowered, .width = 3};

constexpr Look Gray{.color = clGray};
// Shared by BannerPanel, BannerPanel2 and Panel1, so that the title stays the same from page to
// page.
constexpr Look Banner{.text = "Ostrel Diskette Installation Utility", .font = WhiteBold13, .color = clBlue};
// Shared by EchoPanel and NTStatusPanel, which SetCopyStatus fills with the same text.
constexpr Look Status{.font = NavyBold15, .hint = "Shows the current operation"};

// Callers work from the outside in: a panel is placed before the controls that name it as their
// parent.
void Panel(TPanel& panel, TControl& parent, std::string_view name, TRect bounds, Bevels bevels, const Look& look = {})
{
    panel.Place(parent, name, bounds, look);
    panel.SetBevels(bevels);
}

void Button(
    TBitBtn& button, TControl& parent, std::string_view name, TRect bounds, const TPicture& glyph, const Look& look)
{
    button.Place(parent, name, bounds, look);
    button.SetGlyph(glyph);
}

// The kind is set before Place, so that the caption in look, such as "&Start Copy", is applied
// after whatever the kind brings with it.
void OkButton(TBitBtn& button, TControl& parent, std::string_view name, TRect bounds, const Look& look)
{
    button.SetKind(bkOK);
    button.Place(parent, name, bounds, look);
}

// An edit box that the program fills through SetText and the user cannot type in.
void Readout(TEdit& edit, TControl& parent, std::string_view name, TRect bounds, const Look& look = {})
{
    edit.Place(parent, name, bounds, look);
    edit.MakeReadOnly();
}

} // namespace

// The layout comes before the handlers are bound, so the states set while placing controls, such
// as Check and SetMask, do not run handlers on a half-built window. The timer is enabled last,
// when its OnTimer is in place.
TLaunchSite::TLaunchSite()
    : TForm({.name = "LaunchSite",
        .bounds = {333, 67, 738, 620},
        .color = {0, 0, 164},
        .border = bsNoClose,
        .state = wsMaximized})
{
    LayOutWindow();
    BindEvents();
    StartingGun.Enable();
}

// clang-format off
void TLaunchSite::LayOutWindow()
{
    QuvLogoImage.Place(*this, "QuvLogoImage", {5, 8, 108, 73});
    QuvLogoImage.SetPicture(Logo);
    // Hidden at first; a double click on the logo toggles it and a click on the box hides it.
    VersionBox.Place(*this, "VersionBox", {122, 19, 141, 39},
        {.font = {Typeface::SansSerifBold, 11}, .visible = false});
    // QUV_VERSION has to be a string literal, because it is joined to the text simply by standing
    // next to it. The date is that of the last compilation of this file, so a build that leaves
    // this file alone keeps the older date.
    VersionBox.SetLines({"QUVDUPE version " QUV_VERSION, "Built " __DATE__});
    StatusBar1.PlaceAtBottom(*this, "StatusBar1", 14);
    StatusBar1.Hold(StatusPanel1, "StatusPanel1");

    // The corner at 0, 0 is provisional, as FormCreate and FormResize move the panel to the
    // middle. Its size leaves the notebook a margin of 9 on each side: 9 + 457 + 9 = 475 and 9 +
    // 345 + 9 = 363.
    Panel(WindowPanel, *this, "WindowPanel", {0, 0, 475, 363}, {.borderWidth = 1, .inner = bvLowered, .width = 4},
        {.visible = false});
    MainNotebook.Place(WindowPanel, "MainNotebook", {9, 9, 457, 345});
    // MainNotebookPageChanged and goBackToStartClick compare or pass these page names as text, so
    // a name changed here must be changed there too.
    LayOutImagesStart(MainNotebook.AddPage("ImagesStart"));
    LayOutHardCopy(MainNotebook.AddPage("HardCopy"));
    LayOutSoftCopy(MainNotebook.AddPage("SoftCopy"));
    LayOutHidden(MainNotebook.AddPage("Hidden"));
}

void TLaunchSite::LayOutImagesStart(TControl& page)
{
    Panel(OpeningPanel,         page,                 "OpeningPanel",         {0, 0, 457, 340},  Groove1, Gray);
    Panel(BannerPanel,          OpeningPanel,         "BannerPanel",          {8, 13, 440, 33},  Groove2, Banner);
    // Lies within the area of OpeningPanel, since 52 + 285 = 337 is less than 340, but is a child
    // of the page and not of that panel.
    Panel(CourseSelectionPanel, page,                 "CourseSelectionPanel", {8, 52, 440, 285}, Groove2);
    // More than a heading: LabelAndMeasure passes this panel's text to WriteReadMe for each
    // diskette.
    Panel(CourseNamePanel,      CourseSelectionPanel, "CourseNamePanel",      {16, 10, 407, 28}, Groove2);

    ImagesDirectoryBox.Place(CourseSelectionPanel, "ImagesDirectoryBox", {16, 48, 155, 115},
        {.hint = "Use to select another directory for the source images"});
    ImagesDriveBox.Place(CourseSelectionPanel, "ImagesDriveBox", {17, 170, 155, 22},
        {.color = clWhite, .hint = "Use to select another dirve for the source images"});
    ImagesFileBox.Place(CourseSelectionPanel, "ImagesFileBox", {181, 46, 93, 140},
        {.hint = "Shows the list of images that will be copied"});
    // Links the three lists into a chain: a new drive changes the folder list, and a new folder
    // changes the file list. The links are plain pointers to members of this form, so they hold as
    // long as the form does.
    ImagesDriveBox.DirList = &ImagesDirectoryBox;
    ImagesDirectoryBox.FileList = &ImagesFileBox;
    ImagesFileBox.SetMask(ImageMask);

    Panel(CopyTypePanel, CourseSelectionPanel, "CopyTypePanel", {282, 46, 136, 140}, {.inner = bvRaised, .width = 2});
    Label9.Place(CopyTypePanel, "Label9", {6, 6, 99, 16}, {.text = "Copy to:", .font = NavyBold13});
    Label9.SetAlignment(taCenter);
    // The letter after an ampersand is the Alt key shortcut. This page uses D, H, X and N, and a
    // new caption needs a letter that is still free.
    CopytoDiskettes.Place(CopyTypePanel, "CopytoDiskettes", {13, 26, 90, 13},
        {.text = "&Diskettes", .hint = "Click here if you wish to copy to diskettes"});
    // Diskettes are the choice until the user picks the hard disk.
    CopytoDiskettes.Check();
    CopyToHardDisk.Place(CopyTypePanel, "CopyToHardDisk", {13, 45, 90, 13},
        {.text = "&Hard Disk", .hint = "Click here if you wish to copy to a location on a hard disk"});
    Label2.Place(CopyTypePanel, "Label2", {5, 72, 108, 21}, {.text = "Also copy the ", .font = NavyBold13});
    // Starts both disabled and grayed. Grayed is a third state beside checked and unchecked, so
    // code that reads the box has to allow for it.
    CopyUtilityDisk.Place(CopyTypePanel, "CopyUtilityDisk", {6, 97, 119, 25},
        {.text = "QUV Utility Disk", .font = BlackBold13,
         .hint = "Check this box if you need a copy of the QUV Utility Disk installation program", .enabled = false});
    CopyUtilityDisk.SetState(cbGrayed);

    Panel(Prompt1Panel,   CourseSelectionPanel, "Prompt1Panel",   {18, 196, 399, 37}, Groove1,
        {.text = "Select the type of copy you wish to make, then click Next.", .font = BlackBold13});
    Panel(ButtonBarPanel, CourseSelectionPanel, "ButtonBarPanel", {4, 242, 432, 39},  {.width = 2});
    Button(doFIrstExit, ButtonBarPanel, "doFIrstExit", {177, 6, 82, 27}, ExitGlyph,
        {.text = "E&xit", .hint = "Cancel and exit"});
    // Stays disabled until there are images to copy; MainNotebookPageChanged calls
    // EnableNextIfImagesListed when this page is shown. It is placed directly because the Button
    // helper has no way to put the glyph on the right of the text.
    doSomeCopy.Place(ButtonBarPanel, "doSomeCopy", {283, 6, 134, 27},
        {.text = "&Next", .hint = "Click here to proceed to the next step.", .enabled = false});
    doSomeCopy.SetGlyph(NextGlyph, blGlyphRight);
}

void TLaunchSite::LayOutHardCopy(TControl& page)
{
    Panel(WhereToPanel,         page,          "WhereToPanel",         {0, 0, 455, 340},  Groove1);
    Panel(HardCopyPanel,        WhereToPanel,  "HardCopyPanel",        {2, 2, 451, 336},  Groove2, Gray);
    Panel(BannerPanel2,         HardCopyPanel, "BannerPanel2",         {8, 13, 434, 33},  Groove2, Banner);
    Panel(FloppySelectionPanel, HardCopyPanel, "FloppySelectionPanel", {9, 56, 432, 158}, Groove2);

    ToDirectory.Place(FloppySelectionPanel, "ToDirectory", {13, 13, 132, 98},
        {.font = BlackBold13, .hint = "Use to sleect the destination directory."});
    ToDrive.Place(FloppySelectionPanel, "ToDrive", {13, 120, 132, 22},
        {.font = BlackBold13, .hint = "Use to select another destination drive"});
    // No file list is linked here, unlike on the first page, since only a folder is chosen.
    ToDrive.DirList = &ToDirectory;
    Label1.Place(FloppySelectionPanel, "Label1", {162, 19, 236, 32},
        {.text = "Select and confirm the destination  for the course installation files.", .font = BlackBold13});
    Label1.WrapWords();
    // A plain edit and not a Readout: the user may type a folder, and DirNameExit runs when the
    // focus leaves it.
    DirName.Place(FloppySelectionPanel, "DirName", {152, 64, 265, 24});
    Button(doSelectTarget, FloppySelectionPanel, "doSelectTarget", {195, 108, 182, 31}, DestinationGlyph,
        {.text = "Confirm &Destination", .hint = "Destination must be confirmed before a copy can start."});
    // Enter confirms the destination. The copy button starts disabled, and MainNotebookPageChanged
    // disables it again when this page is opened, so the destination has to be confirmed first.
    doSelectTarget.SetDefault(true);

    Panel(HardCounterPanel, HardCopyPanel, "HardCounterPanel", {9, 222, 432, 52}, Groove2);
    // This row is read from left to right as one sentence, for example "3 of 12 installation image
    // files have been copied." The left edges 9, 55, 75, 122 and 142 keep the pieces in that
    // order, so a wider piece means moving those after it.
    Readout(HardCount, HardCounterPanel, "HardCount", {9, 15, 42, 23},  {.color = clWhite});
    OfLabel.Place(HardCounterPanel,      "OfLabel",   {55, 19, 17, 16}, {.text = "of "});
    Readout(HardStop,  HardCounterPanel, "HardStop",  {75, 15, 41, 23}, {.enabled = false});
    // Completes the sentence to "All installation image files have been copied." once it is made
    // visible. ResetCounters and the return to the first page hide it again.
    AllDoneLabel.Place(HardCounterPanel, "AllDoneLabel", {122, 19, 16, 16},
        {.text = "All", .font = BlackBold13, .visible = false});
    Hardcopystatus1Label.Place(HardCounterPanel, "Hardcopystatus1Label", {142, 19, 276, 16},
        {.text = "installation image files have been copied.", .font = BlackBold13});

    Panel(HardButtonBarPanel, HardCopyPanel, "HardButtonBarPanel", {10, 283, 431, 40}, Raised2);
    Button(doGoback1,        HardButtonBarPanel, "doGoback1",        {6, 6, 125, 27},   PreviousGlyph,
        {.text = "&Previous", .hint = "Return to the main window"});
    Button(doHardCopyCancel, HardButtonBarPanel, "doHardCopyCancel", {147, 6, 125, 27}, CancelGlyph,
        {.text = "&Cancel", .hint = "Cancel and Exit"});
    OkButton(doHardCopy,     HardButtonBarPanel, "doHardCopy",       {282, 6, 122, 27},
        {.text = "&Start Copy", .hint = "Start copying", .enabled = false});
}

void TLaunchSite::LayOutSoftCopy(TControl& page)
{
    // SetCopyStatus and RepaintCopyPage repaint this panel while no messages are handled, so a
    // control that must stay current during a copy has to be placed inside it.
    Panel(SoftCopyPanel, page, "SoftCopyPanel", {0, 0, 457, 340}, {.borderLine = true, .inner = bvLowered, .width = 2},
        Gray);
    Panel(Panel1,     SoftCopyPanel, "Panel1",     {8, 13, 440, 33},   Groove2, Banner);
    Readout(CNameBox, SoftCopyPanel, "CNameBox",   {13, 51, 417, 22},  {.font = {Typeface::TimesBold, 13}});
    Panel(FilesPanel, SoftCopyPanel, "FilesPanel", {11, 80, 248, 202}, Raised3);

    // One label heads two columns, and the spaces in it push the second heading over ThisDiskette.
    // Another font or text shifts that heading.
    Label5.Place(FilesPanel, "Label5", {17, 6, 227, 20}, {.text = "Copy file ...              To diskette #"});
    // The position in this list is the diskette number less one: CopyOneDiskette takes Item(number
    // - 1), so diskette 1 is item 0. Sorting or filtering the list would change which image goes
    // to which diskette.
    FloppyList.Place(FilesPanel, "FloppyList", {13, 24, 107, 146},
        {.font = BlackBold13, .hint = "Indicates the file that is or will be copied.  Can be used to restart a job"});
    Readout(ThisDiskette,   FilesPanel, "ThisDiskette",   {154, 30, 43, 22});
    Label8.Place(FilesPanel,            "Label8",         {163, 61, 41, 21},   {.text = " of"});
    Readout(TotalDiskettes, FilesPanel, "TotalDiskettes", {154, 88, 43, 23});
    Label6.Place(FilesPanel,            "Label6",         {145, 122, 72, 16},  {.text = "on  drive: "});
    // The copy asks this box for its drive letter when it runs; no copy of the letter is kept
    // here.
    FloppyDriveBox.Place(FilesPanel,    "FloppyDriveBox", {127, 147, 110, 22}, {.hint = "Choose another floppy drive "});
    CopyOneFileToggle.Place(FilesPanel, "CopyOneFileToggle", {13, 173, 212, 20},
        {.text = "Recopy one diskette only.", .font = BlackBold13});

    ProgressPanel.Place(SoftCopyPanel, "ProgressPanel", {264, 80, 177, 202});
    // Gauges is added in a statement of its own so that it becomes page 0. As two arguments of one
    // call, the pages could be added in either order. ProgressPanelClick flips between them with 1
    // - PageIndex(), which works for exactly two pages.
    TControl& gauges = ProgressPanel.AddPage("Gauges");
    LayOutProgress(gauges, ProgressPanel.AddPage("NtXCopy"));

    Panel(SoftCopyButtonPanel, SoftCopyPanel, "SoftCopyButtonPanel", {10, 290, 428, 40}, Raised2);
    Button(GoBacktoStart,       SoftCopyButtonPanel, "GoBacktoStart",     {19, 7, 120, 27},  PreviousGlyph,
        {.text = "&Previous", .hint = "Return to previous window to start another operation"});
    Button(doSoftCopyCancel,    SoftCopyButtonPanel, "doSoftCopyCancel",  {149, 7, 120, 27}, CancelGlyph,
        {.text = "&Cancel", .hint = "Cancel and exit"});
    // Enabled from the start, unlike doHardCopy, as this page has no destination to confirm.
    OkButton(doStartFloppyCopy, SoftCopyButtonPanel, "doStartFloppyCopy", {279, 7, 120, 27},
        {.text = "&Start Copy", .hint = "Start copying images to diskettes"});
}

// Both pages hold a panel with the same bounds, so a flip from one to the other seems to happen in
// place. SetCopyStatus writes to both, whichever is showing.
void TLaunchSite::LayOutProgress(TControl& gauges, TControl& ntXCopy)
{
    Panel(GaugePanel,         gauges,     "GaugePanel",         {5, 0, 160, 202},  Raised3);
    Panel(EchoPanel,          GaugePanel, "EchoPanel",          {6, 7, 145, 21},   {.outer = bvLowered, .width = 2}, Status);
    Panel(CourseGaugePanel,   GaugePanel, "CourseGaugePanel",   {18, 38, 48, 128}, Sunken3);
    Panel(DisketteGaugePanel, GaugePanel, "DisketteGaugePanel", {90, 38, 48, 128}, Sunken3);
    // The names run crosswise: DisketteGauge stands in CourseGaugePanel and shows the whole
    // course, while FileGauge stands in DisketteGaugePanel and shows the current image.
    DisketteGauge.Place(CourseGaugePanel, "DisketteGauge", {6, 6, 36, 116},
        {.font = GaugeFont, .hint = "Shows overall progress for course and utilities"});
    // Progress here is counted in blocks, 178 to a diskette: CopyOneDiskette starts the third one
    // at (3 - 1) * 178 = 356. The maximum has to be on the same scale as the course being copied.
    DisketteGauge.SetMaxValue(15);
    FileGauge.Place(DisketteGaugePanel,   "FileGauge",     {6, 6, 36, 116},
        {.font = GaugeFont, .hint = "Shows approximate progress for the current image"});
    // Holds only until CopyOneDiskette replaces it with the size of the image divided by
    // CopyBlockSize.
    FileGauge.SetMaxValue(177);
    Label7.Place(GaugePanel, "Label7", {17, 172, 131, 16}, {.text = "Course      Diskette"});

    Panel(XcopyPanel,    ntXCopy,    "XcopyPanel",    {5, 0, 160, 202},  Raised3);
    Label3.Place(XcopyPanel,         "Label3",        {29, 8, 116, 17},  {.text = "Copy Status"});
    Panel(NTStatusPanel, XcopyPanel, "NTStatusPanel", {8, 40, 145, 37},  Sunken2, Status);
    Panel(EggTimer,      XcopyPanel, "EggTimer",      {8, 100, 145, 29}, Sunken2,
        {.font = NavyBold15, .hint = "Shows the elapsed time when copying an image file"});
}

// The controls on this page serve as storage. LabelAndMeasure hands the two memos to the functions
// that write the small files, and SetCopyStatus looks up its texts in copyStatusDisplay.
void TLaunchSite::LayOutHidden(TControl& page)
{
    ReadMeMemo.Place(page, "ReadMeMemo", {3, 102, 449, 78}, {.font = {Typeface::SansSerif, 12}});
    DiskIDMemo.Place(page, "DiskIDMemo", {2, 208, 436, 90}, {.font = {Typeface::SansSerif, 12}});
    ReadMeMemo.ShowVerticalScrollBar();
    DiskIDMemo.ShowVerticalScrollBar();
    copyStatusDisplay.Place(page, "copyStatusDisplay", {232, 16, 145, 21},
        {.font = {Typeface::SansSerifBold, 12}, .color = clYellow, .visible = false, .enabled = false});
    // The order is tied to CopyStatus, whose values SetCopyStatus uses as indexes: index 4 gives
    // "Copying image file". A text inserted in the middle shifts the ones after it, so the
    // enumeration must change with the list. Item 0 is a single space, which makes the status look
    // empty.
    copyStatusDisplay.SetItems({
        " ",
        "Writing ReadMe file",
        "Writing ID file",
        "Checking space",
        "Copying image file",
        "Copy completed",
        "Requesting diskette",
        "Copy cancelled",
        "Updating directory",
        "I/O Error!",
        "Closing file...",
    });
}
// clang-format on

} // namespace copy_utility
