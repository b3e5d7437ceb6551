/*
 * Stacks the thumbnail grid over the details panel in a vertical splitter and handles size and
 * focus between them. The grid's zoom requests pass through zoom() into setThumbnailScale(), which
 * settles on an offered scale, resizes the cells and announces the change. An event filter on the
 * grid catches Tab, and an action of the page brings the focus back.
 */
#include "mainwindow/PicturePage.h"

#include "build/MessageCatalogue.h"
#include "details/PictureDetailsPanel.h"
#include "thumbnails/ThumbnailGrid.h"
#include "thumbnails/ThumbnailScale.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr int gridMinimum = 200;

GridOptions gridOptions(const QString &rscDir)
{
    // These texts and the empty-list image are set once; setThumbnailScale() later edits the
    // grid's current options, so they survive a change of size.
    GridOptions options = mainWindowGridOptions();
    options.dateLabel = messageText(Msg::Created);
    options.updateLabel = messageText(Msg::Updated);
    options.hintFormat = messageText(Msg::FileDetails);
    options.emptyImage = QImage(rscDir + QStringLiteral("EmptyMsg.png"));
    return options;
}

} // namespace

PicturePage::PicturePage(PictureList &list, const QString &rscDir, QWidget *parent)
    : QWidget(parent), m_grid(new ThumbnailGrid(&list)), m_details(new PictureDetailsPanel),
      m_splitter(new QSplitter(Qt::Vertical, this)), m_thumbnailScale(normalThumbnailScale)
{
    setObjectName(QStringLiteral("pagePictureList"));
    setAccessibleName(QStringLiteral("画像一覧"));
    m_grid->setObjectName(QStringLiteral("thumbnailGrid"));
    m_grid->setAccessibleName(QStringLiteral("画像一覧"));
    connect(m_grid, &ThumbnailGrid::zoomRequested, this, &PicturePage::zoom);
    m_grid->setOptions(gridOptions(rscDir));
    m_grid->setMinimumSize(gridMinimum, gridMinimum);
    m_grid->installEventFilter(this);
    m_splitter->addWidget(m_grid);
    m_splitter->addWidget(m_details);
    // With factors 1 and 0 the grid takes up changes of the window's height and the panel keeps
    // its own.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    // Dragging the handle cannot squeeze either part to nothing, so hiding the panel is left to
    // setDetailsShown().
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setSizes({height(), detailsHeight});
    m_splitter->setAccessibleName(QStringLiteral("画像一覧と画像の詳細"));
    for (int i = 0; i < m_splitter->count(); ++i)
        m_splitter->handle(i)->setAccessibleName(QStringLiteral("画像一覧と画像の詳細の境界"));
    m_details->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    auto *toList = new QAction(this);
    // Qt reports the main Enter key and the keypad's as different keys, so both are listed.
    toList->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
    toList->setShortcutContext(Qt::WindowShortcut);
    connect(toList, &QAction::triggered, m_grid, [this] { m_grid->setFocus(Qt::ShortcutFocusReason); });
    addAction(toList);
}

void PicturePage::setDetailsShown(bool shown)
{
    if (shown == m_details->isVisible())
        return;
    m_details->setVisible(shown);
    if (shown) {
        const int total = m_splitter->height();
        // The default split is set again each time the panel appears: a splitter 600 high is asked
        // for 430 and 170.
        m_splitter->setSizes({total - detailsHeight, detailsHeight});
    }
}

void PicturePage::setThumbnailScale(int scale)
{
    const int offered = offeredThumbnailScale(scale);
    // Compared after rounding to an offered size, so a request that lands on the present one
    // neither rebuilds the grid nor emits the signal.
    if (offered == m_thumbnailScale)
        return;
    m_thumbnailScale = offered;
    GridOptions options = m_grid->options();
    // Scaled from the unscaled base size rather than the grid's present cells, so repeated zooming
    // does not compound scales or rounding.
    options.cellSize = scaledCellSize(mainWindowGridOptions().cellSize, offered);
    m_grid->setOptions(options);
    emit thumbnailScaleChanged(offered);
}

void PicturePage::zoom(int steps)
{
    setThumbnailScale(steppedThumbnailScale(m_thumbnailScale, steps));
}

bool PicturePage::refusesClose()
{
    return !m_grid->canClose();
}

bool PicturePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && m_details->isVisible()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a plain Tab is taken, and returning true keeps it from the grid. Shift+Tab goes on
        // to the normal handling.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            m_details->titleEdit()->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
