#include "ui/GroupFrames.h"

#include "ui/PaintBands.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// The picture Fusion stretches over a group box, its border width, and the
// room it leaves above an untitled box.
const QString FramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int Border = 6;
constexpr int TopMargin = 3;

// The colour of the picture's middle, when every pixel of it has that colour.
bool UniformMiddle(const QPixmap &picture, QColor *colour)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.width() <= 2 * Border || image.height() <= 2 * Border)
        return false;
    const QRgb first = image.pixel(Border, Border);
    for (int y = Border; y < image.height() - Border; ++y)
        for (int x = Border; x < image.width() - Border; ++x)
            if (image.pixel(x, y) != first)
                return false;
    *colour = QColor::fromRgba(first);
    return true;
}

class GroupFrameStyle : public QProxyStyle
{
public:
    GroupFrameStyle() : QProxyStyle(QApplication::style()->name())
    {
        fusion_ = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
        if (!fusion_)
            return;
        picture_ = QPixmap(FramePicture);
        quick_ = !picture_.isNull() && UniformMiddle(picture_, &middle_);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameGroupBox && quick_) {
            PaintInBands(painter, option->rect, [&] { DrawFrame(option, painter, widget); });
            return;
        }
        // Fusion draws the tab page frame inside the frame's rectangle.
        if (element == PE_FrameTabWidget && fusion_) {
            PaintInBands(painter, option->rect,
                         [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // A label's picture, which lies inside the label's rectangle.
    void drawItemPixmap(QPainter *painter, const QRect &rect, int alignment, const QPixmap &pixmap) const override
    {
        if (!fusion_) {
            QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
            return;
        }
        PaintInBands(painter, rect, [&] { QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap); });
    }

private:
    // The frame as Fusion places it, its picture cut in nine: corners as they
    // are, edges stretched along their length, the middle filled.
    void DrawFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
    {
        int top = TopMargin;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        const QRect frame = option->rect.adjusted(0, top, 0, 0);

        const int sw = picture_.width();
        const int sh = picture_.height();
        // Target and source columns and rows: border, middle, border.
        const qreal tx[] = {qreal(frame.left()), qreal(frame.left() + Border), qreal(frame.right() + 1 - Border),
                            qreal(frame.right() + 1)};
        const qreal ty[] = {qreal(frame.top()), qreal(frame.top() + Border), qreal(frame.bottom() + 1 - Border),
                            qreal(frame.bottom() + 1)};
        const qreal sx[] = {0, Border, qreal(sw - Border), qreal(sw)};
        const qreal sy[] = {0, Border, qreal(sh - Border), qreal(sh)};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRectF target(QPointF(tx[column], ty[row]), QPointF(tx[column + 1], ty[row + 1]));
                if (target.width() <= 0 || target.height() <= 0)
                    continue;
                if (row == 1 && column == 1) {
                    painter->fillRect(target, middle_);
                } else {
                    const QRectF source(QPointF(sx[column], sy[row]), QPointF(sx[column + 1], sy[row + 1]));
                    painter->drawPixmap(target, picture_, source);
                }
            }
        }
    }

    QPixmap picture_;
    QColor middle_;
    bool fusion_ = false;
    bool quick_ = false;
};

} // namespace

void UseQuickGroupFrames()
{
    QApplication::setStyle(new GroupFrameStyle);
}
