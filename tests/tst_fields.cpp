// The numeric fields of the main window on a comma locale: filtering, range
// checks with their warnings, restore and clamp texts, storing, exit rewrites
// and what each field withdraws from the screen.
#include "MainWindowFixture.h"
#include "TestApplication.h"

#include "entry/ComProc.h"

#include <cmath>

namespace {
// The stored value of a field, by the field's name.
double Stored(const TArvutused *a, const QString &field)
{
    // Maps the name of a line edit to the member of TArvutused that holds its value. The names do
    // not always agree: qtdEdit is stored in qwd. A field used with Stored needs an entry here, as
    // there is no fallback for an unknown name.
    static const QHash<QString, double TArvutused::*> fields = {
        {"hEdit", &TArvutused::h},     {"LEdit", &TArvutused::L},     {"rooEdit", &TArvutused::roo},
        {"PvldEdit", &TArvutused::Pvld}, {"evlEdit", &TArvutused::evl}, {"PydEdit", &TArvutused::Pyd},
        {"eyEdit", &TArvutused::ey},   {"qtdEdit", &TArvutused::qwd}, {"PdEdit", &TArvutused::Pd},
        {"tkjEdit", &TArvutused::tkj}, {"bkjEdit", &TArvutused::bkj}, {"altEdit", &TArvutused::alt},
        {"qndEdit", &TArvutused::qnd}, {"tnkEdit", &TArvutused::tnk}, {"akaEdit", &TArvutused::aka},
        {"qdEdit", &TArvutused::qd},   {"a1Edit", &TArvutused::a1},   {"LtEdit", &TArvutused::Lt},
        {"btEdit", &TArvutused::bt},   {"EtEdit", &TArvutused::Et},   {"ItEdit", &TArvutused::It},
        {"stEdit", &TArvutused::st},
    };
    return a->*fields.value(field);
}
}

// The tests drive the window's line edits through the fixture and compare the text shown, the
// warnings collected and the value in the calculator with what is expected. The numbers rest on
// the state a new fixture starts with: height 3000, length 5000, thickness 250 and height factor
// 1. Lengths typed in millimetres are stored in metres.
class TestFields : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

