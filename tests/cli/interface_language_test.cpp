// The interface's language: which one the command line, the settings file and the system
// choose, and the translations installed for it, Qt's own included.
#include "cli/interface_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <string>

#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "tests/support/test_support.h"

namespace cli {
namespace {

using quorvane::test::TempDir;

// Looks the text up afresh at each call, so it shows the translators installed at that moment.
// translate() gives back its source text, "Cancel", when no translator has one.
QString QtCancel() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(ChooseInterfaceLanguage, TakesTheCommandLineThenTheSettingThenTheSystemsFirstItSpeaks) {
    const QStringList available = {"cs", "de",    "es", "fr", "ja",   "nl",
                                   "pl", "pt_BR", "ru", "uk", "zh_CN"};
    struct Case {
        QString commandLine, setting;
        QStringList system;
        QString chosen;
    };
    // English is not in the available list, yet it counts as spoken: "en-US" before "de-DE" ends
    // the search with "", the code for English. A country may be swapped for another, as "pt-PT"
    // gives pt_BR, but Chinese follows its script: zh_TW and zh-Hant-TW both pass over zh_CN, and
    // "ja-JP" is taken.
    const Case cases[] = {
        {"", "", {"de-DE", "en-US"}, "de"},
        {"", "", {"en-US", "de-DE"}, ""},
        {"", "", {"C"}, ""},
        {"", "", {}, ""},
        {"ru", "de", {"ja-JP"}, "ru"},
        {"", "de", {"ja-JP"}, "de"},
        {"en", "de", {"ja-JP"}, ""},
        {"", "en_GB", {"ja-JP"}, ""},
        // A code it does not speak gives way to the next.
        {"xx", "it", {"it-IT", "pl-PL"}, "pl"},
        {"pt_BR", "", {}, "pt_BR"},
        {"pt-BR", "", {}, "pt_BR"},
        {"", "", {"pt-PT"}, "pt_BR"},
        {"", "", {"de-AT"}, "de"},
        {"", "", {"zh-Hans-CN"}, "zh_CN"},
        {"", "", {"zh-CN"}, "zh_CN"},
        {"zh_TW", "", {"zh-Hant-TW", "ja-JP"}, "ja"},
        {"", "", {"uk-UA", "ru-RU"}, "uk"},
        {" nl ", "", {}, "nl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            (c.commandLine + " | " + c.setting + " | " + c.system.join(",")).toStdString());
        EXPECT_EQ(ChooseInterfaceLanguage(c.commandLine, c.setting, c.system, available), c.chosen);
    }
    // Only what is there is chosen.
    EXPECT_EQ(ChooseInterfaceLanguage("", "", {"de-DE", "fr-FR"}, {"fr"}), "fr");
    // The bare "pt" goes before another country's "pt_BR", although it stands later in the list.
    EXPECT_EQ(ChooseInterfaceLanguage("", "", {"pt-PT"}, {"pt_BR", "pt"}), "pt");
}

TEST(TranslatedLanguages, HoldsOneTranslationForEachFileOfTheSources) {
    const QStringList fromBuild =
        QString::fromUtf8(QUORVANE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Without this floor, an empty list from the build would match an equally empty result.
    ASSERT_GE(fromBuild.size(), 11);
    QStringList sorted = fromBuild;
    sorted.sort();
    EXPECT_EQ(TranslatedLanguages(), sorted);
}

// Qt's standard buttons, from Debian's qt6-translations-l10n, in every language Quorvane has.
TEST(InstallTranslations, PutsQtsOwnTextsIntoEachLanguageAndBackIntoEnglish) {
    // The later comparisons mean something only if the text starts out untranslated.
    ASSERT_EQ(QtCancel(), "Cancel");
    for (const QString& code : TranslatedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        InstallTranslations(code);
        EXPECT_NE(QtCancel(), "Cancel");
        EXPECT_FALSE(QtCancel().isEmpty());
    }
    // Going straight from German to Japanese shows that the earlier language does not stay in
    // front. The final "" also leaves the process in English for the tests that run after this
    // one.
    InstallTranslations("de");
    const QString german = QtCancel();
    InstallTranslations("ja");
    EXPECT_NE(QtCancel(), german);
    InstallTranslations("");
    EXPECT_EQ(QtCancel(), "Cancel");
}

TEST(InstallInterfaceLanguage, TheCommandLineOverridesTheSettingsFile) {
    TempDir dir;
    const std::string path = dir / "quorvane.ini";
    {
        // The inner block ends the settings object's life before the same path is read below.
        settings::SettingsFile file(path);
        file.WriteTextSetting(settings::kInterfaceLanguage, "ja");
        file.save();
    }
    EXPECT_EQ(InstallInterfaceLanguage("", path), "ja");
    const QString japanese = QtCancel();
    EXPECT_NE(japanese, "Cancel");
    EXPECT_EQ(InstallInterfaceLanguage("pl", path), "pl");
    EXPECT_NE(QtCancel(), japanese);
    // The file still says "ja", so "" on the command line would give Japanese again; "en" has to
    // be taken as a choice of its own, though its result is "" too.
    EXPECT_EQ(InstallInterfaceLanguage("en", path), "");
    EXPECT_EQ(QtCancel(), "Cancel");
    // The tests' system language is C: English.
    EXPECT_EQ(InstallInterfaceLanguage("", dir / "none.ini"), "");
    EXPECT_EQ(QtCancel(), "Cancel");
}

}  // namespace
}  // namespace cli
