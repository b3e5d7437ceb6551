/*
 * Shows the failures and warnings of a build as selectable text under a short summary. The lines
 * are joined into the text box before the constructor body runs, and the copy button reads them
 * back from there through reportText().
 */
#include "mainwindow/BuildReportDialog.h"

#include "build/MessageCatalogue.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The two sentences are independent: pageWritten only words the one about failures, so a report of
// warnings alone says nothing about the page.
QString summaryOf(const QStringList &lines, bool pageWritten, const QStringList &warnings)
{
    QStringList parts;
    if (!lines.isEmpty())
        parts << (pageWritten ? QStringLiteral("次の画像は作成できませんでした。ほかの画像とページは作成されています。")
                              : QStringLiteral("次の画像は作成できませんでした。ページは作成されていません。"));
    if (!warnings.isEmpty())
        parts << QStringLiteral("「警告」の画像は壊れたファイルから読める範囲で作成しました。");
    return parts.join(u'\n');
}

QStringList reportLines(const QStringList &lines, const QStringList &warnings)
{
    QStringList all = lines;
    for (const QString &w : warnings)
        all << QStringLiteral("警告: ") + w;
    return all;
}

} // namespace

BuildReportDialog::BuildReportDialog(const QStringList &lines, bool pageWritten, QWidget *parent,
                                     const QStringList &warnings)
    : QDialog(parent), m_text(new QPlainTextEdit(reportLines(lines, warnings).join(u'\n'), this))
{
    setWindowTitle(messageText(Msg::ProductName));
    m_text->setReadOnly(true);
    // setReadOnly() sets interaction flags of its own, so these must follow it; the keyboard flag
    // lets the text be selected without a mouse.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const QString summary = summaryOf(lines, pageWritten, warnings);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // ActionRole keeps the dialog open after copying, as only OK leads to accept().
    QPushButton *copy = buttons->addButton(QStringLiteral("コピー(&C)"), QDialogButtonBox::ActionRole);
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(reportText()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(summary, this));
    layout->addWidget(m_text, 1);
    layout->addWidget(buttons);
    resize(560, 280);
}

QString BuildReportDialog::reportText() const
{
    return m_text->toPlainText();
}
