/*
 * Turns palette text into a Palette and back, reads and writes it as a file, and builds one from a
 * picture. Loading runs from load() through fromText(), which splits the text into lines, lets
 * readHeader() fill in the grid shape and then appends one colour per line. Failures go through
 * fail(), which makes the message optional, and end as an empty optional or false. Saving writes
 * the output of toText().
 */
#include "color/Palette.h"

#include "base/RegularFile.h"
#include "base/ZelError.h"

#include "color/ColorTexts.h"

#include <QFile>
#include <QSaveFile>

namespace {

// "桁-行-総数-セルサイズ" (columns-rows-count-cell size) in Shift-JIS.
const char headerLabel[] = "\x8c\x85-\x8d\x73-\x91\x8d\x90\x94-\x83\x5a\x83\x8b\x83\x54\x83\x43\x83\x59";

QList<QByteArray> splitLines(const QByteArray &text)
{
    // CR LF becomes LF before lone CRs are replaced. The other way round, each CR LF would turn
    // into two line ends and add a blank line.
    QByteArray unified = text;
    unified.replace("\r\n", "\n").replace('\r', '\n');
    QList<QByteArray> lines = unified.split('\n');
    // A final line end leaves one empty element after the split. Empty text also splits into a
    // single empty element, so removing it gives the empty list that fromText() reports as empty.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The result is false in every case, so that a bool function can report and return in one
// statement.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// The fields are stored before they are checked, so after false the palette holds unusable values
// and must be dropped, as fromText() does.
bool readHeader(const QByteArray &line, Palette &palette, const QString &what, QString *error)
{
    const QList<QByteArray> fields = line.split(':');
    if (fields.size() != 6)
        return fail(error, QStringLiteral("palette %1: header has %2 fields, not 6").arg(what).arg(fields.size()));
    bool okColumns = false, okRows = false, okCell = false;
    palette.columnOrder = fields[1].trimmed() == "V";
    palette.columns = fields[2].trimmed().toInt(&okColumns);
    palette.rows = fields[3].trimmed().toInt(&okRows);
    palette.cellSize = fields[5].trimmed().toInt(&okCell);
    const auto within = [](bool ok, int value, int low, int high) { return ok && value >= low && value <= high; };
    if (!within(okColumns, palette.columns, 2, Palette::maxColumnsOrRows)
        || !within(okRows, palette.rows, 2, Palette::maxColumnsOrRows)
        || !within(okCell, palette.cellSize, Palette::minCellSize, Palette::maxCellSize))
        return fail(error,
                    QStringLiteral("palette %1: header \"%2\" needs 2..%3 columns and rows and a cell size of %4..%5")
                        .arg(what, QString::fromLatin1(line.mid(line.indexOf(':'))))
                        .arg(Palette::maxColumnsOrRows)
                        .arg(Palette::minCellSize)
                        .arg(Palette::maxCellSize));
    return true;
}

} // namespace

std::optional<Palette> Palette::fromText(const QByteArray &text, const QString &what, QString *error)
{
    const QList<QByteArray> lines = splitLines(text);
    Palette palette;
    if (lines.isEmpty()) {
        fail(error, QStringLiteral("palette %1: empty").arg(what));
        return std::nullopt;
    }
    if (!readHeader(lines.first(), palette, what, error))
        return std::nullopt;
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromLatin1(lines[i]).trimmed();
        if (line.isEmpty())
            continue;
        const std::optional<QRgb> rgb = parseRgbHex(line);
        if (!rgb) {
            // Line numbers in messages count from 1 with blank lines included, and the quoted text
            // is cut to 40 characters.
            fail(error, QStringLiteral("palette %1: line %2: \"%3\" is not a colour RRGGBB")
                            .arg(what)
                            .arg(i + 1)
                            .arg(line.left(40)));
            return std::nullopt;
        }
        palette.colors.append(*rgb);
    }
    return palette;
}

QByteArray Palette::toText() const
{
    QByteArray text(headerLabel);
    text += QStringLiteral(":%1:%2:%3:%4:%5\r\n")
                .arg(columnOrder ? QStringLiteral("V") : QStringLiteral("H"))
                .arg(columns)
                .arg(rows)
                .arg(colors.size())
                .arg(cellSize)
                .toLatin1();
    for (QRgb rgb : colors)
        text += rgbHex(rgb).toLatin1() + "\r\n";
    return text;
}

std::optional<Palette> Palette::load(const QString &path, QString *error)
{
    QFile file(path);
    try {
        openRegularFile(file); // a FIFO chosen as a palette would block
    } catch (const ZelError &e) {
        fail(error, QStringLiteral("palette %1").arg(e.message()));
        return std::nullopt;
    }
    // Checked before readAll(), so that an oversized file is refused without being read into
    // memory.
    if (file.size() > MaxFileSize) {
        fail(error, QStringLiteral("palette %1: %2 bytes, more than a palette can hold").arg(path).arg(file.size()));
        return std::nullopt;
    }
    return fromText(file.readAll(), path, error);
}

bool Palette::save(const QString &path, QString *error) const
{
    // QSaveFile replaces the target only in commit(), so a failed open or write leaves an earlier
    // file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toText()) < 0 || !file.commit())
        return fail(error, QStringLiteral("palette %1: cannot write: %2").arg(path, file.errorString()));
    return true;
}

Palette Palette::sampled(const QImage &picture, int columns, int rows, int cellSize)
{
    Palette palette;
    palette.columns = columns;
    palette.rows = rows;
    palette.cellSize = cellSize;
    palette.columnOrder = true;
    if (picture.isNull() || columns < 1 || rows < 1)
        return palette;
    // The column loop is outside, to match columnOrder = true. The centre of cell c is (2c + 1) /
    // (2 * columns) of the width: for 100 pixels and 20 columns, cell 0 reads x = 2 and cell 19
    // reads x = 97. The alpha is forced to opaque, because colours are later compared as whole
    // QRgb values.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            palette.colors.append(picture.pixel((2 * c + 1) * picture.width() / (2 * columns),
                                                (2 * r + 1) * picture.height() / (2 * rows))
                                  | 0xFF000000u);
    return palette;
}
