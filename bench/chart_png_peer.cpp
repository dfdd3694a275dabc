// The yardstick for the chart as a picture: a bare Qt program that writes one line of text
// on a white page of the same size and saves it as PNG, as the chart does.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QImage image(1190, 1684, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawText(QPointF(72, 72), QStringLiteral("A page of the same size"));
    }
    return image.save(QStringLiteral("%1/peer.png").arg(argc > 1 ? argv[1] : "."), "PNG", 80) ? 0
                                                                                              : 1;
}
