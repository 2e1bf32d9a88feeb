#include "web/PageAccess.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/bind.h>

#include <string>

namespace {

// What an element of the page states, as web/page/access.js reads it.
enum Flag : int {
    Disabled = 1,
    Checked = 2,
    Checkable = 4,
    ReadOnly = 8,
    Expanded = 16,
    Collapsed = 32,
    Selected = 64,
    Focusable = 128,
    Modal = 256,
    Mixed = 512,
    Multiline = 1024,
    Invalid = 2048,
};

// One element of the page: a control or a container of the program's windows
// as screen readers meet it.
struct Node
{
    QAccessible::Id parent = 0;
    QString role; // the element's ARIA role, "text" for a plain text, "" for a plain container
    QString name;
    QString value;
    QString description;
    QString objectName;
    QRect rect; // on the program's screen
    int flags = 0;
    QString keyboard; // the on-screen keyboard a field asks for (inputmode)
    int cursor = -1; // a field's caret and selection
    int selectionStart = -1;
    int selectionEnd = -1;
    QRect closeBox; // a window's close box on its title bar, on the program's screen

    bool operator==(const Node &o) const
    {
        return parent == o.parent && role == o.role && name == o.name && value == o.value
               && description == o.description && objectName == o.objectName && rect == o.rect && flags == o.flags
               && keyboard == o.keyboard && cursor == o.cursor && selectionStart == o.selectionStart
               && selectionEnd == o.selectionEnd && closeBox == o.closeBox;
    }
    bool operator!=(const Node &o) const { return !(*this == o); }
};

QWidget *WidgetOf(QAccessibleInterface *iface)
{
    QObject *object = iface ? iface->object() : nullptr;
    return object && object->isWidgetType() ? static_cast<QWidget *>(object) : nullptr;
}

// The window's role: the main window is the page's main region, a message
// box an alert dialog, every other window a dialog; a menu or a list that
// pops up is the menu or list it is.
QString WindowRole(QAccessibleInterface *iface, const QWidget *window)
{
    switch (iface->role()) {
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::AlertMessage:
        return QStringLiteral("alertdialog");
    default:
        break;
    }
    if (qobject_cast<const QMainWindow *>(window) && !window->parentWidget())
        return QStringLiteral("main");
    if (window->windowType() == Qt::Popup)
        return QString();
    return QStringLiteral("dialog");
}

// The ARIA role of a control; null for what is not put on the page at all.
QString Role(QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::MenuBar:
        return QStringLiteral("menubar");
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::MenuItem:
        return QStringLiteral("menuitem");
    case QAccessible::PageTabList:
        return QStringLiteral("tablist");
    case QAccessible::PageTab:
        return QStringLiteral("tab");
    case QAccessible::Grouping:
        // A frame without a title only draws.
        return iface->text(QAccessible::Name).isEmpty() ? QStringLiteral("") : QStringLiteral("group");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::ComboBox:
        return QStringLiteral("combobox");
    case QAccessible::PushButton:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Graphic:
        // A picture without a name only adorns.
        return iface->text(QAccessible::Name).isEmpty() ? QStringLiteral("") : QStringLiteral("img");
    case QAccessible::List:
        return QStringLiteral("listbox");
    case QAccessible::ListItem:
        return QStringLiteral("option");
    case QAccessible::ScrollBar:
    case QAccessible::ToolTip:
    case QAccessible::Notification:
    case QAccessible::Separator:
        return QString();
    default:
        return QStringLiteral("");
    }
}

// Where the browser's platform draws a window's close box: at the right end
// of the title bar it draws for a window with a system menu, a square a
// little smaller than the bar is high. Empty for a window without one.
QRect CloseBox(const QWidget *window)
{
    if (!window->windowFlags().testFlag(Qt::WindowSystemMenuHint))
        return QRect();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const int border = client.left() - frame.left();
    const int title = client.top() - frame.top() - 2 * border;
    const int side = title - 4;
    if (border < 0 || side <= 0)
        return QRect();
    return QRect(frame.right() - border - side - 2, frame.top() + border + 2, side, side);
}

