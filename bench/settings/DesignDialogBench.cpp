// Times the design settings dialog as the user meets it, on the build tree's resource folder:
// making the dialog at start-up (pages, template list, factory design shown, layout done), init()
// with a project's settings, applying a template from the list (file loaded, controls and preview
// updated; preview pictures come from Qt's pixmap cache after their first use), and opening a
// colour button's panel up to its first paint. Wall-clock milliseconds, the median and the worst
// of many runs, each against its budget; the very first construction (fonts and styles loaded
// once per process) is reported on its own.
//   design_dialog_bench [RUNS]

#include "build/FactoryTable.h"
#include "color/ColorButton.h"
#include "color/ColorPopup.h"
#include "settings/DesignDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Timing {
    double median;
    double worst;
};

Timing measure(int runs, const std::function<void(int)> &run, const std::function<void()> &between = {})
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (between)
            between();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

bool report(const char *what, Timing t, double budgetMs)
{
    const bool ok = t.median <= budgetMs;
    std::printf("%-36s median %7.3f ms  worst %7.3f ms  %s %g ms\n", what, t.median, t.worst, ok ? "within" : "OVER",
                budgetMs);
    return ok;
}

DesignDialogContext benchContext()
{
    DesignDialogContext context;
    context.rscFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/rsc/");
    return context;
}

std::unique_ptr<DesignDialog> makeDialog()
{
    auto dialog = std::make_unique<DesignDialog>(benchContext());
    dialog->adjustSize();
    return dialog;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    bool ok = true;

    QElapsedTimer first;
    first.start();
    auto dialog = makeDialog();
    std::printf("%-36s %7.3f ms (once per process)\n", "first dialog", first.nsecsElapsed() / 1e6);
    ok &= report("dialog built", measure(runs, [](int) { makeDialog(); }), 80);

    // Two projects that differ in every control, so each init changes what the controls show.
    const GallerySettings factory = factorySettings();
    GallerySettings other = factory;
    other.controllerType = ControllerType::None;
    other.frameType = FrameType::None;
    other.imageWidth = 800;
    other.colorCommentBg = QStringLiteral("12345632");
    setButtonStyle(other, 5);
    const GallerySettings *projects[] = {&factory, &other};
    ok &= report("init with a project", measure(runs, [&](int i) { dialog->init(*projects[i % 2]); }), 10);

    const int templates = int(dialog->samples().size());
    if (templates == 0) {
        std::fprintf(stderr, "design_dialog_bench: no templates in %s\n", qPrintable(benchContext().rscFolder));
        return 1;
    }
    ok &= report("template applied", measure(runs, [&](int i) { dialog->applyTemplate(i % templates); }), 25);

    dialog->show();
    auto *button = dialog->findChild<ColorButton *>(QStringLiteral("captionShadowColorButton"));
    const auto open = [&](int) {
        button->openPopup();
        QApplication::processEvents();
    };
    const auto close = [&] {
        button->popup()->close();
        QApplication::processEvents();
        QApplication::processEvents();
    };
    ok &= report("colour panel opened and painted", measure(runs, open, close), 15);
    return ok ? 0 : 1;
}
