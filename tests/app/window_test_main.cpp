// Entry point of window_tests: widgets need a QApplication before any test runs.
#include <gtest/gtest.h>
#include <QApplication>

#include "app/application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the program outside the tests' environment, often without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    app::InitApplication(application);
    return RUN_ALL_TESTS();
}
