// Icons come from the compiled-in resources of app/quorvane.qrc.
#include "app/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <array>
#include <optional>

// Resources of a static library are not registered by themselves.
static void InitQuorvaneResources() {
    Q_INIT_RESOURCE(quorvane);
}

namespace app {

namespace {
void EnsureResources() {
    static const bool done = (InitQuorvaneResources(), true);
    (void)done;
}

// A picture's pixels at that scale, from its file of them (PixelsFileName); a null image
// where there is none.
QImage StoredPixels(const GlyphFile& picture, int scale) {
    const QResource file(QStringLiteral(":/icons/") + PixelsFileName(picture, scale));
    const QSize size = picture.size * scale;
    const qint64 bytes = static_cast<qint64>(size.width()) * size.height() * 4;
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression ||
        file.size() != bytes) {
        return {};
    }
    return QImage(file.data(), size.width(), size.height(), size.width() * 4,
                  QImage::Format_RGBA8888_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A glyph as Qt's SVG icon engine draws it (the SVG's size fitted into the size asked for,
// then the style's look for the mode), taken from the pixels drawn ahead of time where there
// are some of that size. Drawing the SVG needs Qt's SVG library and its icon plug-in, which cost
// more at start-up than all the buttons; they are loaded only for another size, such as a
// screen at one and a half device pixels per pixel.
class GlyphEngine : public QIconEngine {
  public:
    explicit GlyphEngine(const GlyphFile& glyph) : glyph_(glyph) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return glyph_.size.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize fitted = glyph_.size.scaled(size, Qt::KeepAspectRatio);
        if (fitted.isEmpty()) {
            return {};
        }
        QPixmap shown;
        for (int scale : {1, 2}) {
            if (fitted == glyph_.size * scale) {
                shown = stored(scale);
            }
        }
        if (shown.isNull()) {
            return svg().pixmap(size, 1.0, mode, state);
        }
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, shown, &option);
            if (!styled.isNull()) {
                shown = styled;
            }
        }
        return shown;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device()) {
            size *= painter->device()->devicePixelRatio();
        }
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QIconEngine* clone() const override { return new GlyphEngine(*this); }
    QString key() const override { return QStringLiteral("QuorvaneGlyph"); }

  private:
    // Read once: a button asks again at every paint.
    const QPixmap& stored(int scale) {
        std::optional<QPixmap>& pixels = stored_[static_cast<std::size_t>(scale - 1)];
        if (!pixels) {
            pixels = QPixmap::fromImage(StoredPixels(glyph_, scale));
        }
        return *pixels;
    }

    const QIcon& svg() {
        if (!svg_) {
            svg_ = QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(glyph_.name)));
        }
        return *svg_;
    }

    GlyphFile glyph_;
    std::array<std::optional<QPixmap>, 2> stored_;  // at one and two times
    std::optional<QIcon> svg_;
};

}  // namespace

QIcon AppIcon() {
    EnsureResources();
    // The two sizes drawn for the pixel grid (quorvane-16.png, quorvane-32.png); quorvane.svg
    // is their source. Their pixels need no image reader, which would load libpng at start-up.
    QIcon icon;
    for (const GlyphFile& size : kAppIconFiles) {
        icon.addPixmap(QPixmap::fromImage(StoredPixels(size, 1)));
    }
    return icon;
}

QIcon Glyph(const QString& name) {
    EnsureResources();
    for (const GlyphFile& glyph : kGlyphFiles) {
        if (name == QLatin1String(glyph.name)) {
            return QIcon(new GlyphEngine(glyph));
        }
    }
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

}  // namespace app
