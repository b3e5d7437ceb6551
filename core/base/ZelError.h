#pragma once
// The error of the core, and the one error style of each layer:
// - core libraries (base, imaging, picturelist, generator) throw ZelError naming the file or field
//   and the reason; expected conditions (no EXIF block, an absent optional file, a refused choice)
//   are return values, never exceptions;
// - the application shell (appshell) catches ZelError and returns false (or a result) with the
//   message for its caller;
// - front ends (zelgallery, the desktop program) catch at every command and event handler, so no
//   exception crosses the event loop.

#include <QString>
#include <stdexcept>

class ZelError : public std::runtime_error {
public:
    explicit ZelError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}

    const QString &message() const { return m_message; }

private:
    QString m_message;
};
