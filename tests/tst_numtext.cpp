// Number text: fixed-point text with the locale separator and exact ties,
// printf-like patterns, and the "###.#" pattern of the memory text.
#include "entry/NumText.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>

#include <limits>

namespace {

// Turns the short locale names of the data rows into a QLocale. A name that is not a keyword goes
// to QLocale itself, which falls back to the C locale when it doesn't know the name, so a misspelt
// "comma" would show up as a point in the result.
QLocale LocaleNamed(const QString &name)
{
    if (name == QLatin1String("comma"))
        return QLocale(QLocale::Russian, QLocale::Russia);
    if (name == QLatin1String("point"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (name == QLatin1String("C"))
        return QLocale::c();
    return QLocale(name);
}

// Spreads a list from a data row into the braced values that Format takes. The unrolling stops at
// three: a row with four values would compile, but the fourth would never reach Format.
QString FormatList(const QString &pattern, const QList<double> &v)
{
    switch (v.size()) {
    case 0: return Format(pattern, {});
    case 1: return Format(pattern, {v[0]});
    case 2: return Format(pattern, {v[0], v[1]});
    // Sizes 0 to 2 are handled above, so v[2] exists here.
    default: return Format(pattern, {v[0], v[1], v[2]});
    }
}

// The memory text of the about box, from a 32-bit byte count.
QString MemoryText(quint32 bytes)
{
    // The shift drops the remainder below 1 KB before the division: 1048575 bytes give 1023 KB,
    // not 1023.999.
    const quint32 kilobytes = bytes >> 10;
    // The divisor is a double to keep the fraction; an integer division would cut 2096692 KB to
    // 2047 instead of 2047.55078125.
    const double megabytes = kilobytes / 1024.0;
    return FormatFloat(QStringLiteral("###.#\" МБ\""), megabytes);
}

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Tests come in pairs: a _data slot fills a table and the slot of the same name runs once for each
// row. The functions under test receive no locale, so each test sets the default locale before it
// calls them.
class TestNumText : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every row, also after a failed one. The default locale is global to
    // the process, so without the reset a row's locale would leak into the next test.
    void cleanup() { QLocale::setDefault(LocaleNamed(QStringLiteral("comma"))); }

    void fixedText_data()
    {
        // The column names and types must match the QFETCH lines of fixedText; a difference shows
        // up only when the test runs.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        const QString c = QStringLiteral("comma");
        const QString p = QStringLiteral("point");
        QTest::newRow("comma separator") << c << 1.5 << 2 << QStringLiteral("1,50");
        QTest::newRow("point separator") << p << 1.5 << 2 << QStringLiteral("1.50");
        QTest::newRow("C locale") << QStringLiteral("C") << 1.5 << 1 << QStringLiteral("1.5");
        QTest::newRow("no decimals") << c << 50.0 << 0 << QStringLiteral("50");
        QTest::newRow("negative") << c << -5.0 << 2 << QStringLiteral("-5,00");
        // Both locales would normally group these digits in threes, so a grouping separator
        // slipping in would fail this row and the next.
        QTest::newRow("no grouping, comma") << c << 1234567.891 << 2 << QStringLiteral("1234567,89");
        QTest::newRow("no grouping, point") << p << 1234567.891 << 2 << QStringLiteral("1234567.89");
        // 1e20 is exact as a double but larger than any 64-bit integer, so rounding by way of such
        // an integer would break here.
        QTest::newRow("large integer") << c << 1e20 << 0 << QStringLiteral("100000000000000000000");
        // Ties are decided on the exact binary value, then half away from zero.
        QTest::newRow("exact tie 0.125") << c << 0.125 << 2 << QStringLiteral("0,13");
        QTest::newRow("exact tie -0.125") << c << -0.125 << 2 << QStringLiteral("-0,13");
        // Half away from zero gives 3; rounding half to even would give 2.
        QTest::newRow("exact tie 2.5") << c << 2.5 << 0 << QStringLiteral("3");
        QTest::newRow("exact tie -2.5") << c << -2.5 << 0 << QStringLiteral("-3");
        QTest::newRow("exact tie 0.5") << c << 0.5 << 0 << QStringLiteral("1");
        QTest::newRow("exact tie 12.25") << c << 12.25 << 1 << QStringLiteral("12,3");
        // The nearest double to 1.005 is about 1.00499999999999989, so the correct result is 1,00
        // although the decimal literal looks like a tie.
        QTest::newRow("1.005 is below the tie") << c << 1.005 << 2 << QStringLiteral("1,00");
        QTest::newRow("0.285 is below the tie") << c << 0.285 << 2 << QStringLiteral("0,28");
        // Here the stored value lies just above the literal, about 0.0500000000000000028, so it
        // goes up.
        QTest::newRow("0.05 is above the tie") << c << 0.05 << 1 << QStringLiteral("0,1");
        // In hundredths this is 999.51, which rounds to 1000; the carry runs through both decimals
        // and lengthens the integer part.
        QTest::newRow("carry into the integer") << c << 9.9951 << 2 << QStringLiteral("10,00");
        QTest::newRow("carry adds a digit") << c << 999.5 << 0 << QStringLiteral("1000");
        QTest::newRow("carry, negative") << c << -99.96 << 1 << QStringLiteral("-100,0");
        // A value that rounds to zero has no sign.
        QTest::newRow("small negative") << c << -0.001 << 2 << QStringLiteral("0,00");
        QTest::newRow("negative tie to zero") << c << -0.4 << 0 << QStringLiteral("0");
        QTest::newRow("negative zero") << c << -0.0 << 2 << QStringLiteral("0,00");
        QTest::newRow("smallest subnormal") << c << 4.9406564584124654e-324 << 3 << QStringLiteral("0,000");
        // Twenty decimals reach past the digits that identify a double, so the tail 555 comes from
        // the exact binary value of 0.1 and must not be padded with zeros.
        QTest::newRow("many decimals are exact") << c << 0.1 << 20 << QStringLiteral("0,10000000000000000555");
        QTest::newRow("negative decimals as none") << c << 2.5 << -1 << QStringLiteral("3");
        // All 309 digits are expected, without an exponent or padding zeros.
        QTest::newRow("largest double")
            << c << std::numeric_limits<double>::max() << 0
            << QStringLiteral("179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368");
        // The minus is the ASCII hyphen and digits are never grouped, whatever
        // the locale writes.
        QTest::newRow("Swedish locale") << QStringLiteral("sv_SE") << -12345.5 << 1 << QStringLiteral("-12345,5");
        QTest::newRow("German (Swiss) locale") << QStringLiteral("de_CH") << 12345.5 << 1 << QStringLiteral("12345.5");
        // Non-finite values become upper-case words; the number of decimals has no effect on them.
        QTest::newRow("NaN") << c << NaN << 2 << QStringLiteral("NAN");
        QTest::newRow("infinity") << c << Inf << 2 << QStringLiteral("INF");
        QTest::newRow("minus infinity") << c << -Inf << 2 << QStringLiteral("-INF");
    }

    void fixedText()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QLocale::setDefault(LocaleNamed(locale));
        QCOMPARE(FixedText(value, decimals), expected);
    }

    void format_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QString>("expected");

        const QString c = QStringLiteral("comma");
        const QString p = QStringLiteral("point");
        QTest::newRow("two decimals") << c << QStringLiteral("e    = %.2f мм") << QList<double>{-5.0}
                                      << QStringLiteral("e    = -5,00 мм");
        QTest::newRow("two decimals, point") << p << QStringLiteral("N         = %.2f кН") << QList<double>{232.0339}
                                             << QStringLiteral("N         = 232.03 кН");
        // A point with no digits after it means precision 0. The tie gives 3, where the usual C
        // printf, rounding half to even, gives 2.
        QTest::newRow("no decimals") << c << QStringLiteral("%.f") << QList<double>{2.5} << QStringLiteral("3");
        QTest::newRow("no decimals, negative") << c << QStringLiteral("%.f") << QList<double>{-2.5}
                                               << QStringLiteral("-3");
        QTest::newRow("one decimal") << c << QStringLiteral("f    = %.1f МПа") << QList<double>{3.25}
                                     << QStringLiteral("f    = 3,3 МПа");
        // Only the separator inside the number follows the locale; the full stop that ends the
        // pattern stays a point.
        QTest::newRow("three decimals") << c << QStringLiteral("%.3f.") << QList<double>{0.0125}
                                        << QStringLiteral("0,013.");
        // Without a precision the C default of six decimals applies.
        QTest::newRow("plain %f") << c << QStringLiteral("%f") << QList<double>{1.5} << QStringLiteral("1,500000");
        QTest::newRow("capital F") << c << QStringLiteral("%.1F") << QList<double>{1.5} << QStringLiteral("1,5");
        QTest::newRow("two-digit precision") << c << QStringLiteral("%.12f") << QList<double>{0.5}
                                             << QStringLiteral("0,500000000000");
        // The doubled percent sign is written as one and uses up no value.
        QTest::newRow("percent sign") << c << QStringLiteral("%.1f%%") << QList<double>{12.25}
                                      << QStringLiteral("12,3%");
        QTest::newRow("no grouping") << c << QStringLiteral("%.2f") << QList<double>{1234567.891}
                                     << QStringLiteral("1234567,89");
        QTest::newRow("wind load warning")
            << c << QStringLiteral("Нагрузка от ветра должна быть номер: %.2f...%.2f") << QList<double>{-10, 10}
            << QStringLiteral("Нагрузка от ветра должна быть номер: -10,00...10,00");
        QTest::newRow("wind load warning, point")
            << p << QStringLiteral("Нагрузка от ветра должна быть номер: %.2f...%.2f") << QList<double>{-10, 10}
            << QStringLiteral("Нагрузка от ветра должна быть номер: -10.00...10.00");
        QTest::newRow("wall height warning")
            << c << QStringLiteral("Высота стены должна быть номер: %.f...%.f") << QList<double>{1, 10200}
            << QStringLiteral("Высота стены должна быть номер: 1...10200");
        // Each value is an exact tie at its own precision, so the row checks the order of the
        // values and the rounding together.
        QTest::newRow("three places in order") << c << QStringLiteral("%.f; %.1f; %.2f")
                                               << QList<double>{1.5, 1.25, 1.125}
                                               << QStringLiteral("2; 1,3; 1,13");
        // A value left over when the pattern has no place for it is ignored.
        QTest::newRow("no places") << c << QStringLiteral("ОК") << QList<double>{1.0} << QStringLiteral("ОК");
        QTest::newRow("percent at the end") << c << QStringLiteral("100 %") << QList<double>{} << QStringLiteral("100 %");
        // A place with no value left, or of another kind, stays as it is.
        QTest::newRow("value missing") << c << QStringLiteral("%.2f...%.2f") << QList<double>{1}
                                       << QStringLiteral("1,00...%.2f");
        // The unsupported %d uses up no value, so the 2 goes to the next place.
        QTest::newRow("other kind") << c << QStringLiteral("%d %.1f") << QList<double>{2}
                                    << QStringLiteral("%d 2,0");
    }