private slots:
    // Qt Test calls init and cleanup around each data row as well, so a row starts with a fresh
    // window, its starting values and an empty warning list.
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    // A keystroke that makes the text out of range or unreadable: one warning
    // with the field's limits, the last accepted text back, the value kept.
    void refusedKeystroke_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("over");   // type over the whole text, else append
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("warning");

        // The keys pass through 1, 12, 120 and 1200, all within 10200; the fifth would make 12000
        // and is refused, which leaves 1200.
        QTest::newRow("height 12000 over 1200") << "hEdit" << true << "12000" << "1200"
                                                << "Высота стены должна быть номер: 1...10200";
        // A minus on its own is no number, so even a field that admits negative values refuses it
        // as the first key and gets its starting 20 back.
        QTest::newRow("lone minus in eccentricity") << "evlEdit" << true << "-" << "20"
                                                    << "Эксцентричность должна быть номер: -5000...5000";
        QTest::newRow("lone minus in wind") << "qtdEdit" << true << "-" << "0,60"
                                            << "Нагрузка от ветра должна быть номер: -10,00...10,00";
        // "2" and "2," are accepted and store 2; "2,5" is refused. The text that returns is the
        // stored 2 written with two decimals, not the "2," last typed.
        QTest::newRow("height factor above 2") << "rooEdit" << true << "2,5" << "2,00"
                                               << "Фактор высоты должен быть номер: 0,00...2,00";
        QTest::newRow("beam modulus below 1") << "EtEdit" << true << "0" << "1,40"
                                              << "Модуль эластичности балки должна быть номер: 1,00...250,00";
        // The starting 200 becomes 2000, above the limit of 250, which is the wall thickness here.
        // clampToThicknessAfterProductChange covers the limit moving with the product.
        QTest::newRow("bearing width above t") << "tkjEdit" << false << "0" << "200"
                                               << "Ширина поддержки нагрузки должна быть номер: 1...250";
        QTest::newRow("moment of inertia") << "ItEdit" << true << "10000001" << "1000000"
                                           << "Инерционный момент балки должен быть номер: 1...1000000";
        QTest::newRow("beam length") << "LtEdit" << true << "15001" << "1500"
                                     << "Длиннна балки должна быть номер: 1...15000";
        // "50,00," has two separators and cannot be read as a number; it is treated like a value
        // out of range, with the same wording.
        QTest::newRow("floor load, two separators") << "PvldEdit" << false << "," << "50,00"
                                                    << "Нагрузка от потолка должна быть номер: 0,00...700,00";
        QTest::newRow("minus after digits") << "eyEdit" << false << "-" << "10"
                                            << "Эксцентричность должна быть номер: -5000...5000";
    }
    void refusedKeystroke()
    {
        QFETCH(QString, field);
        QFETCH(bool, over);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, warning);
        QLineEdit *e = f->edit(field);
        if (over)
            f->retype(e, keys);
        else
            f->type(e, keys);
        QCOMPARE(e->text(), text);
        QCOMPARE(f->warnings, QStringList{warning});
        QVERIFY(e->hasFocus());
        // The refused text is never stored: the value read back from the
        // restored text is the stored one.
        double shown = 0;
        QVERIFY(ComProc::TextToFloat(text, shown));
        const QStringList millimetres{"hEdit", "evlEdit", "eyEdit", "tkjEdit", "LtEdit"};
        // Millimetre fields are stored in metres, the others in the unit they are shown in. A new
        // row for a millimetre field also needs its name in the list above, or the comparison is
        // off by 1000.
        const double scale = millimetres.contains(field) ? 1000 : 1;
        QCOMPARE(Stored(f->calc(), field), shown / scale);
    }

    void refusedHeightKeepsValue()
    {
        QLineEdit *h = f->edit("hEdit");
        f->retype(h, "12000");
        QCOMPARE(f->calc()->h, 1.2);
        // The slenderness display follows the stored height.
        QCOMPARE(f->label("LhLabel3")->text(), QStringLiteral("4,80"));
    }

    // The negative eccentricity is typed digits first, sign in front.
    void negativeEccentricityDigitsFirst()
    {
        QLineEdit *e = f->edit("evlEdit");
        f->retype(e, "5");
        // home(false) moves the caret to the front without selecting, so the minus is inserted
        // before the 5. With a selection it would replace the digit and leave a lone minus, which
        // is refused.
        e->home(false);
        QTest::keyClicks(e, "-");
        QCOMPARE(e->text(), QStringLiteral("-5"));
        QCOMPARE(f->calc()->evl, -0.005);
        QVERIFY(f->warnings.isEmpty());
    }

    // Characters outside the field's set disappear without a warning.
    void filteredCharacters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");

        QTest::newRow("letter in height") << "hEdit" << "3000" << "a" << "3000" << 3.0;
        // The separator is dropped and the 5 is kept, so "2,5" turns into 25 mm, or 0.025 m, not
        // into 2 or 3.
        QTest::newRow("comma in whole-number field") << "hEdit" << "2" << ",5" << "25" << 0.025;
        QTest::newRow("blank and plus") << "PdEdit" << "30" << " +" << "30" << 30.0;
        QTest::newRow("cyrillic letter") << "PvldEdit" << "50" << "ж" << "50" << 50.0;
        // On a comma locale the point is a foreign character: it vanishes and "10.5" becomes 105,
        // ten times the 10,5 of the next row.
        QTest::newRow("point on comma locale") << "qdEdit" << "10" << ".5" << "105" << 105.0;
        QTest::newRow("comma kept in decimal field") << "qdEdit" << "10" << ",5" << "10,5" << 10.5;
    }
    void filteredCharacters()
    {
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(double, value);
        QLineEdit *e = f->edit(field);
        f->retype(e, start);
        f->type(e, keys);
        QCOMPARE(e->text(), text);
        QVERIFY(f->warnings.isEmpty());
        QCOMPARE(Stored(f->calc(), field), value);
    }

    void pastedTextLosesEveryRefusedCharacter()
    {
        QLineEdit *e = f->edit("LEdit");
        e->setFocus();
        // setText delivers the whole text in one change, as pasting does, so several refused
        // characters have to be removed in one pass.
        e->setText("12a3b");
        QCOMPARE(e->text(), QStringLiteral("123"));
        // The caret ends at 2, where the first refused character, the "a", stood, and not at the
        // end of the cleaned text.
        QCOMPARE(e->cursorPosition(), 2);
        QCOMPARE(f->calc()->L, 0.123);
        QVERIFY(f->warnings.isEmpty());

        QLineEdit *p = f->edit("PvldEdit");
        p->setText("1x2,y5");
        QCOMPARE(p->text(), QStringLiteral("12,5"));
        QCOMPARE(f->calc()->Pvld, 12.5);
    }

    void typedCaretStaysAtRefusedCharacter()
    {
        QLineEdit *e = f->edit("hEdit");
        e->setFocus();
        e->setCursorPosition(2);
        QTest::keyClicks(e, "x");
        QCOMPARE(e->text(), QStringLiteral("3000"));
        QCOMPARE(e->cursorPosition(), 2);
    }

    // An empty field reads as 0: accepted where 0 is allowed, refused otherwise.
    void emptyField()
    {
        QLineEdit *p = f->edit("PvldEdit");
        f->clear(p);
        QCOMPARE(p->text(), QString());
        QCOMPARE(f->calc()->Pvld, 0.0);
        QVERIFY(f->warnings.isEmpty());

        QLineEdit *h = f->edit("hEdit");
        f->clear(h);
        // An empty text counts as 0, below the lower limit of 1, so clearing is a refused entry:
        // the old text returns and the value is kept.
        QCOMPARE(f->warnings, QStringList{"Высота стены должна быть номер: 1...10200"});
        QCOMPARE(h->text(), QStringLiteral("3000"));
        QCOMPARE(f->calc()->h, 3.0);
    }

    // Every accepted keystroke is stored at once.
    void everyKeystrokeIsStored()
    {
        QLineEdit *h = f->edit("hEdit");
        QList<double> stored;
        // The lambda reads h at the moment textChanged reaches it, so the list shows whether the
        // value was already stored then, not just after the last key.
        connect(h, &QLineEdit::textChanged, this, [&] { stored << f->calc()->h; });
        f->retype(h, "4500");
        // The texts are 4, 45, 450 and 4500 mm. The first key replaces the selected text in one
        // change, so no entry for an empty field comes before 0.004.
        QCOMPARE(stored, (QList<double>{0.004, 0.045, 0.45, 4.5}));
        QVERIFY(f->warnings.isEmpty());
    }

    // The fields whose upper limit depends on other inputs: after that limit
    // shrank below the stored value, a refused entry receives the new limit.
    void clampAfterLimitShrinks_data()
    {
        QTest::addColumn<QString>("limitField");
        QTest::addColumn<QString>("limitText");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("warning");

        // The spacing starts at 500. With the wall cut to 400, the extra key makes 5007, which is
        // refused; the stored 500 no longer fits either, so 400 is written.
        QTest::newRow("spacing after wall length") << "LEdit" << "400" << "stEdit" << "400"
                                                   << "Шаг балок должен быть номер: 0...400";
        QTest::newRow("corner length after wall length") << "LEdit" << "500" << "akaEdit" << "500"
                                                         << "Длина поддержки нагрузки должна быть номер: 0...500";
        QTest::newRow("bearing length after wall length") << "LEdit" << "50" << "bkjEdit" << "50"
                                                          << "Длина поддержки нагрузки должна быть номер: 1...50";
        // The limit is half the wall length less the bearing length: 2500 - 3000 is negative, so
        // it is held at 0 and the warning reads 0...0.
        QTest::newRow("corner distance after bearing length")
            << "bkjEdit" << "3000" << "altEdit" << "0"
            << "Расстояние от угла стены к поддержке нагрузки должно быть номер: 0...0";
    }
    void clampAfterLimitShrinks()
    {
        QFETCH(QString, limitField);
        QFETCH(QString, limitText);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, warning);
        f->edit(limitField)->setText(limitText);
        // Shrinking the limit raises no warning for the dependent field; its old value stays until
        // the next entry there.
        QVERIFY(f->warnings.isEmpty());
        QLineEdit *e = f->edit(field);
        f->type(e, "7");
        QCOMPARE(e->text(), text);
        QCOMPARE(f->warnings, QStringList{warning});
        QCOMPARE(Stored(f->calc(), field), text.toDouble() / 1000);
    }

    void clampToThicknessAfterProductChange()
    {
        f->selectProduct("Plavo 100");
        QLineEdit *tkj = f->edit("tkjEdit");
        QLineEdit *tnk = f->edit("tnkEdit");
        f->type(tkj, "1");
        f->type(tnk, "1");
        QCOMPARE(tkj->text(), QStringLiteral("100"));
        QCOMPARE(tnk->text(), QStringLiteral("100"));
        QCOMPARE(f->calc()->tkj, 0.1);
        QCOMPARE(f->calc()->tnk, 0.1);
        QCOMPARE(f->warnings, (QStringList{"Ширина поддержки нагрузки должна быть номер: 1...100",
                                           "Ширина поддержки нагрузки должна быть номер: 1...100"}));
    }

    // A field whose stored value is within its limit gets its own text back.
    void noClampWhileWithinLimit()
    {
        QLineEdit *st = f->edit("stEdit");
        f->type(st, "0");  // 5000 = L: accepted
        QCOMPARE(f->calc()->st, 5.0);
        f->type(st, "0");  // 50000: refused, back to 5000
        QCOMPARE(st->text(), QStringLiteral("5000"));
        QCOMPARE(f->warnings, QStringList{"Шаг балок должен быть номер: 0...5000"});
    }

    // The dependent limits are whole millimetres: a wall of 1001 mm admits a
    // bearing length of 1001 mm, though 1.001 m times 1000 is just below 1001.
    void wholeMillimetreLimits()
    {
        QLineEdit *L = f->edit("LEdit");
        f->retype(L, "1001");
        QCOMPARE(f->calc()->L, 1.001);
        // QCOMPARE on doubles allows a tiny relative difference, so the line above passes, while
        // this exact comparison shows that the product is slightly low. Truncating it would give a
        // limit of 1000 and refuse the 1001 typed below.
        QVERIFY(f->calc()->L * 1000 < 1001);  // the fault this guards against

        QLineEdit *bkj = f->edit("bkjEdit");
        f->retype(bkj, "1001");
        QCOMPARE(bkj->text(), QStringLiteral("1001"));
        QCOMPARE(f->calc()->bkj, 1.001);
        f->retype(f->edit("akaEdit"), "1001");
        QCOMPARE(f->calc()->aka, 1.001);
        QVERIFY(f->warnings.isEmpty());

        f->type(bkj, "0");
        QCOMPARE(f->warnings, QStringList{"Длина поддержки нагрузки должна быть номер: 1...1001"});
        QCOMPARE(bkj->text(), QStringLiteral("1001"));
    }

    // A clamped text is always accepted: one warning, no loop, even when the
    // limit came from a length that is not a whole number of metres.
    void clampToOddLengthIsAccepted()
    {
        f->edit("stEdit")->setText("1500");
        // Retyping passes through 1, 10 and 100, so the limit dips to 1 mm for a moment; stEdit
        // raises no warning meanwhile and keeps its 1500.
        f->retype(f->edit("LEdit"), "1001");
        QLineEdit *st = f->edit("stEdit");
        f->type(st, "1");
        QCOMPARE(st->text(), QStringLiteral("1001"));
        QCOMPARE(f->calc()->st, 1.001);
        QCOMPARE(f->warnings, QStringList{"Шаг балок должен быть номер: 0...1001"});
    }

    // The corner distance on an odd wall length: half of 5001 less 100 is
    // 2400 whole millimetres (not 2400.5), in the check, warning and clamp.
    void cornerDistanceOnOddWallLength()
    {
        // 6000 makes the limit 3000 - 100 = 2900, so 2450 can be entered; at the starting 5000 it
        // would be 2400 and refuse it.
        f->edit("LEdit")->setText("6000");
        QLineEdit *alt = f->edit("altEdit");
        alt->setText("2450");
        QCOMPARE(f->calc()->alt, 2.45);
        f->edit("LEdit")->setText("5001");
        QVERIFY(f->warnings.isEmpty());

        // "24501" is refused, and the stored 2450 is above the new limit of 2400, so the limit
        // itself is written.
        f->type(alt, "1");
        const QString warning = "Расстояние от угла стены к поддержке нагрузки должно быть номер: 0...2400";
        QCOMPARE(f->warnings, QStringList{warning});
        QCOMPARE(alt->text(), QStringLiteral("2400"));
        QCOMPARE(f->calc()->alt, 2.4);

        f->warnings.clear();
        f->retype(alt, "2401");
        QCOMPARE(f->warnings, QStringList{warning});
        // The keys pass through 2, 24 and 240 before 2401 is refused. The stored 240 is within the
        // limit, so it is restored instead of 2400.
        QCOMPARE(alt->text(), QStringLiteral("240"));
    }

    // What each field withdraws once its value is stored, accepted or refused.
    void followUps_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<bool>("menuDisabled");
        QTest::addColumn<QStringList>("disabledChecks");

        const QStringList all{"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"};
        // The rows for h, L and roo expect all five result sets hidden; the rows after them name
        // just the sets of their own check.
        const int wall = Kandev2 | Koondj1 | Koondj2 | Toes1 | Toes2;
        QTest::newRow("h") << "hEdit" << "3500" << wall << true << all;
        QTest::newRow("h refused") << "hEdit" << "20000" << wall << true << all;
        QTest::newRow("L") << "LEdit" << "4000" << wall << true << all;
        QTest::newRow("roo") << "rooEdit" << "0,9" << wall << true << all;
        // The int() casts are needed because a test data column accepts exactly its declared type;
        // a lone enumerator has its enum type, while two joined with | already give an int.
        QTest::newRow("Pvld") << "PvldEdit" << "40" << int(Kandev2) << false << QStringList{"AVKYSKCheckBox"};
        QTest::newRow("evl") << "evlEdit" << "30" << int(Kandev2) << false << QStringList{"AVKYSKCheckBox"};
        QTest::newRow("Pyd") << "PydEdit" << "5" << int(Kandev2) << false << QStringList{"AVKYSKCheckBox"};
        QTest::newRow("ey") << "eyEdit" << "5" << int(Kandev2) << false << QStringList{"AVKYSKCheckBox"};
        QTest::newRow("qtd") << "qtdEdit" << "0,5" << int(Kandev2) << false << QStringList{"AVKYSKCheckBox"};
        QTest::newRow("qtd refused") << "qtdEdit" << "11" << int(Kandev2) << false
                                     << QStringList{"AVKYSKCheckBox"};
        QTest::newRow("Pd") << "PdEdit" << "20" << int(Koondj1) << false << QStringList{"KKJCheckBox"};
        QTest::newRow("tkj") << "tkjEdit" << "150" << int(Koondj1) << false << QStringList{"KKJCheckBox"};
        QTest::newRow("bkj") << "bkjEdit" << "120" << int(Koondj1) << false << QStringList{"KKJCheckBox"};
        QTest::newRow("alt") << "altEdit" << "500" << int(Koondj1) << false << QStringList{"KKJCheckBox"};
        QTest::newRow("qnd") << "qndEdit" << "60" << int(Koondj2) << false << QStringList{"KKJCheckBox"};
        QTest::newRow("tnk") << "tnkEdit" << "100" << int(Koondj2) << false << QStringList{"KKJCheckBox"};
        QTest::newRow("aka") << "akaEdit" << "600" << int(Koondj2) << false << QStringList{"KKJCheckBox"};
        QTest::newRow("qd") << "qdEdit" << "12" << (Toes1 | Toes2) << false << QStringList{"ToesCheckBox"};
        QTest::newRow("a1") << "a1Edit" << "150" << (Toes1 | Toes2) << false << QStringList{"ToesCheckBox"};
        QTest::newRow("Lt") << "LtEdit" << "3000" << (Toes1 | Toes2) << false << QStringList{"ToesCheckBox"};
        QTest::newRow("bt") << "btEdit" << "150" << (Toes1 | Toes2) << false << QStringList{"ToesCheckBox"};
        QTest::newRow("Et") << "EtEdit" << "2" << (Toes1 | Toes2) << false << QStringList{"ToesCheckBox"};
        QTest::newRow("It") << "ItEdit" << "40000" << (Toes1 | Toes2) << false << QStringList{"ToesCheckBox"};
        // The spacing hides Toes2 alone, so Toes1 must stay on screen, unlike in the six rows
        // above.
        QTest::newRow("st") << "stEdit" << "400" << int(Toes2) << false << QStringList{"ToesCheckBox"};
    }
    void followUps()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, hidden);
        QFETCH(bool, menuDisabled);
        QFETCH(QStringList, disabledChecks);

        // Everything current: all results on screen, the menu entry and the
        // three report sections available, the report tab up.
        f->w->KoikNaita();
        // The starting point must have everything enabled, or a later check for "disabled" would
        // pass without the field doing anything.
        f->action("KuvaTulemused")->setEnabled(true);
        const QStringList all{"AVKYSKCheckBox", "KKJCheckBox", "ToesCheckBox"};
        for (const QString &name : all)
            f->reportCheck(name)->setEnabled(true);
        f->w->ShowReportTab();
        QVERIFY(f->action("Print1")->isEnabled());

        f->edit(field)->setText(text);

        QCOMPARE(HiddenSets(*f), hidden);
        QCOMPARE(f->action("KuvaTulemused")->isEnabled(), !menuDisabled);
        // Both directions are checked: the sections named in the row are disabled, and the others
        // must still be enabled.
        for (const QString &name : all)
            QCOMPARE(f->reportCheck(name)->isEnabled(), !disabledChecks.contains(name));
        QVERIFY(!f->reportTabVisible());
        QVERIFY(!f->action("Print1")->isEnabled());
    }

    // The height refreshes the slenderness and brings the first tab to the
    // front above 27; the height factor refreshes it without switching.
    void slendernessFollowsHeightAndFactor()
    {
        f->pages()->setCurrentWidget(f->page("ToesArvut"));
        // 6750 / 250 with factor 1 is 27, the limit itself. The switch needs a value above it, so
        // the page set just before has to stay.
        f->edit("hEdit")->setText("6750");  // exactly 27: no switch
        QCOMPARE(f->label("LhLabel3")->text(), QStringLiteral("27,00"));
        QCOMPARE(f->label("LhLabel6")->text(), QStringLiteral("="));
        QCOMPARE(f->pages()->currentWidget(), f->page("ToesArvut"));

        f->edit("hEdit")->setText("7000");
        QCOMPARE(f->label("LhLabel3")->text(), QStringLiteral("28,00"));
        QCOMPARE(f->label("LhLabel6")->text(), QStringLiteral(">"));
        QCOMPARE(LabelColor(f->label("LhLabel6")), clRed);
        QCOMPARE(LabelColor(f->label("LhLabel3")), clLime);
        QCOMPARE(f->pages()->currentWidget(), f->page("KandevArvut"));

        f->edit("hEdit")->setText("4000");
        f->pages()->setCurrentWidget(f->page("ToesArvut"));
        // 4000 / 250 is 16, and the factor 2 makes it 32, above 27 as well. The page still stays,
        // because the switch belongs to the height field.
        f->retype(f->edit("rooEdit"), "2");
        QCOMPARE(f->calc()->roo, 2.0);
        QCOMPARE(f->label("LhLabel3")->text(), QStringLiteral("32,00"));
        QCOMPARE(f->label("LhLabel6")->text(), QStringLiteral(">"));
        QCOMPARE(f->pages()->currentWidget(), f->page("ToesArvut"));
        QVERIFY(!f->widget("LambdahGroupBox")->isHidden());
    }

    // Leaving a load field rewrites it with two decimals; leaving the moment
    // of inertia changes nothing.
    void exitRewritesWithTwoDecimals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");

        QTest::newRow("floor load") << "PvldEdit" << "5" << "5,00";
        QTest::newRow("beam modulus") << "EtEdit" << "2" << "2,00";
        QTest::newRow("height factor") << "rooEdit" << "1" << "1,00";
        QTest::newRow("wind") << "qtdEdit" << "0,5" << "0,50";
        // Three typed decimals are rounded, not cut: 12,346 becomes 12,35.
        QTest::newRow("concentrated load") << "PdEdit" << "12,346" << "12,35";
        QTest::newRow("moment of inertia") << "ItEdit" << "2,5" << "2,5";
        QTest::newRow("height") << "hEdit" << "3" << "3";
    }
    void exitRewritesWithTwoDecimals()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QLineEdit *e = f->edit(field);
        f->retype(e, keys);
        QCOMPARE(e->text(), keys);
        // Leave it for a field of the top group, which is always on screen.
        f->edit(field == "LEdit" ? "hEdit" : "LEdit")->setFocus();
        QVERIFY(!e->hasFocus());
        QCOMPARE(e->text(), text);
        QVERIFY(f->warnings.isEmpty());
    }

    // The spacing sets the free space beside the beam.
    void spacingSetsFreeSpace()
    {
        // The free space is half the spacing but at most the wall thickness t: half of 600 is 300,
        // above 250, so 0.25 is stored; half of 400 is 200 and fits.
        f->edit("stEdit")->setText("600");  // more than 2 t
        QCOMPARE(f->calc()->sx, 0.25);
        f->edit("stEdit")->setText("400");
        QCOMPARE(f->calc()->sx, 0.2);
    }
};

int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    // The expected texts hold decimal commas, so the locale is set before InitApplication and
    // before the first window exists.
    InitTestLocale(true);
    InitApplication(app);
    TestFields t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_fields.moc"
