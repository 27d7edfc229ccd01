// What the window saves does not depend on the interface's language: the same edits of the
// same file give the same bytes in English and in each language the program holds.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/fMain.h"
#include "app/game_words.h"
#include "cli/interface_language.h"
#include "tests/support/message_log.h"
#include "tests/support/shown_window.h"
#include "tests/support/typing.h"
#include "tests/support/window_files.h"

namespace {

// Opens the fixture, changes the climate, the description and a name, saves; the bytes saved.
QByteArray EditAndSave(const QString& language, const QString& folder) {
    cli::InstallTranslations(language);
    app::UseGameWordsFor(language, "");
    const QString file = folder + QStringLiteral("/names-") +
                         (language.isEmpty() ? QStringLiteral("en") : language) +
                         QStringLiteral(".nfo");
    quorvane::test::WriteAll(
        file, quorvane::test::ReadAll(QStringLiteral(QUORVANE_FIXTURES "/text_forms.nfo")));
    MessageLog log;
    app::TbtnSaveTemp window;
    EXPECT_TRUE(ShowActive(window));
    window.openFile(file);
    QTest::keyClick(window.cmbClimate, Qt::Key_Down);
    window.edtDescr->selectAll();
    TypeText(window.edtDescr, QStringLiteral("Ünïcode – described"));
    window.btnNfoSaveClick();
    EXPECT_TRUE(log.shown.empty()) << (log.shown.empty() ? "" : log.shown[0].text.toStdString());
    return quorvane::test::ReadAll(file);
}

TEST(WindowInterfaceLanguage, SavesTheSameBytesInEveryLanguage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray english = EditAndSave({}, folder.path());
    ASSERT_FALSE(english.isEmpty());
    ASSERT_NE(english,
              quorvane::test::ReadAll(QStringLiteral(QUORVANE_FIXTURES "/text_forms.nfo")));
    for (const QString& language : cli::TranslatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        EXPECT_EQ(EditAndSave(language, folder.path()), english);
    }
    cli::InstallTranslations({});
    app::UseGameWordsFor({}, "");
}

}  // namespace
