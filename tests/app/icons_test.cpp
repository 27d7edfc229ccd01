// Reading the glyphs and the application icon, in a process of its own.
#include <gtest/gtest.h>
#include <QFile>
#include <QGuiApplication>

#include "app/icons.h"

namespace {

#ifdef __linux__
// The Windows build has no Qt SVG library: reading the pictures must not load it. Nothing else
// runs in this process first (painting some of Qt's own controls loads every image plug-in).
TEST(Icons, AreReadWithoutTheSvgLibrary) {
    int argc = 1;
    char name[] = "icons_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    const std::pair<const char*, QSize> glyphs[] = {
        {"nfo-select", QSize(16, 16)}, {"nfo-save", QSize(16, 16)}, {"about", QSize(16, 16)},
        {"clear", QSize(16, 16)},      {"make-grf", QSize(16, 16)}, {"folder-open", QSize(17, 12)}};
    for (const auto& [glyph, size] : glyphs) {
        const QIcon icon = app::Glyph(QString::fromLatin1(glyph));
        for (qreal dpr : {1.0, 1.5, 2.0}) {
            EXPECT_FALSE(icon.pixmap(size, dpr).isNull()) << glyph << " " << dpr;
        }
    }
    EXPECT_FALSE(app::AppIcon().pixmap(QSize(32, 32), 2.0).isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("libQt6Svg"));
}
#endif

}  // namespace
