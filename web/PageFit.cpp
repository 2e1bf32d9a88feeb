#include "web/PageFit.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QVariant>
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
            // The dialogs are made before the main window shows.
            for (QWidget *other : QApplication::topLevelWidgets())
                if (other != window)
                    other->installEventFilter(this);
            if (QScreen *screen = window->screen())
                connect(screen, &QScreen::availableGeometryChanged, window, [this, window, screen] {
                    // A new desktop (the page's size, the window's scale)
                    // centres the window anew; the screen alone moving over
                    // it (a pinched page panned) does not.
                    const QSize desktop = Desktop(window).size();
                    if (desktop != desktop_) {
                        desktop_ = desktop;
                        const QPoint before = window->pos();
                        FollowMainWindow(window, Centre(window) - before);
                        RepaintAll();
                    }
                    // A new pixel ratio (a new scale, a pinch) is taken by
                    // Qt once this change has run its course; then every
                    // window is drawn anew at it.
                    QTimer::singleShot(0, window, [this, screen] {
                        if (screen->devicePixelRatio() != ratio_) {
                            ratio_ = screen->devicePixelRatio();
                            RepaintAll();
                        }
                    });
                });
            desktop_ = Desktop(window).size();
            if (window->screen())
                ratio_ = window->screen()->devicePixelRatio();
        }
        // Where a dialog is placed: Qt centres it on the main window, on the
        // screen as it then is, when it opens; a new fit of the page moves it,
        // and the browser's platform may correct a place once the window's
        // frame is known. A move with no press on the page since the dialog
        // was placed is one of these, not a drag by the user.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() && !window && IsDialog(widget)) {
            if (event->type() == QEvent::Show)
                Placed(widget);
            else if (event->type() == QEvent::Move && widget->property(PressesAt) == QVariant(Presses()))
                widget->setProperty(PlacedAt, widget->pos());
        }
        return false;
    }

private:
    QMainWindow *shown_ = nullptr; // placed, until its first painting (for the benchmark)
    QSize desktop_;                // the desktop the window was last centred on
    qreal ratio_ = 0;              // the pixel ratio it was last drawn at
    // A dialog's place as the program last placed it; one at another place
    // the user has dragged. With the count of presses on the page then.
    static constexpr char PlacedAt[] = "qubraPlacedAt";
    static constexpr char PressesAt[] = "qubraPressesAt";

    // The presses on the page so far (web/page/fit.js counts them).
    static int Presses()
    {
        return EM_ASM_INT({
            return typeof window !== 'undefined' && window.qubraFit ? window.qubraFit.presses : 0;
        });
    }

    static void Placed(QWidget *dialog)
    {
        dialog->setProperty(PlacedAt, dialog->pos());
        dialog->setProperty(PressesAt, Presses());
    }

    static bool IsDialog(const QWidget *window)
    {
        return window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
    }

    // The page lays its desktop out for the window (web/page/fit.js); the
    // screen's new size comes back as a change of its geometry.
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

    // The program's desktop on the page (web/page/fit.js): the page, or the
    // window where that is larger. The screen is the part of it the canvas
    // covers, which is all of it but on a pinched page.
    static QRect Desktop(const QWidget *window)
    {
        const int width = EM_ASM_INT({
            return typeof window !== 'undefined' && window.qubraFit ? window.qubraFit.desktop.width : 0;
        });
        const int height = EM_ASM_INT({
            return typeof window !== 'undefined' && window.qubraFit ? window.qubraFit.desktop.height : 0;
        });
        if (width > 0 && height > 0)
            return QRect(0, 0, width, height);
        return window->screen() ? window->screen()->availableGeometry() : QRect();
    }

    // Returns where the window now is.
    static QPoint Centre(QWidget *window)
    {
        const QRect desktop = Desktop(window);
        if (desktop.isEmpty())
            return window->pos();
        const QSize frame = window->frameGeometry().size();
        const QPoint centred = desktop.center() - QPoint(frame.width() / 2, frame.height() / 2);
        const QPoint topLeft(qMax(desktop.left(), centred.x()), qMax(desktop.top(), centred.y()));
        window->move(topLeft);
        return topLeft;
    }

    // The dialogs open over the main window follow it when a new fit of the
    // page moves it, and stay on the screen. A dialog the user has not moved
    // is centred on the window anew: it may have been placed while the
    // page's size was still on its way, on a screen too small to centre it
    // (under load, the about box at start). One the user has dragged keeps
    // its place relative to the window.
    static void FollowMainWindow(QWidget *mainWindow, QPoint shift)
    {
        const QRect screen = Desktop(mainWindow);
        const QRect over = mainWindow->frameGeometry();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window == mainWindow || !window->isVisible() || !IsDialog(window))
                continue;
            const QSize frame = window->frameGeometry().size();
            const QVariant placed = window->property(PlacedAt);
            const bool dragged = !placed.isValid() || placed.toPoint() != window->pos();
            if (dragged && shift.isNull())
                continue;
            const QPoint moved = dragged ? window->pos() + shift
                                         : over.center() - QPoint(frame.width() / 2, frame.height() / 2);
            window->move(qMax(screen.left(), qMin(moved.x(), screen.right() + 1 - frame.width())),
                         qMax(screen.top(), qMin(moved.y(), screen.bottom() + 1 - frame.height())));
            if (!dragged)
                Placed(window);
        }
    }
};

} // namespace

void PageFit::Install(QObject *application)
{
    application->installEventFilter(new MainWindowPlacement(application));
}