    void format()
    {
        QFETCH(QString, locale);
        QFETCH(QString, pattern);
        QFETCH(QList<double>, values);
        QFETCH(QString, expected);
        QLocale::setDefault(LocaleNamed(locale));
        QCOMPARE(FormatList(pattern, values), expected);
    }

    // Passes a bare double where the table test passes a braced list.
    void formatOneValue()
    {
        QLocale::setDefault(LocaleNamed(QStringLiteral("comma")));
        QCOMPARE(Format(QStringLiteral("%.2f МПа"), 0.285), QStringLiteral("0,28 МПа"));
    }

    void memoryText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<quint32>("bytes");
        QTest::addColumn<QString>("expected");

        const QString c = QStringLiteral("comma");
        // Traced: 2147012608 >> 10 = 2096692 KB, divided by 1024 = 2047.55078125, shown with one
        // decimal as 2047,6.
        QTest::newRow("2047.55 MB") << c << quint32(2147012608u) << QStringLiteral("2047,6 МБ");
        QTest::newRow("2047.55 MB, point") << QStringLiteral("point") << quint32(2147012608u)
                                           << QStringLiteral("2047.6 МБ");
        // 2^31 bytes no longer fit a signed 32-bit integer; a signed count would turn negative
        // here.
        QTest::newRow("whole megabytes") << c << quint32(2147483648u) << QStringLiteral("2048 МБ");
        QTest::newRow("remainder below 1 KB dropped") << c << quint32(1048575u) << QStringLiteral("1 МБ");
        // The shift leaves 4194303 KB, or about 4095.999 MB, which rounds to 4096,0 and loses its
        // zero decimal.
        QTest::newRow("largest 32-bit count") << c << quint32(4294967295u) << QStringLiteral("4096 МБ");
        QTest::newRow("tie rounds up") << c << quint32(1024u * 1024u + 1024u * 1024u / 4) << QStringLiteral("1,3 МБ");
        QTest::newRow("under 1 MB") << c << quint32(512u * 1024u) << QStringLiteral("0,5 МБ");
        // 40 KB is 0.0390625 MB; that rounds to 0,0, and the optional decimal goes while the
        // integer 0 stays.
        QTest::newRow("under 0.05 MB") << c << quint32(40u * 1024u) << QStringLiteral("0 МБ");
        QTest::newRow("nothing") << c << quint32(0u) << QStringLiteral("0 МБ");
    }

    void memoryText()
    {
        QFETCH(QString, locale);
        QFETCH(quint32, bytes);
        QFETCH(QString, expected);
        QLocale::setDefault(LocaleNamed(locale));
        QCOMPARE(MemoryText(bytes), expected);
    }

    void formatFloat_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        const QString mb = QStringLiteral("###.#\" МБ\"");
        QTest::newRow("decimal shown") << mb << 2047.55078125 << QStringLiteral("2047,6 МБ");
        QTest::newRow("zero decimal dropped") << mb << 2048.04 << QStringLiteral("2048 МБ");
        // Rounding comes before the optional decimal is dropped: the value first becomes 1024,0
        // and only then loses its zero.
        QTest::newRow("carry drops the decimal") << mb << 1023.95 << QStringLiteral("1024 МБ");
        // An integer part that would be empty is written as 0.
        QTest::newRow("below one") << mb << 0.04 << QStringLiteral("0 МБ");
        QTest::newRow("negative") << mb << -2.5 << QStringLiteral("-2,5 МБ");
        QTest::newRow("negative rounding to zero") << mb << -0.04 << QStringLiteral("0 МБ");
        QTest::newRow("no grouping") << mb << 1234567.0 << QStringLiteral("1234567 МБ");
        QTest::newRow("single-quoted literal") << QStringLiteral("#.#' кН'") << 3.0 << QStringLiteral("3 кН");
        QTest::newRow("literal before") << QStringLiteral("\"M = \"#.#") << 3.14 << QStringLiteral("M = 3,1");
        // Inside quotes the pattern characters # and 0 and the point are plain text, and the point
        // is not replaced by the locale's comma.
        QTest::newRow("literal digits and hashes")
            << QStringLiteral("#.#\" #0.\"") << 1.0 << QStringLiteral("1 #0.");
        QTest::newRow("two optional decimals") << QStringLiteral("#.##") << 3.1 << QStringLiteral("3,1");
        QTest::newRow("fixed decimals") << QStringLiteral("0.00") << 3.1 << QStringLiteral("3,10");
        // Of the decimals 00 the # place drops its zero, while the 0 place keeps one.
        QTest::newRow("fixed then optional") << QStringLiteral("0.0#") << 3.0 << QStringLiteral("3,0");
        QTest::newRow("integer digits padded") << QStringLiteral("000") << 7.0 << QStringLiteral("007");
        // In a pattern the comma marks grouping and the point marks the decimals, whatever the
        // locale; the comma in the result comes from the locale.
        QTest::newRow("grouping place ignored") << QStringLiteral("#,##0.0") << 1234567.25 << QStringLiteral("1234567,3");
        QTest::newRow("no decimal places") << QStringLiteral("#") << 2.5 << QStringLiteral("3");
        // The word takes the place of the number only; the quoted literal still follows it.
        QTest::newRow("NaN") << mb << NaN << QStringLiteral("NAN МБ");
        QTest::newRow("infinity") << mb << Inf << QStringLiteral("INF МБ");
    }

    void formatFloat()
    {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, expected);
        // The table has no locale column: each expected text is written for the comma locale.
        QLocale::setDefault(LocaleNamed(QStringLiteral("comma")));
        QCOMPARE(FormatFloat(pattern, value), expected);
    }
};

// No locale is set here, so the first test starts with the system default and depends on its own
// setDefault call. The exit code is the result of qExec, which is zero only when nothing failed.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestNumText t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_numtext.moc"
