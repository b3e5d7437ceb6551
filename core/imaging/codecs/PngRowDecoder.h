#pragma once
// Decoding a PNG file row after row, straight from the file: only a band of rows is held at a time,
// never the picture. The rows are those of decodePng byte for byte (libpng's transforms of its
// simplified reader to 8-bit B, G, R, A, then drawn on white and an iCCP profile converted to sRGB),
// so a crop shrunk from them is the one shrunk from the whole picture.
//
// An interlaced (Adam7) picture has its rows complete only after the last of its seven passes: it
// is not decoded here, and decodePng does it whole.
//
// Errors throw ZelError naming the file and libpng's reason, as decodePng does, a file cut short
// included (every row is read, those below the region too). One instance per picture and thread.

#include "base/Rect.h"
#include "imaging/pixels/RowSink.h"

#include <QSize>
#include <QString>
#include <memory>

class PngRowDecoder {
public:
    // Opens the file and reads its header and colour profile; a ZelError when the file cannot be read,
    // is no PNG or is beyond the pixel limit.
    explicit PngRowDecoder(const QString &fileName);
    ~PngRowDecoder();
    PngRowDecoder(const PngRowDecoder &) = delete;
    PngRowDecoder &operator=(const PngRowDecoder &) = delete;

    QSize storedSize() const;
    bool isInterlaced() const;
    // The most rows decode hands to its sink at once.
    int bandRows() const;
    // The memory decode takes at its peak: libpng's rows and inflate window, the band and the profile.
    qint64 peakBytes() const;

    // Hands the rows of region (inside the picture) to sink top to bottom, in bands. Called once, on a
    // picture that is not interlaced.
    void decode(const Rect &region, const RowSink &sink);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