// The phone's keyboard for a field, as the field's input method hints ask:
// digits, digits with the separator, or the whole keyboard.
QString Keyboard(Qt::InputMethodHints hints)
{
    if (hints & Qt::ImhDigitsOnly)
        return QStringLiteral("numeric");
    if (hints & Qt::ImhFormattedNumbersOnly)
        return QStringLiteral("decimal");
    return QString();
}

class PageTree : public QObject
{
    Q_OBJECT // for qobject_cast: instance() tells it from the application's other children

public:
    using QObject::QObject;

    // The application's tree, once made (a child of the application object).
    static PageTree *instance()
    {
        return qApp ? qApp->findChild<PageTree *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    void Start()
    {
        QAccessible::installUpdateHandler(&PageTree::Heard);
        if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { FocusMoved(now); });
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { Schedule(); });
        qApp->installEventFilter(this);
        EM_ASM({
            if (typeof window !== 'undefined' && window.qubraAccess)
                window.qubraAccess.attach(Module);
        });
        // The page's focus goes where the program's is.
        focusAgain_ = true;
        Sync();
    }

    // The page asks: its focus moved to an element (the screen reader's, a
    // touch), or an element was activated.
    void FocusFromPage(QAccessible::Id id)
    {
        QWidget *widget = FocusableWidget(QAccessible::accessibleInterface(id));
        if (!widget || !Reachable(widget)) {
            // Back to the program's own focus.
            Schedule(true);
            return;
        }
        QWidget *window = widget->window();
        if (!window->isActiveWindow())
            window->activateWindow();
        if (QApplication::focusWidget() != widget && QApplication::focusWidget() != widget->focusProxy())
            widget->setFocus(Qt::OtherFocusReason);
        // A tab stands for its tab bar; focused, the tab is also chosen.
        QAccessibleInterface *iface = QAccessible::accessibleInterface(id);
        if (iface && iface->role() == QAccessible::PageTab && !(iface->state().selected || iface->state().focused))
            Activate(id);
        Schedule(true);
    }

    // The page's element of a window's close box was pressed: the window
    // closes as by its drawn close box, and the page's focus goes back to
    // the program's.
    void Close(QAccessible::Id id)
    {
        QWidget *window = WidgetOf(QAccessible::accessibleInterface(id));
        if (!window || !window->isWindow() || !Reachable(window))
            return;
        window->close();
        refocus_ = true;
        Schedule(true);
    }

    void Activate(QAccessible::Id id)
    {
        QAccessibleInterface *iface = QAccessible::accessibleInterface(id);
        QWidget *widget = iface ? NearestWidget(iface) : nullptr;
        if (!widget || !Reachable(widget) || !iface->actionInterface())
            return;
        QAccessibleActionInterface *actions = iface->actionInterface();
        const QStringList names = actions->actionNames();
        for (const QString &name : {QAccessibleActionInterface::toggleAction(),
                                    QAccessibleActionInterface::pressAction(),
                                    QAccessibleActionInterface::showMenuAction()}) {
            if (names.contains(name)) {
                actions->doAction(name);
                break;
            }
        }
        Schedule(true);
    }

    // Text from the phone's keyboard or a paste, typed into the focused
    // control as keys: each character a key press and release with its
    // text, Backspace for a deletion.
    void Type(const QString &text, int backspaces)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return;
        QPointer<QWidget> guard(target);
        for (int i = 0; i < backspaces && guard; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(guard, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(guard, &release);
        }
        for (const QChar c : text) {
            if (!guard)
                break;
            const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(guard, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            if (guard)
                QApplication::sendEvent(guard, &release);
        }
        Schedule(true);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Hide:
            // A warning closing lets what waited for it be said.
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() && !held_.isEmpty())
                QTimer::singleShot(0, this, [this] { SayHeld(); });
            Q_FALLTHROUGH();
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowTitleChange:
        case QEvent::WindowActivate:
        case QEvent::EnabledChange:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                Schedule();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QHash<QAccessible::Id, Node> shown_; // as the page holds them
    QList<QAccessible::Id> order_;
    bool scheduled_ = false;
    bool focusAgain_ = false;
    bool refocus_ = false; // the page's focus to be given again, also where it is
    QAccessible::Id focus_ = 0; // the element the program's focus is on
    QStringList held_; // announcements made while a warning is open

    static void Heard(QAccessibleEvent *event)
    {
        PageTree *tree = instance();
        if (!tree)
            return;
        switch (event->type()) {
        case QAccessible::ObjectShow:
        case QAccessible::Alert:
            if (QAccessibleInterface *iface = event->accessibleInterface())
                tree->Said(iface, event->type());
            break;
        case QAccessible::Focus:
            // Within a widget too: the entry of an open menu, the item of a
            // list.
            if (QAccessibleInterface *iface = event->accessibleInterface()) {
                if (QAccessibleInterface *child = iface->focusChild())
                    iface = child;
                tree->focus_ = QAccessible::uniqueId(iface);
                tree->Schedule(true);
                return;
            }
            break;
        default:
            break;
        }
        tree->Schedule();
    }

    // An announcement appearing, and a warning opening, are said at once. A
    // warning goes first: what is announced while it is open (the outcome of
    // a calculation that warned on its way, the program going on under the
    // box) is said once it has closed, as the desktop says it after the
    // warning's own event loop.
    void Said(QAccessibleInterface *iface, QAccessible::Event type)
    {
        QString text;
        if (iface->role() == QAccessible::Notification && type == QAccessible::ObjectShow) {
            text = iface->text(QAccessible::Name);
            if (!text.isEmpty() && WarningOpen()) {
                held_ << text;
                return;
            }
        } else if (iface->role() == QAccessible::AlertMessage) {
            text = iface->text(QAccessible::Value);
        }
        Say(text);
    }

    static void Say(const QString &text)
    {
        if (text.isEmpty())
            return;
        const QByteArray utf8 = text.toUtf8();
        EM_ASM({
            if (typeof window !== 'undefined' && window.qubraAccess)
                window.qubraAccess.say(UTF8ToString($0));
        }, utf8.constData());
    }

    void SayHeld()
    {
        if (held_.isEmpty() || WarningOpen())
            return;
        Say(held_.join(QLatin1Char(' ')));
        held_.clear();
    }

    // A warning box on the page.
    static bool WarningOpen()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
                    iface && iface->role() == QAccessible::AlertMessage)
                    return true;
        return false;
    }

    void Schedule(bool focus = false)
    {
        focusAgain_ = focusAgain_ || focus;
        if (scheduled_)
            return;
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] { Sync(); });
    }

    void FocusMoved(QWidget *now)
    {
        // Straight away where the element is on the page already: a tap's
        // focus must reach the page within the tap for the phone's keyboard.
        focus_ = FocusId(now);
        if (focus_ && shown_.contains(focus_))
            TellFocus(focus_);
        Schedule(true);
    }

    // A widget's own interface; of a label whose focus is taken by a proxy
    // over it, the label's.
    QAccessible::Id FocusId(QWidget *focused) const
    {
        if (!focused)
            return 0;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(focused);
        if (!iface)
            return 0;
        if (QAccessibleInterface *child = iface->focusChild())
            iface = child;
        QAccessible::Id id = QAccessible::uniqueId(iface);
        if (!shown_.contains(id)) {
            QWidget *under = focused->parentWidget();
            if (under && under->focusProxy() == focused)
                if (QAccessibleInterface *label = QAccessible::queryAccessibleInterface(under))
                    id = QAccessible::uniqueId(label);
        }
        return id;
    }

    static QWidget *NearestWidget(QAccessibleInterface *iface)
    {
        for (QAccessibleInterface *i = iface; i; i = i->parent())
            if (QWidget *w = WidgetOf(i))
                return w;
        return nullptr;
    }

    static QWidget *FocusableWidget(QAccessibleInterface *iface)
    {
        QWidget *widget = NearestWidget(iface);
        if (!widget)
            return nullptr;
        QWidget *taker = widget->focusProxy() ? widget->focusProxy() : widget;
        return taker->focusPolicy() == Qt::NoFocus || !taker->isEnabled() ? nullptr : widget;
    }

    // Not behind a modal window.
    static bool Reachable(const QWidget *widget)
    {
        const QWidget *modal = QApplication::activeModalWidget();
        return widget->isVisible() && widget->isEnabled() && (!modal || modal == widget->window()
                                                              || modal->isAncestorOf(widget));
    }

    // `again`: given anew also where the page's focus already is, so that a
    // screen reader whose reading was in a window just closed comes back.
    static void TellFocus(QAccessible::Id id, bool again = false)
    {
        EM_ASM({
            if (typeof window !== 'undefined' && window.qubraAccess)
                window.qubraAccess.focus($0, $1);
        }, double(id), again);
    }

    void Walk(QAccessibleInterface *iface, QAccessible::Id parent, const QString &role,
              QHash<QAccessible::Id, Node> &nodes, QList<QAccessible::Id> &order) const
    {
        const QAccessible::State state = iface->state();
        if (state.invisible)
            return;
        QObject *object = iface->object();
        // Items with no place of their own (a hidden tab) are not there.
        if (!object && iface->rect().isEmpty())
            return;
        const QAccessible::Id id = QAccessible::uniqueId(iface);
        Node node;
        node.parent = parent;
        node.role = role;
        node.name = iface->text(QAccessible::Name);
        node.value = iface->text(QAccessible::Value);
        const QString description = iface->text(QAccessible::Description);
        node.description = description == node.name ? QString() : description;
        node.objectName = object ? object->objectName() : QString();
        node.rect = iface->rect();
        int flags = 0;
        if (state.disabled)
            flags |= Disabled;
        if (state.checked)
            flags |= Checked;
        if (state.checkable)
            flags |= Checkable;
        if (state.readOnly)
            flags |= ReadOnly;
        if (state.expandable && state.expanded)
            flags |= Expanded;
        if (state.expandable && state.collapsed)
            flags |= Collapsed;
        // The current tab (which Qt 6.4 marks as focused), a chosen item.
        if (state.selected || (iface->role() == QAccessible::PageTab && state.focused))
            flags |= Selected;
        if (state.focusable)
            flags |= Focusable;
        if (state.modal)
            flags |= Modal;
        if (state.checkStateMixed)
            flags |= Mixed;
        if (state.multiLine)
            flags |= Multiline;
        // A field marked for review (access/ reads "true" under this text).
        if (iface->text(QAccessible::UserText) == QLatin1String("true"))
            flags |= Invalid;
        QWidget *widget = WidgetOf(iface);
        if (widget) {
            // A label whose focus is taken by a proxy over it.
            if (QWidget *proxy = widget->focusProxy(); proxy && proxy->focusPolicy() != Qt::NoFocus)
                flags |= Focusable;
            if (widget->isWindow() && widget->windowModality() != Qt::NonModal)
                flags |= Modal;
            if (widget->isWindow())
                node.closeBox = CloseBox(widget);
        }
        node.flags = flags;
        if (widget && node.role == QLatin1String("textbox"))
            node.keyboard = Keyboard(widget->inputMethodHints());
        if (QAccessibleTextInterface *text = iface->textInterface(); text && node.role == QLatin1String("textbox")) {
            node.cursor = text->cursorPosition();
            if (text->selectionCount() > 0)
                text->selection(0, &node.selectionStart, &node.selectionEnd);
        }
        nodes.insert(id, node);
        order << id;
        for (int i = 0, n = iface->childCount(); i < n; ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (!child)
                continue;
            // A window of its own is walked as one.
            if (QWidget *w = WidgetOf(child); w && w->isWindow())
                continue;
            const QString childRole = Role(child);
            if (childRole.isNull())
                continue;
            Walk(child, id, childRole, nodes, order);
        }
    }

    void Sync()
    {
        scheduled_ = false;
        QHash<QAccessible::Id, Node> nodes;
        QList<QAccessible::Id> order;
        QList<QAccessible::Id> windows;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowType() == Qt::ToolTip)
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
            if (!iface)
                continue;
            const QString role = WindowRole(iface, window);
            if (role.isNull())
                continue;
            const int before = int(order.size());
            Walk(iface, 0, role, nodes, order);
            if (order.size() > before)
                windows << order.at(before);
        }
        QJsonArray changed;
        for (const QAccessible::Id id : std::as_const(order)) {
            const Node &node = nodes[id];
            const auto was = shown_.constFind(id);
            if (was != shown_.constEnd() && *was == node)
                continue;
            QJsonObject o;
            o.insert(QStringLiteral("i"), double(id));
            o.insert(QStringLiteral("p"), double(node.parent));
            o.insert(QStringLiteral("r"), node.role);
            o.insert(QStringLiteral("n"), node.name);
            o.insert(QStringLiteral("v"), node.value);
            o.insert(QStringLiteral("d"), node.description);
            o.insert(QStringLiteral("o"), node.objectName);
            o.insert(QStringLiteral("x"), node.rect.x());
            o.insert(QStringLiteral("y"), node.rect.y());
            o.insert(QStringLiteral("w"), node.rect.width());
            o.insert(QStringLiteral("h"), node.rect.height());
            o.insert(QStringLiteral("f"), node.flags);
            if (!node.keyboard.isEmpty())
                o.insert(QStringLiteral("k"), node.keyboard);
            if (node.cursor >= 0) {
                o.insert(QStringLiteral("c"), node.cursor);
                o.insert(QStringLiteral("s0"), node.selectionStart);
                o.insert(QStringLiteral("s1"), node.selectionEnd);
            }
            if (!node.closeBox.isEmpty())
                o.insert(QStringLiteral("cb"), QJsonArray{node.closeBox.x(), node.closeBox.y(),
                                                          node.closeBox.width(), node.closeBox.height()});
            changed.append(o);
        }
        // The order, sent again where an element joins, goes or moves.
        bool sameOrder = order == order_;
        for (auto it = nodes.cbegin(); sameOrder && it != nodes.cend(); ++it)
            sameOrder = shown_.value(it.key()).parent == it->parent;
        if (!changed.isEmpty() || !sameOrder) {
            QJsonObject update;
            update.insert(QStringLiteral("changed"), changed);
            if (!sameOrder) {
                QJsonArray all;
                for (const QAccessible::Id id : std::as_const(order))
                    all.append(double(id));
                update.insert(QStringLiteral("order"), all);
            }
            const QByteArray json = QJsonDocument(update).toJson(QJsonDocument::Compact);
            EM_ASM({
                if (typeof window !== 'undefined' && window.qubraAccess)
                    window.qubraAccess.update(JSON.parse(UTF8ToString($0)));
            }, json.constData());
        }
        shown_ = std::move(nodes);
        order_ = std::move(order);
        if (focusAgain_) {
            focusAgain_ = false;
            // The focus as last told, where it is still on the page; else
            // the focus widget's.
            if (!shown_.contains(focus_))
                focus_ = FocusId(QApplication::focusWidget());
            TellFocus(focus_, refocus_);
            refocus_ = false;
        }
    }
};

