// ShownTexts: a translator that translates nothing and notes what it was asked, and the .ts
// file's texts read with Qt's XML reader.
#include "tests/support/shown_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// Records the texts the program asks Qt to translate, then compares them with the sources listed
// in a .ts file. The recorder is installed only when the environment variable is set; otherwise
// check() returns 0 at once. Both sides build the same key, context and source joined by a
// newline, so a lookup is a plain set test. The object must be made after the application object,
// which installing a translator requires, and check() called once the texts have been asked for.
QString Key(const QString& context, const QString& source) {
    return context + QLatin1Char('\n') + source;
}

// Qt's own classes ask for their texts too; those are Qt's translations' business.
bool IsQtsOwn(const QString& context) {
    // "QMenu" counts as Qt's, but "Quit" does not, as its second letter is lower case.
    return context.size() > 1 && context[0] == u'Q' && context[1].isUpper();
}

}  // namespace

class ShownTexts::Recorder : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        (void)disambiguation;
        (void)n;
        if (context && source && *source) {
            asked.insert(Key(QString::fromUtf8(context), QString::fromUtf8(source)));
        }
        // A null string tells Qt that this translator has no answer, so it goes on to the others
        // and finally to the source text.
        return {};
    }
    // No file is loaded, so the base class would call itself empty, and installTranslator reports
    // failure for an empty translator.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const and still has to note the text.
    mutable QSet<QString> asked;
};

ShownTexts::ShownTexts() : tsPath_(qEnvironmentVariable("QUORVANE_CHECK_TEXTS_IN")) {
    if (!tsPath_.isEmpty()) {
        recorder_ = new Recorder;
        QCoreApplication::installTranslator(recorder_);
    }
}

ShownTexts::~ShownTexts() {
    if (recorder_) {
        QCoreApplication::removeTranslator(recorder_);
        delete recorder_;
    }
}

int ShownTexts::check() const {
    if (!recorder_) {
        return 0;
    }
    QFile file(tsPath_);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(tsPath_));
        return 1;
    }
    QSet<QString> known;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // A context's name stands before its messages in a .ts file, so the last name read belongs
        // to the sources that follow.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            known.insert(Key(context, xml.readElementText()));
        }
    }
    // The loop also ends on malformed XML; without this test a file cut short would report its
    // unread texts as missing.
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(tsPath_), qPrintable(xml.errorString()));
        return 1;
    }
    int missing = 0;
    for (const QString& key : recorder_->asked) {
        // Only the first newline separates the parts, so a source text of several lines is printed
        // whole from section 1 on.
        const QString askedContext = key.section(QLatin1Char('\n'), 0, 0);
        if (!IsQtsOwn(askedContext) && !known.contains(key)) {
            std::fprintf(stderr, "not in %s: context \"%s\", text \"%s\"\n", qPrintable(tsPath_),
                         qPrintable(askedContext), qPrintable(key.section(QLatin1Char('\n'), 1)));
            ++missing;
        }
    }
    std::fprintf(stderr, "%lld texts asked for, %d of them missing from the translations\n",
                 static_cast<long long>(recorder_->asked.size()), missing);
    return missing == 0 ? 0 : 1;
}
