#include "ui/TypedTextFonts.h"

#include <QEvent>
#include <QFont>
#include <QWidget>

namespace {

// Turns font merging on for its field at the field's first Show event, then
// goes.
class FallbackOnShow : public QObject
{
public:
    explicit FallbackOnShow(QWidget *field) : QObject(field) { field->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *field = static_cast<QWidget *>(watched);
            QFont font = field->font();
            font.setStyleStrategy(QFont::PreferDefault);
            field->setFont(font);
            field->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void KeepFallbackFromFirstShow(QWidget *field)
{
    new FallbackOnShow(field);
}
