// The program's fonts and the characters they draw.
//
// The window designs name Arial and MS Sans Serif; where they are missing,
// Liberation Sans stands in under their names, so that Qt matches them at
// once. Every text the program itself shows must then be drawn by the font it
// is shown in: a character missing from that font sends Qt through every
// installed font for one that has it (a slow search at each start), and where
// none has it, draws an empty box. The texts: every caption, hint, item and
// result of the five windows after each tab is calculated, every warning of
// the fields and of the review, the full report and the printed sheet.
//
// What a user types as project data may hold any character: it must still be
// drawn, in the project data dialog, in the report and on paper, by whichever
// installed font has it.
#include "Controls.h"
#include "EveryText.h"
#include "TestApplication.h"
#include "Poppler.h"

#include "report/ReportPrint.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {

// The texts shown, each with the font it is drawn in.
struct FontedTexts
{
    QList<QFont> fonts;
    QStringList texts;

    void add(const QFont &font, const QString &text)
    {
        if (text.isEmpty())
            return;
        fonts << font;
        texts << text;
    }
};

// What a window and its controls show, in the fonts they show it in. Hints
// show in the main window's status bar and in tooltips.
FontedTexts WindowTexts(QWidget *window, const QFont &statusFont)
{
    FontedTexts shown;
    const QFont tipFont = QToolTip::font();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        const QFont font = w->font();
        shown.add(statusFont, w->statusTip());
        shown.add(tipFont, w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            shown.add(font, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            shown.add(font, button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            shown.add(font, group->title());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            shown.add(font, edit->text());
        if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                shown.add(font, box->itemText(i));
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                shown.add(tabs->tabBar()->font(), tabs->tabText(i));
        if (auto *bar = qobject_cast<QMenuBar *>(w))
            for (QAction *action : bar->actions())
                shown.add(font, action->text());
        if (auto *menu = qobject_cast<QMenu *>(w))
            for (QAction *action : menu->actions()) {
                shown.add(font, action->text());
                shown.add(statusFont, action->statusTip());
            }
    }
    return shown;
}

// The fonts a PDF embeds, by name, as pdffonts lists them.
QStringList PdfFonts(const QString &file)
{
    QStringList names;
    const QStringList lines = Run(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(2))
        if (!line.trimmed().isEmpty())
            names << line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return names;
}

// An installed family whose face has the character, or none.
QString FamilyWith(uint c)
{
    for (const QString &family : QFontDatabase::families()) {
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        if (QRawFont::fromFont(font).supportsCharacter(c))
            return family;
    }
    return QString();
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void designFontsStandIn_data();
    void designFontsStandIn();
    void oneFaceOneName();
    void ownTextsInTheirOwnFonts_data();
    void ownTextsInTheirOwnFonts();
    void fallbackOnlyWhereUsersType_data();
    void fallbackOnlyWhereUsersType();
    void typedProjectTextStillDrawn_data();
    void typedProjectTextStillDrawn();

private:
    QStringList warnings_;
    QStringList report_;
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/qubra-fonts-XXXXXX")};
};

void TestFonts::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The windows are shown by the cases themselves.
    TMainQUBRAseinForm::AboutOnFirstShow = false;
    CreateForms();
    ShowEveryText(warnings_, report_);
    QVERIFY2(warnings_.size() >= 20, "the fields and the review gave their warnings");
    QVERIFY2(report_.size() > 60, "a report with all three sections");
}

void TestFonts::designFontsStandIn_data()
{
    QTest::addColumn<QString>("design");
    QTest::newRow("Arial") << QStringLiteral("Arial");
    QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif");
}

// A design font is drawn in itself where installed, else in Liberation Sans,
// whose widths the fixed layout was measured with; never in whatever other
// font the system would offer for the name.
void TestFonts::designFontsStandIn()
{
    QFETCH(QString, design);
    const bool installed = QFontDatabase::families().contains(design, Qt::CaseInsensitive);
    const QString drawn = installed ? design : QStringLiteral("Liberation Sans");
    for (const bool bold : {false, true}) {
        QFont font(design, 8);
        QFont expected(drawn, 8);
        for (QFont *f : {&font, &expected}) {
            f->setBold(bold);
            f->setStyleStrategy(QFont::NoFontMerging);
        }
        QCOMPARE(QFontInfo(font).family(), drawn);
        QCOMPARE(QFontInfo(font).bold(), bold);
        // The very face: its header names the file's version and dates.
        QCOMPARE(QRawFont::fromFont(font).fontTable("head"), QRawFont::fromFont(expected).fontTable("head"));
    }
}

// Where the design fonts are stood in for, Arial and MS Sans Serif of one
// size and style are one face, and the windows ask for it under one name: Qt
// keeps a font engine with its glyph cache per name asked for, and would
// otherwise load the same glyphs of the same face twice at start.
void TestFonts::oneFaceOneName()
{
    for (const QString design : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")}) {
        if (QFontDatabase::families().contains(design, Qt::CaseInsensitive))
            QSKIP("the design fonts are installed: two faces");
    }
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive))
        QSKIP("no stand-in installed");
    QSet<QString> asked, faces;
    for (QWidget *window : Windows()) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets << window;
        for (QWidget *widget : widgets) {
            QFont font = widget->font();
            if (QFontInfo(font).family() != QStringLiteral("Liberation Sans"))
                continue;
            asked.insert(font.key());
            font.setFamily(QStringLiteral("Liberation Sans"));
            faces.insert(font.key());
        }
    }
    QVERIFY2(faces.size() > 3, "the design's sizes and styles were gathered");
    QStringList names(asked.cbegin(), asked.cend());
    names.sort();
    QVERIFY2(asked.size() == faces.size(), qPrintable(names.join(QStringLiteral("; "))));
}

