#include "ui/TabCaptions.h"

#include <QApplication>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Room left and right of a caption together, in device-independent pixels.
// The styles leave 24; with 12 the four captions (741 px of text in Liberation
// Sans 8 pt) take 790 of the bar's 826 px, which leaves a margin for a
// font whose hinted widths run a little wider, such as Arial on Windows.
constexpr int CaptionRoom = 12;

// The application's style, but for the room beside the tab captions.
class TabBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return CaptionRoom;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void FitTabCaptions(QTabWidget *pages)
{
    QTabBar *bar = pages->tabBar();
    // The application's style may itself be a proxy (it draws group box
    // frames); the bar's style is built on the style beneath it.
    QStyle *base = QApplication::style();
    if (auto *proxy = qobject_cast<QProxyStyle *>(base))
        base = proxy->baseStyle();
    // Owned by the bar, so that it outlives every use by it.
    auto *style = new TabBarStyle(base->name());
    style->setParent(bar);
    bar->setStyle(style);
    bar->setElideMode(Qt::ElideNone);
}
