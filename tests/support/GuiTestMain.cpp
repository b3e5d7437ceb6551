// Entry point of the widget tests: a QApplication on the offscreen platform, so real widgets are
// created, painted and driven with QTest events without a display.
#include "base/HeadlessQt.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    prepareHeadlessQt();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
