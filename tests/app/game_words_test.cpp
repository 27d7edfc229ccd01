// The game's own words in the interface's language: which of the game's language files each
// interface language takes, and the words read from the installed game.
#include "app/game_words.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include "cli/interface_language.h"
#include "nfo/name_set.h"

namespace app {
namespace {

TEST(GameWords, EachInterfaceLanguageTakesTheGamesFileForIt) {
    const std::pair<QString, QString> cases[] = {
        {"de", "german"},
        {"ru", "russian"},
        {"fr", "french"},
        {"pl", "polish"},
        {"cs", "czech"},
        {"nl", "dutch"},
        {"es", "spanish"},
        {"pt_BR", "brazilian_portuguese"},
        {"pt_PT", "portuguese"},
        {"uk", "ukrainian"},
        {"zh_CN", "simplified_chinese"},
        {"zh_TW", "traditional_chinese"},
        {"ja", "japanese"},
        {"", ""},
        {"en", ""},  // the game's English is its base, not a language of its own here
    };
    for (const auto& [code, file] : cases) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(GameLanguageFileFor(code), file);
    }
    // Every language Quorvane speaks has the game's words.
    for (const QString& code : cli::TranslatedLanguages()) {
        EXPECT_FALSE(GameLanguageFileFor(code).isEmpty()) << code.toStdString();
    }
}

TEST(GameWords, ComeFromTheInstalledGameInTheInterfacesLanguageAndElseInEnglish) {
    if (!QFileInfo::exists(QStringLiteral("/usr/share/games/openttd/lang/german.lng"))) {
        GTEST_SKIP() << "the game's language files are not installed (Debian's openttd)";
    }
    const QString english = GameClimateName(nfo::Climate::Temperate);
    ASSERT_EQ(english, QString::fromUtf8(nfo::ClimateText(nfo::Climate::Temperate)));
    for (const QString& code : cli::TranslatedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(UseGameWordsFor(code, ""));
        // The game names the climates in each of these languages.
        EXPECT_NE(GameClimateName(nfo::Climate::Temperate), english);
        EXPECT_NE(GameClimateName(nfo::Climate::Arctic),
                  QString::fromUtf8(nfo::ClimateText(nfo::Climate::Arctic)));
        EXPECT_NE(GameClassName(nfo::VehicleClass::Planes),
                  QString::fromUtf8(nfo::TabCaption(nfo::VehicleClass::Planes)));
        EXPECT_FALSE(GameVehicleName(nfo::VehicleClass::Trains, 0).isEmpty());
        // Not the game's: Quorvane's own choice.
        EXPECT_EQ(GameClimateName(nfo::Climate::All), QStringLiteral("All climates"));
    }
    // The tabs' classes, behind the game's codes in its files.
    for (const QString& code : {QStringLiteral("de"), QStringLiteral("ru")}) {
        ASSERT_TRUE(UseGameWordsFor(code, ""));
        for (const nfo::VehicleClass cls : nfo::kAllClasses) {
            EXPECT_NE(GameClassName(cls), QString::fromUtf8(nfo::TabCaption(cls)))
                << code.toStdString() << " " << nfo::TabCaption(cls);
        }
    }
    EXPECT_FALSE(UseGameWordsFor("", ""));
    EXPECT_EQ(GameClimateName(nfo::Climate::Temperate), english);
    EXPECT_FALSE(UseGameWordsFor("xx", ""));
    EXPECT_EQ(GameClassName(nfo::VehicleClass::Ships),
              QString::fromUtf8(nfo::TabCaption(nfo::VehicleClass::Ships)));
}

}  // namespace
}  // namespace app
