#pragma once
// The pictures a build could not make, each with its reason, in a dialog whose text the user can
// select and copy (or copy whole with one button). Called on the UI thread only.

#include <QDialog>

class QPlainTextEdit;

class BuildReportDialog : public QDialog {
    Q_OBJECT
public:
    // lines: one per picture, "file: reason".
    BuildReportDialog(const QStringList &lines, bool pageWritten, QWidget *parent = nullptr);

    QString reportText() const;

private:
    QPlainTextEdit *m_text;
};
