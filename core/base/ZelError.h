#pragma once
// Errors of the core layers. File and picture operations throw ZelError; expected conditions
// (a missing optional file, a refused choice) are reported through return values instead.

#include <QString>
#include <stdexcept>

class ZelError : public std::runtime_error {
public:
    explicit ZelError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}

    const QString &message() const { return m_message; }

private:
    QString m_message;
};
