// Which language the interface speaks, and the translations that make both programs speak it.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace cli {

// The languages Quorvane's own texts are translated into, as the program holds them: codes
// such as "de" and "pt_BR", sorted. English, the language of the sources, is not among them.
QStringList TranslatedLanguages();

// The language to speak: the first of the command line's code (--interface-language), the
// settings file's and the system's preferred languages (most preferred first, as
// QLocale::uiLanguages() gives them) that is English or one of `available`; "" for English.
// A code matches a translation of the same language and region, or of the same language
// where the code's region has none of its own ("de_AT" speaks "de", "pt_PT" speaks "pt_BR"),
// except that Chinese matches only in the same script.
QString ChooseInterfaceLanguage(const QString& commandLineCode, const QString& settingCode,
                                const QStringList& systemLanguages, const QStringList& available);

// Puts the running application's texts into the language chosen from the command line's code,
// the settings file at settingsPath and the system's languages: Quorvane's texts and Qt's own
// (qtbase_CODE.qm from the folder "translations" beside the program, else Qt's own folder).
// Replaces what an earlier call installed. Needs a QCoreApplication. Returns the code, "" for
// English.
QString InstallInterfaceLanguage(const std::string& commandLineCode,
                                 const std::string& settingsPath);

// The same with the code itself, "" for English; for tests and for the chooser above.
void InstallTranslations(const QString& code);

}  // namespace cli
