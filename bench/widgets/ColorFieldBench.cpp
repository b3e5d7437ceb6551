// Times the colour dialog's field redraw: the 256 x 256 field picture for each switch (redrawn
// whenever the slider moves), the slider picture, and the whole field widget repainted with its
// marker after a slider move, as the user sees it. Times are thread processor time in
// milliseconds, the median and the worst of many runs; the budget for a field redraw is 5 ms.
//   colour_field_bench [RUNS]

#include "base/HeadlessQt.h"
#include "color/ColorFieldImage.h"
#include "color/ColorSurface.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <time.h>
#include <vector>

namespace {

constexpr double budgetMs = 5.0;

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Timing {
    double median;
    double worst;
};

// run(i) is timed for i = 0 .. runs - 1.
Timing measure(int runs, const std::function<void(int)> &run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = threadMs();
        run(i);
        times.push_back(threadMs() - start);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

bool report(const char *what, Timing t, bool budgeted)
{
    const bool ok = !budgeted || t.median <= budgetMs;
    std::printf("%-34s median %6.3f ms  worst %6.3f ms%s\n", what, t.median, t.worst,
                budgeted ? (ok ? "  (within 5 ms)" : "  OVER 5 ms") : "");
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    prepareHeadlessQt();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const char *const names[] = {"hue", "saturation", "brightness", "red", "green", "blue"};
    const PickerColor start = PickerColor::fromRgb(qRgb(0x33, 0x66, 0xCC));
    bool ok = true;
    for (int s = 0; s < 6; ++s) {
        const ColorComponent slider = ColorComponent(s);
        PickerColor color = start;
        const Timing t = measure(runs, [&](int i) {
            color.setComponent(slider, i % componentSteps(slider));
            QImage field = colorFieldImage(color, slider, QSize(256, 256));
            (void)field;
        });
        ok &= report(qPrintable(QStringLiteral("field picture, %1 switch").arg(QLatin1String(names[s]))), t, true);
    }
    report("slider picture, hue switch",
           measure(runs, [&](int) { (void)colorSliderImage(start, ColorComponent::Hue, QSize(20, 256)); }), false);

    ColorSurface field(ColorSurface::Kind::Field);
    QImage canvas(field.size(), QImage::Format_RGB32);
    for (ColorComponent slider : {ColorComponent::Hue, ColorComponent::Red}) {
        PickerColor color = start;
        const Timing t = measure(runs, [&](int i) {
            color.setComponent(slider, i % componentSteps(slider));
            field.setColor(color, slider);
            field.render(&canvas);
        });
        ok &= report(slider == ColorComponent::Hue ? "field widget repaint, hue switch"
                                                   : "field widget repaint, red switch",
                     t, true);
    }
    return ok ? 0 : 1;
}
