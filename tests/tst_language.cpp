// Qt's own texts speak Russian with the program's start-up, whatever the
// system's language: the context menus of the fields and of the report box,
// the buttons of message boxes and, where Qt draws it itself, the print
// dialog. The keys of those menus and fields work as before.
#include "MainWindowFixture.h"
#include "TestApplication.h"
#include "ui/QtTexts.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtPrintSupport/qtprintsupportglobal.h>

#if QT_CONFIG(printdialog) && !defined(Q_OS_WIN)
// Qt's own print dialog (Windows shows the system's, in the system's language).
#define QUBRA_QT_PRINT_DIALOG
#include <QPrintDialog>
#include <QPrinter>
#endif

#include <memory>

namespace {

// A menu's action texts in order, without the shortcuts after the tabs.
QString ActionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts.join(QLatin1String(" | "));
}

QLineEdit *ProjectField()
{
    auto *field = AndmedForm->findChild<QLineEdit *>(QStringLiteral("PealkiriEdit"));
    if (!field)
        qFatal("no PealkiriEdit");
    return field;
}

// Qt's texts as the program's windows show them, by where they are shown.
QMap<QString, QString> QtTextsShown(MainWindowFixture &f)
{
    QMap<QString, QString> shown;
    const std::unique_ptr<QMenu> field(f.edit("hEdit")->createStandardContextMenu());
    shown.insert(QStringLiteral("field menu"), ActionTexts(*field));
    const std::unique_ptr<QMenu> project(ProjectField()->createStandardContextMenu());
    shown.insert(QStringLiteral("project field menu"), ActionTexts(*project));
    const std::unique_ptr<QMenu> report(f.get<QPlainTextEdit>("RichEdit")->createStandardContextMenu());
    shown.insert(QStringLiteral("report menu"), ActionTexts(*report));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("QUBRA стена"), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No, f.w);
    shown.insert(QStringLiteral("message box OK"), box.button(QMessageBox::Ok)->text());
    shown.insert(QStringLiteral("message box Cancel"), box.button(QMessageBox::Cancel)->text());
    shown.insert(QStringLiteral("message box Yes"), box.button(QMessageBox::Yes)->text());
    shown.insert(QStringLiteral("message box No"), box.button(QMessageBox::No)->text());
    return shown;
}

// The project data dialog shown, its title field holding "Стена" typed key by
// key, with the focus.
QLineEdit *TypedProjectField()
{
    AndmedForm->show();
    QLineEdit *field = ProjectField();
    field->setFocus();
    field->clear();
    MainWindowFixture::keys(field, QStringLiteral("Стена"));
    return field;
}

// Qt's translator that the start-up installed.
QTranslator *InstalledQtTexts()
{
    return qApp->findChild<QTranslator *>();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

private slots:
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup()
    {
        AndmedForm->hide();
        f.reset();
    }

    void qtTexts_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        const QString fieldMenu = QStringLiteral(
            "&Отменить действие | &Повторить действие | &Вырезать | &Копировать | В&ставить | Удалить | Выделить всё");
        QTest::newRow("numeric field menu") << "field menu" << fieldMenu;
        QTest::newRow("text field menu") << "project field menu" << fieldMenu;
        QTest::newRow("report menu") << "report menu" << "&Копировать | Выделить всё";
        QTest::newRow("message box: OK") << "message box OK" << "OK";
        QTest::newRow("message box: Cancel") << "message box Cancel" << "Отмена";
        QTest::newRow("message box: Yes") << "message box Yes" << "&Да";
        QTest::newRow("message box: No") << "message box No" << "&Нет";
    }
    void qtTexts()
    {
        QFETCH(QString, where);
        QFETCH(QString, text);
        const QMap<QString, QString> shown = QtTextsShown(*f);
        QVERIFY2(shown.contains(where), qPrintable(QStringLiteral("nothing shown as ") + where));
        QCOMPARE(shown.value(where), text);
    }

    // The dialog that "Печать ..." opens, with its buttons.
    void printDialog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("print") << "&Печать";
        QTest::newRow("cancel") << "Отмена";
        QTest::newRow("options") << "&Параметры >>";
        QTest::newRow("properties") << "С&войства";
    }
    void printDialog()
    {
#ifdef QUBRA_QT_PRINT_DIALOG
        QFETCH(QString, text);
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, f->w);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Печать"));
        QStringList buttons;
        for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
            buttons << button->text();
        QVERIFY2(buttons.contains(text), qPrintable(buttons.join(QLatin1String(" | "))));
#else
        QSKIP("the system's own print dialog, or none");
#endif
    }

    // Without Qt's translation the program runs all the same, in Qt's English.
    void withoutTranslation()
    {
        QTranslator *installed = InstalledQtTexts();
        QVERIFY(installed);
        QVERIFY(QCoreApplication::removeTranslator(installed));
        delete installed;
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

        const QTemporaryDir empty;
        QVERIFY(empty.isValid());
        QVERIFY(!InstallQtTexts(*qApp, {empty.path(), empty.path() + QStringLiteral("/missing")}));
        QVERIFY(!InstalledQtTexts());
        f.reset();
        f = std::make_unique<MainWindowFixture>();
        QVERIFY(QtTextsShown(*f).value(QStringLiteral("field menu")).endsWith(QLatin1String("| Select All")));

        QVERIFY(InstallQtTexts(*qApp));
        QVERIFY(QtTextsShown(*f).value(QStringLiteral("field menu")).endsWith(QStringLiteral("| Выделить всё")));
    }

    // The editing keys of a text field, in the project data dialog, after
    // typing "Стена": a capital letter is that letter with Ctrl ("A" is
    // Ctrl+A), "Y" is Ctrl+Shift+Z, "E" is End and "x" types x.
    void editingKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("select all, type over") << "A x" << "x";
        QTest::newRow("select all, type over, undo") << "A x Z" << "Стена";
        QTest::newRow("undo, redo") << "A x Z Y" << "x";
        QTest::newRow("copy, paste") << "A C E V" << "СтенаСтена";
        QTest::newRow("cut, paste twice") << "A X V V" << "СтенаСтена";
    }
    void editingKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QLineEdit *field = TypedProjectField();
        for (const QString &key : keys.split(QLatin1Char(' '))) {
            const char c = key.at(0).toLatin1();
            if (key == QLatin1String("x"))
                QTest::keyClick(field, Qt::Key_X);
            else if (key == QLatin1String("E"))
                QTest::keyClick(field, Qt::Key_End);
            else if (key == QLatin1String("Y"))
                QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else
                QTest::keyClick(field, Qt::Key(Qt::Key_A + (c - 'A')), Qt::ControlModifier);
        }
        QCOMPARE(field->text(), text);
    }

    // A context menu's Russian mnemonic picks its action: "&Вырезать" by В.
    void menuMnemonic()
    {
        QLineEdit *field = TypedProjectField();
        field->selectAll();
        QApplication::clipboard()->clear();
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        menu->popup(field->mapToGlobal(QPoint(5, 5)));
        QTRY_VERIFY(menu->isVisible());
        QTest::sendKeyEvent(QTest::Click, menu.get(), Qt::Key(0x0412), QStringLiteral("в"), Qt::NoModifier);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(field->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Стена"));
    }
};

int main(int argc, char *argv[])
{
    TestApplication app(argc, argv);
    InitApplication(app);
    TestLanguage t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_language.moc"
