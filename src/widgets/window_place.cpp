/*
 * Restores a window's size and place from user settings when it is first shown, and writes them
 * back whenever it is hidden. The settings key is built from the window's object name, and the
 * work is done by an event filter that the window itself owns.
 */
#include "widgets/window_place.h"

#include "platform/settings.h"

#include <QEvent>
#include <QWidget>

namespace {

class WindowPlace : public QObject {
public:
    explicit WindowPlace(QWidget* window)
        : QObject(window)
        , window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the window's own events are handled, and shows or hides that come from the window
        // system rather than from the program are ignored.
        if (watched != window || event->spontaneous())
            return false;
        if (event->type() == QEvent::Show && !restored) {
            // Restores only on the first show; later shows keep the place the window already has.
            restored = true;
            // Qt moves a place saved on a screen since gone back onto one that is there.
            window->restoreGeometry(platform::userSettings()->value(key()).toByteArray());
        } else if (event->type() == QEvent::Hide && restored) {
            platform::userSettings()->setValue(key(), window->saveGeometry());
        }
        return false;
    }

private:
    // Windows that share an object name share one settings entry.
    QString key() const { return QStringLiteral("Windows/") + window->objectName(); }

    QWidget* window;
    bool restored = false;
};

} // namespace

void rememberPlace(QWidget* window)
{
    // The window is the filter's QObject parent and owns it, so no caller keeps or deletes it.
    new WindowPlace(window);
}
