/*
 * Loads the shown picture from a file and turns a left-button release inside the label into
 * clicked.
 */
#include "settings/ButtonPreview.h"

#include <QMouseEvent>
#include <QPixmap>

void ButtonPreview::showPicture(const QString &fileName)
{
    setPixmap(QPixmap(fileName));
}

void ButtonPreview::mouseReleaseEvent(QMouseEvent *event)
{
    // Moving off the label before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
