// Tests of the About box: its controls, its keys, its life cycle and the links it opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <functional>
#include <utility>

#include "about_build.h"
#include "fAbout.h"
#include "tests/support/modal_dialog.h"

namespace {

using app::MailUrl;
using app::MakerAddresses;
using app::ShowAboutBox;
using app::TAboutForm;
using app::WebUrl;

// Addresses as a packager would give them to the build.
const MakerAddresses kAddresses{QStringLiteral("info@example.org"),
                                QStringLiteral("example.org/q/")};

// Runs `drive` on the About box once ShowAboutBox has it on screen, and returns the dialog,
// which is released only when deferred deletes are handled.
QPointer<TAboutForm> RunAboutBox(QWidget* owner, const std::function<void(TAboutForm*)>& drive) {
    // A QPointer turns null when its object is destroyed, so callers can check the dialog's
    // lifetime without touching a dangling pointer.
    QPointer<TAboutForm> seen = DriveModal<TAboutForm>([owner] { ShowAboutBox(owner); }, drive);
    EXPECT_FALSE(seen.isNull()) << "ShowAboutBox showed no About box";
    return seen;
}

// Carries out the deleteLater() calls still pending for all objects. The tests run outside a main
// event loop, which would otherwise do this, so they choose the moment themselves.
void ReleaseDeferred() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives the modal tests a real window on screen as owner, so that centring has something to be
// measured against. TearDown runs before the members are destroyed, so a dialog still waiting for
// deletion goes while its owner exists.
class OwnedAboutBox : public ::testing::Test {
  protected:
    void SetUp() override {
        owner.setGeometry(60, 40, 600, 420);
        owner.show();
        // A fatal failure in SetUp keeps the test body from running, so no test measures against
        // an owner that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    void TearDown() override { ReleaseDeferred(); }

    QWidget owner;
};

TEST(AboutForm, IsAFixedDialogWithOnlyTheCloseButton) {
    TAboutForm form(nullptr, kAddresses);
    EXPECT_EQ(form.windowTitle(), "About this program");
    EXPECT_EQ(form.objectName(), "AboutForm");
    // A size is fixed in Qt when the minimum and the maximum are equal.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the user can resize it";
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "without it the platform adds its buttons";
    for (const Qt::WindowType unwanted :
         {Qt::WindowContextHelpButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint}) {
        EXPECT_FALSE(flags & unwanted) << "window flag " << unwanted;
    }
}

TEST(AboutForm, EveryControlIsAtItsPlaceUnderItsName) {
    TAboutForm form(nullptr, kAddresses);
    // One control: the object name it is found by, the form's member that must point to it, and
    // its place in the dialog.
    struct Case {
        const char* name;
        QWidget* member;
        QRect geometry;  // an empty size: sized to its text
    };
    const Case cases[] = {
        {"Image1", form.Image1, {8, 8, 32, 32}},
        {"lblProgName", form.lblProgName, {48, 8, 287, 23}},
        {"lblVersion", form.lblVersion, {48, 28, 287, 14}},
        {"lblCopy", form.lblCopy, {8, 48, 0, 0}},
        {"lblMadeWith", form.lblMadeWith, {8, 64, 0, 0}},
        {"lblEmail", form.lblEmail, {8, 80, 0, 0}},
        {"lblEmailLink", form.lblEmailLink, {64, 80, 0, 0}},
        {"lblWebsite", form.lblWebsite, {184, 80, 0, 0}},
        {"lblWebsiteLink", form.lblWebsiteLink, {240, 80, 0, 0}},
        {"edtGnu", form.edtGnu, {8, 104, 322, 139}},
        {"btnOk", form.btnOk, {239, 253, 91, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.member, nullptr);
        // Looking the control up by name ties the object name to the member, so neither can be
        // changed without the other.
        EXPECT_EQ(form.findChild<QWidget*>(c.name), c.member);
        // A rectangle such as {8, 48, 0, 0} counts as empty, so only its corner is compared. The
        // size then has to match the label's own hint, which depends on the font and can't be
        // written as a number.
        if (c.geometry.isEmpty()) {
            EXPECT_EQ(c.member->pos(), c.geometry.topLeft());
            auto* label = qobject_cast<QLabel*>(c.member);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->size(), label->sizeHint()) << "cut off or padded";
        } else {
            EXPECT_EQ(c.member->geometry(), c.geometry);
        }
    }
    // Texts sized to their font must not run into their neighbours or off the dialog.
    EXPECT_LE(form.lblEmail->geometry().right(), form.lblEmailLink->x());
    // right() is x + width - 1, so lblEmailLink at x 64 with a width of 120 ends at 183, just
    // before lblWebsite at 184.
    EXPECT_LE(form.lblEmailLink->geometry().right(), form.lblWebsite->x());
    EXPECT_LE(form.lblWebsite->geometry().right(), form.lblWebsiteLink->x());
    EXPECT_LE(form.lblWebsiteLink->geometry().right(), form.width());
    // These two stand alone on their rows, so the edge of the dialog is their only limit on the
    // right.
    for (QLabel* credit : {form.lblCopy, form.lblMadeWith}) {
        EXPECT_LE(credit->geometry().right(), form.width()) << credit->text().toStdString();
    }
}

TEST(AboutForm, ShowsTheProgramItsBuildAndItsLicence) {
    TAboutForm form(nullptr, kAddresses);
    EXPECT_EQ(form.lblProgName->text(), "Quorvane");
    // Version and date come from the build header, so the test looks for them inside the label and
    // leaves the words around them open.
    EXPECT_TRUE(form.lblVersion->text().contains(QString::fromUtf8(kQuorvaneVersion)));
    EXPECT_TRUE(form.lblVersion->text().contains(QString::fromUtf8(kQuorvaneReleaseDate)));
    EXPECT_FALSE(form.lblCopy->text().isEmpty());
    EXPECT_FALSE(form.lblMadeWith->text().isEmpty());
    EXPECT_EQ(form.lblEmail->text(), "E-mail:");
    EXPECT_EQ(form.lblWebsite->text(), "Website:");
    EXPECT_EQ(form.lblEmailLink->text(), kAddresses.email);
    EXPECT_EQ(form.lblWebsiteLink->text(), kAddresses.website);
    EXPECT_EQ(form.btnOk->text(), "OK");
    // Drawn for 100 % and 200 %, so neither scale shows a blurred copy of the other.
    const QList<QSize> glyphSizes = form.btnOk->icon().availableSizes();
    EXPECT_TRUE(glyphSizes.contains(QSize(16, 16)) && glyphSizes.contains(QSize(32, 32)));
    // Each part must stand unbroken in the text: a hard line break inside "any later version"
    // would make the search fail, while wrapping on screen does not.
    const QString notice = form.edtGnu->toPlainText();
    for (const char* part : {"free software", "GNU General Public License", "version 3",
                             "any later version", "WITHOUT ANY WARRANTY"}) {
        EXPECT_TRUE(notice.contains(QLatin1String(part))) << part;
    }
}

TEST(AboutForm, FontsAndLinkLooks) {
    TAboutForm form(nullptr, kAddresses);
    struct Case {
        QLabel* label;
        int pixelSize;
        bool bold, italic, underline;
    };
    const Case cases[] = {
        {form.lblProgName, 19, true, true, false},   {form.lblVersion, 11, false, false, false},
        {form.lblCopy, 11, false, false, false},     {form.lblEmail, 11, false, false, false},
        {form.lblEmailLink, 11, false, false, true}, {form.lblWebsiteLink, 11, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        const QFont font = c.label->font();
        // pixelSize() is -1 for a font set in points, so this also demands that the sizes are
        // given in pixels.
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        EXPECT_EQ(font.underline(), c.underline);
    }
    for (QLabel* link : {form.lblEmailLink, form.lblWebsiteLink}) {
        // WindowText is the palette role a QLabel draws its letters with.
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }
    // The counter-check: the blue belongs to the links alone and isn't a palette colour shared by
    // the whole dialog.
    EXPECT_NE(form.lblEmail->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST(AboutForm, LicenceNoticeIsPartOfTheDialogFace) {
    TAboutForm form(nullptr);
    // A text edit normally has the Base colour behind its text. The test therefore needs a style
    // in which Base and Window differ, or an unchanged notice would pass as well.
    const QColor face = form.palette().color(QPalette::Window);
    ASSERT_NE(form.palette().color(QPalette::Base), face) << "this style cannot show the fault";
    // The text is painted on the viewport, a child widget with a palette and background role of
    // its own, so the colour is read there and not from the edit control.
    EXPECT_EQ(form.edtGnu->viewport()->palette().color(form.edtGnu->viewport()->backgroundRole()),
              face);
    EXPECT_TRUE(form.edtGnu->isReadOnly());
    EXPECT_EQ(form.edtGnu->frameShape(), QFrame::NoFrame);
    // Only the tab bit is tested: the notice may still take the focus by a click, which allows
    // selecting text.
    EXPECT_FALSE(form.edtGnu->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(form.btnOk->isDefault());
}

TEST(AboutForm, ImageIsTheApplicationIconAt32Pixels) {
    QPixmap large(64, 64);
    large.fill(Qt::red);
    // The window icon belongs to the whole application, so the old one is put back at once and
    // later tests do not see the red one. The form must therefore take its picture while it is
    // being constructed.
    const QIcon previous = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(large));
    TAboutForm form(nullptr);
    QApplication::setWindowIcon(previous);

    const QPixmap shown = form.Image1->pixmap();
    ASSERT_FALSE(shown.isNull());
    // Measured in device-independent pixels: on a screen scaled to 200 % the pixmap holds 64 real
    // pixels across, and 64 / 2 is still 32.
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(32, 32));
    // The icon is one flat colour, so a single pixel shows that the picture was made from it.
    EXPECT_EQ(shown.toImage().pixelColor(10, 10), QColor(Qt::red));
}

// Where a label's letters are drawn, in its parent: labels may overlap, their letters not.
QRect InkRect(const QLabel& label) {
    // The letters' box is built in three steps: place the line of text in the label by its
    // alignment, move the tight box from the baseline to that line, then shift by the label's
    // position. With a label at y 28, a line top of 0, an ascent of 11 and letters reaching 8
    // above the baseline, the top is 28 + 0 + 11 - 8 = 31.
    const QFontMetrics metrics = label.fontMetrics();
    const QRect line = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                           metrics.size(0, label.text()), label.contentsRect());
    // tightBoundingRect() is relative to the baseline, with negative values above it, which is why
    // the ascent is added to the top of the line.
    return metrics.tightBoundingRect(label.text())
        .translated(line.left(), line.top() + metrics.ascent())
        .translated(label.pos());
}

// Every text of the dialog, as the user sees it with the addresses given: shown whole inside
// its control, the controls inside the dialog and clear of each other, and the captions of
// missing addresses gone with them. A long address is shortened in the middle to its room,
// with the whole address in its tooltip.
TEST(AboutForm, ShowsAllItsTextsUnclipped) {
    const QString longMail = QStringLiteral("the.quorvane.developers@mail.example.org");
    const QString longWeb = QStringLiteral("www.example.org/software/quorvane/");
    const struct {
        const char* what;
        MakerAddresses addresses;
    } cases[] = {
        {"both addresses", kAddresses},          {"no addresses", {}},
        {"mail only", {kAddresses.email, {}}},   {"web only", {{}, kAddresses.website}},
        {"long addresses", {longMail, longWeb}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TAboutForm form(nullptr, c.addresses);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Pairs each label with the full text it should stand for; an empty text means that the
        // label must be hidden. The version and the credits are paired with their own text, so for
        // them only visibility and fit are checked.
        const QList<std::pair<QLabel*, QString>> labels = {
            {form.lblProgName, QStringLiteral("Quorvane")},
            {form.lblVersion, form.lblVersion->text()},
            {form.lblCopy, form.lblCopy->text()},
            {form.lblMadeWith, form.lblMadeWith->text()},
            {form.lblEmail, c.addresses.email.isEmpty() ? QString() : QStringLiteral("E-mail:")},
            {form.lblEmailLink, c.addresses.email},
            {form.lblWebsite,
             c.addresses.website.isEmpty() ? QString() : QStringLiteral("Website:")},
            {form.lblWebsiteLink, c.addresses.website},
        };
        // Collects the letter boxes of the visible labels only, so a hidden caption can't count as
        // a neighbour.
        QList<QRect> shown;
        for (const auto& [label, text] : labels) {
            SCOPED_TRACE(label->objectName().toStdString());
            // isVisible() is true only when the parent is shown too, which is why the form is put
            // on screen first.
            EXPECT_EQ(label->isVisible(), !text.isEmpty());
            if (!label->isVisible()) {
                continue;
            }
            EXPECT_FALSE(label->text().isEmpty());
            // A text that differs is accepted only as a shortened one: it must contain the
            // ellipsis character, U+2026, and the tooltip must hold the whole address.
            if (label->text() != text) {
                EXPECT_TRUE(label->text().contains(QChar(0x2026))) << label->text().toStdString();
                EXPECT_EQ(label->toolTip(), text);
            }
            // Measures the text the label now holds, so a shortened address has to fit in its
            // shortened form.
            const QSize needed = label->fontMetrics().size(0, label->text());
            EXPECT_LE(needed.width(), label->contentsRect().width());
            EXPECT_LE(needed.height(), label->contentsRect().height());
            EXPECT_TRUE(form.rect().contains(label->geometry())) << "off the dialog";
            const QRect ink = InkRect(*label);
            for (const QRect& other : shown) {
                EXPECT_FALSE(other.intersects(ink)) << "runs into a neighbour";
            }
            // Added after the comparison, so each pair of labels is checked once and no label is
            // compared with itself.
            shown.append(ink);
        }
        // A scroll bar whose maximum is 0 has nowhere to go, so the whole notice fits in the
        // control.
        EXPECT_EQ(form.edtGnu->verticalScrollBar()->maximum(), 0) << "the notice is cut off";
        EXPECT_EQ(form.edtGnu->horizontalScrollBar()->maximum(), 0) << "the notice is cut off";
        EXPECT_TRUE(form.rect().contains(form.edtGnu->geometry()));
        // The hint is the room the style needs for caption and icon; a narrower button would cut
        // them off.
        EXPECT_LE(form.btnOk->sizeHint().width(), form.btnOk->width());
        EXPECT_TRUE(form.rect().contains(form.btnOk->geometry()));
    }
}

TEST_F(OwnedAboutBox, IsModalCentredOnItsOwnerAndReleasedAfterwards) {
    const QPointer<TAboutForm> form = RunAboutBox(&owner, [this](TAboutForm* f) {
        EXPECT_EQ(f->parentWidget(), &owner);
        EXPECT_TRUE(f->isModal());
        // Frames are compared, not client areas, so title bars count. center() rounds to whole
        // pixels, hence the tolerance: an offset of (1, 1) adds up to 2 and passes, (2, 1) adds up
        // to 3 and fails.
        const QPoint offset = f->frameGeometry().center() - owner.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
        // The notice is no tab stop, so the keyboard stays on OK.
        f->activateWindow();  // the offscreen platform has no window manager to do it
        // Activation arrives through the event queue, and focusWidget() reports nothing useful
        // until the window is active, so the test waits for it.
        EXPECT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }));
        EXPECT_EQ(QApplication::focusWidget(), f->btnOk);
        // With a single tab stop, Tab goes round the chain and lands on the same button again.
        QTest::keyClick(f->btnOk, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), f->btnOk);
        f->btnOk->click();
    });
    // The dialog must outlive ShowAboutBox, or its result could not be read on the next line.
    ASSERT_FALSE(form.isNull()) << "released before its pending events were handled";
    EXPECT_EQ(form->result(), QDialog::Accepted);
    ReleaseDeferred();
    EXPECT_TRUE(form.isNull()) << "never released";
}

