// Draws the program's icons from its logo: PNGs of the usual sizes and a scalable SVG,
// in the hicolor layout under the folder given.
#include "widgets/logo.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

namespace {

// Draws the logo into a transparent square of the given side and saves it as zorvane.png in that
// size's folder, for example 48 gives "48x48/apps/zorvane.png" under the root. It is false when
// the folder cannot be made or the image cannot be saved.
bool writePng(const QDir& root, int size)
{
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintZorvaneLogo(painter, size);
    // The painter is ended before the save, so that everything it drew is in the image that gets
    // written.
    painter.end();
    return root.mkpath(folder) && image.save(root.filePath(folder + "/zorvane.png"));
}

bool writeSvg(const QDir& root)
{
    if (!root.mkpath(QStringLiteral("scalable/apps")))
        return false;
    // The SVG uses the same 256 side as the largest PNG, and its view box matches its size, so the
    // logo's coordinates are the same as in the pictures.
    constexpr int size = 256;
    QSvgGenerator svg;
    svg.setFileName(root.filePath(QStringLiteral("scalable/apps/zorvane.svg")));
    svg.setSize({size, size});
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("Zorvane"));
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    paintZorvaneLogo(painter, size);
    // The result is whether the painter ended without error.
    return painter.end();
}

} // namespace

int main(int argc, char** argv)
{
    // This is set before the application is made, so that the icons can be drawn without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: make_icons FOLDER\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // The first size that fails ends the run with 1. The SVG is written only after every PNG has
    // been written.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        if (!writePng(root, size))
            return 1;
    return writeSvg(root) ? 0 : 1;
}
