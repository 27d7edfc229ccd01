// The About box: program name, version, the maker's contact links and the licence notice.
#include "fAbout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "about_build.h"

namespace app {

namespace {

// Builds a fixed-size dialog in code and turns two configured addresses into links that the
// desktop can open. ShowAboutBox makes a TAboutForm and runs it modally; the constructor places
// the controls and hands both address labels to MakeLink, which makes the form their event filter.
// A click then goes from eventFilter to a click handler, which builds the URL from addresses_ and
// not from the label, whose text may be shortened. MailUrl and WebUrl give an empty URL for an
// address they cannot express, and the handlers then open nothing.
constexpr QSize kClientSize(338, 286);

// The tick is laid out on a grid of 16 units and scaled, pen width included: at size 32 a unit is
// 2 pixels, so the line is 4.4 wide and its lower corner lies at (13, 24).
QPixmap TickPixmap(int size) {
    QPixmap pixmap(size, size);
    // A new QPixmap has undefined contents until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    QPen pen(QColor(0x1e, 0x8c, 0x3a), 2.2 * unit);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath tick;
    tick.moveTo(3.0 * unit, 8.5 * unit);
    tick.lineTo(6.5 * unit, 12.0 * unit);
    tick.lineTo(13.0 * unit, 4.0 * unit);
    painter.drawPath(tick);
    return pixmap;
}

// The label is sized for its text in the font it has now, so a caller that changes the font or the
// text later must size it again.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // An address from the build must never be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(at);
    label->adjustSize();
    return label;
}

// A packager's address that does not fit before the next control is shortened in the middle;
// the tooltip always shows it whole, and a click opens it whole.
void MakeLink(QLabel* label, int maxWidth, QObject* filter) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    // Taken before the label's text is shortened below, as the tooltip needs it whole. The width
    // is measured after the underlined font is set, so that it fits the font really drawn.
    const QString address = label->text();
    label->setToolTip(address);
    label->setText(label->fontMetrics().elidedText(address, Qt::ElideMiddle, maxWidth));
    label->adjustSize();
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(filter);
}

}  // namespace

QIcon OkGlyph() {
    QIcon icon;
    icon.addPixmap(TickPixmap(16));
    icon.addPixmap(TickPixmap(32));
    return icon;
}

MakerAddresses BuildAddresses() {
    return {QString::fromUtf8(kQuorvaneContactEmail), QString::fromUtf8(kQuorvaneWebsite)};
}

QUrl MailUrl(const QString& address) {
    // A URL with a scheme alone would still count as valid, so an empty address is turned away
    // first.
    if (address.isEmpty()) {
        return {};
    }
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded mode: "?", "#" and "%" are encoded as data, so they cannot start headers.
    url.setPath(address, QUrl::DecodedMode);
    return url.isValid() ? url : QUrl();
}