TEST_F(OwnedAboutBox, EachCallMakesANewDialog) {
    QPointer<TAboutForm> first = RunAboutBox(&owner, [](TAboutForm* f) { f->accept(); });
    bool firstGoneWhileSecondShown = false;
    QPointer<TAboutForm> second = RunAboutBox(&owner, [&](TAboutForm* f) {
        // Read while the second box is open. The first has been released by then, so the two can't
        // be one dialog used again.
        firstGoneWhileSecondShown = first.isNull();
        EXPECT_TRUE(f->isVisible());
        f->accept();
    });
    EXPECT_TRUE(firstGoneWhileSecondShown);
    // Its deletion is still pending here; TearDown carries it out.
    EXPECT_FALSE(second.isNull());
}

TEST_F(OwnedAboutBox, KeysAndTheCloseButton) {
    enum Target { Ok, Notice };
    // One way of trying to close the box. The focus decides which widget receives the key, and
    // result counts only in rows where closes is true.
    struct Case {
        const char* what;
        Target focus;
        std::function<void(TAboutForm*, QWidget*)> act;
        bool closes;
        int result;
    };
    // Makes an action that clicks one key. The key is captured by value because the action is
    // called long after this lambda has returned.
    const auto key = [](Qt::Key k) {
        return [k](TAboutForm*, QWidget* target) { QTest::keyClick(target, k); };
    };
    // Return closes the box even from the notice, which as a text control could take the key for
    // itself. Escape must leave it open, although a plain QDialog rejects on Escape.
    const Case cases[] = {
        {"Return", Ok, key(Qt::Key_Return), true, QDialog::Accepted},
        {"keypad Enter", Ok, key(Qt::Key_Enter), true, QDialog::Accepted},
        {"Return in the notice", Notice, key(Qt::Key_Return), true, QDialog::Accepted},
        {"Escape", Ok, key(Qt::Key_Escape), false, 0},
        {"Escape in the notice", Notice, key(Qt::Key_Escape), false, 0},
        {"title-bar close", Ok, [](TAboutForm* f, QWidget*) { f->close(); }, true,
         QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Differs from Rejected (0) and Accepted (1), so the result shows whether the key or the
        // test itself ended the dialog.
        constexpr int kStillOpen = 42;
        const QPointer<TAboutForm> form = RunAboutBox(&owner, [&](TAboutForm* f) {
            // The cast is needed because the two arms have unrelated pointer types and the
            // conditional operator does not look for their common base.
            QWidget* target = c.focus == Ok ? static_cast<QWidget*>(f->btnOk) : f->edtGnu;
            target->setFocus();
            c.act(f, target);
            // Handles what the action has queued, so that a close by way of a posted event counts
            // before the visibility is read.
            QCoreApplication::processEvents();
            EXPECT_EQ(f->isVisible(), !c.closes);
            // A box that stayed open has to be ended here, since ShowAboutBox returns only once
            // its dialog is done.
            if (f->isVisible()) {
                f->done(kStillOpen);
            }
        });
        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(form->result(), c.closes ? c.result : kStillOpen);
        // Releases this row's box before the next one opens, so each row starts without leftovers.
        ReleaseDeferred();
    }
}

// Stands in for the browser and the mail program. QDesktopServices calls the slot by its name
// through the meta-object, so the class needs Q_OBJECT and the .moc include at the end of the
// file.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    QStringList opened;

  public slots:
    // Stored fully encoded, so a test compares the exact characters of the URL and not a prettier
    // form for display.
    void open(const QUrl& url) { opened << url.toString(QUrl::FullyEncoded); }
};

