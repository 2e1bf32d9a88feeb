// The floor in a browser (bench/web.sh): the desktop benchmark's floor, built
// with the same Qt for wasm and linked as the program is, started as the
// program starts: the page's fonts and fit, the main window shown, then the
// about box opened over it. The page marks the main window's first painting
// as it does the program's. The control count comes with the page's address,
// floor.html?controls=LABELS,EDITS,GROUPS (the program's, from qubra_bench
// count).
#include "Floor.h"
#include "web/WebPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include <emscripten.h>

namespace {

// The page's ?controls= as three numbers; the program's count at the time of
// writing where the page gives none.
QList<int> ControlCount()
{
    QList<int> count;
    for (int i = 0; i < 3; ++i) {
        count.append(EM_ASM_INT({
            const asked = (new URLSearchParams(location.search).get("controls") || "").split(",");
            const n = Number(asked[$0]);
            return asked.length === 3 && Number.isInteger(n) && n >= 0 ? n : -1;
        }, i));
    }
    if (count.contains(-1))
        return {260, 37, 51};
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    WebPlatform::Prepare();
    const QList<int> count = ControlCount();
    const Floor floor = MakeFloor(count[0], count[1], count[2]);
    floor.window->show();
    // Posted, so that the main window is on screen before the box, as the
    // program does.
    QTimer::singleShot(0, floor.about, [about = floor.about] { WebPlatform::OpenModal(about); });
    return app.exec();
}
