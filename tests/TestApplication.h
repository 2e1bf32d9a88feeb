#pragma once
// The application object of a suite. On Qt's offscreen platform, where the
// suites run, the screens are the ones the suite names: by default one
// desktop screen of 1920 × 1080, on which the main window has its design size.
// (The platform's own screen is 800 × 800, narrower than the window.) On any
// other platform the screens are the system's.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

inline constexpr char DesktopScreen[] =
    R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1}]})";

// Hands the platform its screens before the application object is made.
class OffscreenScreens
{
protected:
    explicit OffscreenScreens(const char *screens)
    {
        if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen"))
            return;
        dir_ = std::make_unique<QTemporaryDir>();
        QFile file(QDir(dir_->path()).filePath(QStringLiteral("screens.json")));
        if (!dir_->isValid() || !file.open(QIODevice::WriteOnly))
            qFatal("cannot write the screens of the offscreen platform");
        file.write(screens);
        file.close();
        // The platform argument separates its parts with colons, and a
        // Windows path has one after its drive letter: the file is named from
        // its own folder.
        workingDir_ = QDir::currentPath();
        QDir::setCurrent(dir_->path());
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    }

    // Once the platform has read the file.
    void Restore()
    {
        if (!workingDir_.isEmpty())
            QDir::setCurrent(workingDir_);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString workingDir_;
};

class TestApplication : private OffscreenScreens, public QApplication
{
public:
    TestApplication(int &argc, char **argv, const char *screens = DesktopScreen)
        : OffscreenScreens(screens), QApplication(argc, argv)
    {
        Restore();
    }
};
