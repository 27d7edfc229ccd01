// Choosing the interface's language and installing Quorvane's and Qt's translations for it.
#include "cli/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <optional>

#include "settings/settings_file.h"
#include "settings/settings_keys.h"

namespace cli {

namespace {

// The ":" prefix makes this a path in Qt's resource system, so these translations are read from
// the program itself, not from the disk.
const QString kResourceFolder = QStringLiteral(":/i18n");

// QCoreApplication::installTranslator does not take ownership, so the translators in use live here
// until the next InstallTranslations call replaces them.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    bool localeSet = false;
};

Installed& CurrentTranslators() {
    static Installed installed;
    return installed;
}

// "pt-BR", "pt_BR" and "zh-Hans-CN" alike, as QLocale reads them.
QLocale LocaleOf(const QString& code) {
    return QLocale(QString(code).replace(QLatin1Char('-'), QLatin1Char('_')));
}

// Empty: no answer from this code; "en": English; else a translation's code.
std::optional<QString> Match(const QString& code, const QStringList& available) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    const QLocale wanted = LocaleOf(trimmed);
    // QLocale turns a name it cannot read into the C locale, so a mistyped code gives no answer
    // and the caller goes on to the next one.
    if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage) {
        return std::nullopt;
    }
    if (wanted.language() == QLocale::English) {
        // An optional that holds an empty string: unlike nullopt it is an answer, and it ends the
        // search in ChooseInterfaceLanguage. "en_AU" gives it too.
        return QString();
    }
    std::optional<QString> sameLanguage;
    for (const QString& candidate : available) {
        const QLocale offered = LocaleOf(candidate);
        if (offered.language() != wanted.language()) {
            continue;
        }
        // The script follows from the region where the code names none: "zh_TW" is read as
        // Traditional Han and so passes over "zh_CN".
        if (wanted.language() == QLocale::Chinese && offered.script() != wanted.script()) {
            continue;
        }
        // QLocale fills in the usual region of a bare language, so "de_DE" meets a translation
        // named "de" here.
        if (offered.territory() == wanted.territory()) {
            return candidate;
        }
        // A translation named by language alone ("de") is the first choice for a region
        // without its own.
        if (!sameLanguage || !candidate.contains(QLatin1Char('_'))) {
            // Without an exact region, the first candidate of the language stays unless a bare one
            // follows: "pt_AO" with "pt_BR" and "pt_PT" on offer gives "pt_BR".
            sameLanguage = candidate;
        }
    }
    return sameLanguage;
}

bool LoadInto(QTranslator& translator, const QString& file, const QStringList& folders) {
    for (const QString& folder : folders) {
        // An empty folder would make the name relative to the current directory, hence the test.
        if (!folder.isEmpty() && translator.load(file, folder)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QStringList TranslatedLanguages() {
    QStringList codes;
    for (const QString& file :
         QDir(kResourceFolder).entryList({QStringLiteral("quorvane_*.qm")}, QDir::Files)) {
        // Cuts "quorvane_" (9 characters) and ".qm" (3): "quorvane_pt_BR.qm" has 17, which leaves
        // the 5 of "pt_BR".
        codes << file.mid(9, file.size() - 9 - 3);
    }
    // The order counts beyond display, since Match falls back to the first regional translation it
    // meets.
    codes.sort();
    return codes;
}

QString ChooseInterfaceLanguage(const QString& commandLineCode, const QString& settingCode,
                                const QStringList& systemLanguages, const QStringList& available) {
    // The order of this list is the order of precedence. Codes left empty need no special case, as
    // Match gives no answer for them.
    QStringList wanted{commandLineCode, settingCode};
    wanted << systemLanguages;
    for (const QString& code : wanted) {
        if (const std::optional<QString> match = Match(code, available)) {
            return *match;
        }
    }
    return {};
}

void InstallTranslations(const QString& code) {
    Installed& installed = CurrentTranslators();
    for (auto* translator : {installed.own.get(), installed.qt.get()}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    if (installed.localeSet) {
        // Undone before the check for English below, so that switching back to English does not
        // keep the former language's number and date formats.
        QLocale::setDefault(QLocale::system());
    }
    // Destroys the translators just removed and clears localeSet, so after a return for English
    // the next call finds nothing to undo.
    installed = {};
    if (code.isEmpty()) {
        return;
    }
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral("quorvane_") + code, kResourceFolder)) {
        QCoreApplication::installTranslator(own.get());
        // Moving the pointer leaves the translator at the same address, the one the application
        // holds. A translator that failed to load is dropped at the end of the function.
        installed.own = std::move(own);
    }
    // Windows: beside the program; Debian: qt6-translations-l10n's folder.
    auto qt = std::make_unique<QTranslator>();
    // QTranslator::load also tries shorter names, cutting at "_": for "pt_BR" a file
    // "qtbase_pt.qm" serves when there is no "qtbase_pt_BR.qm".
    if (LoadInto(*qt, QStringLiteral("qtbase_") + code,
                 {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)})) {
        QCoreApplication::installTranslator(qt.get());
        installed.qt = std::move(qt);
    }
    // Numbers and dates in the texts as the language writes them.
    QLocale::setDefault(LocaleOf(code));
    installed.localeSet = true;
}

QString InstallInterfaceLanguage(const std::string& commandLineCode,
                                 const std::string& settingsPath) {
    const settings::SettingsFile settingsFile(settingsPath);
    const QString code = ChooseInterfaceLanguage(
        QString::fromStdString(commandLineCode),
        QString::fromStdString(settingsFile.ReadTextSetting(settings::kInterfaceLanguage)),
        QLocale::system().uiLanguages(), TranslatedLanguages());
    InstallTranslations(code);
    return code;
}

}  // namespace cli
