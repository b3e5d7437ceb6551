#include "thumbnails/MakeThumbnail.h"

#include "base/RegularFile.h"
#include "base/ZelError.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/metadata/Exif.h"
#include "imaging/pixels/Fitting.h"
#include "imaging/pixels/Orientation.h"

#include <QFile>
#include <QFileInfo>

namespace {

struct DecodedPicture {
    QImage image;
    QSize fullSize;
    int exifOrientation = 1;
};

// A JPEG that the JPEG decoder refuses may still be another format under the wrong name.
QImage decodeMisnamed(const QByteArray &data)
{
    const QImage image = QImage::fromData(data);
    return image.isNull() ? image : copyBitmap24(image);
}

DecodedPicture decodeJpegForBox(const QByteArray &data, const ThumbnailRequest &request)
{
    DecodedPicture out;
    try {
        const QSize stored = jpegSize(data, request.fileName);
        DecodedJpeg decoded = decodeJpeg(data, request.fileName, thumbnailDenominator(stored, request.box), true);
        out.image = std::move(decoded.image);
        out.fullSize = decoded.fullSize;
    } catch (const ZelError &) {
        out.image = decodeMisnamed(data);
        if (out.image.isNull())
            throw;
        out.fullSize = out.image.size();
        return out;
    }
    if (request.exifRotation)
        out.exifOrientation = exifOrientationOfBytes(data);
    return out;
}

// The file's bytes, mapped rather than read where the system allows: a photograph's megabytes then
// never pass through the heap, whose freed blocks the workers' allocator would otherwise keep.
class FileBytes {
public:
    explicit FileBytes(const QString &fileName) : m_file(fileName)
    {
        // Anything but a regular file goes to readPictureBytes, which refuses it by name.
        uchar *mapped = openedRegular() && m_file.size() > 0 ? m_file.map(0, m_file.size()) : nullptr;
        m_data = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(m_file.size()))
                        : readPictureBytes(fileName);
    }
    const QByteArray &data() const { return m_data; }

private:
    // Only a regular file is opened here: opening a FIFO would wait for a writer.
    bool openedRegular()
    {
        try {
            openRegularFile(m_file);
            return true;
        } catch (const ZelError &) {
            return false;
        }
    }

    QFile m_file; // unmapped when it closes, after m_data is gone
    QByteArray m_data;
};

DecodedPicture decodeForBox(const ThumbnailRequest &request)
{
    const FileBytes bytes(request.fileName);
    const QByteArray &data = bytes.data();
    const PictureFormat format = pictureFormatOfBytes(data);
    if (format == PictureFormat::Jpeg)
        return decodeJpegForBox(data, request);
    DecodedPicture out;
    out.image = decodePicture(data, format, request.fileName);
    out.fullSize = out.image.size();
    return out;
}

DecodedPicture fallbackPicture(const QImage &fallback)
{
    QImage picture = fallback.isNull() ? QImage(64, 64, QImage::Format_BGR888) : fallback;
    if (fallback.isNull())
        picture.fill(Qt::white);
    return {picture, picture.size(), 1};
}

} // namespace

int thumbnailDenominator(QSize stored, QSize box)
{
    for (int s : {8, 4, 2}) {
        const int w = (stored.width() + s - 1) / s;
        const int h = (stored.height() + s - 1) / s;
        if (w >= box.width() || h >= box.height())
            return s;
    }
    return 1;
}

MadeThumbnail makeThumbnail(const ThumbnailRequest &request, const QImage &fallback)
{
    MadeThumbnail out;
    DecodedPicture picture;
    try {
        if (QFileInfo::exists(request.fileName)) {
            picture = decodeForBox(request);
        } else {
            out.source = ThumbnailSource::Missing;
            picture = fallbackPicture(fallback);
        }
    } catch (const ZelError &e) {
        out.source = ThumbnailSource::Unreadable;
        out.error = e.message();
        picture = fallbackPicture(fallback);
    } catch (const std::exception &e) {
        out.source = ThumbnailSource::Unreadable;
        out.error = QStringLiteral("%1: %2").arg(request.fileName, QString::fromLocal8Bit(e.what()));
        picture = fallbackPicture(fallback);
    }
    // The same upright step as the gallery build: the EXIF transform (mirrors too), then the user's turn.
    const Orientation exif = Orientation::fromExif(picture.exifOrientation);
    out.exifAngle = exifAngleOfOrientation(picture.exifOrientation);
    out.fullSize = exif.apply(picture.fullSize);
    const QImage upright = Orientation::upright(picture.exifOrientation, request.userAngle).apply(picture.image);
    out.image = fitAndResample(upright, request.box.width(), request.box.height(), request.smooth)
                    .convertToFormat(QImage::Format_RGB32);
    return out;
}
