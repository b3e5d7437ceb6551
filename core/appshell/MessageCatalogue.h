#pragma once
// Every user message of the builder as a numbered text; key 0 is the product name, the caption of
// every message box. Texts carry printf-style placeholders (%s, %d, %3d) filled by FormatMsg.

#include <QString>
#include <QVariantList>

QString MsgText(int key);

// MsgText(key) with its placeholders filled from args in order.
QString FormatMsg(int key, const QVariantList &args = {});
