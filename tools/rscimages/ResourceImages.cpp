// Draws every picture the program ships or carries, so that they are made reproducibly from
// code at build time instead of living in the repository as binary files.
//   zel_rsc_images RSC_FOLDER BUILTIN_FOLDER
// RSC_FOLDER receives the pictures beside the program (ctrl/, embed/css/, the empty-list
// message, the icon, the about background); BUILTIN_FOLDER those compiled into the program.

#include "ButtonStyles.h"
#include "base/HeadlessQt.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

// The green shared by the current controller cell, the icon and the reading placeholder; lighter
// and darker shades are derived from it, so a change here reaches them all.
const QColor accent(46, 160, 67);
// Qt substitutes another family when this one is not installed, so the pictures with text depend
// on the fonts of the machine that draws them.
const QString uiFontFamily = QStringLiteral("Noto Sans CJK JP");

// The fill is needed even for a transparent picture, because a new QImage has undefined pixels.
QImage canvas(int w, int h, QColor fill = Qt::transparent)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QFont uiFont(int pixelSize, int weight = QFont::Normal)
{
    QFont font(uiFontFamily);
    // Sized in pixels, not points, so the text fits its fixed rectangles whatever the screen
    // resolution.
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// The number and dot controller cells: normal, hover and current, stacked top to bottom.
QImage controllerSprite()
{
    // The picture is 24 x 72, with the cells starting at y = 0, 24 and 48. Their order is that of
    // the two colour arrays below.
    const int cell = 24;
    QImage image = canvas(cell, 3 * cell);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fills[] = {QColor(255, 255, 255, 200), QColor(255, 255, 255, 255), accent};
    const QColor rims[] = {QColor(0, 0, 0, 90), QColor(0, 0, 0, 140), accent.darker(130)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(rims[i], 1.2));
        p.setBrush(fills[i]);
        // A margin of 3 leaves a circle 18 pixels wide; the third one runs from y = 51 to 69.
        p.drawEllipse(QRectF(3, 3 + i * cell, cell - 6, cell - 6));
    }
    return image;
}

QImage verticalGradientStrip(int w, int h, QColor top, QColor bottom)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    // The colour changes with y only, so the strip can be repeated sideways without a seam.
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(image.rect(), gradient);
    return image;
}

// Stacks translucent rectangles from the largest to the smallest. They overlap more towards the
// box, so the shadow grows denser there. The painter is left without a pen.
void drawSoftShadow(QPainter &p, QRectF box, int spread)
{
    for (int i = spread; i > 0; --i) {
        p.setPen(Qt::NoPen);
        // The division is between integers: a spread of 10 gives each layer an alpha of 6, while
        // one above 60 would give 0 and draw nothing.
        p.setBrush(QColor(0, 0, 0, 60 / spread));
        // Each layer grows by i on all sides and moves down by 2, so the shadow shows more below
        // the box than above it.
        p.drawRoundedRect(box.adjusted(-i, -i + 2, i, i + 2), 6 + i, 6 + i);
    }
}

// Shown in the picture list while it is empty.
QImage emptyMessage()
{
    QImage image = canvas(360, 220);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(6, 6, 348, 208), 14, 14);
    p.setPen(QPen(QColor(120, 120, 120), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(150, 40, 60, 46), 6, 6);
    p.drawEllipse(QPointF(180, 63), 12, 12);
    // A downward arrow: the shaft, then two strokes meeting at its lower end. All of it is centred
    // on x = 180, the middle of the picture.
    p.drawLine(QPointF(180, 96), QPointF(180, 118));
    p.drawLine(QPointF(170, 108), QPointF(180, 118));
    p.drawLine(QPointF(190, 108), QPointF(180, 118));
    p.setFont(uiFont(17, QFont::DemiBold));
    p.setPen(QColor(80, 80, 80));
    // The rectangle spans the full width, so the text stays centred whatever its length.
    p.drawText(QRect(0, 128, 360, 30), Qt::AlignCenter, QStringLiteral("写真をここにドロップしてください"));
    p.setFont(uiFont(13));
    p.setPen(QColor(120, 120, 120));
    p.drawText(QRect(0, 158, 360, 26), Qt::AlignCenter, QStringLiteral("JPEG・PNG・GIF・BMP、またはフォルダー"));
    return image;
}

// The program's icon: a stack of photos with a play triangle, on a rounded green tile.
QImage icon()
{
    QImage image = canvas(256, 256);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, 256);
    tile.setColorAt(0, accent.lighter(115));
    tile.setColorAt(1, accent.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    p.setBrush(QColor(255, 255, 255, 120));
    // The turn applies to the rear photo only; without restore() the front photo and the triangle
    // would be moved and tilted as well.
    p.save();
    p.translate(128, 128);
    // Positive angles turn clockwise in Qt, so this tilts the card to the left around the tile's
    // centre.
    p.rotate(-8);
    p.drawRoundedRect(QRectF(-78, -62, 156, 116), 10, 10);
    p.restore();
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(46, 70, 164, 120), 10, 10);
    QPainterPath play;
    // The triangle's tip is at y = 130, the middle height of the white card, which reaches from 70
    // to 190.
    play.moveTo(112, 104);
    play.lineTo(152, 130);
    play.lineTo(112, 156);
    play.closeSubpath();
    p.setBrush(accent);
    p.drawPath(play);
    return image;
}

