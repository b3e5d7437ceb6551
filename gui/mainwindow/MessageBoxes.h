#pragma once
// Catalogue messages in modal message boxes placed over their window: the box's top-left corner
// is at (x + (w - 375) / 2, y + (h - 140) / 2) of the window's frame, divisions rounding toward
// zero. Texts are shown as plain text (a file name never renders as markup); "\r" breaks a line.
// Called on the UI thread only.

#include "build/MessageCatalogue.h"

#include <QMessageBox>
#include <QVariantList>

enum class MessageKind { Confirmation, Error };

QPoint messageBoxTopLeft(const QRect &windowFrame);

QMessageBox::StandardButton centeredMessageBox(QWidget *window, const QString &caption, const QString &text,
                                               MessageKind kind, QMessageBox::StandardButtons buttons);

// Catalogue text key filled with args, captioned with the product name.
QMessageBox::StandardButton showMsg(QWidget *window, Msg key, const QVariantList &args, MessageKind kind,
                                    QMessageBox::StandardButtons buttons);
