#include "access/Announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Nothing on screen: no size, no painting, no focus, no mouse. Only its
// appearing counts, with its name.
class TAnnouncement : public QWidget
{
    Q_OBJECT

public:
    explicit TAnnouncement(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("Announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

} // namespace

QWidget *AnnouncementOf(const QWidget *window)
{
    return window ? window->findChild<TAnnouncement *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Announce(QWidget *from, const QString &text)
{
    if (!from || text.isEmpty())
        return;
#if defined(Q_OS_WIN)
    QAccessibleValueChangeEvent event(from, text);
    QAccessible::updateAccessibility(&event);
#else
    QWidget *window = from->window();
    QWidget *note = AnnouncementOf(window);
    if (!note)
        note = new TAnnouncement(window);
    // Hidden, named, shown: the screen reader hears it appear with the new
    // name, also when the same text comes twice. (Shown by setVisible(): Qt
    // for the browser has a control shown by show() activate its window,
    // which took the keyboard from a warning open over it.)
    note->hide();
    note->setAccessibleName(text);
    note->setVisible(true);
#endif
}

QString WindowOpened(const QWidget *window)
{
    QString text = QStringLiteral("Открыто окно «%1».").arg(window->windowTitle().trimmed());
    if (const QString about = window->accessibleDescription(); !about.isEmpty())
        text += QLatin1Char(' ') + about;
    return text;
}

QAccessibleInterface *AnnouncementAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TAnnouncement"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

#include "Announce.moc"
