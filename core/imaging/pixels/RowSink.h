#pragma once
// Where a streaming decoder hands its rows: count rows of 24-bit B, G, R pixels, the first at first,
// stride bytes apart, top to bottom across calls.

#include <QtGlobal>
#include <functional>

using RowSink = std::function<void(const uchar *first, qsizetype stride, int count)>;
