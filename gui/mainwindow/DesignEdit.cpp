/*
 * Swaps a set of changed design properties in the session, back and forth. The constructor finds
 * the differing properties; redo() and undo() copy just those.
 */
#include "mainwindow/DesignEdit.h"

#include "appshell/ProjectSession.h"

#include <variant>

DesignEdit::DesignEdit(ProjectSession &session, const GallerySettings &after, const QString &text)
    : QUndoCommand(text), m_session(session), m_before(session.gallery()), m_after(after)
{
    for (const PublishedProperty &p : publishedProperties()) {
        const bool changed = std::visit([&](auto member) { return m_before.*member != m_after.*member; }, p.member);
        // Keeps pointers into the table of published properties, which must therefore outlive this
        // command.
        if (changed)
            m_changed.push_back(&p);
    }
}

void DesignEdit::takeChanged(const GallerySettings &from)
{
    GallerySettings &gallery = m_session.gallery();
    for (const PublishedProperty *p : m_changed)
        std::visit([&](auto member) { gallery.*member = from.*member; }, p->member);
}

void DesignEdit::undo()
{
    takeChanged(m_before);
    m_session.applyAspect(false);
    // Crops go back last, so that applying the proportions cannot alter them afterwards.
    for (const auto &[item, crop] : std::as_const(m_crops))
        item->cropRect = crop;
}

void DesignEdit::redo()
{
    takeChanged(m_after);
    PictureList &pictures = m_session.pictures();
    // Recorded anew at each redo, before applyAspect(true) can clear crops.
    m_crops.clear();
    for (int i = 0; i < pictures.count(); ++i)
        m_crops.append({pictures.itemAt(i), pictures.itemAt(i)->cropRect});
    m_session.applyAspect(true);
}
