#pragma once
// Opening a page or a web address in the browser (the help pages, a written gallery, the product's
// pages) with the desktop's handler: a launch that fails is told in a box over window naming what
// was to be opened, a local file by its path. Called on the UI thread only.

class DesktopServices;
class QUrl;
class QWidget;

// True when the browser started.
bool openInBrowser(DesktopServices &desktop, const QUrl &target, QWidget *window);
