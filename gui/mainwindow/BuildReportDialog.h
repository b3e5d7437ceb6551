#pragma once
// The pictures a build could not make, each with its reason, and those it made from damaged files,
// each with the decoder's warning, in a dialog whose text the user can select and copy (or copy whole
// with one button). Called on the UI thread only.

#include <QDialog>

class QPlainTextEdit;

class BuildReportDialog : public QDialog {
    Q_OBJECT
public:
    // lines and warnings: one per picture, "file: reason" and "file: warning".
    BuildReportDialog(const QStringList &lines, bool pageWritten, QWidget *parent = nullptr,
                      const QStringList &warnings = {});

    QString reportText() const;

private:
    QPlainTextEdit *m_text;
};
