#include "mainwindow/BuildReportDialog.h"

#include "appshell/MessageCatalogue.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

BuildReportDialog::BuildReportDialog(const QStringList &lines, bool pageWritten, QWidget *parent)
    : QDialog(parent), m_text(new QPlainTextEdit(lines.join(u'\n'), this))
{
    setWindowTitle(messageText(Msg::ProductName));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const QString summary =
        pageWritten ? QStringLiteral("次の画像は作成できませんでした。ほかの画像とページは作成されています。")
                    : QStringLiteral("次の画像は作成できませんでした。ページは作成されていません。");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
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
