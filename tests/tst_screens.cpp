// The windows on screens of different pixel density: the scheme drawings, the
// word mark and the logo are drawn for the ratio of the screen they are on, and
// the tab bar holds its four captions whole. The test runs on two virtual
// screens side by side, the second twice as dense as the first.
#include "MainWindowFixture.h"
#include "TestApplication.h"

#include "ui/Artwork.h"

#include <QImageReader>
#include <QScreen>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>

namespace {

// The pictures and the design bitmap each shows.
struct PictureControl
{
    const char *label;
    const char *design;
    bool aboutBox;
};

const PictureControl Pictures[] = {
    {"KVImage", "kv.bmp", false},     {"KJImage", "kj.bmp", false}, {"TSImage", "ts.bmp", false},
    {"ProgramIcon", "qubra.png", true}, {"Logo", "logo.png", true},
};

QImage Resource(const QString &file)
{
    QImage image(QStringLiteral(":/resources/") + file);
    if (image.isNull())
        qFatal("no resource %s", qPrintable(file));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Shown(const QLabel *label) { return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The virtual screens of main(): 0 the ordinary one, 1 the dense one.
QScreen *Screen(int index)
{
    const QString name = index == 0 ? QStringLiteral("ordinary") : QStringLiteral("dense");
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen %s", qPrintable(name));
    return nullptr;
}

// Puts a shown top-level window on a screen, as a user drags it there, and
// lets it repaint.
void MoveTo(QWidget *window, int screen)
{
    QScreen *target = Screen(screen);
    window->windowHandle()->setScreen(target);
    window->move(target->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE(window->devicePixelRatio(), target->devicePixelRatio());
    QCoreApplication::processEvents();
}

// Share of pixels that differ by more than a trace between two images of one size.
double DifferentShare(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                    + qAbs(qAlpha(p) - qAlpha(q)) > 24)
                ++differing;
        }
    return double(differing) / (a.width() * a.height());
}

const QStringList Captions{
    "Несущая способность глухой однослойной стены с вертикальной нагрузкой",
    "Нагружение стены сосредоточенной силой",
    "Опорные узлы",
    "Результаты",
};

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

    QLabel *label(const PictureControl &p) const
    {
        QWidget *root = p.aboutBox ? static_cast<QWidget *>(AboutBox) : f->w;
        auto *l = root->findChild<QLabel *>(QString::fromLatin1(p.label));
        if (!l)
            qFatal("no picture %s", p.label);
        return l;
    }

    // Shows the about box without its modal loop and the main window page
    // that holds the label, so that the label is painted.
    void bringOnScreen(const PictureControl &p)
    {
        if (p.aboutBox) {
            AboutBox->show();
            QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
        } else {
            f->bringForward(label(p));
        }
        label(p)->repaint();
    }

    static void pictureData()
    {
        QTest::addColumn<int>("picture");
        for (int i = 0; i < int(std::size(Pictures)); ++i)
            QTest::newRow(Pictures[i].label) << i;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(Screen(0)->devicePixelRatio(), 1.0);
        QCOMPARE(Screen(1)->devicePixelRatio(), 2.0);
    }

    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    // On an ordinary screen each picture is the design's bitmap, pixel for
    // pixel, also after it has been painted.
    void designBitmapsAtRatio1_data() { pictureData(); }
    void designBitmapsAtRatio1()
    {
        QFETCH(int, picture);
        const PictureControl &p = Pictures[picture];
        bringOnScreen(p);
        QCOMPARE(label(p)->devicePixelRatio(), 1.0);
        QCOMPARE(label(p)->pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(Shown(label(p)), Resource(p.design));
    }

    // The drawings of the pages out of view wait for their page: the window
    // starts without decoding them, and each is the design's bitmap once its
    // page is shown.
    void drawingsWaitForTheirPage()
    {
        QCoreApplication::processEvents();
        for (const char *name : {"KJImage", "TSImage"})
            QVERIFY2(f->label(QString::fromLatin1(name))->pixmap().isNull(), name);
        for (int i = 1; i < 3; ++i) {
            bringOnScreen(Pictures[i]);
            QCOMPARE(Shown(label(Pictures[i])), Resource(Pictures[i].design));
        }
    }

    // Group box frames, the tab page frame and a label's picture look exactly
    // as the application's base style draws them, small or as large as a
    // page, on either screen (the large ones are painted in bands).
    void framesAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        for (int screen : {0, 1}) {
            const char *ratio = screen ? "ratio 2" : "ratio 1";
            const QString group = QStringLiteral("group box");
            QTest::addRow("%s page", ratio) << screen << group << QString() << QSize(818, 444);
            QTest::addRow("%s small", ratio) << screen << group << QString() << QSize(20, 37);
            QTest::addRow("%s titled", ratio) << screen << group << QStringLiteral("Нагрузка") << QSize(421, 44);
            QTest::addRow("%s titled tall", ratio) << screen << group << QStringLiteral("Нагрузка") << QSize(282, 130);
            QTest::addRow("%s tiny", ratio) << screen << group << QString() << QSize(9, 9);
            QTest::addRow("%s band and a row", ratio) << screen << group << QString() << QSize(40, 97);
            const QString tabs = QStringLiteral("tab pages");
            QTest::addRow("%s tab pages", ratio) << screen << tabs << QStringLiteral("Расчёт") << QSize(822, 473);
            QTest::addRow("%s low tab pages", ratio) << screen << tabs << QStringLiteral("Расчёт") << QSize(200, 60);
            const QString picture = QStringLiteral("picture");
            QTest::addRow("%s drawing", ratio) << screen << picture << QStringLiteral("kj.bmp") << QSize(380, 400);
            QTest::addRow("%s centred drawing", ratio) << screen << picture << QStringLiteral("kv.bmp") << QSize(301, 433);
        }
    }
    void framesAsTheStyleDrawsThem()
    {
        QFETCH(int, screen);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(proxy);
        std::unique_ptr<QStyle> base(QStyleFactory::create(proxy->baseStyle()->name()));
        QVERIFY(base);
        QImage drawn[2];
        for (int i = 0; i < 2; ++i) {
            QWidget window;
            window.setScreen(Screen(screen));
            window.move(Screen(screen)->geometry().topLeft() + QPoint(40, 40));
            window.resize(size + QSize(20, 20));
            QWidget *control = nullptr;
            if (kind == QLatin1String("group box")) {
                control = new QGroupBox(title, &window);
            } else if (kind == QLatin1String("tab pages")) {
                auto *tabs = new QTabWidget(&window);
                tabs->addTab(new QWidget, title);
                tabs->addTab(new QWidget, title);
                control = tabs;
            } else {
                auto *label = new QLabel(&window);
                label->setAlignment(Qt::AlignCenter);
                label->setPixmap(Artwork::Picture(title, Screen(screen)->devicePixelRatio()));
                control = label;
            }
            control->setGeometry(QRect(QPoint(10, 10), size));
            if (i == 1) {
                control->setStyle(base.get());
                for (QWidget *inner : control->findChildren<QWidget *>())
                    inner->setStyle(base.get());
            }
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            drawn[i] = window.grab().toImage();
        }
        QCOMPARE(drawn[0].devicePixelRatio(), Screen(screen)->devicePixelRatio());
        QCOMPARE(drawn[0], drawn[1]);
    }

    // Dragged onto the dense screen, each picture is the rendering made for
    // twice the pixels, not the ordinary one enlarged; dragged back, it is the
    // design's bitmap again.
    void picturesFollowTheScreen_data() { pictureData(); }
    void picturesFollowTheScreen()
    {
        QFETCH(int, picture);
        const PictureControl &p = Pictures[picture];
        bringOnScreen(p);
        QWidget *window = label(p)->window();
        // A drawing on a page out of view is redrawn at the move as well.
        if (!p.aboutBox)
            f->pages()->setCurrentWidget(
                f->page(f->page("KandevArvut")->isAncestorOf(label(p)) ? "ToesArvut" : "KandevArvut"));

        MoveTo(window, 1);
        QCOMPARE(label(p)->pixmap().devicePixelRatio(), 2.0);
        bringOnScreen(p);
        const QPixmap shown = label(p)->pixmap();
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        const QImage design = Resource(p.design);
        QCOMPARE(shown.size(), design.size() * 2);
        const QImage twice = Resource(Artwork::RatioFile(p.design, 2));
        QCOMPARE(Shown(label(p)), twice);
        // A real rendering at the ratio differs from the enlarged design
        // bitmap along every line and letter.
        QVERIFY(DifferentShare(twice, design.scaled(twice.size(), Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation)) > 0.01);
        QVERIFY(DifferentShare(twice, design.scaled(twice.size())) > 0.01);

        MoveTo(window, 0);
        bringOnScreen(p);
        QCOMPARE(label(p)->pixmap().devicePixelRatio(), 1.0);
        QCOMPARE(Shown(label(p)), design);
    }

    // Started on the dense screen, the window draws each picture for it as
    // soon as the picture is first painted.
    void startOnDenseScreen()
    {
        f = std::make_unique<MainWindowFixture>(Screen(1));
        QCOMPARE(f->w->devicePixelRatio(), 2.0);
        for (int i = 0; i < 3; ++i) {
            const PictureControl &p = Pictures[i];
            f->bringForward(label(p));
            QTRY_COMPARE(label(p)->pixmap().devicePixelRatio(), 2.0);
            QCOMPARE(Shown(label(p)), Resource(Artwork::RatioFile(p.design, 2)));
        }
    }

    // Every ratio gets a picture of its exact pixel size: the one made for it
    // where there is one, else the one of the nearest larger ratio (or of the
    // largest) scaled smoothly; at 1 and below the design's bitmap.
    void picturesForAnyRatio_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("source"); // the ratio of the bitmap it comes from; 1 = design
        for (const PictureControl &p : Pictures) {
            const QString d = QString::fromLatin1(p.design);
            const auto row = [&](double ratio, double source) {
                QTest::addRow("%s %g", p.design, ratio) << d << ratio << source;
            };
            row(0.5, 1);
            row(1, 1);
            row(1.1, 1.25);
            row(1.25, 1.25);
            row(1.5, 1.5);
            row(1.75, 2);
            row(2, 2);
            row(2.5, 3);
            row(3, 3);
            row(4, 3);
        }
    }
    void picturesForAnyRatio()
    {
        QFETCH(QString, design);
        QFETCH(double, ratio);
        QFETCH(double, source);
        const QPixmap picture = Artwork::Picture(design, ratio);
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (source == 1) {
            QCOMPARE(picture.devicePixelRatio(), 1.0);
            QCOMPARE(image, Resource(design));
            return;
        }
        QCOMPARE(picture.devicePixelRatio(), ratio);
        const QSize exact = QImageReader(QStringLiteral(":/resources/") + design).size() * ratio;
        QCOMPARE(picture.size(), exact);
        QImage made = Resource(Artwork::RatioFile(design, source));
        if (made.size() != exact)
            made = made.scaled(exact, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(DifferentShare(image, made) < 0.001);
    }

    // Every shipped bitmap is the design at its ratio, to the pixel.
    void shippedBitmapsHaveTheirSize_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<double>("ratio");
        for (const PictureControl &p : Pictures)
            for (const qreal ratio : Artwork::Ratios)
                QTest::addRow("%s %g", p.design, ratio) << QString::fromLatin1(p.design) << double(ratio);
    }
    void shippedBitmapsHaveTheirSize()
    {
        QFETCH(QString, design);
        QFETCH(double, ratio);
        QCOMPARE(Resource(Artwork::RatioFile(design, ratio)).size(), Resource(design).size() * ratio);
    }

