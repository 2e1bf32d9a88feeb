// The browser build ships Liberation Sans cut to the characters the program
// can show (cmake/WebBuild.cmake). A character missing from the cut fonts
// would show as an empty box: every character of every text must be in both
// faces. The texts: every caption, hint and item of the five windows, every
// warning a field or a calculation gives, a report with all its sections, the
// printed sheet's footer, and what a user types: Russian and Latin letters,
// digits and the signs of numbers, and the common marks of free text.
#include "Controls.h"
#include "EveryText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTabWidget>
#include <QtTest>

namespace {

QStringList WindowTexts(QWidget *window)
{
    QStringList texts{window->windowTitle(), window->toolTip(), window->statusTip()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        texts << w->toolTip() << w->statusTip() << w->windowTitle();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            texts << edit->text() << edit->placeholderText();
        if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        if (auto *menu = qobject_cast<QMenu *>(w))
            texts << menu->title();
    }
    for (QAction *action : window->findChildren<QAction *>())
        texts << action->text() << action->toolTip() << action->statusTip();
    return texts;
}

} // namespace

class TestFontCover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();

private:
    QStringList warnings;
    QStringList report;
};

void TestFontCover::initTestCase()
{
    CreateForms();
    ShowEveryText(warnings, report);
    QVERIFY2(warnings.size() >= 20, "the fields and the review gave their warnings");
    QVERIFY2(report.size() > 60, "a report with all three sections");
}

void TestFontCover::texts_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QStringList>("texts");

    QStringList windows;
    for (QWidget *window : Windows())
        windows << WindowTexts(window);
    // What a user types into the fields and the project data.
    QString typed;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        typed += QChar(c);
    for (char16_t c = u'А'; c <= u'я'; ++c)
        typed += QChar(c);
    typed += QStringLiteral("Ёё№«»–—…„“”‘’°±×²³µ");
    // As report/ReportPrint writes it on every sheet.
    const QString footer = QCoreApplication::applicationName() + QLatin1Char(' ')
                           + QCoreApplication::applicationVersion() + QStringLiteral(" Стр. 1 из 2");

    for (const char *face : {"Regular", "Bold"}) {
        QTest::addRow("%s: the windows", face) << face << windows;
        QTest::addRow("%s: the warnings", face) << face << warnings;
        QTest::addRow("%s: the report", face) << face << report;
        QTest::addRow("%s: the printed footer", face) << face << QStringList{footer};
        QTest::addRow("%s: what a user types", face) << face << QStringList{typed};
    }
}

void TestFontCover::texts()
{
    QFETCH(QString, face);
    QFETCH(QStringList, texts);
    QFile file(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(face));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QRawFont font(file.readAll(), 12);
    QVERIFY(font.isValid());
    QVERIFY2(texts.join(QString()).size() > 20, "the texts were gathered");
    for (const QString &text : texts) {
        const QString missing = Missing(font, text);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\"%1\": %2").arg(text.left(60), missing)));
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InitApplication(app);
    TestFontCover t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fontcover.moc"
