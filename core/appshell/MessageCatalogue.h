#pragma once
// Every user message of the builder as a numbered text; key 0 is the product name, the caption of
// every message box. Texts carry printf-style placeholders (%s, %d, %3d) filled by formatMessage.

#include <QString>
#include <QVariantList>

QString messageText(int key);

// messageText(key) with its placeholders filled from args in order.
QString formatMessage(int key, const QVariantList &args = {});
