// Numeric entry: the character sets, the one-character filter with its nested
// change event, and the locale-aware number reader.
#include "entry/ComProc.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

namespace {

// Drives the ComProc character test, text filter and number reader through real QLineEdit events,
// table by table. The decimal separator is process-wide state: the default QLocale plus the
// character set ComProc builds from it, so each test calls UseLocale before it checks anything.
// Filter tests wrap a line edit whose textChanged handler logs the text and then calls the filter;
// when the filter writes text back, the same handler runs again inside the first call. The
// expected text, caret and log together pin that nesting. Reader tests pass strings straight to
// TextToFloat without a widget.
const QLocale CommaLocale(QLocale::Russian, QLocale::Russia);
// The two locales differ in what matters here: Russian writes decimals with a comma, US English
// with a point.
const QLocale PointLocale(QLocale::English, QLocale::UnitedStates);

// The order matters: InitDecimalChars takes the separator from the default locale, so the default
// has to be set first. The other way round, the character set would still hold the previous
// locale's separator while the reader already follows the new one.
void UseLocale(bool comma)
{
    QLocale::setDefault(comma ? CommaLocale : PointLocale);
    ComProc::InitDecimalChars();
}

// A numeric field wired as the main window wires its fields: every change of
// the text runs the filter first. Records each text the handler saw.
struct Field
{
    QLineEdit edit;
    QStringList seen;

    explicit Field(bool decimal)
    {
        // The text is logged before the filter runs, because the filter's own write re-enters this
        // handler; logging afterwards would list the nested texts first and the original last. The
        // lambda holds this, so a Field has to stay where it was built.
        QObject::connect(&edit, &QLineEdit::textChanged, &edit, [this, decimal](const QString &text) {
            seen << text;
            ComProc::FilterEditText(&edit, decimal);
        });
    }
};

// Key presses carrying the given characters, non-Latin ones included.
void TypeText(QWidget *widget, const QString &text)
{
    // Walks UTF-16 units, so a character outside the BMP would arrive as two separate key presses;
    // the table for pasting covers that case instead.
    for (const QChar ch : text) {
        // Qt key codes for ASCII letters equal the upper-case character, so 'x' becomes Key_X and
        // ',' stays 0x2C. Other characters have no such mapping and go out as Key_unknown; the
        // line edit inserts the event's text, not its key code.
        const Qt::Key key = ch.unicode() < 0x80 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
    }
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot with a partner named with the
// suffix _data runs once for each row of that table, and the columns are fetched by name and type,
// so a renamed or retyped column must change in both places.
class TestComProc : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, also after a failed one, so a point locale
    // or a half-switched state does not leak into the next. It does not run before the first test,
    // which is why the tests still choose their locale themselves.
    void cleanup() { UseLocale(true); }

    void allowedChars_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<int>("ch");
        QTest::addColumn<bool>("inDecimal");
        QTest::addColumn<bool>("inInteger");

        for (const bool comma : {true, false}) {
            const char *loc = comma ? "comma" : "point";
            // The locale prefix keeps row names distinct between the two passes of the loop, so a
            // failure report tells which locale broke.
            QTest::addRow("%s: digit 0", loc) << comma << int('0') << true << true;
            QTest::addRow("%s: digit 9", loc) << comma << int('9') << true << true;
            QTest::addRow("%s: minus", loc) << comma << int('-') << true << true;
            QTest::addRow("%s: plus", loc) << comma << int('+') << false << false;
            QTest::addRow("%s: space", loc) << comma << int(' ') << false << false;
            QTest::addRow("%s: letter e", loc) << comma << int('e') << false << false;
            QTest::addRow("%s: letter E", loc) << comma << int('E') << false << false;
            // NUL needs its own row because a search in a zero-terminated set, such as strchr,
            // also finds the terminator and would report it as allowed.
            QTest::addRow("%s: NUL", loc) << comma << 0 << false << false;
            QTest::addRow("%s: Latin-1 middle dot", loc) << comma << 0xB7 << false << false;
            QTest::addRow("%s: Cyrillic be", loc) << comma << 0x0431 << false << false;
            // Codes whose low byte is an allowed character must not pass.
            QTest::addRow("%s: U+0130 (low byte '0')", loc) << comma << 0x0130 << false << false;
            QTest::addRow("%s: U+012C (low byte ',')", loc) << comma << 0x012C << false << false;
            QTest::addRow("%s: U+012E (low byte '.')", loc) << comma << 0x012E << false << false;
            QTest::addRow("%s: U+2212 minus sign", loc) << comma << 0x2212 << false << false;
        }
        // The separators stand outside the loop since their answer depends on the locale: only the
        // current one passes, and only in a decimal field. A whole-number field refuses both.
        QTest::newRow("comma: comma") << true << int(',') << true << false;
        QTest::newRow("comma: point") << true << int('.') << false << false;
        QTest::newRow("point: point") << false << int('.') << true << false;
        QTest::newRow("point: comma") << false << int(',') << false << false;
    }

