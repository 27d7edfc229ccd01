// The About box: program name, version, the maker's contact links and the licence notice.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QUrl>

class QEvent;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace app {

// The addresses as the desktop is asked to open them. Every character of the address stays part
// of the address (no query, fragment or second host can be smuggled in); an address that cannot
// be opened as itself gives an empty URL.
QUrl MailUrl(const QString& address);
QUrl WebUrl(const QString& address);

// The maker's addresses as the About box shows them; one left empty is not shown at all.
struct MakerAddresses {
    QString email;
    QString website;
};
// The addresses the build was configured with (QUORVANE_CONTACT_EMAIL, QUORVANE_WEBSITE).
MakerAddresses BuildAddresses();

class TAboutForm : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutForm(QWidget* owner, const MakerAddresses& addresses = BuildAddresses());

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

  private:
    void FormCreate();

    MakerAddresses addresses_;
};

// Makes a new About box owned by `owner`, shows it modally and releases it afterwards.
void ShowAboutBox(QWidget* owner);

// The green tick that every OK button of the program carries, drawn at each size so that it
// stays sharp at 100 % and 200 %.
QIcon OkGlyph();

}  // namespace app
