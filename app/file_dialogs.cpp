// The window's file dialogs: their settings, and closing their completion lists when hidden.
#include "app/file_dialogs.h"

#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>

namespace app {

namespace {

// A file dialog's name box completes from folder listings that arrive while the user types,
// and Qt leaves its completion list open when Enter accepts the dialog; a listing that arrives
// later opens it again. Open over the main window, that list takes the next key or click. So
// once the dialog is hidden its lists are closed and its completers have no box to complete
// for; a name box takes its completer back when it gets the focus again.
class DialogLeavesNoPopup : public QObject {
  public:
    explicit DialogLeavesNoPopup(QDialog* dialog) : QObject(dialog), dialog_(dialog) {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Hide) {
            for (QCompleter* completer : dialog_->findChildren<QCompleter*>()) {
                completer->setWidget(nullptr);  // hides its list too
            }
            while (QWidget* popup = QApplication::activePopupWidget()) {
                if (!dialog_->isAncestorOf(popup)) {
                    break;
                }
                popup->close();
            }
        }
        return false;
    }

  private:
    QDialog* dialog_;
};

QFileDialog* MakeDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                        QFileDialog::FileMode fileMode) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAcceptMode(mode);
    dialog->setFileMode(fileMode);
    new DialogLeavesNoPopup(dialog);
    return dialog;
}

// In the window's own context, where these texts were first translated.
QString Tr(const char* text) {
    return QCoreApplication::translate("app::TbtnSaveTemp", text);
}

}  // namespace

std::optional<QString> ExecFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) {
        return std::nullopt;
    }
    return files.first();
}

QFileDialog* MakeNfoSelectDialog(QWidget* parent) {
    QFileDialog* dialog =
        MakeDialog(parent, "dlgNfoSelect", QFileDialog::AcceptOpen, QFileDialog::AnyFile);
    // The platform's own open dialogs refuse a name that does not exist yet, and a new file
    // is exactly what "Create/Select NFO..." must be able to name.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilters({Tr(QT_TRANSLATE_NOOP("app::TbtnSaveTemp", "TTD NFO (*.nfo)")),
                            Tr(QT_TRANSLATE_NOOP("app::TbtnSaveTemp", "TTD add-on (*.grf)")),
                            Tr(QT_TRANSLATE_NOOP("app::TbtnSaveTemp", "All files (*)"))});
    dialog->setWindowTitle(
        Tr(QT_TRANSLATE_NOOP("app::TbtnSaveTemp", "Create or select an NFO file")));
    return dialog;
}

QFileDialog* MakeNfoSaveAsDialog(QWidget* parent) {
    QFileDialog* dialog =
        MakeDialog(parent, "dlgNfoSaveAs", QFileDialog::AcceptSave, QFileDialog::AnyFile);
    dialog->setNameFilter(Tr(QT_TRANSLATE_NOOP("app::TbtnSaveTemp", "TTD NFO (*.nfo)")));
    dialog->setDefaultSuffix(QStringLiteral("nfo"));
    dialog->setWindowTitle(Tr(QT_TRANSLATE_NOOP("app::TbtnSaveTemp", "Save NFO As")));
    return dialog;
}

QFileDialog* MakeCodecPathDialog(QWidget* parent) {
    QFileDialog* dialog =
        MakeDialog(parent, "dlgCodecPath", QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dialog->setNameFilter(
        Tr(QT_TRANSLATE_NOOP("app::TbtnSaveTemp", "GRFCodec (%1)")).arg(GrfCodecProgramName()));
    return dialog;
}

QFileDialog* MakeGamePathDialog(QWidget* parent) {
    QFileDialog* dialog =
        MakeDialog(parent, "dlgGamePath", QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dialog->setWindowTitle(Tr(QT_TRANSLATE_NOOP("app::TbtnSaveTemp", "Choose the game's program")));
    return dialog;
}

QString GrfCodecProgramName() {
#ifdef Q_OS_WIN
    return QStringLiteral("grfcodec.exe");
#else
    return QStringLiteral("grfcodec");
#endif
}

}  // namespace app
