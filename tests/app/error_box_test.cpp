// The command guard and the error box it shows.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "app/error_box.h"
#include "nfo/error.h"
#include "tests/support/message_log.h"

namespace {

TEST(RunGuarded, ShowsEachKindOfFailureInACriticalBoxCaptionedQuorvane) {
    MessageLog log;
    app::RunGuarded(nullptr, [] { throw nfo::Error("Climate line not found"); });
    app::RunGuarded(nullptr, [] { throw std::runtime_error("Disk full!"); });
    app::RunGuarded(nullptr, [] { throw 42; });
    app::RunGuarded(nullptr, [] { throw std::bad_alloc(); });
    // std::bad_array_new_length derives from std::bad_alloc, so it must end in the same text as
    // the throw before it.
    app::RunGuarded(nullptr, [] { throw std::bad_array_new_length(); });
    // Fatal on purpose: the checks below index up to shown[4].
    ASSERT_EQ(log.shown.size(), 5u);
    // A message without closing punctuation gains a full stop, while "Disk full!" keeps its own
    // mark and gains nothing.
    EXPECT_EQ(log.shown[0].text, QStringLiteral("Climate line not found."));
    EXPECT_EQ(log.shown[1].text, QStringLiteral("Disk full!"));
    // An int carries no message to show, so only the presence of some text is required.
    EXPECT_FALSE(log.shown[2].text.isEmpty());
    // Running out of memory says so in plain words, not as the exception's name.
    for (std::size_t i : {3u, 4u}) {
        EXPECT_EQ(log.shown[i].text,
                  QStringLiteral("There is not enough memory to complete this operation."));
    }
    for (const app::MessageRequest& box : log.shown) {
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.title, QStringLiteral("Quorvane"));
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
    }
}

// An empty log alone would also pass if the command were never called, hence the ran flag.
TEST(RunGuarded, ShowsNothingWhenTheCommandSucceeds) {
    MessageLog log;
    bool ran = false;
    app::RunGuarded(nullptr, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.shown.empty());
}

}  // namespace
