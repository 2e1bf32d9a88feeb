#include "ui/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

// The fits and what the window system said around them:
// QT_LOGGING_RULES="qubra.fit.debug=true".
Q_LOGGING_CATEGORY(lcFit, "qubra.fit", QtWarningMsg)

namespace {
// A title bar and a thin border, as most window systems draw them; what a
// window is taken to need before the window system has said.
const QMargins TypicalFrame(4, 30, 4, 4);
// The least a user can make a window that does not fit.
const QSize Smallest(320, 240);
} // namespace

WindowFit::WindowFit(QMainWindow *window, QSize design) : QObject(window), window_(window), design_(design)
{
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now)
            BringIntoView(now);
    });
    Fit(true);
}

namespace {
// What the window system says of the window's frame; null before it has.
QMargins Told(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle && handle->handle() ? handle->frameMargins() : QMargins();
}

// The frame told, or a typical one while none is told. While a window
// manager is still framing the window, the frame it is building may stand at
// a size of its own (1 x 1 under openbox): what is reported then comes out
// negative and is no frame.
QMargins Reckoned(const QMargins &told)
{
    if (!told.isNull() && told.left() >= 0 && told.top() >= 0 && told.right() >= 0 && told.bottom() >= 0)
        return told;
    return TypicalFrame;
}
} // namespace

QMargins WindowFit::FrameMargins(const QWidget *window)
{
    return Reckoned(Told(window));
}

QMargins WindowFit::ToldFrame() const
{
    return Told(window_);
}

void WindowFit::Listen()
{
    // What is no frame leaves the frame last told as it was.
    const QMargins told = Reckoned(ToldFrame());
    if (told != TypicalFrame || !told_)
        frame_ = told;
    told_ = told_ || told != TypicalFrame;
}

QRect WindowFit::KeepInside(QRect frame, const QRect &area)
{
    frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
    return frame;
}

QSize WindowFit::Full() const
{
    const QWidget *menu = window_->menuWidget();
    return design_ + QSize(0, menu ? menu->sizeHint().height() : 0);
}

void WindowFit::Fit(bool place)
{
    QScreen *screen = window_->screen();
    if (!screen || fitting_)
        return;
    fitting_ = true;
    FollowScreen();
    const QRect area = screen->availableGeometry();
    Listen();
    const QMargins frame = frame_;
    fittedFrame_ = frame;
    const QSize full = Full();
    const QSize room = area.size().shrunkBy(frame);
    QSize size = full;
    if (full.width() <= room.width() && full.height() <= room.height()) {
        Unwrap();
        window_->setFixedSize(full);
    } else {
        Wrap();
        size = full.boundedTo(room);
        // A scroll bar across one side takes room from the other: the window
        // is given that room where the screen has it.
        size = Limit(size).boundedTo(room);
        window_->setMinimumSize(Smallest.boundedTo(size));
        window_->setMaximumSize(Limit(size));
        window_->resize(size);
    }
    // Centred as designed; moved only as far as the frame must to lie on
    // the free area. A window already inside it stays where it is.
    const QPoint corner(frame.left(), frame.top());
    const QRect now(window_->geometry().topLeft() - corner, size.grownBy(frame));
    if (place || !area.contains(now)) {
        const QRect centred(area.center() - QPoint(size.width() / 2, size.height() / 2), now.size());
        const QPoint to = KeepInside(centred, area).topLeft();
        // Before the window exists the frame is placed; after, the client
        // area, as the frame is now known.
        if (window_->testAttribute(Qt::WA_WState_Created))
            window_->setGeometry(QRect(to + corner, size));
        else
            window_->move(to);
    }
    qCDebug(lcFit) << "fit" << (place ? "placing" : "keeping") << "area" << area << "frame" << frame
                   << (frame == TypicalFrame ? "(typical)" : "(told)") << "size" << size
                   << (scroll_ ? "wrapped" : "whole") << "now" << window_->geometry()
                   << "created" << window_->testAttribute(Qt::WA_WState_Created);
    if (scroll_) {
        window_->layout()->activate();
        if (QWidget *focused = window_->focusWidget())
            BringIntoView(focused);
    }
    fitting_ = false;
}

