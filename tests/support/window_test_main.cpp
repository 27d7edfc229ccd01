// Entry point of window_tests: widgets need a QApplication before any test runs, and every
// test's windows keep their settings in a scratch file of that test's own.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/application.h"
#include "app/fMain.h"
#include "tests/support/shown_texts.h"

namespace {

// A window left resized by one test must not open resized in the next.
class FreshSettingsPerTest : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        app::SetDefaultSettingsPath(
            app::LocalPath(scratch_.filePath(QStringLiteral("settings-%1.ini").arg(++count_))));
    }
    void OnTestEnd(const ::testing::TestInfo&) override { app::SetDefaultSettingsPath({}); }

  private:
    QTemporaryDir scratch_;
    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs the program outside the tests' environment, often without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    app::InitApplication(application);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsPerTest);
    const ShownTexts texts;
    const int result = RUN_ALL_TESTS();
    const int missing = texts.check();
    return result != 0 ? result : missing;
}
