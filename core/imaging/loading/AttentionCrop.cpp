#include "imaging/loading/AttentionCrop.h"

#include "imaging/loading/PicturePreview.h"
#include "imaging/pixels/CropGeometry.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Scores below this are JPEG noise and the grain of flat areas, not a subject.
constexpr int noiseFloor = 24;
// The best place must hold this much more score than the centre before the crop leaves the centre.
constexpr double minimumGain = 1.10;
// Centring the subject may give up this little of the best place's score.
constexpr double keptShare = 0.97;

bool isSkinTone(int r, int g, int b)
{
    // The usual skin cluster in YCbCr (ITU-R BT.601 offsets), bright enough to not be shadow.
    const double y = 0.299 * r + 0.587 * g + 0.114 * b;
    const double cb = 128 - 0.168736 * r - 0.331264 * g + 0.5 * b;
    const double cr = 128 + 0.5 * r - 0.418688 * g - 0.081312 * b;
    return y > 60 && cb >= 77 && cb <= 127 && cr >= 133 && cr <= 173;
}

int luma(QRgb p)
{
    return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
}

// A score per pixel of a 32-bit picture: edge strength plus saturation plus a bonus for skin.
std::vector<int> saliencyMap(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<int> map(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const auto *above = reinterpret_cast<const QRgb *>(image.constScanLine(std::max(0, y - 1)));
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            const int edge = std::abs(luma(p) - luma(row[std::max(0, x - 1)])) + std::abs(luma(p) - luma(above[x]));
            const int saturation = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            const int skin = isSkinTone(qRed(p), qGreen(p), qBlue(p)) ? 96 : 0;
            const int score = 2 * edge + saturation + skin;
            map[size_t(y) * size_t(w) + size_t(x)] = score < noiseFloor ? 0 : score;
        }
    }
    return map;
}

// The sums of the map along the direction the crop slides: per column, or per row.
std::vector<double> profile(const std::vector<int> &map, int w, int h, bool alongX)
{
    std::vector<double> sums(size_t(alongX ? w : h), 0.0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sums[size_t(alongX ? x : y)] += map[size_t(y) * size_t(w) + size_t(x)];
    return sums;
}

// The start of the window of length span over the profile holding the largest sum; among equal
// sums the one nearest the centred start, as a share of the profile's length; nothing when the
// centred window is as good or the best does not clearly beat it.
std::optional<double> bestStart(const std::vector<double> &sums, double span)
{
    const int n = int(sums.size());
    const int window = std::clamp(int(std::lround(span)), 1, n);
    const int centred = (n - window) / 2;
    std::vector<double> prefix(size_t(n) + 1, 0.0);
    for (int i = 0; i < n; ++i)
        prefix[size_t(i) + 1] = prefix[size_t(i)] + sums[size_t(i)];
    auto windowSum = [&](int start) { return prefix[size_t(start + window)] - prefix[size_t(start)]; };
    int best = centred;
    for (int start = 0; start + window <= n; ++start) {
        const double sum = windowSum(start);
        const double bestSum = windowSum(best);
        if (sum > bestSum || (sum == bestSum && std::abs(start - centred) < std::abs(best - centred)))
            best = start;
    }
    if (windowSum(best) <= windowSum(centred) * minimumGain)
        return std::nullopt;
    // The subject is then centred in the crop as far as the picture allows, rather than left at the
    // crop's edge, as long as the crop keeps nearly all of what the best place holds.
    double mass = 0.0;
    double moment = 0.0;
    for (int i = best; i < best + window; ++i) {
        mass += sums[size_t(i)];
        moment += sums[size_t(i)] * (i + 0.5);
    }
    const int around = std::clamp(int(std::lround(moment / mass - window / 2.0)), 0, n - window);
    return double(windowSum(around) >= windowSum(best) * keptShare ? around : best) / n;
}

} // namespace

Rect AttentionCrop::cropOf(const QImage &sample, QSize fullSize, int aspectWidth, int aspectHeight)
{
    const Rect centred = CropGeometry::autoCropRect(fullSize, aspectWidth, aspectHeight);
    if (sample.isNull() || !centred.isProper())
        return centred;
    const bool alongX = rectWidth(centred) < fullSize.width();
    const bool alongY = rectHeight(centred) < fullSize.height();
    if (!alongX && !alongY)
        return centred;
    const QImage image = sample.convertToFormat(QImage::Format_RGB32);
    const std::vector<int> map = saliencyMap(image);
    const std::vector<double> sums = profile(map, image.width(), image.height(), alongX);
    const int full = alongX ? fullSize.width() : fullSize.height();
    const int cropLength = alongX ? rectWidth(centred) : rectHeight(centred);
    const std::optional<double> share = bestStart(sums, double(cropLength) * double(sums.size()) / full);
    if (!share)
        return centred;
    const int start = std::clamp(int(std::lround(*share * full)), 0, full - cropLength);
    return alongX ? Rect{start, centred.top, start + cropLength, centred.bottom}
                  : Rect{centred.left, start, centred.right, start + cropLength};
}

Rect AttentionCrop::cropOfFile(const QString &fileName, int userAngle, int aspectWidth, int aspectHeight)
{
    if (!QFileInfo::exists(fileName))
        return {};
    PreviewRequest request;
    request.fileName = fileName;
    request.userAngle = userAngle;
    request.box = {analysisSide, analysisSide};
    const PicturePreview preview = loadPicturePreview(request);
    return cropOf(preview.fitted, preview.fullSize, aspectWidth, aspectHeight);
}
