#pragma once
// What a ProjectSession asks of the window it belongs to: the questions of the project workflow
// (catalogue messages by key), error reports, the save dialog, and the fields that the
// window holds for the project (output names, title, description, identifier, output folder).
// The desktop program answers with message boxes and file dialogs; tests answer from a script.
//
// Called on the UI thread only, from inside the session's operations.

#include "build/MessageCatalogue.h"

#include <QSize>
#include <QString>
#include <QVariantList>

class GallerySettings;

class ProjectSessionHost {
public:
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~ProjectSessionHost() = default;

    // Catalogue message key filled with args, answered with one of buttons.
    virtual Answer ask(Msg key, const QVariantList &args, Buttons buttons) = 0;
    // A file that could not be read, written or deleted; text begins with "[Err] ".
    virtual void showError(const QString &text) = 0;
    // The path chosen in the save dialog (starting in folder with name proposed), empty when cancelled.
    virtual QString chooseSavePath(const QString &folder, const QString &name) = 0;

    // The window's project fields, and the picture details being edited, go into gallery.
    virtual void formToProject(GallerySettings &gallery) = 0;
    // The window's project fields show gallery (the output folder included).
    virtual void projectToForm(const GallerySettings &gallery) = 0;

    // A new project takes the design currently set in the design settings dialog.
    virtual void takeCurrentDesign(GallerySettings &) {}
    // A project was loaded: the design settings dialog starts from it.
    virtual void projectLoaded(const GallerySettings &) {}
    // The picture and thumbnail sizes for the crop controls; picture crops were cleared when cropsCleared.
    virtual void aspectApplied(QSize, QSize, bool) {}
    // The current project path changed (empty: a project never saved).
    virtual void pathChanged(const QString &) {}
    virtual void historyChanged() {}
    // A project is being opened or started: the picture list comes to the front.
    virtual void showPictureList() {}
};
