// The main window where the decimal separator is a point, while the window
// design writes its sample numbers with a comma ("50,00").
#include "MainWindowFixture.h"
#include "TestApplication.h"

class TestPointLocale : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

private slots:
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    void pointIsTheSeparator()
    {
        QLineEdit *p = f->edit("PvldEdit");
        f->retype(p, "1,5");  // the comma is refused at once
        QCOMPARE(p->text(), QStringLiteral("15"));
        QCOMPARE(f->calc()->Pvld, 15.0);
        f->retype(p, "1.5");
        QCOMPARE(p->text(), QStringLiteral("1.5"));
        QCOMPARE(f->calc()->Pvld, 1.5);
        QVERIFY(f->warnings.isEmpty());
    }

    void warningsAndExitTextsUseThePoint()
    {
        f->retype(f->edit("qtdEdit"), "-");
        QCOMPARE(f->warnings, QStringList{"Нагрузка от ветра должна быть номер: -10.00...10.00"});
        QCOMPARE(f->edit("qtdEdit")->text(), QStringLiteral("0.60"));

        QLineEdit *et = f->edit("EtEdit");
        f->bringForward(et);
        et->setFocus();
        f->edit("LEdit")->setFocus();
        QCOMPARE(et->text(), QStringLiteral("1.40"));
    }

    // The first press rewrites the comma design texts of the load fields in
    // the locale form; each rewrite is a change that hides the section panels
    // the press had just shown. The second press shows them.
    void firstPressRewritesDesignTexts()
    {
        f->pressButton("Button1");
        QCOMPARE(f->edit("rooEdit")->text(), QStringLiteral("1.00"));
        QCOMPARE(f->edit("PvldEdit")->text(), QStringLiteral("50.00"));
        QCOMPARE(f->edit("PydEdit")->text(), QStringLiteral("10.00"));
        QCOMPARE(f->edit("qtdEdit")->text(), QStringLiteral("0.60"));
        QCOMPARE(f->label("NRd1Label1")->text(), QStringLiteral("N         = 232.03 кН"));
        QCOMPARE(f->label("NRdmLabel1")->text(), QStringLiteral("N          = 234.79 кН"));
        QCOMPARE(f->label("LhLabel3")->text(), QStringLiteral("12.00"));
        QVERIFY(f->widget("ArvSGroupBox")->isHidden());
        QVERIFY(f->widget("VertKVGroupBox")->isHidden());
        QVERIFY(!f->widget("LambdahGroupBox")->isHidden());
        QVERIFY(f->action("KuvaTulemused")->isEnabled());
        QVERIFY(f->warnings.isEmpty());

        f->pressButton("Button1");
        QVERIFY(!f->widget("ArvSGroupBox")->isHidden());
        QVERIFY(!f->widget("KTingGroupBox1")->isHidden());
        QVERIFY(!f->widget("VertKVGroupBox")->isHidden());
        QVERIFY(f->reportCheck("AVKYSKCheckBox")->isEnabled());
    }
};

int main(int argc, char **argv)
{
    TestApplication app(argc, argv);
    InitTestLocale(false);
    InitApplication(app);
    TestPointLocale t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_pointlocale.moc"