// Waits for the main window's first painting: the tree is made once the
// page has shown it, so that the program is on the page as soon as before.
class Starter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QMainWindow *>(watched)) {
            qApp->removeEventFilter(this);
            emscripten_request_animation_frame(&Starter::Shown, new PageTree(qApp));
            deleteLater();
        }
        return false;
    }

private:
    // In the frame that shows the painting; the tree is made after it.
    static EM_BOOL Shown(double, void *tree)
    {
        auto *t = static_cast<PageTree *>(tree);
        QTimer::singleShot(0, t, [t] { t->Start(); });
        return EM_FALSE;
    }
};

void FocusFromPage(double id)
{
    if (PageTree *tree = PageTree::instance())
        tree->FocusFromPage(QAccessible::Id(id));
}

void CloseFromPage(double id)
{
    if (PageTree *tree = PageTree::instance())
        tree->Close(QAccessible::Id(id));
}

void ActivateFromPage(double id)
{
    if (PageTree *tree = PageTree::instance())
        tree->Activate(QAccessible::Id(id));
}

void TypeFromPage(std::string text, int backspaces)
{
    if (PageTree *tree = PageTree::instance())
        tree->Type(QString::fromStdString(text), backspaces);
}

} // namespace

EMSCRIPTEN_BINDINGS(qubra_page_access)
{
    emscripten::function("qubraAccessFocus", &FocusFromPage);
    emscripten::function("qubraAccessActivate", &ActivateFromPage);
    emscripten::function("qubraAccessClose", &CloseFromPage);
    emscripten::function("qubraAccessType", &TypeFromPage);
}

void PageAccess::Install(QObject *application)
{
    application->installEventFilter(new Starter(application));
}

#include "PageAccess.moc"
