/*
 * Wraps a crop editor in a modal-style dialog that walks through a picture list. A step first
 * emits the crop of the current item, then changes the list's selection; the selection signal
 * comes back through followSelection, which loads the new item into the editor. m_item ties these
 * together: setCropImage sets it, requestCrop emits for it, and done() clears it. The list should
 * be set before the first item, because the title's position and the neighbours to load ahead are
 * looked up in it.
 */
#include "crop/CropDialog.h"

#include "crop/CropEditor.h"
#include "picturelist/PictureList.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString dialogCaption = QStringLiteral("画像範囲の指定");

QToolButton *stepButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &name, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(32, 32);
    button->setToolTip(hint);
    button->setAccessibleName(name);
    // Tab reaches the button but a click does not move the focus to it, so the focus stays where
    // it was while stepping with the mouse.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

CropDialog::CropDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(dialogCaption);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, shade.color(QPalette::Shadow));
    // The window colour becomes the palette's shadow colour, so the label and read-out text is set
    // to white to stand out from it.
    shade.setColor(QPalette::WindowText, Qt::white);
    setPalette(shade);
    setAutoFillBackground(true);

    auto *label = new QLabel(QStringLiteral("ギャラリーに表示する画像の範囲をマウスで指定してください"), this);

    m_editor = new CropEditor(this);
    m_editor->setMinimumSize(100, 100);
    m_editor->setBackgroundColor(QColor(128, 128, 128));
    m_editor->setTint({true, 100, QColor(0x33, 0x33, 0x33)});

    // The crop in numbers, beside the picture rather than over it.
    m_readout = new QLabel(this);
    m_readout->setObjectName(QStringLiteral("cropReadout"));
    m_readout->setAlignment(Qt::AlignCenter);
    m_readout->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(m_editor, &CropEditor::cropShown, m_readout,
            [this](const Rect &crop) { m_readout->setText(CropEditor::cropText(crop)); });

    QToolButton *previous =
        stepButton(this, QStyle::SP_ArrowLeft, QStringLiteral("前の画像"), QStringLiteral("前の画像(←)"));
    QToolButton *next =
        stepButton(this, QStyle::SP_ArrowRight, QStringLiteral("次の画像"), QStringLiteral("次の画像(→)"));
    auto *reset = new QPushButton(QStringLiteral("範囲を初期化"), this);
    reset->setToolTip(QStringLiteral("標準の範囲を設定します"));
    // Push buttons in a dialog are auto-default and would take Enter while focused; with this off,
    // Enter goes to OK.
    reset->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addSpacing(16);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(label);
    column->addWidget(m_editor, 1);
    column->addWidget(m_readout);
    column->addLayout(buttons);

    connect(previous, &QToolButton::clicked, this, [this] { step(-1); });
    connect(next, &QToolButton::clicked, this, [this] { step(1); });
    connect(reset, &QPushButton::clicked, m_editor, &CropEditor::applyAutoCrop);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Window shortcuts come before the focused control, so the arrows step even from a button.
    const std::pair<QKeySequence, int> steps[] = {
        {Qt::Key_Left, -1}, {Qt::Key_Down, -1}, {Qt::Key_Up, 1}, {Qt::Key_Right, 1}};
    // d copies the direction because the lambda outlives the loop, and a structured binding cannot
    // be captured directly before C++20.
    for (const auto &[key, direction] : steps)
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this, d = direction] { step(d); });
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { emit helpRequested(QString::fromLatin1(HelpPage)); });

    resize(840, 609);
    // Lays the editor out now, so the first picture is decoded for the size it is shown at.
    layout()->activate();
}

void CropDialog::setPictureList(PictureList *list)
{
    // Drops the old list's connection, or its selection would go on loading pictures here. The old
    // list must still exist at this point, since it is dereferenced.
    if (m_list)
        disconnect(&m_list->selection(), nullptr, this, nullptr);
    m_list = list;
    if (m_list)
        connect(&m_list->selection(), &PictureSelection::itemSelected, this, &CropDialog::followSelection);
}

void CropDialog::setCropImage(PictureItem *item)
{
    // Set before showTitle(), which reads m_item.
    m_item = item;
    showTitle();
    if (!item) {
        m_editor->setFileName({});
        return;
    }
    // The order matters. The angle is set without a reload so that the file is loaded once,
    // already turned; the load then sets the picture size and may apply the automatic crop, and
    // only after that can the stored crop be checked against the picture and replace it.
    m_editor->setUserAngle(item->userAngle, false);
    m_editor->setFileName(item->fileName);
    m_editor->setCropRect(item->cropRect);
    prefetchAround(item, false);
}

void CropDialog::setAspect(int width, int height)
{
    m_editor->changeAspect(width, height);
}

void CropDialog::step(int step)
{
    // Must come before the selection changes, because followSelection replaces both m_item and the
    // editor's crop.
    requestCrop();
    if (m_list && m_list->count() > 0)
        m_list->selection().selectNeighbour(step);
}

void CropDialog::showTitle()
{
    if (!m_item) {
        setWindowTitle(dialogCaption);
        return;
    }
    QString title = dialogCaption + QStringLiteral(" — ") + QFileInfo(m_item->fileName).fileName();
    // Without a list, or for an item not in it, the index is -1 and the title shows the file name
    // alone. Index 2 of 12 pictures reads (3 / 12).
    const int index = m_list ? m_list->indexOf(m_item) : -1;
    if (index >= 0)
        title += QStringLiteral(" (%1 / %2)").arg(index + 1).arg(m_list->count());
    setWindowTitle(title);
}

void CropDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Where the arrows step through the pictures and Enter takes the crop.
    m_ok->setFocus(Qt::OtherFocusReason);
}

void CropDialog::done(int result)
{
    // Accepting and rejecting both end here. The crop is requested before m_item is cleared, since
    // requestCrop needs it; clearing it keeps no pointer to an item the list may delete later.
    if (result == QDialog::Accepted)
        requestCrop();
    m_item = nullptr;
    QDialog::done(result);
}

void CropDialog::requestCrop()
{
    // Without the picture check, a file that failed to load would be sent an empty crop, which
    // would replace the one stored with it.
    if (m_item && m_editor->hasPicture())
        emit cropRequested(m_item, m_editor->validCropRect());
}

void CropDialog::followSelection(int, PictureItem *item)
{
    // While hidden the dialog ignores the selection, so whoever opens it has to call setCropImage
    // first.
    if (isVisible())
        setCropImage(item);
}

void CropDialog::preload(PictureItem *item)
{
    if (item)
        prefetchAround(item, true);
}

void CropDialog::prefetchAround(PictureItem *item, bool withItem)
{
    QVector<std::pair<QString, int>> pictures;
    if (withItem)
        pictures.append({item->fileName, item->userAngle});
    const int index = m_list ? m_list->indexOf(item) : -1;
    const int count = m_list ? m_list->count() : 0;
    for (int offset : {1, -1}) {
        if (index >= 0 && count > 1) {
            // Adding count keeps the dividend from going negative: with 12 pictures, index 0 and
            // offset -1 give (0 - 1 + 12) % 12 = 11, the last one. With two pictures both offsets
            // name the same neighbour, which is then listed twice.
            const PictureItem *neighbour = m_list->itemAt((index + offset + count) % count);
            pictures.append({neighbour->fileName, neighbour->userAngle});
        }
    }
    m_editor->prefetch(pictures);
}
