#pragma once
// A design change of the open project (the settings dialog's OK) as an undoable step: the published
// properties the dialog changed go from their values before to those after and back, and nothing
// else of the project moves. As at every OK, the picture proportions are applied and crops made
// for other proportions cleared (ProjectSession::applyAspect); undo gives those crops back. The
// picture items it keeps stay valid as the other picture edits' do (see PictureEdits.h). UI thread
// only.

#include "generator/GallerySettings.h"
#include "generator/PublishedProperties.h"
#include "picturelist/PictureItem.h"

#include <QUndoCommand>
#include <vector>

class ProjectSession;

class DesignEdit : public QUndoCommand {
public:
    // The session's design now is what undo puts back.
    DesignEdit(ProjectSession &session, const GallerySettings &after, const QString &text);

    bool changesAnything() const { return !m_changed.empty(); }

    void undo() override;
    void redo() override;

private:
    void takeChanged(const GallerySettings &from);

    ProjectSession &m_session;
    GallerySettings m_before;
    GallerySettings m_after;
    std::vector<const PublishedProperty *> m_changed;
    QList<std::pair<PictureItem *, Rect>> m_crops;
};
