// The About box: program name, version, the maker's contact links and the licence notice.
#pragma once

#include <QDialog>
#include <QList>
#include <QRect>
#include <QUrl>

class QEvent;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;

// The addresses as the desktop is asked to open them. Every character of the address stays part
// of the address (no query, fragment or second host can be smuggled in); an address that cannot
// be opened as itself gives an empty URL.
QUrl MailUrl(const QString& address);
QUrl WebUrl(const QString& address);

class TAboutForm : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutForm(QWidget* owner);

    QLabel* Image1;
    QLabel* lblProgName;
    QLabel* lblVersion;
    QLabel* lblCopy;
    QLabel* lblMadeWith;
    QLabel* lblEmail;
    QLabel* lblEmailLink;
    QLabel* lblWebsite;
    QLabel* lblWebsiteLink;
    QPlainTextEdit* edtGnu;
    QPushButton* btnOk;

    void lblEmailLinkClick();
    void lblWebsiteLinkClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FormCreate();
    void Anchor(QWidget* control, Qt::Edges edges);

    struct Anchored {
        QWidget* control;
        Qt::Edges edges;
        QRect placed;  // geometry in the dialog's designed client size
    };
    QList<Anchored> anchored_;
};

// Makes a new About box owned by `owner`, shows it modally and releases it afterwards.
void ShowAboutBox(QWidget* owner);
