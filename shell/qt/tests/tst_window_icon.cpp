#include "shell/qt/window_icon.hpp"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QtTest>

#include <algorithm>

class WindowIconTest : public QObject {
    Q_OBJECT

private slots:
    void holdsEveryThemeSize();
    void bitmapIsDrawnForItsSize_data();
    void bitmapIsDrawnForItsSize();
};

namespace {
// The theme's sizes that title bars, task bars and window switchers use.
const QList<int> themeSizes{16, 22, 24, 32, 48, 64};
}  // namespace

// An icon with a size missing would be scaled from another one there.
void WindowIconTest::holdsEveryThemeSize()
{
    QList<int> sizes;
    for (const QSize& size : shell::qt::windowIcon().availableSizes()) {
        QCOMPARE(size.width(), size.height());
        sizes.append(size.width());
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, themeSizes);
}

void WindowIconTest::bitmapIsDrawnForItsSize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : themeSizes) {
        QTest::addRow("%d px", size) << size;
    }
}

// Each bitmap is the installed PNG of its size, pixel for pixel, and shows the picture:
// transparent corners, the green body at the left edge's middle, the yellow display.
void WindowIconTest::bitmapIsDrawnForItsSize()
{
    QFETCH(int, size);
    const QImage image(QStringLiteral(KAZCALC_ICON_DIR "/%1x%1/apps/kz.kazcalc.png").arg(size));
    QVERIFY2(!image.isNull(), "icon file missing");
    QCOMPARE(image.size(), QSize(size, size));

    const auto at = [&](double x, double y) {
        return image.pixelColor(static_cast<int>(x * size), static_cast<int>(y * size));
    };
    QCOMPARE(at(0.0, 0.0).alpha(), 0);
    QCOMPARE(at(0.15, 0.6), QColor(0, 128, 0));
    QCOMPARE(at(0.25, 0.25), QColor(255, 255, 0));

    const QPixmap chosen = shell::qt::windowIcon().pixmap(QSize(size, size));
    constexpr auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(chosen.toImage().convertToFormat(premultiplied), image.convertToFormat(premultiplied));
}

QTEST_MAIN(WindowIconTest)
#include "tst_window_icon.moc"