    void allowedChars()
    {
        QFETCH(bool, comma);
        QFETCH(int, ch);
        QFETCH(bool, inDecimal);
        QFETCH(bool, inInteger);
        UseLocale(comma);
        // The column is an int, and the cast keeps all 16 bits: 0x0130 must arrive as such, not as
        // its low byte 0x30, which is '0'.
        QCOMPARE(ComProc::IsAllowedChar(char16_t(ch), true), inDecimal);
        QCOMPARE(ComProc::IsAllowedChar(char16_t(ch), false), inInteger);
    }

    void firstDisallowed()
    {
        UseLocale(true);
        QCOMPARE(ComProc::FirstDisallowed(QString(), true), -1);
        QCOMPARE(ComProc::FirstDisallowed(QStringLiteral("-12,5"), true), -1);
        // The result is a zero-based index, or -1 when all characters pass. In "-12,5" the minus
        // and two digits fill 0 to 2, so the comma is found at 3, and only because the
        // whole-number set lacks it.
        QCOMPARE(ComProc::FirstDisallowed(QStringLiteral("-12,5"), false), 3);
        QCOMPARE(ComProc::FirstDisallowed(QStringLiteral("12a3b"), false), 2);
        QCOMPARE(ComProc::FirstDisallowed(QStringLiteral("1ж"), true), 1);
    }

    // The separator enters DecimalChars once, at start-up; the reader looks at
    // the locale on every call.
    void separatorSetOnceReadPerCall()
    {
        UseLocale(true);
        // Changes the default locale without InitDecimalChars, which is the one way to see the two
        // apart: the filter set still takes the comma while the reader already wants a point.
        QLocale::setDefault(PointLocale);
        QVERIFY(ComProc::IsAllowedChar(u',', true));
        QVERIFY(!ComProc::IsAllowedChar(u'.', true));
        double value = 0;
        QVERIFY(!ComProc::TextToFloat(QStringLiteral("1,5"), value));
        QVERIFY(ComProc::TextToFloat(QStringLiteral("1.5"), value));
        QCOMPARE(value, 1.5);

        // Running the start-up step again follows the new locale.
        ComProc::InitDecimalChars();
        QVERIFY(!ComProc::IsAllowedChar(u',', true));
        QVERIFY(ComProc::IsAllowedChar(u'.', true));
    }

    void textToFloat_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");

