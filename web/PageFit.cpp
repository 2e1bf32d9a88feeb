#include "web/PageFit.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <emscripten.h>

namespace {

// Qt shows a main window on the page full-screen, which pins the fixed-size
// window to the page's top-left corner without its title bar, and the page's
// size is not known yet when the window places itself. So the main window is
// shown as a normal window, frame and all, when it is first shown.
class MainWindowPlacement : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QMainWindow *>(watched);
        if (event->type() == QEvent::Paint && window && window == shown_) {
            qApp->removeEventFilter(this);
            shown_ = nullptr;
            // The page draws what Qt painted in its next animation frame.
            QTimer::singleShot(0, [] {
                EM_ASM({
                    if (typeof window !== 'undefined')
                        requestAnimationFrame(() => performance.mark('qubra-main-window-painted'));
                });
            });
        }
        if (event->type() == QEvent::Show && window && window->isWindow() && !shown_) {
            shown_ = window;
            window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
            TellPage(window);
            Centre(window);
            if (QScreen *screen = window->screen())
                connect(screen, &QScreen::availableGeometryChanged, window, [window] {
                    const QPoint before = window->pos();
                    FollowMainWindow(window, Centre(window) - before);
                    RepaintAll();
                });
        }
        return false;
    }

private:
    QMainWindow *shown_ = nullptr; // placed, until its first painting (for the benchmark)

    // The page scales the screen so that the whole window fits; the screen's
    // new size comes back as a change of its geometry.
    static void TellPage(QWidget *window)
    {
        const QSize frame = window->frameGeometry().size();
        EM_ASM({
            if (typeof window === 'undefined')
                return;
            performance.mark('qubra-main-window-shown'); // for the benchmark
            if (window.qubraFit)
                window.qubraFit.setWindowSize($0, $1);
        }, frame.width(), frame.height());
    }

    // A new fit draws at a new pixel ratio: every window on the page is drawn
    // anew, not only the parts that change.
    static void RepaintAll()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->update();
    }

    // Returns where the window now is.
    static QPoint Centre(QWidget *window)
    {
        if (QScreen *screen = window->screen()) {
            const QSize frame = window->frameGeometry().size();
            const QPoint centred = screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2);
            const QPoint topLeft(qMax(0, centred.x()), qMax(0, centred.y()));
            window->move(topLeft);
            return topLeft;
        }
        return window->pos();
    }

    // The dialogs open over the main window keep their place on it when a new
    // fit moves it (a dialog placed while the page's new size was still on
    // its way would otherwise be left beside the window), and stay on the
    // screen.
    static void FollowMainWindow(QWidget *mainWindow, QPoint shift)
    {
        if (shift.isNull())
            return;
        const QRect screen = mainWindow->screen()->availableGeometry();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window == mainWindow || !window->isVisible() || window->windowType() == Qt::Popup
                || window->windowType() == Qt::ToolTip)
                continue;
            const QSize frame = window->frameGeometry().size();
            const QPoint moved = window->pos() + shift;
            window->move(qMax(screen.left(), qMin(moved.x(), screen.right() + 1 - frame.width())),
                         qMax(screen.top(), qMin(moved.y(), screen.bottom() + 1 - frame.height())));
        }
    }
};

} // namespace

void PageFit::Install(QObject *application)
{
    application->installEventFilter(new MainWindowPlacement(application));
}
