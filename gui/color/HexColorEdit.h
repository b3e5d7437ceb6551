#pragma once
// A one-line edit for a colour as "#RRGGBB". Every change the user makes is checked at once
// (see parseHexEntry): an accepted text sets the colour and stays as typed; a rejected one beeps
// and the last accepted text comes back. Entering the edit checks it again.
// UI thread only.

#include <QLineEdit>
#include <QRgb>

class HexColorEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit HexColorEdit(QWidget *parent = nullptr);

    QRgb color() const { return m_color; }
    // Shows "#RRGGBB" without signalling.
    void setColor(QRgb rgb);

signals:
    void colorEntered(QRgb rgb);
    void entryRejected();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void check(const QString &text);

    QRgb m_color = qRgb(255, 255, 255);
    QString m_lastAccepted;
};
