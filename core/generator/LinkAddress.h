#pragma once
// Which link addresses of pictures a page may carry: http, https and mailto addresses and relative
// ones. Any other scheme (javascript:, data:, file:, vbscript:, …) would run or open something
// when a visitor clicks the picture, so such an address is left out of the page. The scheme is
// found as browsers find it: tabs and line breaks inside are ignored, leading spaces and control
// characters skipped, letters compared without case.

#include <QString>

bool isPermittedLinkAddress(const QString &address);
