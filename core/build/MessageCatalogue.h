#pragma once
// Every user message of the builder; Msg::ProductName is the product name, the caption of every
// message box. Texts carry printf-style placeholders (%s, %d, %3d) filled by formatMessage.

#include <QString>
#include <QVariantList>

// The catalogue's keys; the numbers are the messages' numbers.
enum class Msg {
    ProductName = 0,
    Unused = 1,
    ChooseOutputFolder = 2,
    ChoosePictureFolder = 3,
    NoPicturesInFolder = 4,
    PictureCount = 5,
    PictureAndSelectionCount = 6,
    PictureNumberAndName = 7,
    SaveCurrentProject = 8,
    ProjectChangedSave = 9,
    ProjectWithoutPicturesDelete = 10,
    ReopenSavingChanges = 11,
    ReopenDiscardingChanges = 12,
    NewProjectName = 13,
    InvalidProjectName = 14,
    ProjectExists = 15,
    PicturesFoundAdd = 16,
    ProjectCaption = 17,
    FolderCaption = 18,
    Created = 19,
    Updated = 20,
    FileDetails = 21,
    NoPictures = 22,
    CropsResetBySize = 23,
    OutputFolderNotCreated = 24,
    NewVersionAvailable = 25,
    NoUpdate = 26,
    DemoModeOutput = 30,
    PicturesInaccessible = 31,
    DifferingFieldsNote = 32,
    SystemFilesDamaged = 33,
    PicturesMissing = 34,
    ChooseReplacementFolder = 35,
    ProjectFilesAssociated = 36,
    // A failed update check is told as such, never as "no update".
    UpdateCheckFailed = 37,
    // F1 never does nothing: a help page missing from the help folder is named.
    HelpPageMissing = 38,
    // Files an add or a drop leaves out because no reader takes them, each with its reason.
    PicturesNotReadable = 39,
    // A page or address the desktop could not open in the browser is named.
    BrowserNotStarted = 40,
    // A recent project whose file is gone: Yes removes it from the history.
    RecentProjectMissing = 41,
    // A build into the gallery folder of another project asks first.
    OutputFolderOfOtherProject = 42,
    // An output folder that exists but cannot be written, with the system's reason.
    OutputFolderNotWritable = 43,
    // The status bar of the picture list: counts, then the cursor's number and file name.
    PictureListStatus = 44,
    // A folder a build writes into is a link to somewhere else: the build would write outside the
    // output folder, so it does not start.
    OutputFolderHasLink = 45,
    EndOfData = 46,
};

QString messageText(Msg key);

// messageText(key) with its placeholders filled from args in order.
QString formatMessage(Msg key, const QVariantList &args = {});
