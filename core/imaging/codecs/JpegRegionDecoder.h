#pragma once
// Decoding one rectangle of a JPEG, band by band, without making the rest of the picture: the rows
// above it are skipped (read, but not transformed or converted), the columns beside it are not
// decoded, and nothing below it is read. The settings are those of decodeJpeg (accurate
// integer DCT, smooth chroma upsampling, at most 500 progressive scans, an embedded ICC profile
// converted to sRGB), and a margin of one MCU around the rectangle gives the upsampler the same
// neighbours as a full decode, so every pixel handed over is byte for byte the full decode's.
//
// Damage: a fatal decoder error is a ZelError naming the source; a warning (a truncated scan) is
// handed back and the rows are delivered as the decoder made them; a file that does not end with its
// end-of-picture marker is read to its end, so that a cut below the region is reported too; a file
// without any scan data is an error. CMYK and YCCK pictures are not decoded here (decodeJpeg does them).
//
// An instance holds its own decoder state and reads data, which must outlive it: one per picture and
// thread.

#include "base/Rect.h"
#include "imaging/pixels/RowSink.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

class JpegRegionDecoder {
public:
    // Reads the header; a ZelError when there is none or the picture is beyond the pixel limit.
    JpegRegionDecoder(const QByteArray &data, const QString &sourceName);
    ~JpegRegionDecoder();
    JpegRegionDecoder(const JpegRegionDecoder &) = delete;
    JpegRegionDecoder &operator=(const JpegRegionDecoder &) = delete;

    // The picture as stored, at full scale.
    QSize storedSize() const;
    // False for CMYK and YCCK pictures.
    bool decodesColor() const;
    // The decoder's own memory at its peak for a region of the picture at full scale, taken from a
    // file of fileBytes: a band of rows, and for a progressive picture the coefficients it keeps
    // until the last scan (CoefficientStore.h: the region's rows whole, the others packed).
    qint64 peakBytes(const Rect &region, qint64 fileBytes) const;
    // What the coefficients of a progressive picture took at most during decode.
    qint64 coefficientPeakBytes() const;

    // Decodes the rows of region, in pixels of the picture scaled by 1 / denominator (1, 2, 4 or 8),
    // and hands them to sink top to bottom in bands of a few rows; region must lie inside that
    // picture. Returns the decoder's complaint about damage it met, or nothing. Called once.
    QString decode(const Rect &region, int denominator, const RowSink &sink);

private:
    // The iMCU rows whose coefficients are held whole when rows [top, bottom) at full scale are decoded.
    struct IMcuRows {
        int first;
        int end;
    };
    IMcuRows wholeCoefficientRows(int top, int bottom) const;

    struct State;
    std::unique_ptr<State> m_state;
    const QByteArray &m_data;
    QString m_sourceName;
};