    // With the report tab shown the four captions stand whole in the bar, on
    // either screen, in the window's own font.
    void tabCaptionsWhole_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("ratio 1") << 0;
        QTest::newRow("ratio 2") << 1;
    }
    void tabCaptionsWhole()
    {
        QFETCH(int, screen);
        if (screen != 0)
            MoveTo(f->w, screen);
        f->pressButton("Button1");
        f->reportCheck("AVKYSKCheckBox")->setChecked(true);
        TulemusedValikForm->KuvaButtonClick();
        QVERIFY(f->reportTabVisible());
        QCOMPARE(f->pages()->currentWidget(), f->page("TulemusedNt"));
        QCoreApplication::processEvents();

        QTabBar *bar = f->pages()->tabBar();
        QCOMPARE(bar->count(), Captions.size());
        QVERIFY(bar->font().pointSizeF() >= f->w->font().pointSizeF());
        QVERIFY(QFontInfo(bar->font()).pixelSize() >= QFontInfo(f->w->font()).pixelSize());
        QVERIFY(bar->geometry().right() < f->pages()->width());
        for (QToolButton *arrow : bar->findChildren<QToolButton *>())
            QVERIFY2(!arrow->isVisible(), qPrintable(arrow->objectName()));
        const QFontMetrics metrics(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            QVERIFY(bar->isTabVisible(i));
            QCOMPARE(bar->tabText(i), Captions.at(i));
            const QRect tab = bar->tabRect(i);
            QVERIFY2(bar->rect().contains(tab), qPrintable(Captions.at(i)));
            QVERIFY2(tab.width() >= metrics.horizontalAdvance(Captions.at(i)), qPrintable(Captions.at(i)));
        }
    }
};

int main(int argc, char **argv)
{
    // Two virtual screens side by side; the second one is twice as dense.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv, R"({"screens": [
        {"name": "ordinary", "x": 0, "y": 0, "width": 1280, "height": 1024, "dpr": 1},
        {"name": "dense", "x": 1280, "y": 0, "width": 1280, "height": 1024, "dpr": 2}]})");
    InitTestLocale(true);
    InitApplication(app);
    TestScreens t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_screens.moc"
