// zelcolordemo: the five built-in palettes in a palette grid and the colour dialog "色の選択".
//   zelcolordemo                      a window: pick from the grid, open the dialog with "色作成"
//   zelcolordemo --screenshots DIR    saves DIR/palette-<name>.png (a cell hovered) and
//                                      DIR/dialog-<switch>.png for each switch, then ends

#include "base/HeadlessQt.h"
#include "color/BuiltinPalettes.h"
#include "color/ColorPickerDialog.h"
#include "color/ColorPickerForm.h"
#include "color/ColorTexts.h"
#include "color/PaletteGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// Indexed by the same number that saveScreenshots casts to ColorComponent, so the order here has
// to follow that enum; index 3, for example, names dialog-red.png.
const char *const switchNames[] = {"hue", "saturation", "brightness", "red", "green", "blue"};

// Reports a failed write on stderr and returns false instead of ending, so the caller can go on
// with the other pictures.
bool save(const QPixmap &picture, const QString &path)
{
    if (picture.save(path))
        return true;
    std::fprintf(stderr, "zelcolordemo: cannot write %s\n", qPrintable(path));
    return false;
}

bool saveScreenshots(const QString &folder)
{
    QDir().mkpath(folder);
    bool ok = true;
    PaletteGrid grid;
    for (int i = 0; i < int(BuiltinPaletteNames.size()); ++i) {
        grid.setColorSetIndex(i);
        // The grid is grabbed without being shown, so no layout gives it a size. It is sized
        // before cell 13 is looked up, so that the hovered point belongs to the final geometry.
        grid.resize(grid.sizeHint());
        grid.hoverAt(grid.gridLayout().cellRect(13).center());
        // The &= evaluates save() even when ok is already false, so one failed picture does not
        // keep the later ones from being written.
        ok &= save(grid.grab(), folder + QStringLiteral("/palette-%1.png").arg(QLatin1String(BuiltinPaletteNames[i])));
    }
    // Used only to read the temporary colours a new dialog starts with; the pictures are taken of
    // the bare form below.
    const ColorPickerDialog defaults;
    QVector<QRgb> cells;
    for (int i = 0; i < ColorPickerDialog::temporaryPaletteSize; ++i)
        cells.append(defaults.temporaryColor(i));
    ColorPickerForm form(ChannelTextKind::SharpHex);
    form.setColor(qRgb(0x33, 0x66, 0xCC));
    form.setTemporaryPalette(cells);
    for (int s = 0; s < 6; ++s) {
        form.setColorSwitch(ColorComponent(s));
        ok &= save(form.grab(), folder + QStringLiteral("/dialog-%1.png").arg(QLatin1String(switchNames[s])));
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    const bool screenshots = argc == 3 && qstrcmp(argv[1], "--screenshots") == 0;
    // Has to come before the QApplication, which chooses its platform plugin while it is
    // constructed.
    if (screenshots)
        prepareHeadlessQt();
    QApplication app(argc, argv);
    if (screenshots)
        return saveScreenshots(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    // QApplication has already removed the options it knows from argc, so a Qt option such as
    // -style does not lead to the usage text here.
    if (argc != 1) {
        std::fprintf(stderr, "usage: zelcolordemo [--screenshots DIR]\n");
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("zelcolordemo"));
    auto *sets = new QComboBox;
    for (const char *name : BuiltinPaletteNames)
        sets->addItem(QLatin1String(name));
    auto *grid = new PaletteGrid;
    auto *picked = new QLabel;
    auto *create = new QPushButton(QStringLiteral("色作成"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(sets);
    layout->addWidget(grid);
    layout->addWidget(picked);
    layout->addWidget(create);
    ColorPickerDialog dialog;
    const auto show = [picked](QRgb rgb) { picked->setText(hexEntryText(rgb)); };
    QObject::connect(sets, &QComboBox::currentIndexChanged, grid, &PaletteGrid::setColorSetIndex);
    QObject::connect(grid, &PaletteGrid::colorPicked, picked, [show](const QColor &c) { show(c.rgb()); });
    // Captures main's locals by reference, which holds because clicks arrive only while app.exec()
    // runs. The grid and the label change only when the dialog was accepted.
    QObject::connect(create, &QPushButton::clicked, &window, [&] {
        dialog.setColor(grid->pickedColor().rgb());
        if (dialog.execute(&window)) {
            grid->setPickedColor(QColor(dialog.color()));
            show(dialog.color());
        }
    });
    // The connections report later changes only, so the starting colour is written once by hand.
    show(grid->pickedColor().rgb());
    window.show();
    return app.exec();
}