class AboutLinks : public ::testing::Test {
  protected:
    void SetUp() override {
        // While a handler is set for a scheme, QDesktopServices::openUrl() calls it instead of
        // starting an outside program.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override {
        // The handlers are registered for the whole process while recorder lives for one test
        // only, so they are removed before it is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    UrlRecorder recorder;
    TAboutForm form{nullptr, kAddresses};
};

TEST_F(AboutLinks, ClickingALinkOpensExactlyItsAddress) {
    const QString mail = QStringLiteral("mailto:") + kAddresses.email;
    const QString web = QStringLiteral("http://") + kAddresses.website;
    struct Case {
        // The label that is clicked, the button used, and the URLs that must result; an empty list
        // means that the click does nothing.
        QLabel* label;
        Qt::MouseButton button;
        QStringList expected;
    };
    const Case cases[] = {
        {form.lblEmailLink, Qt::LeftButton, {mail}}, {form.lblWebsiteLink, Qt::LeftButton, {web}},
        {form.lblEmailLink, Qt::RightButton, {}},    {form.lblEmail, Qt::LeftButton, {}},
        {form.lblWebsite, Qt::LeftButton, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString() + " button " + std::to_string(c.button));
        // Each row is judged alone. As the whole list is compared, a link that opened twice would
        // fail too.
        recorder.opened.clear();
        QTest::mouseClick(c.label, c.button);
        EXPECT_EQ(recorder.opened, c.expected);
    }
}

TEST_F(AboutLinks, HandlersOpenTheAddressesWithTheirPrefixes) {
    // Calls the click handlers directly, without a mouse event, so a fault in them can be told
    // apart from one in the wiring of the labels.
    form.lblEmailLinkClick();
    form.lblWebsiteLinkClick();
    EXPECT_EQ(recorder.opened, QStringList({QStringLiteral("mailto:") + kAddresses.email,
                                            QStringLiteral("http://") + kAddresses.website}));
}

// An address can only ever be opened as itself: no header, query, fragment or other host.
TEST(AboutUrls, MailAddressStaysOneAddress) {
    struct Case {
        const char* address;
        const char* url;  // empty: nothing is opened
    };
    // Characters with a meaning in a URL are escaped, and so is the percent sign. "%3F" in an
    // address becomes "%253F"; left alone, it would be read as an escaped question mark.
    const Case cases[] = {
        {"quorvane@example.org", "mailto:quorvane@example.org"},
        {"a@example.org?cc=b@example.org", "mailto:a@example.org%3Fcc=b@example.org"},
        {"a@example.org#x", "mailto:a@example.org%23x"},
        {"a%3Fbcc=b@example.org", "mailto:a%253Fbcc=b@example.org"},
        {"a@example.org\r\nBcc: b@example.org", "mailto:a@example.org%0D%0ABcc:%20b@example.org"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = QString::fromUtf8(c.address);
        const QUrl url = MailUrl(address);
        // An empty QUrl turns into an empty string, so the row with nothing to open goes through
        // the same comparison.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromUtf8(c.url));
        if (url.isValid()) {
            EXPECT_EQ(url.scheme(), "mailto");
            EXPECT_FALSE(url.hasQuery());
            EXPECT_FALSE(url.hasFragment());
            // The way back: "%253F" decodes once to "%3F", which is the address as it was given.
            EXPECT_EQ(url.path(QUrl::FullyDecoded), address);
        }
    }
}

TEST(AboutUrls, WebAddressStaysOnItsHost) {
    struct Case {
        const char* address;
        const char* url;  // empty: nothing is opened
    };
    // After the first slash, special characters are escaped and stay part of the path: "?x=1"
    // becomes "%3Fx=1". Before it only a plain host name is accepted, so a user part, a port, a
    // query, a fragment, a space or no host at all gives an empty URL.
    const Case cases[] = {
        {"www.example.org", "http://www.example.org"},
        {"example.org/quorvane/", "http://example.org/quorvane/"},
        {"example.org/a b?x=1#top", "http://example.org/a%20b%3Fx=1%23top"},
        {"example.org/%2e%2e", "http://example.org/%252e%252e"},
        {"evil.example@example.org", ""},
        {"example.org:8080", ""},
        {"example.org?x=1", ""},
        {"example.org#top", ""},
        {"javascript:alert(1)", ""},
        {"exa mple.org", ""},
        {"/quorvane", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QUrl url = WebUrl(QString::fromUtf8(c.address));
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromUtf8(c.url));
        if (url.isValid()) {
            EXPECT_EQ(url.scheme(), "http");
            EXPECT_FALSE(url.hasQuery());
            EXPECT_FALSE(url.hasFragment());
            EXPECT_TRUE(url.userInfo().isEmpty());
            // port() is -1 when the URL names no port.
            EXPECT_EQ(url.port(), -1);
        }
    }
}

}  // namespace

// A main of its own is needed because widgets can exist only after a QApplication has been made.
int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    // A platform set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // test discovery runs without the test's env
    }
    // Takes Qt's own options out of argc and argv before GoogleTest reads the rest, and stays
    // alive until all tests have run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "fAbout_test.moc"
