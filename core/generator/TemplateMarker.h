#pragma once
// A template line that the gallery writers replace, found by its key text.

#include <QString>

// 0-based line index (-1 when not found) and the line.
struct TemplateMarker {
    int id = -1;
    QString lineText;
};
