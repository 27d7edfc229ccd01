// The PNG files of app/icons/ against their SVG sources.
// A changed SVG without its PNG files drawn again fails here rather than showing the old picture.
#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct DrawnFile {
    const char* svg;
    const char* png;
    int scaleTimesTwo;  // the PNG's size against the SVG's own, times two
};

// The glyphs at their own size and twice that; the icon at its own size (32) and half of it.
constexpr DrawnFile kDrawnFiles[] = {{"nfo-select", "nfo-select.png", 2},
                                     {"nfo-select", "nfo-select@2x.png", 4},
                                     {"nfo-save", "nfo-save.png", 2},
                                     {"nfo-save", "nfo-save@2x.png", 4},
                                     {"about", "about.png", 2},
                                     {"about", "about@2x.png", 4},
                                     {"clear", "clear.png", 2},
                                     {"clear", "clear@2x.png", 4},
                                     {"make-grf", "make-grf.png", 2},
                                     {"make-grf", "make-grf@2x.png", 4},
                                     {"folder-open", "folder-open.png", 2},
                                     {"folder-open", "folder-open@2x.png", 4},
                                     {"quorvane", "quorvane-32.png", 2},
                                     {"quorvane", "quorvane-16.png", 1}};

TEST(GlyphFiles, AreTheirSvgSourcesDrawn) {
    const QDir icons(QStringLiteral(QUORVANE_ICONS));
    for (const DrawnFile& file : kDrawnFiles) {
        SCOPED_TRACE(file.png);
        QSvgRenderer svg(icons.filePath(QLatin1String(file.svg) + QStringLiteral(".svg")));
        ASSERT_TRUE(svg.isValid());
        QImage drawn(svg.defaultSize() * file.scaleTimesTwo / 2,
                     QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        const QImage stored(icons.filePath(QLatin1String(file.png)));
        ASSERT_FALSE(stored.isNull());
        if (stored.convertToFormat(QImage::Format_ARGB32_Premultiplied) != drawn) {
            // The new drawing, for copying over the old one.
            const QString fresh = QDir::current().filePath(QLatin1String(file.png));
            drawn.convertToFormat(QImage::Format_ARGB32).save(fresh, "png", 0);
            ADD_FAILURE() << "app/icons/" << file.png << " is not its SVG drawn: the drawing is in "
                          << fresh.toStdString();
        }
    }
}

}  // namespace