void TestFonts::ownTextsInTheirOwnFonts_data()
{
    QTest::addColumn<QList<QFont>>("fonts");
    QTest::addColumn<QStringList>("texts");

    const QFont statusFont = MainQUBRAseinForm->statusBar()->font();
    const struct
    {
        const char *name;
        QWidget *window;
    } windows[] = {{"main window", MainQUBRAseinForm},       {"about box", AboutBox},
                   {"special-case window", KoondjLisaForm}, {"project data dialog", AndmedForm},
                   {"results choice", TulemusedValikForm}};
    for (const auto &w : windows) {
        const FontedTexts shown = WindowTexts(w.window, statusFont);
        QTest::newRow(w.name) << shown.fonts << shown.texts;
    }
    // The warning box shows its text in the message box's own font.
    QMessageBox box;
    const QFont warningFont = box.font();
    QTest::newRow("warnings") << QList<QFont>(warnings_.size(), warningFont) << warnings_;
    const QFont reportFont = Find<QPlainTextEdit>("RichEdit")->font();
    QTest::newRow("report") << QList<QFont>(report_.size(), reportFont) << report_;
    // The sheet's font as report/ReportPrint sets it, and its footer.
    QFont sheet(QStringLiteral("Arial"));
    sheet.setPointSizeF(ReportPrint::FontPoints);
    QStringList printed = report_;
    printed << QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                   + QStringLiteral(" Стр. 1 из 2");
    QTest::newRow("printed sheet") << QList<QFont>(printed.size(), sheet) << printed;
}

void TestFonts::ownTextsInTheirOwnFonts()
{
    QFETCH(QList<QFont>, fonts);
    QFETCH(QStringList, texts);
    QCOMPARE(fonts.size(), texts.size());
    QVERIFY2(texts.join(QString()).size() > 20, "the texts were gathered");
    for (int i = 0; i < texts.size(); ++i) {
        const QRawFont face = QRawFont::fromFont(fonts.at(i));
        QVERIFY(face.isValid());
        const QString missing = Missing(face, texts.at(i));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\"%1\" in %2 %3: %4")
                                                   .arg(texts.at(i).left(60), face.familyName(), face.styleName(),
                                                        missing)));
    }
}

void TestFonts::fallbackOnlyWhereUsersType_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::newRow("main window") << static_cast<QWidget *>(MainQUBRAseinForm);
    QTest::newRow("about box") << static_cast<QWidget *>(AboutBox);
    QTest::newRow("special-case window") << static_cast<QWidget *>(KoondjLisaForm);
    QTest::newRow("project data dialog") << static_cast<QWidget *>(AndmedForm);
    QTest::newRow("results choice") << static_cast<QWidget *>(TulemusedValikForm);
}