        for (const bool comma : {true, false}) {
            const char *loc = comma ? "comma" : "point";
            const QString sep = comma ? QStringLiteral(",") : QStringLiteral(".");
            const QString other = comma ? QStringLiteral(".") : QStringLiteral(",");
            // For rows with ok false the value is never compared, so their 0.0 carries no meaning.
            auto row = [&](const char *name, const QString &text, bool ok, double value) {
                QTest::addRow("%s: %s", loc, name) << comma << text << ok << value;
            };
            // Empty text counts as zero and succeeds, whereas the row with only spaces fails. A
            // caller cannot tell an empty field from a typed 0 by the result.
            row("empty", QString(), true, 0.0);
            row("integer", QStringLiteral("10200"), true, 10200.0);
            row("negative", QStringLiteral("-5000"), true, -5000.0);
            row("leading zeros", QStringLiteral("007"), true, 7.0);
            row("plus sign", QStringLiteral("+3"), true, 3.0);
            row("decimal", "1" + sep + "5", true, 1.5);
            row("negative decimal", "-0" + sep + "25", true, -0.25);
            row("trailing separator", "5" + sep, true, 5.0);
            row("leading separator", sep + "5", true, 0.5);
            row("separator alone", sep, true, 0.0);
            row("minus separator", "-" + sep, true, 0.0);
            row("two separators", "1" + sep + "2" + sep + "3", false, 0.0);
            row("lone minus", QStringLiteral("-"), false, 0.0);
            row("lone plus", QStringLiteral("+"), false, 0.0);
            row("minus after digits", QStringLiteral("12-"), false, 0.0);
            row("minus inside", QStringLiteral("1-2"), false, 0.0);
            row("double minus", QStringLiteral("--5"), false, 0.0);
            row("plus minus", QStringLiteral("+-5"), false, 0.0);
            // Leading blanks are skipped only when they are plain spaces and stand before the
            // sign; a tab, a no-break space, or a blank after the sign or at the end makes the
            // text fail.
            row("leading spaces", QStringLiteral("  42"), true, 42.0);
            row("spaces then sign", QStringLiteral(" -42"), true, -42.0);
            row("space after sign", QStringLiteral("- 42"), false, 0.0);
            row("spaces only", QStringLiteral("   "), false, 0.0);
            row("trailing space", QStringLiteral("42 "), false, 0.0);
            row("leading tab", QStringLiteral("\t42"), false, 0.0);
            row("leading no-break space", QStringLiteral("\u00A042"), false, 0.0);
            row("exponent", QStringLiteral("1e3"), true, 1000.0);
            row("exponent capital", QStringLiteral("25E-1"), true, 2.5);
            row("exponent plus", "1" + sep + "5e+2", true, 150.0);
            row("exponent without digits", QStringLiteral("1e"), false, 0.0);
            row("exponent sign only", QStringLiteral("1e-"), false, 0.0);
            row("exponent with point", QStringLiteral("1e2") + sep + "5", false, 0.0);
            // A mantissa without digits reads as zero, as the point alone does.
            row("exponent alone", QStringLiteral("e5"), true, 0.0);
            row("separator exponent", sep + "e5", true, 0.0);
            // Too small and too large are treated differently: 1e-999 rounds to zero and succeeds,
            // 1e999 has no finite value and fails. A zero mantissa stays zero whatever the
            // exponent, so 0e99999999999999999999 succeeds although its exponent fits no ordinary
            // integer.
            row("underflow", QStringLiteral("1e-999"), true, 0.0);
            row("overflow", QStringLiteral("1e999"), false, 0.0);
            row("overflow by digits", QString(400, QLatin1Char('9')), false, 0.0);
            row("huge exponent", QStringLiteral("1e99999999999999999999"), false, 0.0);
            row("zero huge exponent", QStringLiteral("0e99999999999999999999"), true, 0.0);
            row("largest double", QStringLiteral("1") + sep + "7976931348623157e308", true, 1.7976931348623157e308);
            row("letter", QStringLiteral("12a"), false, 0.0);
            row("hex", QStringLiteral("0x10"), false, 0.0);
            row("inf word", QStringLiteral("inf"), false, 0.0);
            row("nan word", QStringLiteral("nan"), false, 0.0);
            row("Cyrillic letter", QStringLiteral("1ж"), false, 0.0);
            row("Arabic-Indic digit", QStringLiteral("\u0661"), false, 0.0);
            row("full-width digit", QStringLiteral("\uFF11"), false, 0.0);
            row("U+2212 minus", QStringLiteral("\u22125"), false, 0.0);
            // The comma flag doubles as the expected result: "1.5" reads on the comma locale,
            // "1,5" fails on the point locale.
            row("other separator", "1" + other + "5", comma, 1.5);
        }
        // On a comma locale the comma becomes a point, so both read; on a
        // point locale a comma is never translated.
        QTest::newRow("comma: mixed separators") << true << QStringLiteral("1,2.3") << false << 0.0;
        QTest::newRow("point: comma alone") << false << QStringLiteral(",") << false << 0.0;
    }

    void textToFloat()
    {
        QFETCH(bool, comma);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        UseLocale(comma);
        // Starts from a value no row expects, so a successful read that forgot to store its
        // result, for instance the zero for empty text, would be caught.
        double read = -12345.0;
        QCOMPARE(ComProc::TextToFloat(text, read), ok);
        if (ok) {
            QCOMPARE(read, value);
            QVERIFY(qIsFinite(read));
        }
    }

    void filterKeepsCleanTextUntouched()
    {
        UseLocale(true);
        Field f(true);
        f.edit.setText(QStringLiteral("12,5"));
        // setText leaves the caret at the end. Moving it to 1 makes a needless rewrite of the text
        // visible, as that would shift the caret.
        f.edit.setCursorPosition(1);
        f.seen.clear();
        ComProc::FilterEditText(&f.edit, true);
        QCOMPARE(f.edit.text(), QStringLiteral("12,5"));
        QCOMPARE(f.edit.cursorPosition(), 1);
        QVERIFY(f.seen.isEmpty()); // no text written back

        f.edit.clear();
        f.seen.clear();
        ComProc::FilterEditText(&f.edit, true);
        QVERIFY(f.seen.isEmpty());
        // A null edit has to be accepted and ignored; the check is simply that the call returns.
        ComProc::FilterEditText(nullptr, true);
    }

    void filterPaste_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");

        QTest::newRow("letters in whole-number field") << true << false << QString() << 0
                                                       << QStringLiteral("12a3b") << QStringLiteral("123") << 2;
        // The text becomes "10x5 y00" and is cleaned to "10500". The caret ends at 2, where the
        // first refused character stood, not after the pasted 5.
        QTest::newRow("mid-text paste") << true << false << QStringLiteral("1000") << 2
                                        << QStringLiteral("x5 y") << QStringLiteral("10500") << 2;
        QTest::newRow("decimal text into whole-number field")
            << true << false << QString() << 0 << QStringLiteral("2,5") << QStringLiteral("25") << 1;
        QTest::newRow("decimal text into decimal field")
            << true << true << QString() << 0 << QStringLiteral("2,5") << QStringLiteral("2,5") << 3;
        QTest::newRow("point on a comma locale")
            << true << true << QString() << 0 << QStringLiteral("2.5") << QStringLiteral("25") << 1;
        QTest::newRow("comma on a point locale")
            << false << true << QString() << 0 << QStringLiteral("2,5") << QStringLiteral("25") << 1;
        QTest::newRow("blanks, plus and exponent")
            << true << true << QString() << 0 << QStringLiteral(" +1e5 ") << QStringLiteral("15") << 0;
        QTest::newRow("only refused characters")
            << true << false << QString() << 0 << QStringLiteral("абв") << QString() << 0;
        // The emoji is two UTF-16 units, both refused. They have to leave in one write, since
        // removing one alone would show the handler a broken pair.
        QTest::newRow("character outside the BMP")
            << true << false << QStringLiteral("12") << 1 << QStringLiteral("\U0001F600") << QStringLiteral("12") << 1;
    }

    void filterPaste()
    {
        QFETCH(bool, comma);
        QFETCH(bool, decimal);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, caret);
        UseLocale(comma);
        Field f(decimal);
        f.edit.setText(before);
        f.edit.setCursorPosition(cursor);
        // Drops the entry from setText, so the log covers the paste alone.
        f.seen.clear();
        QApplication::clipboard()->setText(pasted);
        f.edit.paste();
        QCOMPARE(f.edit.text(), after);
        QCOMPARE(f.edit.cursorPosition(), caret);
        QVERIFY(!f.edit.hasSelectedText());
        // The handler never sees half of a surrogate pair.
        for (const QString &text : f.seen)
            QVERIFY2(text.isValidUtf16(), qPrintable(text));
    }

    // One character per call, the rest through the nested change event: the
    // handler sees every intermediate text, the outermost call wins the caret.
    void filterRemovesOneCharPerChangeEvent()
    {
        UseLocale(true);
        Field f(false);
        f.edit.setText(QStringLiteral("12a3b"));
        // The inner call handles "123b" and puts the caret at 3; then the outer call, which
        // removed the 'a', sets it to 2 last.
        QCOMPARE(f.seen, (QStringList{QStringLiteral("12a3b"), QStringLiteral("123b"), QStringLiteral("123")}));
        QCOMPARE(f.edit.text(), QStringLiteral("123"));
        QCOMPARE(f.edit.cursorPosition(), 2);
    }

    // A pasted text with thousands of refused characters: all of them go, the
    // caret stands where the first stood, and the chain of nested change
    // events stays short enough for any stack.
    void filterHugePaste()
    {
        UseLocale(true);
        Field f(true);
        QString pasted;
        QString digits;
        // Every third character is a digit, giving 10000 digits and 20000 refused characters. The
        // total with the leading 7 stays below QLineEdit's default limit of 32767, beyond which
        // the paste would be cut.
        for (int i = 0; i < 30000; ++i) {
            const bool digit = i % 3 == 0;
            pasted += digit ? QChar(u'0' + i % 10) : QChar(i % 2 ? u'ж' : u'x');
            if (digit)
                digits += pasted.back();
        }
        f.edit.setText(QStringLiteral("7"));
        f.edit.setCursorPosition(1);
        f.seen.clear();
        QApplication::clipboard()->setText(pasted);
        f.edit.paste();
        QCOMPARE(f.edit.text(), "7" + digits);
        // The paste begins with the digit 0, so after the 7 the first refused character stands at
        // index 2.
        QCOMPARE(f.edit.cursorPosition(), 2);
        // One character per event would nest 20000 handlers deep. The filter must therefore take
        // more at a time on long texts, yet still give the single steps that the short "12a3b"
        // test expects.
        QVERIFY2(f.seen.size() <= 40, qPrintable(QString::number(f.seen.size())));
    }

    void filterTyping_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");

        QTest::newRow("Cyrillic letter mid-text") << true << true << QStringLiteral("1234") << 2
                                                  << QStringLiteral("ж") << QStringLiteral("1234") << 2;
        // Typed, the same "2,5" ends with the caret at 2, against 1 when pasted: the comma is
        // refused on its own and the caret returns to 1, then the 5 is an ordinary insert that
        // moves it on.
        QTest::newRow("typing 2,5 in a whole-number field")
            << true << false << QString() << 0 << QStringLiteral("2,5") << QStringLiteral("25") << 2;
        QTest::newRow("typing 2,5 in a decimal field")
            << true << true << QString() << 0 << QStringLiteral("2,5") << QStringLiteral("2,5") << 3;
        QTest::newRow("comma typed on a point locale")
            << false << true << QStringLiteral("25") << 1 << QStringLiteral(",") << QStringLiteral("25") << 1;
        QTest::newRow("point typed on a point locale")
            << false << true << QStringLiteral("25") << 1 << QStringLiteral(".") << QStringLiteral("2.5") << 2;
        QTest::newRow("space at the start") << true << false << QStringLiteral("25") << 0
                                            << QStringLiteral(" ") << QStringLiteral("25") << 0;
        QTest::newRow("plus at the end") << true << false << QStringLiteral("25") << 2
                                         << QStringLiteral("+") << QStringLiteral("25") << 2;
    }

    void filterTyping()
    {
        QFETCH(bool, comma);
        QFETCH(bool, decimal);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, caret);
        UseLocale(comma);
        Field f(decimal);
        f.edit.setText(before);
        f.edit.setCursorPosition(cursor);
        TypeText(&f.edit, typed);
        QCOMPARE(f.edit.text(), after);
        QCOMPARE(f.edit.cursorPosition(), caret);
        QVERIFY(!f.edit.hasSelectedText());
    }

    // Typing over a selection: the refused character replaces the selection,
    // then goes itself; the caret stays where it was typed.
    void filterTypingOverSelection()
    {
        UseLocale(true);
        Field f(false);
        f.edit.setText(QStringLiteral("12345"));
        // Selects "234", so the x yields "1x5" before the filter leaves "15" with the caret at 1.
        // The removed selection does not come back.
        f.edit.setSelection(1, 3);
        TypeText(&f.edit, QStringLiteral("x"));
        QCOMPARE(f.edit.text(), QStringLiteral("15"));
        QCOMPARE(f.edit.cursorPosition(), 1);
        QVERIFY(!f.edit.hasSelectedText());
    }
};

int main(int argc, char **argv)
{
    // Widgets and the clipboard need a QApplication, so it is created before the test object and
    // outlives it. The result of qExec becomes the exit code, non-zero when a test fails.
    QApplication app(argc, argv);
    TestComProc t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_comproc.moc"