void WindowFit::FollowScreen()
{
    QScreen *screen = window_->screen();
    if (screen == screen_)
        return;
    if (screen_)
        disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    const auto refit = [this, screen] {
        qCDebug(lcFit) << "screen" << screen->geometry() << "free" << screen->availableGeometry() << "ratio"
                       << screen->devicePixelRatio();
        Fit(false);
    };
    connect(screen, &QScreen::geometryChanged, this, refit);
    connect(screen, &QScreen::availableGeometryChanged, this, refit);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, refit);
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_ && lcFit().isDebugEnabled()) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::ScreenChangeInternal:
        case QEvent::WindowStateChange:
            qCDebug(lcFit) << event->type() << "geometry" << window_->geometry() << "frame"
                           << window_->frameGeometry() << "told" << ToldFrame();
            break;
        default:
            break;
        }
    }
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // Put on another screen before it showed, it opens centred there.
            if (!shown_) {
                shown_ = true;
                Fit(window_->screen() != screen_);
            }
            break;
        case QEvent::ScreenChangeInternal:
            // Once more when the window system has told the frame on the
            // new screen.
            Fit(false);
            QTimer::singleShot(0, this, [this] { Fit(false); });
            break;
        case QEvent::Resize:
            if (scroll_ && !fitting_)
                window_->setMaximumSize(Limit(window_->size()));
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::WindowActivate:
            // Until the window system tells the frame, the fit reckoned with
            // a typical one; a frame told later, or told anew otherwise (a
            // window manager reports the frame it is still building, then the
            // one it built), is fitted to.
            Listen();
            if (shown_ && !fitting_ && frame_ != fittedFrame_)
                Fit(false);
            break;
        default:
            break;
        }
    }
    return false;
}

void WindowFit::Wrap()
{
    if (scroll_)
        return;
    QWidget *focused = window_->focusWidget();
    QWidget *content = window_->takeCentralWidget();
    contentFilled_ = content->autoFillBackground();
    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    // The window walks its own controls with Tab; the area is no stop.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(content);
    window_->setCentralWidget(scroll_);
    if (focused && content->isAncestorOf(focused))
        focused->setFocus();
}

void WindowFit::Unwrap()
{
    if (!scroll_)
        return;
    QWidget *focused = window_->focusWidget();
    QWidget *content = scroll_->takeWidget();
    content->setAutoFillBackground(contentFilled_);
    delete window_->takeCentralWidget();
    scroll_ = nullptr;
    window_->setCentralWidget(content);
    content->show();
    if (focused && content->isAncestorOf(focused))
        focused->setFocus();
}

QSize WindowFit::Limit(QSize client) const
{
    // The design, and the room of the scroll bars that a window of this size
    // shows: once the whole content is in view, they go, and so does their
    // room.
    const QSize full = Full();
    const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool wide = client.width() < full.width();
    const bool tall = client.height() < full.height() + (wide ? bar : 0);
    wide = wide || (tall && client.width() < full.width() + bar);
    return full + QSize(tall ? bar : 0, wide ? bar : 0);
}

void WindowFit::BringIntoView(QWidget *focused)
{
    if (!scroll_ || !scroll_->widget()->isAncestorOf(focused))
        return;
    // Of a tab row, the tab it stands on.
    QRect seen = focused->rect();
    if (auto *tabs = qobject_cast<QTabBar *>(focused); tabs && tabs->currentIndex() >= 0)
        seen = tabs->tabRect(tabs->currentIndex());
    const QPoint centre = focused->mapTo(scroll_->widget(), seen.center());
    scroll_->ensureVisible(centre.x(), centre.y(), seen.width() / 2 + 2, seen.height() / 2 + 2);
}
