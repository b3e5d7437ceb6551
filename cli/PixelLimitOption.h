#pragma once
// The --max-pixels option of the commands that decode pictures: the largest picture they decode.

#include <QCommandLineParser>

void addPixelLimitOption(QCommandLineParser &parser);
// Sets the process's pixel limit from the option when given; false with the message for a value
// that is not a whole number of 0 or more.
bool applyPixelLimitOption(const QCommandLineParser &parser, QString &error);
