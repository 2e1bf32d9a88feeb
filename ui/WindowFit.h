#pragma once
// Keeps a main window of fixed design size whole on the screen's free area.
// Where the area holds the window, the window is fixed at its design size and
// centred, as designed. Where it does not (a small laptop, a netbook, large
// scaling), the window takes the area's size and lies inside it, title bar and
// menu bar on the screen; its content below the menu bar then scrolls, the
// control with the keyboard focus is always brought into view, and the user
// may resize the window up to its design size. Moving to another screen, or a
// change of the screen's size or scaling, fits the window anew.
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QMainWindow;
class QScreen;
class QScrollArea;
class QWidget;

class WindowFit : public QObject
{
public:
    // `design`: the window's client area below the menu bar, status bar
    // included. Places the window at once.
    WindowFit(QMainWindow *window, QSize design);

    // The frame the window system draws around a window: as it says once it
    // has told, before that (and while what it tells is no frame) a typical
    // title bar and border.
    static QMargins FrameMargins(const QWidget *window);

    // A window's frame moved just far enough to lie inside `area`; where the
    // area is too small for it, its top left (the title bar) stays inside.
    static QRect KeepInside(QRect frame, const QRect &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // What the window system last said of the window's frame, as Qt has it
    // (null before it has said).
    virtual QMargins ToldFrame() const;

private:
    void Fit(bool place);
    void FollowScreen();
    void Wrap();
    void Unwrap();
    QSize Limit(QSize client) const;
    void BringIntoView(QWidget *focused);
    QSize Full() const;
    // Takes in what the window system now says of the frame.
    void Listen();

    QMainWindow *window_;
    QSize design_;
    QPointer<QScreen> screen_;      // the screen whose changes are followed
    QScrollArea *scroll_ = nullptr; // the content's scroll area, while it scrolls
    bool shown_ = false;            // shown once
    QMargins frame_;                // the frame last told, or a typical one before
    bool told_ = false;             // a frame has been told
    QMargins fittedFrame_;          // the frame the last fit reckoned with
    bool fitting_ = false;          // inside Fit(): its own moves are not news
    bool contentFilled_ = false;    // the content's own background fill, kept while it scrolls
};