// The about window's background: a calm evening gradient with soft light circles.
QImage aboutBackground()
{
    QImage image = canvas(550, 275, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from corner to corner, and the opaque colours cover the black fill completely.
    QLinearGradient sky(0, 0, 550, 275);
    sky.setColorAt(0, QColor(28, 44, 74));
    sky.setColorAt(1, QColor(20, 92, 84));
    p.fillRect(image.rect(), sky);
    const struct {
        qreal x, y, r;
        int alpha;
    } lights[] = {{90, 60, 90, 50}, {430, 210, 140, 40}, {300, 40, 60, 35}, {500, 60, 40, 45}};
    for (const auto &l : lights) {
        QRadialGradient glow(QPointF(l.x, l.y), l.r);
        glow.setColorAt(0, QColor(255, 255, 255, l.alpha));
        // The light reaches alpha 0 at the radius, which is also the rim of the ellipse, so no
        // edge is visible. Parts beyond the picture are cut off, as with the second light, whose
        // lower end would be at y = 350.
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(l.x, l.y), l.r, l.r);
    }
    return image;
}

// The placeholder of a thumbnail that is still being read: a green square with a soft shadow.
QImage readingPlaceholder()
{
    QImage image = canvas(200, 200);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square(40, 40, 120, 120);
    drawSoftShadow(p, square, 10);
    // Only the brush is set: drawSoftShadow has already switched the pen off, so the square gets
    // no outline. The shadow comes first so that the square covers its dense middle.
    p.setBrush(accent.lighter(120));
    p.drawRoundedRect(square, 6, 6);
    return image;
}

// The thumbnail of a picture whose file is missing.
QImage notFoundPicture()
{
    QImage image = canvas(180, 135, QColor(226, 226, 226));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(206, 206, 206), 8));
    // Each stripe rises 135 pixels over 135 to the right, at 45 degrees. Starting at x = -135
    // fills the upper left corner as well: that first line ends at (0, 0), and the last one starts
    // at x = 173.
    for (int x = -135; x < 180; x += 22)
        p.drawLine(x, 135, x + 135, 0);
    p.setPen(QColor(120, 120, 120));
    p.setFont(uiFont(84, QFont::Bold));
    // The rectangle starts above the picture to lift the question mark and leave room for the
    // caption below.
    p.drawText(QRect(0, -8, 180, 110), Qt::AlignCenter, QStringLiteral("?"));
    p.setFont(uiFont(16, QFont::DemiBold));
    p.drawText(QRect(0, 98, 180, 30), Qt::AlignCenter, QStringLiteral("not found"));
    return image;
}

// Makes the folder if needed and reports a failure on stderr. The result of mkpath is not checked
// here, since a missing folder makes the image's own save fail.
bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "zel_rsc_images: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, whose constructor picks the platform. The
    // application in turn is needed before any text is drawn.
    prepareHeadlessQt();
    QGuiApplication app(argc, argv);
    // Checked after the application is made, because Qt takes its own options out of argc and
    // argv. Wrong usage returns 2, a picture that could not be written 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: zel_rsc_images RSC_FOLDER BUILTIN_FOLDER\n");
        return 2;
    }
    const QString rsc = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
    const QString builtin = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/");
    bool ok = true;
    for (int style = 0; style < buttonStyleCount; ++style) {
        // With &= the save on the right runs even after a failure, so one run reports all pictures
        // that cannot be written. The number is padded to two digits: style 3 gives
        // ctrl/03-prev.png.
        ok &= save(drawButton(style, false),
                   rsc + QStringLiteral("ctrl/%1-prev.png").arg(style, 2, 10, QLatin1Char('0')));
        ok &=
            save(drawButton(style, true), rsc + QStringLiteral("ctrl/%1-next.png").arg(style, 2, 10, QLatin1Char('0')));
    }
    ok &= save(controllerSprite(), rsc + QStringLiteral("ctrl/ctrl3stat.png"));
    ok &= save(verticalGradientStrip(8, 32, QColor(250, 250, 250), QColor(196, 198, 202)),
               rsc + QStringLiteral("ctrl/h2_bg_silver.png"));
    ok &= save(verticalGradientStrip(8, 120, QColor(252, 251, 248), QColor(236, 233, 226)),
               rsc + QStringLiteral("embed/css/site-header.png"));
    ok &= save(emptyMessage(), rsc + QStringLiteral("EmptyMsg.png"));
    ok &= save(icon(), rsc + QStringLiteral("zelslider.png"));
    ok &= save(aboutBackground(), rsc + QStringLiteral("about.png"));
    // These last two go to the other folder, to be compiled into the program.
    ok &= save(readingPlaceholder(), builtin + QStringLiteral("IMGREADING.png"));
    ok &= save(notFoundPicture(), builtin + QStringLiteral("notfound.png"));
    return ok ? 0 : 1;
}