// Splits at the first slash, which stays with the path: "host/a?b" gives the host "host" and the
// path "/a?b", whose "?" is then encoded as data. Without a slash the whole text is the host; a
// text that begins with a slash has no host and gives an empty URL.
QUrl WebUrl(const QString& address) {
    const qsizetype slash = address.indexOf(QLatin1Char('/'));
    const QString host = slash < 0 ? address : address.left(slash);
    if (host.isEmpty()) {
        return {};
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // Strict: a user name, port or anything else that is not a host name makes the URL invalid.
    url.setHost(host, QUrl::StrictMode);
    if (slash >= 0) {
        url.setPath(address.mid(slash), QUrl::DecodedMode);
    }
    return url.isValid() ? url : QUrl();
}

// The layout is fixed and leaves 8 pixels free at the right and the bottom: the notice and the
// button both end at 330 of 338, and the button's lower edge is 253 + 25 = 278 of 286. Fonts are
// set in pixels as well, to match it. The controls are children of the form, which deletes them.
TAboutForm::TAboutForm(QWidget* owner, const MakerAddresses& addresses)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      addresses_(addresses) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About this program"));
    QFont dialogFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    dialogFont.setPixelSize(11);
    setFont(dialogFont);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 32, 32);

    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPixelSize(19);
    arial.setBold(true);
    arial.setItalic(true);
    lblProgName = MakeLabel(this, "lblProgName", QStringLiteral("Quorvane"), {48, 8});
    lblProgName->setFont(arial);
    // Sized by hand, because MakeLabel measured the text in the dialog's font and not in this
    // larger one.
    lblProgName->resize(287, 23);

    arial.setPixelSize(11);
    arial.setBold(false);
    arial.setItalic(false);
    const QString releaseDate = QString::fromUtf8(kQuorvaneReleaseDate);
    lblVersion = MakeLabel(
        this, "lblVersion",
        tr("Version %1, released %2").arg(QString::fromUtf8(kQuorvaneVersion), releaseDate),
        {48, 28});
    lblVersion->setFont(arial);
    lblVersion->resize(287, 14);

    // The year is cut from the release date, so that text has to begin with its four digits.
    lblCopy = MakeLabel(this, "lblCopy",
                        tr("Copyright \u00a9 %1 the Quorvane developers").arg(releaseDate.left(4)),
                        {8, 48});
    lblMadeWith =
        MakeLabel(this, "lblMadeWith",
                  tr("Made with C++ and Qt %1").arg(QString::fromLatin1(qVersion())), {8, 64});
    lblEmail = MakeLabel(this, "lblEmail", tr("E-mail:"), {8, 80});
    lblEmailLink = MakeLabel(this, "lblEmailLink", addresses_.email, {64, 80});
    // The room up to the website caption at 184, less a gap of 4: 184 - 64 - 4 = 116 pixels.
    MakeLink(lblEmailLink, 184 - 64 - 4, this);
    lblWebsite = MakeLabel(this, "lblWebsite", tr("Website:"), {184, 80});
    lblWebsiteLink = MakeLabel(this, "lblWebsiteLink", addresses_.website, {240, 80});
    // Nothing follows on this row, so the link may run to the edge: 338 - 240 = 98 pixels.
    MakeLink(lblWebsiteLink, kClientSize.width() - 240, this);
    // A build without an address shows neither the address nor its caption.
    for (QLabel* label : {lblEmail, lblEmailLink}) {
        label->setVisible(!addresses_.email.isEmpty());
    }
    for (QLabel* label : {lblWebsite, lblWebsiteLink}) {
        label->setVisible(!addresses_.website.isEmpty());
    }

    edtGnu = new QPlainTextEdit(this);
    edtGnu->setObjectName(QStringLiteral("edtGnu"));
    edtGnu->setGeometry(8, 104, 322, 139);
    edtGnu->setReadOnly(true);
    edtGnu->setFrameShape(QFrame::NoFrame);
    // A click gives the notice the focus, so that its text can be selected; Tab passes it by.
    edtGnu->setFocusPolicy(Qt::ClickFocus);
    QPalette notice = edtGnu->palette();
    // Set for each colour group, or the background would change when the window becomes inactive.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        notice.setColor(group, QPalette::Base, palette().color(group, QPalette::Window));
    }
    edtGnu->setPalette(notice);
    // Short enough to be read whole without scrolling.
    edtGnu->setPlainText(
        tr("Quorvane is free software: you can redistribute it and/or modify it under the terms "
           "of the GNU General Public License as published by the Free Software Foundation, "
           "either version 3 of the License, or (at your option) any later version.\n\n"
           "It comes WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY "
           "or FITNESS FOR A PARTICULAR PURPOSE. The licence's full text and more: "
           "<https://www.gnu.org/licenses/>."));

    btnOk = new QPushButton(OkGlyph(), tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(239, 253, 91, 25);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(edtGnu, btnOk);

    setFixedSize(kClientSize);
    FormCreate();
}

void TAboutForm::FormCreate() {
    // Asks for 32 logical pixels at the screen's ratio, so at 200 % an icon that has the pixels
    // gives 64 x 64 real ones for the same label.
    Image1->setPixmap(QApplication::windowIcon().pixmap(QSize(32, 32), devicePixelRatioF()));
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
    // No cancel button, so Escape does nothing; the title bar's close button still closes.
    if (event->matches(QKeySequence::Cancel)) {
        // QDialog would answer this key by rejecting the dialog, so it must not get that far.
        // Other keys do, Enter for the default button among them.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Acts on the release, and only if the pointer is still inside the label, so a press can be taken
// back by dragging away. The event is passed on in either case, never swallowed.
bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        if (label && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (label == lblEmailLink) {
                lblEmailLinkClick();
            } else if (label == lblWebsiteLink) {
                lblWebsiteLinkClick();
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::lblEmailLinkClick() {
    const QUrl url = MailUrl(addresses_.email);
    if (url.isValid()) {
        QDesktopServices::openUrl(url);
    }
}

void TAboutForm::lblWebsiteLinkClick() {
    const QUrl url = WebUrl(addresses_.website);
    if (url.isValid()) {
        QDesktopServices::openUrl(url);
    }
}

void ShowAboutBox(QWidget* owner) {
    // The dialog is a child of the owner, which may be destroyed while exec() runs its own event
    // loop; the QPointer then turns null and the guard below has nothing to release.
    const QPointer<TAboutForm> AboutForm = new TAboutForm(owner);
    // Deferred, so the dialog's pending events are handled first; the owner may have gone.
    const auto release = qScopeGuard([&AboutForm] {
        if (AboutForm) {
            AboutForm->deleteLater();
        }
    });
    // Blocks until the box is closed. The guard also runs if an exception leaves from here.
    AboutForm->exec();
}

}  // namespace app