// What the program writes itself is drawn in fonts that look for no other
// font (the test above proves they need none); the project data fields and
// the report box, which show what a user typed, keep Qt's search for a font
// that has a character their own lacks, once they are on screen.
void TestFonts::fallbackOnlyWhereUsersType()
{
    QFETCH(QWidget *, window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QStringList typedInto{QStringLiteral("PealkiriEdit"), QStringLiteral("ObnimEdit"),
                                QStringLiteral("PrnrEdit"),     QStringLiteral("TellijaEdit"),
                                QStringLiteral("ProjektEdit"),  QStringLiteral("KuupaevEdit"),
                                QStringLiteral("MarkusEdit"),   QStringLiteral("RichEdit")};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    int checked = 0;
    for (QWidget *w : widgets) {
        if (w->window() != window)
            continue; // menus and other pop-ups: Qt's own fonts
        bool typed = false;
        for (QWidget *up = w; up && !typed; up = up->parentWidget())
            typed = typedInto.contains(up->objectName());
        const bool merges = !(w->font().styleStrategy() & QFont::NoFontMerging);
        QVERIFY2(merges == typed, qPrintable(QStringLiteral("%1 (%2)").arg(w->objectName(),
                                                                          QString::fromLatin1(w->metaObject()->className()))));
        ++checked;
    }
    QVERIFY(checked > 5);
}

void TestFonts::typedProjectTextStillDrawn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("Chinese") << QStringLiteral("Жилой дом 中文");
    QTest::newRow("emoji") << QStringLiteral("Стена 😀");
    QTest::newRow("Armenian") << QStringLiteral("Երևան");
    QTest::newRow("Georgian") << QStringLiteral("თბილისი");
}

// Typed into the object's name, the text is drawn in the project data field
// and in the report box, and printed, though the design fonts lack it.
void TestFonts::typedProjectTextStillDrawn()
{
    QFETCH(QString, typed);
    const uint foreign = typed.toUcs4().constLast();
    auto *field = Find<QLineEdit>("ObnimEdit");
    QVERIFY2(!QRawFont::fromFont(field->font()).supportsCharacter(foreign), "a character the design font lacks");
    if (FamilyWith(foreign).isEmpty())
        QSKIP("no installed font has the character");

    // Typed as an input method hands over what the user composed, into the
    // dialog on screen.
    AndmedForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(AndmedForm));
    field->clear();
    field->setFocus();
    QInputMethodEvent composed;
    composed.setCommitString(typed);
    QCoreApplication::sendEvent(field, &composed);
    QCOMPARE(field->text(), typed);
    AndmedForm->SisestButtonClick();
    QVERIFY(QFontMetrics(field->font()).inFontUcs4(foreign));

    MainQUBRAseinForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainQUBRAseinForm));
    TulemusedValikForm->KuvaButtonClick();
    auto *report = Find<QPlainTextEdit>("RichEdit");
    QVERIFY(report->isVisible());
    const QStringList lines = report->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(report->toPlainText().contains(typed));
    QVERIFY(QFontMetrics(report->font()).inFontUcs4(foreign));

    if (!HavePoppler())
        QSKIP("pdftotext and pdffonts (poppler-utils) are not installed");
    const QString file = dir_.filePath(QStringLiteral("typed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QVERIFY(ReportPrint::Print(lines, &printer));
    // The sheet carries the font that draws the typed characters beside the
    // design font.
    const QStringList fonts = PdfFonts(file);
    QVERIFY2(fonts.size() >= 2, qPrintable(fonts.join(QLatin1Char(' '))));
    // And reads back as typed, where the PDF maps its glyphs to text: Qt's
    // PDF writer maps none beyond the Basic Multilingual Plane (the emoji).
    if (foreign <= 0xffff)
        QVERIFY(Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                                  QStringLiteral("-")})
                    .contains(typed));
}

int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    InitApplication(app);
    TestFonts t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fonts.moc"
