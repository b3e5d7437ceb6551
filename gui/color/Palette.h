#pragma once
// A colour palette and its text file: a header line of six fields separated by ":" (a label that
// is not read, the order "V" for column by column or anything else for row by row, the number of
// columns, the number of rows, the number of colours, which is not read, and the cell size in
// pixels), then one colour a line as six hex digits RRGGBB. Lines end in CR LF, CR or LF. The label
// is Shift-JIS text; it is written as a fixed byte string and skipped on reading (no Shift-JIS
// byte is a ":"), so no text codec is involved.
// Errors are return values: a failed load gives no palette and a message naming the file and what
// is wrong. Pure value type; any thread.

#include <QImage>
#include <QRgb>
#include <QString>
#include <QVector>
#include <optional>

struct Palette {
    // Largest file read; palettes are a few KiB.
    static constexpr qint64 MaxFileSize = 1 << 20;
    // Bounds of a valid header: more than one column and row, cells larger than 5 pixels. The
    // upper bounds keep a hostile file from asking for a grid no screen could show.
    static constexpr int maxColumnsOrRows = 256;
    static constexpr int minCellSize = 6;
    static constexpr int maxCellSize = 256;

    QVector<QRgb> colors;
    int columns = 20;
    int rows = 12;
    int cellSize = 14;
    bool columnOrder = true;

    // what names the source in messages (a file name or a resource).
    static std::optional<Palette> fromText(const QByteArray &text, const QString &what, QString *error);
    QByteArray toText() const;
    static std::optional<Palette> load(const QString &path, QString *error);
    bool save(const QString &path, QString *error) const;

    // The centre pixel of each cell of a picture cut into columns x rows cells, column by column.
    static Palette sampled(const QImage &picture, int columns, int rows, int cellSize);
};
